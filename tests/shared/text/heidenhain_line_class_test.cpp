#include "shared/text/heidenhain_line_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trunovo::shared {
namespace {

struct LineCase {
    const char* line;
    int lampOff;  // class with the EDIT lamp out
    int lampOn;   // class with the EDIT lamp lit
};

const LineCase kCases[] = {
    {"3 L X+10 Y+5 R0 F200", 6, 6},
    {"4 RND R5", 7, 7},
    {"5 L 5", 30, 30},
    {"6 CC X+0 Y+0", 8, 8},
    {"7 C X+10 Y+0 DR-", 9, 9},
    {"8 CR X+10 Y+0 R+5 DR+", 29, 29},
    {"9 CT X+20 Y+10", 32, 32},
    {"10 CTP PR+10 PA+45", 31, 31},
    {"11 LP PR+10 PA+30", 27, 27},
    {"12 CP PA+90 DR+", 28, 28},
    {"13 STOP M0", 10, 10},
    {"0 BEGIN PGM 1 MM", 11, 11},
    {"14 END PGM 1 MM", 13, 13},
    // A program's name may begin with a letter, even one of an M word.
    {"0 BEGIN PGM M30 MM", 11, 11},
    {"0 BEGIN PGM M37-POCKET MM", 11, 11},
    {"14 END PGM M30 MM", 13, 13},
    {"15 CALL LBL 2 REP 3/3", 5, 5},
    {"16 CALL PGM 7", 59, 59},
    {"17 BLK FORM 0.1 Z X+0 Y+0 Z-20", 23, 23},
    {"18 CYCL CALL M3", 3, 3},
    {"19 X+10", 15, 15},
    {"20 IX+10", 6, 15},
    {"20 IY-2.5", 6, 16},
    {"20 IZ+1", 6, 17},
    {"21 L IX+10", 6, 6},
    {"5 L", 30, 30},
    {"", -1, -1},
    {"no capitals at all", -1, -1},
    // More of each class, and lines where a later test overrides an earlier one.
    {"7 TOOL DEF 1 L+0 R+5", 0, 0},
    {"8 TOOL CALL 1 Z S1000", 1, 1},
    {"9 CYCL DEF 1.0 PECKING", 2, 2},
    {"10 CYCL CALL", 3, 3},
    {"11 LBL 1", 4, 4},
    {"12 Y-4", 16, 16},
    {"13 Z+100", 17, 17},
    {"14 L Z+100 R0 FMAX M2", 6, 6},
    {"15 L IY-5 RL", 6, 6},
    {"16 CC IX+5 IY+0", 8, 8},
    {"17 C IX+10 DR+", 9, 9},
    {"18 CR IX+10 R+5", 29, 29},
    {"19 LP PR+5 PA+0 STOP", 10, 10},   // STOP overrides a polar line
    {"20 CALL LBL 1 STOP", 5, 5},       // CALL LBL overrides STOP
    {"21 L X+10 STOP", 6, 6},           // an L with axis words overrides STOP
    {"22 CC", 8, 8},
    {"23 C", 9, 9},
    {"24 CR", 29, 29},
    {"25 X", 15, 15},
    // The key word ends at the first character that is not a capital or a
    // blank; characters beyond Latin-1 capitals never start it.
    {"\xC4\xD6 L X+1", 6, 6},
    {"\xFF", -1, -1},
    {"12 ", -1, -1},
    {"l x+10", -1, -1},
    {"1 FN 0: Q1 = +5", -1, -1},
};

TEST(ClassifyConversationalLine, GivesTheClassOfEveryKindOfLineWithTheEditLampOutAndLit) {
    for (const LineCase& c : kCases) {
        EXPECT_EQ(ClassifyConversationalLine(c.line, false), c.lampOff) << '"' << c.line << "\" lamp out";
        EXPECT_EQ(ClassifyConversationalLine(c.line, true), c.lampOn) << '"' << c.line << "\" lamp lit";
    }
}

TEST(ClassifyConversationalLine, KeyWordSkipsTheBlockNumberAndTheBlanksInsideTheWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"12 L X+10 Y+5 R0 F200", "LX"}, {"0 BEGIN PGM 1 MM", "BEGINPGM"}, {"5 CC X+0 Y+0", "CCX"},
        {"9 CYCL CALL M3", "CYCLCALLM"}, {"7 TOOL DEF 1 L+0 R+5", "TOOLDEF"}, {"5 L", "L"},
        {"abc", "c"},                     {"x", "x"},                         {"13 STOP M0", "STOPM"},
    };
    for (const auto& [line, key] : cases) EXPECT_EQ(KeyWordOfLine(line), key) << line;
    EXPECT_EQ(KeyWordOfLine(""), "");
}

// The block editor and the panel describe the same classification as four
// stages that decide by precedence instead of by a last-match sequence. The
// two must agree on every key word, whatever the lamp.
int ClassifyInFourStages(const std::string& key, const std::string& line, bool editLampLit) {
    auto has = [&](const char* part) { return key.find(part) != std::string::npos; };
    auto is = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (key == w) return true;
        return false;
    };
    int stage1 = -1;
    if (has("CT") && !has("CTP")) stage1 = 32;
    else if (has("LP")) stage1 = 27;
    else if (has("CP")) stage1 = 28;
    else if (has("RNDR")) stage1 = 7;

    int stage2 = stage1;
    if (is({"CYCLCALL", "CYCLCALLM"})) stage2 = 3;
    else if (has("CTP")) stage2 = 31;

    int result = stage2;
    if (is({"CRX", "CRY", "CRZ", "CRIX", "CRIY", "CRIZ", "CR"})) result = 29;
    else if (key == "BLKFORM") result = 23;
    else if (has("CALLLBL")) result = 5;
    else if (line.find("STOP") != std::string::npos) result = 10;
    else if (key.rfind("BEGINPGM", 0) == 0) result = 11;
    else if (key == "CALLPGM") result = 59;
    else if (key == "LBL") result = 4;
    else if (key == "TOOLCALL") result = 1;
    else if (key == "TOOLDEF") result = 0;
    else if (key == "CYCLDEF") result = 2;

    if (has("LX") || has("LY") || has("LZ") || has("LR")) result = 6;
    if (key == "L") result = 30;
    if (key == "X") result = 15;
    if (key == "Y") result = 16;
    if (key == "Z") result = 17;
    if (is({"IX", "IY", "IZ"})) result = editLampLit ? 15 + (key[1] - 'X') : 6;
    if (has("LIX") || has("LIY") || has("LIZ")) result = 6;
    if (is({"CX", "CY", "CZ", "C", "CIX", "CIY", "CIZ"}) || has("CDR")) result = 9;
    if (is({"CCX", "CCY", "CCZ", "CC", "CCIX", "CCIY", "CCIZ"})) result = 8;
    if (key.rfind("ENDPGM", 0) == 0) result = 13;
    return result;
}

TEST(ClassifyConversationalLine, AgreesWithTheFourStageDescriptionOnCombinedWords) {
    // Key-word pieces glued in pairs cover every test and their overlaps
    // ("CTP" inside "CP" lines, "STOP" beside other words, "IX" after "L" ...).
    const std::vector<std::string> pieces = {"",     "L",    "C",   "CC",   "CR",   "CT",   "CTP",  "LP",
                                             "CP",   "RND",  "R",   "X",    "Y",    "Z",    "IX",   "IY",
                                             "IZ",   "DR",   "LBL", "CALL", "PGM",  "CYCL", "DEF",  "TOOL",
                                             "BEGIN", "END", "BLK", "FORM", "STOP", "M",    "P",    "A"};
    for (const std::string& a : pieces) {
        for (const std::string& b : pieces) {
            for (const char* tail : {"", "+10", " STOP"}) {
                const std::string line = "7 " + a + " " + b + tail;
                const std::string key = KeyWordOfLine(line);
                for (bool lamp : {false, true}) {
                    ASSERT_EQ(ClassifyConversationalLine(line, lamp), ClassifyInFourStages(key, line, lamp))
                        << '"' << line << "\" lamp " << lamp;
                }
            }
        }
    }
    for (const LineCase& c : kCases) {
        if (*c.line == '\0') continue;
        for (bool lamp : {false, true})
            EXPECT_EQ(ClassifyConversationalLine(c.line, lamp), ClassifyInFourStages(KeyWordOfLine(c.line), c.line, lamp))
                << c.line;
    }
}

TEST(ClassifyConversationalLine, ReturnsOnlyTheListedClassesForAnyBytes) {
    const std::vector<int> listed = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17,
                                     23, 27, 28, 29, 30, 31, 32, 59};
    std::string line;
    for (int i = 0; i < 4000; ++i) {
        // A cheap deterministic byte stream: every byte value, capitals often.
        const unsigned v = (static_cast<unsigned>(i) * 2654435761u) >> 24;
        line += static_cast<char>(v % 3 == 0 ? 'A' + v % 26 : v);
        if (line.size() > 24) line.erase(0, line.size() - 24);
        for (bool lamp : {false, true}) {
            const int c = ClassifyConversationalLine(line, lamp);
            ASSERT_NE(std::find(listed.begin(), listed.end(), c), listed.end()) << c;
        }
    }
}

}  // namespace
}  // namespace trunovo::shared
