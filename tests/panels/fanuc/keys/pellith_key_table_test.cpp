// The Pellith keypad's key codes of the Fanuc panels: the 0 panels' built-in
// table, the key-code file's lines, and the 21i panels' fixed codes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "panels/fanuc/keys/pellith_key_table.h"

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;

// The code the table holds for a key of the file's names.
int CodeNamed(const PellithKeyCodes& codes, Panel panel, const std::string& name) {
    // Codes and table run side by side: codes[i] belongs to table[i], so an entry's position is
    // its only link to its code. The name is asked per panel, because one entry can have a name on
    // the 0M and none, shown by a null pointer, on the 0T.
    const auto& table = PellithKeyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (const char* file = FileNameOf(table[i], panel); file != nullptr && name == file) return codes[i];
    // A misspelt name in a case is recorded as a failure of its own. The -1 returned then also
    // differs from each code the cases expect, so the mistake cannot pass as an unset key, which
    // would read 0.
    ADD_FAILURE() << name << " is no key of this panel's file";
    return -1;
}

// The braces set every code to 0 before the built-in ones are filled in, so an entry the call does
// not set reads 0, the value these tests take as no code.
PellithKeyCodes Defaults(Panel panel) {
    PellithKeyCodes codes{};
    SetDefaultPellithKeys(panel, codes);
    return codes;
}

TEST(PellithKeyTable, BuiltInCodesOfTheTwoZeroPanels) {
    struct Case {
        Panel On;
        const char* Name;
        int Code;
    };
    const Case cases[] = {
        {Panel::Fanuc0M, "F1_", 31},          {Panel::Fanuc0M, "F10_", 87},       {Panel::Fanuc0M, "CTRLF1_", 79},
        {Panel::Fanuc0M, "AUTO_", 14},        {Panel::Fanuc0M, "MDI_", 81},       {Panel::Fanuc0M, "TRVRS_", 44},
        {Panel::Fanuc0M, "INPUTOUTPUT_", 48}, {Panel::Fanuc0M, "EOB_", 51},       {Panel::Fanuc0M, "KEY5Y_", 69},
        // The axis keys differ: 0M 100/36/43/45/99/37, 0T 45/43/36/100.
        {Panel::Fanuc0M, "MINUSX_", 100},     {Panel::Fanuc0M, "PLUSX_", 36},     {Panel::Fanuc0M, "MINUSY_", 43},
        {Panel::Fanuc0M, "PLUSY_", 45},       {Panel::Fanuc0M, "MINUSZ_", 99},    {Panel::Fanuc0M, "PLUSZ_", 37},
        {Panel::Fanuc0T, "MINUSX_", 45},      {Panel::Fanuc0T, "PLUSX_", 43},     {Panel::Fanuc0T, "MINUSZ_", 36},
        {Panel::Fanuc0T, "PLUSZ_", 100},      {Panel::Fanuc0T, "CTRLF1_", 79},    {Panel::Fanuc0T, "KEY5Z_", 69},
        {Panel::Fanuc0T, "KEY2W_", 68},       {Panel::Fanuc0T, "CYCLESTART_", 8}, {Panel::Fanuc0T, "F5_", 103},
    };
    // The codes are built afresh for each case, so the order of the rows does not matter. The same
    // number may stand for different keys: 45 is PLUSY_ on the 0M but MINUSX_ on the 0T.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CodeNamed(Defaults(c.On), c.On, c.Name), c.Code);
    }
}

TEST(PellithKeyTable, TheZeroPanelsTablesAsTheKeypadHasThem) {
    const auto& table = PellithKeyTable();
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(panel == Panel::Fanuc0T ? "0T" : "0M");
        const PellithKeyCodes codes = Defaults(panel);
        // No two keys share a built-in code, and every code is a key byte.
        std::set<int> seen;
        // Zero is skipped because several entries may have no code, and they would otherwise count
        // as duplicates. For the others, insert returns false in second when the code is already
        // in the set, which catches two keys on one code.
        for (int code : codes) {
            if (code == 0) continue;
            EXPECT_TRUE(seen.insert(code).second) << code;
            EXPECT_LT(code, 128);
        }
        // Block delete acts on 21 with no name in the file; every entry
        // that has no file name still names what it does.
        int unnamed = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (FileNameOf(table[i], panel) != nullptr) continue;
            ++unnamed;
            if (codes[i] == 21) EXPECT_STREQ(KeyNameOf(table[i], panel), "BlockDelet");
        }
        // The 0T lacks MDI_, MINUSY_ and PLUSY_ besides block delete.
        EXPECT_EQ(unnamed, panel == Panel::Fanuc0T ? 4 : 1);
        // The set holds only distinct codes other than 0. The 0T's 54 are three fewer than the
        // 0M's 57, in step with the three names it lacks; block delete has a code on both panels
        // and so does not alter the difference.
        EXPECT_EQ(seen.size(), panel == Panel::Fanuc0T ? 54u : 57u);
    }
}

TEST(PellithKeyTable, KeyCodeFileLines) {
    // A row gives the lines of a file and what they must leave behind. Complete is false when a
    // bad number ended the reading, and an expected code of 0 means that the key must stay unset.
    struct Case {
        const char* Why;
        Panel On;
        Lines File;
        bool Complete;
        std::vector<std::pair<const char*, int>> Expected;
    };
    const Case cases[] = {
        {"blanks are removed before the name is matched", Panel::Fanuc0M, {"AUTO_ := 14"}, true, {{"AUTO_", 14}}},
        {"names are case-sensitive", Panel::Fanuc0M, {"auto_:=14"}, true, {{"AUTO_", 0}}},
        {"lines without = are ignored", Panel::Fanuc0M, {"AUTO_ 14", "EDIT_:=22", "; remark"}, true,
         {{"AUTO_", 0}, {"EDIT_", 22}}},
        {"the last line naming a key wins", Panel::Fanuc0M, {"EDIT_:=5", "EDIT_:=6"}, true, {{"EDIT_", 6}}},
        {"a name not followed by := sets nothing", Panel::Fanuc0M, {"EDIT_=22", "EDIT_X:=3"}, true, {{"EDIT_", 0}}},
        {"F1_ and F10_ are told apart", Panel::Fanuc0M, {"F10_:=9", "F1_:=8"}, true, {{"F1_", 8}, {"F10_", 9}}},
        {"a bad number stops the reading, what came before stays", Panel::Fanuc0M,
         {"AUTO_:=14", "FOO:=x", "EDIT_:=22"}, false, {{"AUTO_", 14}, {"EDIT_", 0}}},
        {"a line naming no key must still carry a number", Panel::Fanuc0M, {"NOTE=hello", "AUTO_:=3"}, false,
         {{"AUTO_", 0}}},
        {"an empty value is no number", Panel::Fanuc0M, {"AUTO_:="}, false, {{"AUTO_", 0}}},
        {"the 0T's names are its own", Panel::Fanuc0T, {"KEY5Z_:=7", "KEY5Y_:=8"}, true, {{"KEY5Z_", 7}}},
        {"the 0T file has no MDI key", Panel::Fanuc0T, {"MDI_:=81", "EDIT_:=2"}, true, {{"EDIT_", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Starting from all zeros makes each code that a line sets visible, which the count below
        // relies on.
        PellithKeyCodes codes{};
        const PellithKeyFileRead read = ReadPellithKeyLines(c.On, c.File, codes);
        EXPECT_EQ(read.Complete, c.Complete);
        for (const auto& [name, code] : c.Expected) EXPECT_EQ(CodeNamed(codes, c.On, name), code) << name;
        // Checking the named keys alone would miss a line that sets a wrong key, so the codes
        // other than 0 are counted too. With KEY5Z_:=7 and KEY5Y_:=8 on the 0T the count must be
        // 1: the second line has set nothing.
        int set = 0;
        for (int code : codes) set += code != 0 ? 1 : 0;
        int expectedSet = 0;
        for (const auto& [name, code] : c.Expected) expectedSet += code != 0 ? 1 : 0;
        EXPECT_EQ(set, expectedSet) << "no other key changes";
    }
    PellithKeyCodes codes{};
    // The value is reported as the whole text after the equals sign, 1y and not just the y. A
    // number followed by other characters is therefore refused, even on a line whose name is no
    // key.
    EXPECT_EQ(ReadPellithKeyLines(Panel::Fanuc0M, {"CTRLF1_:=79", "X:=1y"}, codes).BadValue, "1y");
}

TEST(PellithKeyTable, KeyCodeFileOfEachZeroPanel) {
    // The three parts are joined as they stand. The control folder already ends in a backslash and
    // another precedes the file name, hence two in a row, and a root with forward slashes is not
    // converted.
    EXPECT_EQ(PellithKeyCodeFile(Panel::Fanuc0M, "C:\\Cnc", "\\Fanuc0M\\"), "C:\\Cnc\\Fanuc0M\\\\Fanuc0M.kcd");
    EXPECT_EQ(PellithKeyCodeFile(Panel::Fanuc0T, "/data", "\\Fanuc0T\\"), "/data\\Fanuc0T\\\\Fanuc0T.kcd");
}

TEST(PellithKeyTable, TheTwentyOneIPanelsFixedCodes) {
    struct Release {
        Panel On;
        int Code;
        const char* Key;  // nullptr: none
    };
    // Names are compared exactly, and the two panels spell some differently: code 7 gives Opbutton
    // on the 21i-M and OpButton on the 21i-T. A change of case here would name another key.
    const Release releases[] = {
        {Panel::Fanuc21iT, 1, "PageUp"},      {Panel::Fanuc21iM, 7, "Opbutton"},  {Panel::Fanuc21iT, 7, "OpButton"},
        {Panel::Fanuc21iM, 12, "ButtonH"},    {Panel::Fanuc21iT, 12, "Buttonh"},  {Panel::Fanuc21iM, 14, "ButtonYv"},
        {Panel::Fanuc21iT, 14, nullptr},      {Panel::Fanuc21iM, 39, "button8b"}, {Panel::Fanuc21iT, 39, "Button8b"},
        {Panel::Fanuc21iM, 51, "TrvrsOff"},   {Panel::Fanuc21iT, 88, "CycleStart"}, {Panel::Fanuc21iM, 94, "FanucAuto"},
        {Panel::Fanuc21iT, 104, "Spndlccw"},  {Panel::Fanuc21iM, 2, nullptr},     {Panel::Fanuc21iT, 50, nullptr},
    };
    for (const Release& r : releases) {
        SCOPED_TRACE(r.Code);
        // The result is empty for a code without a release key, such as 50 on the 21i-T, which is
        // an axis key in the table below. Where a key is expected, value_or turns a missing one
        // into a failed comparison instead of an exception.
        const auto key = Pellith21iReleaseKey(r.On, r.Code);
        if (r.Key == nullptr)
            EXPECT_FALSE(key.has_value());
        else
            EXPECT_EQ(key.value_or(""), r.Key);
    }
    struct Axis {
        Panel On;
        int Code;
        int AxisIndex, Direction;
    };
    // The same code moves different axes on the two panels: 50 is axis 0 towards minus on the
    // 21i-T but axis 1 towards minus on the 21i-M. The 21i-T has no key for axis 1.
    const Axis axes[] = {{Panel::Fanuc21iT, 50, 0, -1}, {Panel::Fanuc21iT, 52, 0, 1},  {Panel::Fanuc21iT, 59, 2, -1},
                         {Panel::Fanuc21iT, 107, 2, 1}, {Panel::Fanuc21iM, 59, 0, -1}, {Panel::Fanuc21iM, 107, 0, 1},
                         {Panel::Fanuc21iM, 50, 1, -1}, {Panel::Fanuc21iM, 52, 1, 1},  {Panel::Fanuc21iM, 58, 2, -1},
                         {Panel::Fanuc21iM, 108, 2, 1}};
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.Code);
        const auto key = Pellith21iAxisKey(a.On, a.Code);
        // This must be an ASSERT, since the next lines read through the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->Axis, a.AxisIndex);
        EXPECT_EQ(key->Direction, a.Direction);
    }
    // Both codes are axis 2 keys on the 21i-M, so these lines show that the lookup goes by panel
    // and not by code alone.
    EXPECT_FALSE(Pellith21iAxisKey(Panel::Fanuc21iT, 58).has_value());
    EXPECT_FALSE(Pellith21iAxisKey(Panel::Fanuc21iT, 108).has_value());
}

}  // namespace
}  // namespace trunovo::fanuc
