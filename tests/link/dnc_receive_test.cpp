// The reception of a program over the DNC port, byte by byte, and the
// keypad's byte format. The cases are hand-worked from the transfer
// characters: "%" first and final, end of line code 10, unless a case says
// otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/dnc_receive.h"
#include "link/pellith_keypad.h"

namespace trunovo::link {
namespace {

// An empty eol means that no code ends a line, so the text runs on as one line until the final
// character.
DncReceiveCharacters DncChars(std::string first, std::string final, std::optional<unsigned char> eol) {
    DncReceiveCharacters c;
    c.First = std::move(first);
    c.Final = std::move(final);
    c.EndOfLine = eol;
    return c;
}

// First and final are the same character here, so what a "%" does depends on the state: it opens a
// reception that has not started and ends one that has.
const DncReceiveCharacters kPercentFraming = DncChars("%", "%", 10);

struct ReceiveCase {
    const char* name;
    std::string bytes;
    DncReceiveCharacters chars;
    std::vector<std::string> lines;
    // Bytes taken up to and including the final character; 0 when the
    // reception is still running after the last byte.
    std::size_t endsAfter;
};

// Feeds the bytes one at a time, as a port handing over 1-byte chunks does,
// until the reception ends.
std::size_t FeedBytes(DncReceiveState& state, const DncReceiveCharacters& chars, const std::string& bytes,
                 std::vector<std::string>& lines, bool& ended) {
    // Only the flag is reset at each call. The state and the lines carry over, so a test can feed
    // one reception in several pieces or start another on the same state.
    ended = false;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (ReceiveDncByte(state, chars, static_cast<unsigned char>(bytes[k]), lines)) {
            ended = true;
            return k + 1;
        }
    }
    // An end on the very last byte gives this same count, so only the flag tells the two apart.
    return bytes.size();
}

TEST(DncReceive, LinesAreCollectedBetweenTheFirstAndTheFinalCharacter) {
    // In the first case "%" and LF are bytes 1 and 2, "G01 X5" is 3 to 8, CR and LF are 9 and 10,
    // and the closing "%" is 11. The CR is dropped because the line ends at code 10. With a final
    // character of its own, code 3 ends the reception even before the first character is seen, and
    // a later "%" is skipped without breaking the line, while a letter as first character stays in
    // the text.
    const ReceiveCase cases[] = {
        {"the default framing", "%\nG01 X5\r\n%", kPercentFraming, {"G01 X5"}, 11},
        {"garbage before the first character", "xx\n%\nG01 X5\r\n%", kPercentFraming, {"G01 X5"}, 14},
        {"empty lines add nothing", "%\n\n\r\nG00 X0\n\nM30\n%", kPercentFraming, {"G00 X0", "M30"}, 18},
        {"a last line without end of line is kept", "%\nG00 X0\nM30%", kPercentFraming, {"G00 X0", "M30"}, 13},
        {"a percent mid-text ends the reception", "%\nG01 X5%M30\n%", kPercentFraming, {"G01 X5"}, 9},
        {"a percent is never stored", "%\nG01%X5\n\x03", DncChars("%", "\x03", 10), {"G01X5"}, 10},
        {"the final character before the first ends at once", "ab\x03\x02G01\n\x03", DncChars("\x02", "\x03", 10), {}, 3},
        {"CR as end of line", "%\r\nN1\r\nN2\r\n%", DncChars("%", "%", 13), {"N1", "N2"}, 12},
        {"no end-of-line code: LF is dropped, the text is one line", "%\nA\nB%", DncChars("%", "%", std::nullopt),
         {"AB"}, 6},
        {"no final character: runs on", "%\nA\nB\n", kPercentFraming, {"A", "B"}, 0},
        {"a first character that is a letter is stored", "S1\n%", DncChars("S", "%", 10), {"S1"}, 4},
        {"a two-character setting never matches", "%\nA\n%", DncChars("%%", "%%", 10), {}, 0},
    };
    for (const ReceiveCase& c : cases) {
        DncReceiveState state;
        StartDncReception(state);
        std::vector<std::string> lines;
        bool ended = false;
        const std::size_t taken = FeedBytes(state, c.chars, c.bytes, lines, ended);
        EXPECT_EQ(lines, c.lines) << c.name;
        // Zero can stand for "still running" because an end takes at least one byte.
        EXPECT_EQ(ended, c.endsAfter != 0) << c.name;
        EXPECT_EQ(taken, ended ? c.endsAfter : c.bytes.size()) << c.name;
        EXPECT_EQ(state.Receiving, !ended) << c.name;
        // An unfinished reception may still hold a started flag or a half line, so these are
        // checked only after an end.
        if (ended) {
            EXPECT_FALSE(state.ReceiveStarted) << c.name;
            EXPECT_TRUE(state.ReceiveLine.empty()) << c.name;
        }
    }
}

TEST(DncReceive, AVeryLongLineIsBrokenWithNothingLost) {
    DncReceiveState state;
    StartDncReception(state);
    std::vector<std::string> lines;
    bool ended = false;
    // There is no end of line in these bytes: the break after kDncLineLimit characters comes from
    // the length alone, and the final "%" stores the remaining three.
    FeedBytes(state, kPercentFraming, "%" + std::string(kDncLineLimit + 3, 'X') + "%", lines, ended);
    EXPECT_TRUE(ended);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), kDncLineLimit);
    EXPECT_EQ(lines[1], "XXX");
}

// A cancelled reception is forgotten: the next one waits for its own first
// character, and the half line of the cancelled one is gone.
TEST(DncReceive, ARestartAfterACancelStartsAfresh) {
    DncReceiveState state;
    StartDncReception(state);
    std::vector<std::string> lines;
    bool ended = false;
    FeedBytes(state, kPercentFraming, "%\nAB", lines, ended);
    EXPECT_TRUE(state.ReceiveStarted);
    EXPECT_EQ(state.ReceiveLine, "AB");
    StopDncReception(state);
    EXPECT_FALSE(state.Receiving);

    StartDncReception(state);
    // "AB" never reached the lines, as no end of line followed it. Had the started flag survived,
    // "CD" would be stored and the next "%" would end the reception before "EF".
    FeedBytes(state, kPercentFraming, "CD\n%\nEF\n%", lines, ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(lines, (std::vector<std::string>{"EF"}));
}

TEST(DncReceive, TheEndOfLineSettingIsACharacterCode) {
    struct Case {
        const char* setting;
        std::optional<unsigned char> code;
    };
    // Blanks around the number are ignored, and a number above 255 keeps its low byte: 266 - 256 =
    // 10. Empty or non-numeric text gives no code at all.
    const Case cases[] = {{"10", 10}, {" 13 ", 13}, {"266", 10}, {"59", ';'}, {"", std::nullopt}, {"LF", std::nullopt}};
    for (const Case& c : cases) {
        shared::MachineSettings settings;
        settings.Control_Pc_EndOfLine_Character = c.setting;
        // Two different characters, so that a mix-up of first and final would show.
        settings.Control_Pc_First_Character = "(";
        settings.Control_Pc_Final_Character = ")";
        const DncReceiveCharacters chars = ReceiveCharactersOf(settings);
        EXPECT_EQ(chars.EndOfLine, c.code) << c.setting;
        EXPECT_EQ(chars.First, "(");
        EXPECT_EQ(chars.Final, ")");
    }
}

TEST(PellithKeypad, APressHoldsItsCodeAndAReleaseOnlySaysSo) {
    struct Case {
        std::vector<unsigned char> bytes;
        int code;
        bool released;
    };
    // The top bit marks a release and the lower seven bits are the code: 0xA5 is 0x80 + 0x25, the
    // release of key 37. A release leaves the pending code alone even when its own bits differ, as
    // 0x80 does after 0x25. A new press replaces the code and clears the released flag, and code 0
    // counts as a press too.
    const Case cases[] = {
        {{0x25}, 37, false},
        {{0x25, 0xA5}, 37, true},
        {{0x25, 0xA5, 0x10}, 16, false},
        {{0x25, 0x80}, 37, true},
        {{0x7F, 0xFF}, 127, true},
        {{0x25, 0x00}, 0, false},
    };
    for (const Case& c : cases) {
        // One state takes the whole sequence of a case, since a release has meaning only after the
        // press before it.
        KeypadState state;
        for (const unsigned char b : c.bytes) TakeKeypadByte(state, b);
        EXPECT_EQ(state.PendingKeyCode, c.code) << c.bytes.size();
        EXPECT_EQ(state.KeyReleased, c.released) << c.bytes.size();
    }
}

}  // namespace
}  // namespace trunovo::link
