/*
 * Checks how configuration lines become a table of G-code entries, and how a configuration is
 * picked from a folder and loaded. BuildGcodeCfgTable works on the lines already held in the
 * state, fills GcodeCfgTable from them and rewrites lines in place. Loading takes three steps in
 * order: SyntaxCheckerFolder gives the path, FillSyntaxCheckerList puts the names found there into
 * SynTaxList, and LoadSyntaxCheckerConfig chooses from that list, so an unfilled list leaves
 * nothing to load.
 */
#include "shared/text/syntax_checker.h"

#include <gtest/gtest.h>

#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

// Puts the lines straight into the state, so the parsing tests need no files.
SyntaxCheckerState Parsed(std::vector<std::string> lines) {
    SyntaxCheckerState state;
    state.SyntaxCheckerLines = std::move(lines);
    BuildGcodeCfgTable(state);
    return state;
}

TEST(SyntaxChecker, AnEntryWithItsWords) {
    const auto state = Parsed({"[gcode] = g01", "[GROUPNO]=1", "[TOOLTYPE]=ES", "[prefix] = x", "numtype = integer",
                               "required", "min = -10.5", "max = 2e2", "[ENDPREFIX]", "[PREFIX]=F", "NUMTYPE=NULL",
                               "[ENDPREFIX]", "[ENDGCODE]"});
    ASSERT_EQ(state.GcodeCfgCount(), 1);
    const GcodeCfg& e = state.GcodeCfgTable[0];
    EXPECT_EQ(e.GCode, "G01");
    EXPECT_EQ(e.GroupNo, "1");
    EXPECT_EQ(e.ToolTypes, "ES");
    ASSERT_EQ(e.PrefixCount, 2);
    // Prefixes, NumType, Required and Limits run in parallel: index 0 describes X and index 1
    // describes F in each of them.
    EXPECT_EQ(e.Prefixes, (std::vector<std::string>{"X", "F"}));
    EXPECT_EQ(e.NumType, (std::vector<std::int16_t>{kNumTypeInteger, kNumTypeNull}));
    EXPECT_EQ(e.Required, (std::vector<std::uint8_t>{1, 0}));
    EXPECT_EQ(e.Limits[0], (WordLimits{-10.5f, 200.0f}));
    EXPECT_EQ(e.Limits[1], WordLimits{});  // no MIN or MAX: 0 to 0
    // The parser normalises the stored lines too: "[prefix] = x" has lost its blanks and is in
    // upper case.
    EXPECT_EQ(state.SyntaxCheckerLines[3], "[PREFIX]=X");
}

// The last case repeats G00: equal codes are not merged, and the X of the second entry does not
// count towards the first.
TEST(SyntaxChecker, EdgeFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int entries;
        int words;  // of the first entry
    };
    const Case cases[] = {
        {"two lines give one entry with no words", {"[GCODE]=G00", "[ENDGCODE]"}, 1, 0},
        {"the last line never starts an entry", {"note", "[GCODE]=G00"}, 0, 0},
        {"empty file", {}, 0, 0},
        {"unterminated sections end with the file", {"[GCODE]=G02", "[PREFIX]=I", "MIN=-1"}, 1, 1},
        {"a GCODE line inside a prefix belongs to it", {"[GCODE]=G02", "[PREFIX]=I", "[GCODE]=G03", "[ENDPREFIX]",
                                                         "[ENDGCODE]"}, 1, 1},
        {"two entries", {"[GCODE]=G00", "[ENDGCODE]", "[GCODE]=G00", "[PREFIX]=X", "[ENDPREFIX]", "[ENDGCODE]"}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = Parsed(c.lines);
        ASSERT_EQ(state.GcodeCfgCount(), c.entries);
        if (c.entries > 0) {
            EXPECT_EQ(state.GcodeCfgTable[0].PrefixCount, c.words);
            // An entry without a GROUPNO line has the group "0", not an empty text.
            EXPECT_EQ(state.GcodeCfgTable[0].GroupNo, "0");
        }
    }
}

// Only the bad limit falls back to 0. The MAX after it is still read, which gives 0 to 5.
TEST(SyntaxChecker, ALimitThatIsNotANumberIsZeroAndSaysNothing) {
    const auto state = Parsed({"[GCODE]=G00", "[PREFIX]=X", "MIN=low", "MAX=5", "[ENDPREFIX]", "[ENDGCODE]"});
    EXPECT_EQ(state.GcodeCfgTable.at(0).Limits.at(0), (WordLimits{0, 5}));
}

TEST(SyntaxChecker, LoadingChoosesFromTheListWithoutRegardToCase) {
    MachineTypeFixture f;
    f.Dir.WriteBytes("SyntaxChecker/Milling/Fanuc.cfg", "[GCODE]=G00\r\n[ENDGCODE]\r\n");
    f.Dir.WriteBytes("SyntaxChecker/Milling/Basic.v2.cfg", "[GCODE]=G01\r\n[ENDGCODE]\r\n[GCODE]=G02\r\nx\r\n");
    f.Dir.WriteBytes("SyntaxChecker/Turning/Lathe.cfg", "");
    const std::string folder = SyntaxCheckerFolder(f.InstallFolder, f.Config, f.Control);
    SyntaxCheckerState& s = f.Machine.Syntax;
    FillSyntaxCheckerList(s, folder);
    // The listed name stops at the first dot, so "Basic.v2.cfg" appears as "Basic". The Turning
    // file is absent because only the given folder is listed.
    EXPECT_EQ(s.SynTaxList, (std::vector<std::string>{"Basic", "Fanuc"}));

    LoadSyntaxCheckerConfig("FANUC", s, folder);
    EXPECT_EQ(s.SynTaxListIndex, 1);
    EXPECT_EQ(s.GcodeCfgTable.at(0).GCode, "G00");

    // Not in the list: the first item, whose file is named with its dots.
    LoadSyntaxCheckerConfig("Heidenhain", s, folder);
    EXPECT_EQ(s.SynTaxListIndex, 0);
    EXPECT_FALSE(s.SyntaxButtonEnabled);
    // The list offers "Basic" but no Basic.cfg exists yet. The item stays selected, while the G00
    // entry of the previous load is gone.
    EXPECT_EQ(s.GcodeCfgCount(), 0);

    f.Dir.WriteBytes("SyntaxChecker/Milling/Basic.cfg", "[GCODE]=G01\r\n[ENDGCODE]\r\n[GCODE]=G02\r\nx\r\n");
    LoadSyntaxCheckerConfig("", s, folder);
    EXPECT_TRUE(s.SyntaxButtonEnabled);
    // An empty name also falls back to the first item, whose file now exists. Its second entry has
    // no ENDGCODE and still counts.
    EXPECT_EQ(s.GcodeCfgCount(), 2);

    // An empty list loads nothing.
    s.SynTaxList.clear();
    // Basic.cfg is still on disk, but the choice goes by the list alone. The index becomes -1 and
    // the earlier entries are dropped.
    LoadSyntaxCheckerConfig("Basic", s, folder);
    EXPECT_EQ(s.GcodeCfgCount(), 0);
    EXPECT_FALSE(s.SyntaxButtonEnabled);
    EXPECT_EQ(s.SynTaxListIndex, -1);
}

// Turning mode takes precedence over the control: the control stays the same here, yet the folder
// changes. The parts are joined with backslashes even after an install folder written with "/".
TEST(SyntaxChecker, FolderByMachineKind) {
    ConfigurationState config;
    ControlSelection control{ControlType::CNCGravik};
    EXPECT_EQ(SyntaxCheckerFolder("/opt/t", config, control), "/opt/t/SyntaxChecker\\Punch and Nibble\\");
    config.TurningMode = 1;
    EXPECT_EQ(SyntaxCheckerFolder("/opt/t", config, control), "/opt/t/SyntaxChecker\\Turning\\");
}

}  // namespace
}  // namespace trunovo::shared
