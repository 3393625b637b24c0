#include "shared/text/word_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>

namespace trunovo::shared {
namespace {

enum class Extractor { Text, KeepBrackets, KeepPercent, KeepBlanks, WithAxisLetters };

const char* Name(Extractor e) {
    switch (e) {
        case Extractor::Text: return "WordText";
        case Extractor::KeepBrackets: return "WordTextKeepBrackets";
        case Extractor::KeepPercent: return "WordTextKeepPercent";
        case Extractor::KeepBlanks: return "WordTextKeepBlanks";
        case Extractor::WithAxisLetters: return "WordTextWithAxisLetters";
    }
    return "?";
}

bool Extract(WordReader& reader, Extractor e, char letter, std::string_view line, std::string& out) {
    switch (e) {
        case Extractor::Text: return reader.WordText(letter, line, out);
        case Extractor::KeepBrackets: return reader.WordTextKeepBrackets(letter, line, out);
        case Extractor::KeepPercent: return reader.WordTextKeepPercent(letter, line, out);
        case Extractor::KeepBlanks: return reader.WordTextKeepBlanks(letter, line, out);
        case Extractor::WithAxisLetters: return reader.WordTextWithAxisLetters(letter, line, out);
    }
    return false;
}

constexpr Extractor kAllText[] = {Extractor::Text, Extractor::KeepBrackets, Extractor::KeepPercent,
                                  Extractor::KeepBlanks, Extractor::WithAxisLetters};

TEST(WordValue, ReadsTheFirstWordOfItsLetter) {
    struct Case {
        char letter;
        const char* line;
        bool found;
        float value;
    } cases[] = {
        {'X', "G01 X-12.5 Y3", true, -12.5f},
        {'Y', "G01 X-12.5 Y3", true, 3.0f},
        {'X', "G01 X,5", true, 0.5f},       // a comma is a decimal point
        {'X', "G01 X1,5", true, 1.5f},
        {'X', "G01 X12.", true, 12.0f},     // trailing point
        {'X', "G01 X.", true, 0.0f},        // a lone point reads as 0
        {'X', "G01 X 10", true, 10.0f},     // blanks after the letter
        {'X', "G01 X1 0", true, 10.0f},     // and inside the value
        {'X', "g01 x7 y8", true, 7.0f},     // the line matches in either case
        {'X', "X5 X6", true, 5.0f},         // only the first occurrence
        {'X', "X5Y6", true, 5.0f},
        {'X', "X0.1", true, 0.1f},          // single precision
        {'X', "X123456789", true, 123456792.0f},
        {'X', "X+7", true, 7.0f},
        {'Z', "G01 Z", false, 0.0f},        // letter at the end
        {'Z', "G01 Z Y5.5", false, 0.0f},   // letter without a value
        {'C', "CYCLE81 C5", false, 0.0f},   // the C of CYCLE ends the scan
        {'X', "G01 Y5", false, 0.0f},
        {'X', "", false, 0.0f},
        // Long lines: the letter at the end of the first sixteen characters,
        // at the start of the next sixteen, far on, and in the last few.
        {'X', "N1 G01 G90 G17 X3", true, 3.0f},
        {'X', "N10 G01 G90 G17 X4", true, 4.0f},
        {'K', "G01X  11.2500000Y  90.0000000Z  -1.0000000I   0.0000000J   0.0000000K   2.5000000", true, 2.5f},
        {'Y', "n0010 g01 x12.5 z-3.75 f600 y7", true, 7.0f},
        {'X', "N100 G01 G90 G17 Y5 Z6 F100 S2000 M03", false, 0.0f},
    };
    WordReader reader;
    for (const auto& c : cases) {
        const float value = reader.WordValue(c.letter, c.line);
        EXPECT_EQ(reader.WordFound, c.found) << c.letter << " in " << c.line;
        EXPECT_EQ(value, c.value) << c.letter << " in " << c.line;
        EXPECT_FALSE(reader.CommentSeen) << c.line;
    }
}

TEST(WordValue, MalformedValueGivesItsLongestLeadingNumber) {
    struct Case {
        const char* line;
        float value;
    } cases[] = {
        {"X-", 0.0f}, {"X+", 0.0f},       {"X1.2.3", 1.2f}, {"X1-2", 1.0f},
        {"X+-5", 0.0f}, {"X-.5", -0.5f}, {"X--1", 0.0f},  {"X.5.", 0.5f},
    };
    WordReader reader;
    for (const auto& c : cases) {
        EXPECT_EQ(reader.WordValue('X', c.line), c.value) << c.line;
        EXPECT_TRUE(reader.WordFound) << c.line;
    }
}

TEST(WordValue, ValueBeyondTheFloatRangeSaturates) {
    WordReader reader;
    EXPECT_EQ(reader.WordValue('X', "X" + std::string(60, '9')), FLT_MAX);
    EXPECT_EQ(reader.WordValue('X', "X-" + std::string(400, '9')), -FLT_MAX);
    EXPECT_EQ(reader.WordValue('X', "X0." + std::string(400, '0') + "1"), 0.0f);
    EXPECT_TRUE(reader.WordFound);
}

// Which characters count as a comment differs per extractor: before the
// letter they end the scan with CommentSeen, after it they end the value.
TEST(WordExtractors, CommentCharactersBeforeAndAfterTheLetter) {
    struct Case {
        char letter;
        const char* line;
        bool found;
        bool commentSeen;
        float value;
    } values[] = {
        {'X', "(MOVE X10) G01 X20", false, true, 0},
        {'X', "G01 X20 (X10)", true, false, 20},
        {'X', "G01 X20(X10)", true, false, 20},
        {'F', "%F100", false, true, 0},
        {'X', "$X5", false, true, 0},
        {'X', "X5$7", true, false, 5},
        {'X', ";X5", false, true, 0},
        {'X', "X5;7", true, false, 5},
        {'X', "{X5}", false, true, 0},
        {'X', "`X5", false, true, 0},
        {'X', "[BILLET X100]", false, true, 0},
        // The comment past the first sixteen characters.
        {'X', "N100 G01 G90 G17 (X10) X20", false, true, 0},
        {'X', "N100 G01 G90 G17 Y5 Z6 ;X5", false, true, 0},
        {'X', "N100 G01 G90 G17 Y5 X6 ;X5", true, false, 6},
    };
    WordReader reader;
    for (const auto& c : values) {
        const float value = reader.WordValue(c.letter, c.line);
        EXPECT_EQ(reader.WordFound, c.found) << c.line;
        EXPECT_EQ(reader.CommentSeen, c.commentSeen) << c.line;
        if (c.found) {
            EXPECT_EQ(value, c.value) << c.line;
        }
    }

    struct TextCase {
        Extractor extractor;
        char letter;
        const char* line;
        bool commentSeen;
        const char* text;  // nullptr: not found, the caller's text kept
    } texts[] = {
        // "$" is a comment for WordValue only.
        {Extractor::Text, 'X', "$X5", false, "5"},
        {Extractor::Text, 'X', "X5$7", false, "5"},
        {Extractor::KeepBrackets, 'X', "$X5", false, "5"},
        {Extractor::KeepPercent, 'X', "$X5", false, "5"},
        {Extractor::KeepBlanks, 'X', "$X5", false, "5"},
        // "%" is a comment except where it is the word to read.
        {Extractor::Text, 'X', "%X5", true, nullptr},
        {Extractor::KeepBrackets, 'X', "%X5", true, nullptr},
        {Extractor::KeepBlanks, 'X', "%X5", true, nullptr},
        {Extractor::KeepPercent, 'X', "%X5", false, "5"},
        {Extractor::KeepPercent, '%', "%123", false, "123"},
        {Extractor::Text, '%', "%123", true, nullptr},
        {Extractor::Text, 'X', "X5%", false, "5"},
        // Brackets.
        {Extractor::Text, 'X', "[BILLET X100]", true, nullptr},
        {Extractor::KeepPercent, 'X', "[BILLET X100]", true, nullptr},
        {Extractor::KeepBrackets, 'X', "[BILLET X100]", false, "100"},
        {Extractor::KeepBrackets, 'X', "(X5)", false, "5"},
        {Extractor::KeepBrackets, 'X', ";X5", true, nullptr},
        {Extractor::Text, 'X', "G01 X20 (X10)", false, "20"},
        {Extractor::KeepBlanks, 'X', "(X10) X20", true, nullptr},
        // The axis-letter reader knows no comment and ends only at "P".
        {Extractor::WithAxisLetters, 'A', "A X10 Y5 P2", false, "X10Y5"},
        {Extractor::WithAxisLetters, 'A', "%(A X1 ;Z-2) P3", false, "X1Z-2"},
        {Extractor::WithAxisLetters, 'A', "A x1 y2", false, "12"},  // only upper-case axis letters
        {Extractor::WithAxisLetters, 'A', "A P2", false, nullptr},
    };
    for (const auto& c : texts) {
        std::string out = "kept";
        const bool found = Extract(reader, c.extractor, c.letter, c.line, out);
        EXPECT_EQ(found, c.text != nullptr) << Name(c.extractor) << " " << c.line;
        EXPECT_EQ(reader.WordFound, found) << Name(c.extractor) << " " << c.line;
        EXPECT_EQ(reader.CommentSeen, c.commentSeen) << Name(c.extractor) << " " << c.line;
        EXPECT_EQ(out, c.text ? c.text : "kept") << Name(c.extractor) << " " << c.line;
    }
}

TEST(WordExtractors, BlanksCommaAndTrailingPoint) {
    struct Case {
        Extractor extractor;
        char letter;
        const char* line;
        const char* text;
    } cases[] = {
        {Extractor::Text, 'X', "G01 X 1 0", "10"},
        {Extractor::Text, 'X', "G01 X1,5", "1.5"},
        {Extractor::Text, 'X', "G01 X12.", "12.0"},
        {Extractor::Text, 'X', "G01 X-,", "-.0"},
        {Extractor::KeepBrackets, 'X', "[BILLET X 1,5 ]", "1.5"},
        // Only the blanks before the value are kept.
        {Extractor::KeepBlanks, 'X', "G01 X 10 Y5.5", " 10"},
        {Extractor::KeepBlanks, 'X', "G01 X  1 0", "  10"},
        {Extractor::KeepBlanks, 'X', "G01 X 5.", " 5.0"},
        {Extractor::KeepBlanks, 'X', "G01 X5", "5"},
        {Extractor::WithAxisLetters, 'A', "A X 1,5", "X1.5"},
    };
    WordReader reader;
    for (const auto& c : cases) {
        std::string out;
        EXPECT_TRUE(Extract(reader, c.extractor, c.letter, c.line, out)) << Name(c.extractor) << " " << c.line;
        EXPECT_EQ(out, c.text) << Name(c.extractor) << " " << c.line;
    }
}

// Nothing is found and nothing is written for lines without a value; no text
// whatever makes a reader fail.
TEST(WordExtractors, LinesWithoutAValueFindNothing) {
    const std::string lines[] = {
        "", "X", "x", "G01 X", "G01 X ", "G01 X (5)", "XYZ", "\xC4\xD6X\xFF", "X\xB0", "N10 G01",
    };
    WordReader reader;
    for (const auto& line : lines) {
        for (Extractor e : kAllText) {
            if (e == Extractor::WithAxisLetters) continue;  // it skips what others stop at
            std::string out = "kept";
            EXPECT_FALSE(Extract(reader, e, 'X', line, out)) << Name(e) << " " << line;
            EXPECT_EQ(out, "kept") << Name(e) << " " << line;
        }
        reader.WordValue('X', line);
        EXPECT_FALSE(reader.WordFound) << line;
    }
}

TEST(WordExtractors, EveryByteNextToTheLetterIsSafe) {
    WordReader reader;
    std::string out;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        for (const std::string& line : {std::string{c}, std::string{'X', c}, std::string{c, 'X'},
                                        std::string{'X', c, '5'}, std::string{'A', ' ', c, 'X', '1', c}}) {
            reader.WordValue('X', line);
            for (Extractor e : kAllText) Extract(reader, e, e == Extractor::WithAxisLetters ? 'A' : 'X', line, out);
            reader.ValueAfterPrefixSigned("X", line, out);
            reader.ValueAfterPrefix("X=", line, out);
            reader.AddDecimalPoints(line, true);
            FindAddressLetter('X', line);
        }
    }
    SUCCEED();
}

// Several letters read from one line at once give what each letter's own
// WordValue gives: the first word of the letter in either case, 0 for a
// letter that is missing, has no value or stands after a comment, and the
// flags of the last letter read. A recorded move line of the mill
// decoders is the common case.
TEST(WordValues, GiveEachLettersWordValue) {
    struct Case {
        std::string_view line;
        std::array<float, 6> xyzijk;  // X Y Z I J K, by hand from the line
        bool lastFound;               // K
    };
    const Case cases[] = {
        {"G02X  12.5000000Y  -3.2500000Z  -1.0000000I   1.0000000J   0.0000000K   0.0000000",
         {12.5f, -3.25f, -1.0f, 1.0f, 0.0f, 0.0f}, true},
        {"G01X  10.0000000Y  20.0000000Z   0.0000000I   0.0000000J   0.0000000K   0.0000000G40",
         {10.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f}, true},
        // Either case, the first word only, blanks inside, "," as "."
        {"g1 y2,5 x1. x7 j-4 k", {1.0f, 2.5f, 0.0f, 0.0f, -4.0f, 0.0f}, false},
        // A comment ends the search for every letter not yet found.
        {"X5 (Y6 Z7) I8", {5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, false},
        {"", {0, 0, 0, 0, 0, 0}, false},
        // A value that is no number: "inf" holds an "i" (I with no value,
        // read as 0, as WordValue reads it) and ends X's value.
        {"X inf I2 K3", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f}, true},
    };
    WordReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        float values[6] = {9, 9, 9, 9, 9, 9};
        reader.WordValues("XYZIJK", c.line, values);
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(values[k], c.xyzijk[k]) << "XYZIJK"[k];
            WordReader single;
            EXPECT_EQ(values[k], single.WordValue("XYZIJK"[k], c.line)) << "XYZIJK"[k];
        }
        EXPECT_EQ(reader.WordFound, c.lastFound);
    }
}

class HeidenhainAddressMode : public ::testing::Test {
protected:
    ControlSelection control;
    std::uint8_t absoluteMode = 7;  // neither value, so a write shows
    WordReader reader{&control};
};

TEST_F(HeidenhainAddressMode, IncrementalPrefixSetsAbsoluteModeForTheWordReadLast) {
    reader.SetAbsoluteModeTarget(&absoluteMode);
    for (ControlType type : {ControlType::Heidenhain145, ControlType::HeidenHain155, ControlType::HeidenHain355}) {
        control.Checked = type;
        absoluteMode = 7;
        EXPECT_EQ(reader.WordValue('X', "L IX+10 R0"), 10.0f);
        EXPECT_EQ(absoluteMode, 0);
        EXPECT_EQ(reader.WordValue('R', "L IX+10 R0"), 0.0f);
        EXPECT_EQ(absoluteMode, 1);
        EXPECT_EQ(reader.WordValue('X', "L ix+10"), 10.0f);  // either case
        EXPECT_EQ(absoluteMode, 0);
        // Any letter that is found counts, even one without a value.
        reader.WordValue('L', "L IX+10 R0");
        EXPECT_FALSE(reader.WordFound);
        EXPECT_EQ(absoluteMode, 0);  // the L is first on the line: no character before it
        reader.WordValue('Y', "L Y");
        EXPECT_EQ(absoluteMode, 1);
    }
}

TEST_F(HeidenhainAddressMode, OtherControlsAndTheTextReadersLeaveItAlone) {
    reader.SetAbsoluteModeTarget(&absoluteMode);
    control.Checked = ControlType::HeidenHainISO1;
    reader.WordValue('X', "G91 IX+10");
    EXPECT_EQ(absoluteMode, 7);
    control.Checked.reset();
    reader.WordValue('X', "IX+10");
    EXPECT_EQ(absoluteMode, 7);

    control.Checked = ControlType::HeidenHain155;
    std::string out;
    reader.WordText('X', "L IX+10", out);
    EXPECT_EQ(absoluteMode, 7);

    WordReader noTarget(&control);
    EXPECT_EQ(noTarget.WordValue('X', "L IX+10"), 10.0f);
}

TEST(FindAddressLetter, FindsTheLetterThatStandsAlone) {
    struct Case {
        char letter;
        const char* text;
        int position;
    } cases[] = {
        {'R', "CR X+10 R+5 DR-", 9},
        {'R', "L X+10 RL", 0},
        {'R', "R5", 0},         // never the first character
        {'R', "X R", 3},        // the end of the text stands alone
        {'R', "X r5", 0},       // exact case
        {'R', " R_", 0},        // "_" is above "A"
        {'R', "5R[", 0},
        {'R', "+R-", 2},
        {'R', "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FindAddressLetter(c.letter, c.text), c.position) << c.text;
}

TEST(ValueAfterPrefixSigned, ReadsFromTheFirstSignOrDigitAfterThePrefix) {
    struct Case {
        const char* prefix;
        const char* text;
        const char* value;  // nullptr: not found, out kept
    } cases[] = {
        {"1.1", "CYCL DEF 1.1 X+10", "+10"},
        {"1.1", "CYCL DEF 1.1 -5 Y3", "-5"},
        {"9.1", "CYCL DEF 9.1 V.ZEIT 1,5", "1,5"},  // the comma stays
        {"1.1", "CYCL DEF 1.1 - 2 5", "-25"},        // blanks dropped
        {"1.1", "CYCL DEF 1.1 ABST", nullptr},
        {"ABCD", "12345", "45"},                     // absent: from the prefix's length
        {"1.1", "", nullptr},
    };
    WordReader reader;
    for (const auto& c : cases) {
        std::string out = "kept";
        EXPECT_EQ(reader.ValueAfterPrefixSigned(c.prefix, c.text, out), c.value != nullptr) << c.text;
        EXPECT_EQ(reader.WordFound, c.value != nullptr) << c.text;
        EXPECT_EQ(out, c.value ? c.value : "kept") << c.text;
    }
}

TEST(ValueAfterPrefix, ReadsTheCleanedValueAfterTheKey) {
    struct Case {
        const char* prefix;
        const char* text;
        bool found;
        const char* value;  // "kept": out unchanged
    } cases[] = {
        {"CR=", "CR = -5.5 X10", true, "-5.5"},
        {"CR =", "CR= 2", true, "2"},                // the prefix is cleaned too
        {"D3=", "D3=2.5*R", true, "2.5"},
        {"D3=", "D3=4;", true, "4"},
        {"[GROUPNO]=", "[GROUPNO]=3", true, "3"},
        {"CR=", "X10 CR=", true, "kept"},             // nothing after the key
        {"CR=", "R1", false, "kept"},                 // absent, start beyond the end
        {"CR=", "X10", false, "0"},                   // absent: read from the key's length anyway
        {"CR=", "CR=\xC4", true, ""},                 // an 8-bit character ends the value
    };
    WordReader reader;
    for (const auto& c : cases) {
        std::string out = "kept";
        EXPECT_EQ(reader.ValueAfterPrefix(c.prefix, c.text, out), c.found) << c.text;
        EXPECT_EQ(reader.WordFound, c.found) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
}

TEST(AddDecimalPoints, MarksAndRepairsValuesWithoutAPoint) {
    struct Case {
        const char* line;
        const char* repaired;  // with apply
        bool missing;
    } cases[] = {
        {"G01 X 10 Y5.5", "G01 X 10. Y5.5", true},
        {"X10 Y5.5 F100", "X10. Y5.5 F100.", true},
        {"g01 x10 y5.5 f100", "g01 x10. y5.5 f100.", true},  // lower case: the point goes after the value
        {"g01 x 10 Y2", "g01 x 10. Y2.", true},
        {"G01 X10. Y5.5", "G01 X10. Y5.5", false},
        {"G01 X10, Y5.5", "G01 X10, Y5.5", false},  // a comma is a point
        {"(X10) G01", "(X10) G01", false},           // behind a comment
        {"G01 X10 (Y5)", "G01 X10. (Y5)", true},
        {"G01 Z Y5", "G01 Z Y5.", true},             // Z has no value to repair
        {"N10 G02 X10 Y-20 Z-5 I3 J4 K5 R3 F100", "N10 G02 X10. Y-20. Z-5. I3. J4. K5. R3. F100.", true},
        {"G00 U1 W-2", "G00 U1. W-2.", true},
        {"M30", "M30", false},
        {"", "", false},
        // Only a letter's first word is read, and nothing after a comment.
        {"X10. X5", "X10. X5", false},
        {"x10. X5", "x10. X5", false},
        {"XX5 Y1.", "XX5 Y1.", false},  // the first X has no value
        {"X10. ; Y5", "X10. ; Y5", false},
        {"G01 X10 %Y5", "G01 X10. %Y5", true},
    };
    WordReader reader;
    for (const auto& c : cases) {
        EXPECT_EQ(reader.AddDecimalPoints(c.line, true), c.repaired) << c.line;
        EXPECT_EQ(reader.DecimalPointMissing, c.missing) << c.line;
        EXPECT_EQ(reader.AddDecimalPoints(c.line, false), c.line) << c.line;
        EXPECT_EQ(reader.DecimalPointMissing, c.missing) << c.line;
        const bool found = reader.WordFound;
        const bool comment = reader.CommentSeen;
        // The check alone, as a run makes it for every block, leaves the
        // flags as the repair does.
        EXPECT_EQ(reader.LacksDecimalPoint(c.line), c.missing) << c.line;
        EXPECT_EQ(reader.DecimalPointMissing, c.missing) << c.line;
        EXPECT_EQ(reader.WordFound, found) << c.line;
        EXPECT_EQ(reader.CommentSeen, comment) << c.line;
    }
}

TEST(AddDecimalPoints, UsesTheGivenLetters) {
    WordReader reader;
    EXPECT_EQ(reader.AddDecimalPoints("X10 A5 B6", true, "ab"), "X10 A5. B6.");
    EXPECT_EQ(reader.AddDecimalPoints("X10 A5", true, " A, "), "X10 A5.");
    EXPECT_EQ(reader.AddDecimalPoints("X10 A5", true, ""), "X10 A5");
    EXPECT_FALSE(reader.DecimalPointMissing);
    EXPECT_TRUE(reader.LacksDecimalPoint("X10. A5", " A, "));
    EXPECT_FALSE(reader.LacksDecimalPoint("X10 A5.", "a"));
    EXPECT_FALSE(reader.LacksDecimalPoint("X10 A5", ""));
    // Every letter listed.
    EXPECT_TRUE(reader.LacksDecimalPoint("X1. Y2. Z3", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_FALSE(reader.LacksDecimalPoint("X1. Y2. Z3.", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

TEST(SplitFeedWord, SplitsCycleAndDialogueStep) {
    struct Case {
        const char* text;
        std::int32_t cycle;
        std::int32_t step;
    } cases[] = {
        {"CYCL DEF 4.1", 4, 1},
        {"CYCL DEF 12.3 ABST", 12, 3},
        {"CYCL DEF 7", 7, 0},
        {"CYCL DEF 7.", 7, 0},  // read as 7.0
        {"G01 X5", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const FeedWordParts parts = SplitFeedWord(c.text);
        EXPECT_EQ(parts.CycleNumber, c.cycle) << c.text;
        EXPECT_EQ(parts.DialogueStep, c.step) << c.text;
    }
}

}  // namespace
}  // namespace trunovo::shared
