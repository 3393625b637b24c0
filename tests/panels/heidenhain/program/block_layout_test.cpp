// Program lines laid out into grid rows by block kind, and whole programs
// read into the grid and written back.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panels/heidenhain/grid_fixture.h"
#include "platform/text_file.h"
#include "shared/text/heidenhain_line_class.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

// One row of the layout table: Line is laid out under Control, and the test checks both the answer
// and the ten cells. Two cases can share an empty Cells list and still differ. "HELLO" is refused,
// while "CYCL DEF 6.1 X+1" is accepted and leaves its row empty.
struct LayoutCase {
    const char* Name;
    ControlType Control;
    const char* Line;
    // The answer expected from FormatHeidenhainBlock. True means the line was accepted, not that a
    // cell was filled.
    bool Written;
    // The cells the line fills; every other cell stays empty.
    std::map<int, std::string> Cells;
};

// Adds nothing to the fixture but the suite's name. GoogleTest builds a new object for each test,
// so the control type, grid rows and lamp set by one test do not reach the next.
class BlockLayout : public GridFixture {};

// Runs the whole table through one grid row, a case at a time. A new block kind or word belongs
// here as one more entry, listing each cell it fills, because a filled cell missing from the list
// fails the case.
TEST_F(BlockLayout, EachBlockKindFillsTheCellsOfItsLayout) {
    // The control decides where Z goes. In an L line the 155 has cell 6 for it, while the 145 puts
    // it in cell 3, which Y shares. With X, Y and Z given the 145 therefore keeps Y and loses Z,
    // but Z alone, or Y with Z, finds room.
    const ControlType h155 = ControlType::HeidenHain155;
    const ControlType h145 = ControlType::Heidenhain145;
    // Coordinates are padded to a field of eight characters, with a plus in front of the field and
    // a minus inside it: X+10.000 becomes "X+  10.000" and Z-5.000 becomes "Z  -5.000". An L line
    // without feed or M word still gets "F " in cell 8 and "M" in cell 9, so those placeholders
    // have to be listed too.
    const std::vector<LayoutCase> cases = {
        {"L in 155", h155, "7 L X+10.000 Y+20.000 Z-5.000 R0 F100 M3", true,
         {{1, "L"}, {2, "X+  10.000"}, {3, "Y+  20.000"}, {6, "Z  -5.000"}, {7, "R0"}, {8, "F 100.000"}, {9, "M3"}}},
        {"L in 145 loses Z to Y", h145, "L X+10.000 Y+20.000 Z-5.000 R0 F100 M3", true,
         {{1, "L"}, {2, "X+  10.000"}, {3, "Y+  20.000"}, {7, "R0"}, {8, "F 100.000"}, {9, "M3"}}},
        {"L in 145 keeps a lone Z in cell 3", h145, "L Z+5 R0", true,
         {{1, "L"}, {3, "Z+   5.000"}, {7, "R0"}, {8, "F "}, {9, "M"}}},
        {"incremental X", h155, "L IX+5 Y+0", true,
         {{1, "L"}, {2, "IX+   5.000"}, {3, "Y+   0.000"}, {8, "F "}, {9, "M"}}},
        {"RL after R0 wins", h155, "L X+1 R0 RL", true,
         {{1, "L"}, {2, "X+   1.000"}, {7, "RL"}, {8, "F "}, {9, "M"}}},
        {"comma as point", h155, "L X+1,5", true, {{1, "L"}, {2, "X+   1.500"}, {8, "F "}, {9, "M"}}},
        {"F MAX and the M word after it", h155, "5 L Z+5 R0 F MAX M03", true,
         {{1, "L"}, {6, "Z+   5.000"}, {7, "R0"}, {8, "F MAX"}, {9, "M3"}}},
        {"tool definition", h155, "TOOL DEF 1 L+10 R+5", true,
         {{1, "TOOL DEF "}, {2, "1"}, {3, "L +  10.000"}, {8, "R +   5.000"}}},
        {"tool definition without values", h155, "TOOL DEF 2", true, {{1, "TOOL DEF "}, {2, "2"}, {3, "L "}, {8, "R "}}},
        {"tool call", h155, "4 TOOL CALL 1 Z S1200", true,
         {{1, "TOOL CALL "}, {2, "1"}, {3, "Z"}, {8, "S   1200"}}},
        {"tool call without a number writes tool 0", h155, "TOOL CALL (NEXT) Z S500", true,
         {{1, "TOOL CALL "}, {2, "0"}, {3, "Z"}, {8, "S "}}},
        {"label", h155, "LBL 2", true, {{1, "LBL "}, {2, "2"}}},
        {"label call with repeats", h155, "CALL LBL 3 REP 4/4", true,
         {{1, "CALL LBL "}, {2, "3"}, {3, "REP 4"}, {4, "/4"}}},
        {"label call without repeats", h155, "CALL LBL 3", true, {{1, "CALL LBL "}, {2, "3"}}},
        {"stop with M", h155, "STOP M0", true, {{1, "STOP"}, {4, "M0"}}},
        {"stop alone", h155, "STOP", true, {{1, "STOP"}, {4, "M"}}},
        // A rounding without a feed gains none (it was written back "F").
        {"rounding", h155, "RND R2", true, {{1, "RND"}, {3, "R+   2.000"}}},
        {"rounding with a feed", h155, "RND R2 F100", true, {{1, "RND"}, {3, "R+   2.000"}, {8, "F 100.000"}}},
        // NO ENT at the compensation step: a bare R, kept.
        {"straight, bare R", h155, "L X+40 Y+40 R F30 M3", true,
         {{1, "L"}, {2, "X+  40.000"}, {3, "Y+  40.000"}, {7, "R"}, {8, "F 30.000"}, {9, "M3"}}},
        {"pole", h155, "CC X+50 Y+50", true, {{1, "CC"}, {2, "X+  50.000"}, {3, "Y+  50.000"}}},
        {"circle", h155, "C X+60 Y+50 DR- R0 F100", true,
         {{1, "C"}, {2, "X+  60.000"}, {3, "Y+  50.000"}, {4, "DR-"}, {7, "R0"}, {8, "F 100.000"}, {9, "M"}}},
        {"circle by radius takes the lone R", h155, "CR X+70 Y+40 DR+ R+10 R0 F100", true,
         {{1, "CR"}, {2, "X+  70.000"}, {3, "Y+  40.000"}, {4, "DR+"}, {6, "R+  10.000"}, {7, "R0"},
          {8, "F 100.000"}, {9, "M"}}},
        {"polar line", h155, "LP IPR+20 PA+45 R0 F100", true,
         {{1, "LP"}, {2, "IPR+  20.000"}, {3, "PA+  45.000"}, {7, "R0"}, {8, "F 100.000"}, {9, "M"}}},
        {"polar circle", h155, "CP PA+90 DR-", true, {{1, "CP"}, {2, "PA+  90.000"}, {4, "DR-"}, {8, "F "}, {9, "M"}}},
        {"blank form 0.1 reads Z past the tool axis", h155, "BLK FORM 0.1 Z X+0 Y+0 Z-20", true,
         {{1, "BLK FORM 0.1"}, {2, "Z"}, {3, " X+   0.000"}, {7, " Y+   0.000"}, {8, " Z -20.000"}}},
        {"blank form 0.2 marks an incremental corner", h155, "BLK FORM 0.2 IX+100 Y+80 Z+0", true,
         {{1, "BLK FORM 0.2"}, {3, "IX+ 100.000"}, {7, " Y+  80.000"}, {8, " Z+   0.000"}}},
        {"begin program in inches", h155, "BEGIN PGM 12 INCH", true, {{1, "BEGIN PGM"}, {2, "12"}, {3, "INCH"}}},
        {"end program", h155, "END PGM 12 MM", true, {{1, "END PGM"}, {2, "12"}, {3, "MM"}}},
        {"begin program on the 145", h145, "BEGIN PGM 12 INCH", false, {}},
        {"cycle name", h155, "CYCL DEF 1.0 PECKING", true, {{1, "CYCL DEF 1.0"}, {2, "PECKING"}}},
        {"long cycle name split after 12", h155, "CYCL DEF 4.0 POCKET MILLING", true,
         {{1, "CYCL DEF 4.0"}, {2, "POCKET MILLI"}, {3, "NG"}}},
        {"cycle keyword row", h155, "CYCL DEF 1.1 SET UP -2", true,
         {{1, "CYCL DEF 1.1"}, {2, "SET UP"}, {3, "  -2.000"}}},
        {"dwell row keeps its value", h155, "CYCL DEF 1.4 DWELL 0,5", true,
         {{1, "CYCL DEF 1.4"}, {2, "DWELL"}, {3, "0,5"}}},
        {"radius row", h155, "CYCL DEF 5.4 RADIUS 10", true,
         {{1, "CYCL DEF 5.4"}, {2, "RADIUS "}, {3, "+  10.000"}}},
        {"cycle feed row", h155, "CYCL DEF 1.5 F80", true, {{1, "CYCL DEF 1.5"}, {3, "F 80.000"}}},
        {"cycle feed and direction", h155, "CYCL DEF 4.6 F100 DR+", true,
         {{1, "CYCL DEF 4.6"}, {3, "F 100.000"}, {4, "DR+"}}},
        {"cycle feed and M", h155, "CYCL DEF 0.4 F100 M3", true, {{1, "CYCL DEF 0.4"}, {3, "F 100.000"}, {4, "M3"}}},
        {"cycle X else Y", h155, "CYCL DEF 7.1 Y+20", true, {{1, "CYCL DEF 7.1"}, {3, "Y+  20.000"}}},
        {"cycle Y first", h155, "CYCL DEF 7.2 X+5 Y+6", true, {{1, "CYCL DEF 7.2"}, {3, "Y+   6.000"}}},
        {"cycle Z row without Z writes 0", h155, "CYCL DEF 7.3", true, {{1, "CYCL DEF 7.3"}, {3, "Z+   0.000"}}},
        {"unknown cycle row is an empty row", h155, "CYCL DEF 6.1 X+1", true, {}},
        // Every word a dialogue writes comes back: the cycle call's M word,
        // the pecking row's plunge feed, the coordinate rows' letter and
        // "I", the mirror axes, the helix axis of CP, a single-axis move's
        // R+, a spindle axis other than Z, the pair Y and Z without X.
        {"cycle call with its M word", h155, "CYCL CALL M3", true, {{1, "CYCL CALL"}, {9, "M3"}}},
        {"cycle call without one", h155, "CYCL CALL M", true, {{1, "CYCL CALL"}}},
        {"pecking row with its plunge feed", h155, "CYCL DEF 4.3 PECKG-5.000 F100", true,
         {{1, "CYCL DEF 4.3"}, {2, "PECKG"}, {3, "  -5.000"}, {8, "F 100.000"}}},
        {"feed row ending in its feed", h155, "CYCL DEF 3.6 F200", true,
         {{1, "CYCL DEF 3.6"}, {3, "F 200.000"}, {4, "DR+"}}},
        {"incremental shift", h155, "CYCL DEF 7.1 IX+10", true, {{1, "CYCL DEF 7.1"}, {3, "IX+  10.000"}}},
        {"third shift row on another axis", h155, "CYCL DEF 7.3 IY+5", true,
         {{1, "CYCL DEF 7.3"}, {3, "IY+   5.000"}}},
        {"mirror axes", h155, "CYCL DEF 8.1 X Y", true, {{1, "CYCL DEF 8.1"}, {2, " X Y"}}},
        {"helix", h155, "CP PA+90 IZ-5 DR+", true,
         {{1, "CP"}, {2, "PA+  90.000"}, {3, "IZ  -5.000"}, {4, "DR+"}, {8, "F "}, {9, "M"}}},
        // Outside EDIT an incremental single-axis line reads as an L.
        {"move lengthened by the radius", h155, "IX+5.000 R+ F M", true,
         {{1, "L"}, {2, "IX+   5.000"}, {7, "R+"}, {8, "F "}, {9, "M"}}},
        {"tool call on X", h155, "TOOL CALL 1 X S1000", true,
         {{1, "TOOL CALL "}, {2, "1"}, {3, "X"}, {8, "S   1000"}}},
        {"circle through Y and Z", h155, "C Y+10 Z-5 DR-", true,
         {{1, "C"}, {2, "Y+  10.000"}, {3, "Z  -5.000"}, {4, "DR-"}, {8, "F "}, {9, "M"}}},
        {"L in 145 through Y and Z", h145, "L Y+10 Z-5", true,
         {{1, "L"}, {2, "Y+  10.000"}, {3, "Z  -5.000"}, {8, "F "}, {9, "M"}}},
        {"chamfer", h155, "L+5", true, {{1, "L"}, {2, "+   5.000"}}},
        {"program call", h155, "CALL PGM 35", true, {{1, "CALL PGM "}, {2, "35"}}},
        {"no known kind", h155, "HELLO", false, {}},
        {"empty line", h155, "", false, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Around.Control = c.Control;
        Around.Calls.clear();
        // All cases share row 4, and unlisted cells must be empty. Clearing the row first keeps a
        // word from the case before, such as its M3 in cell 9, from being taken for this one's
        // result.
        Row(4) = HeidenhainGridRow{};
        EXPECT_EQ(Grid.FormatHeidenhainBlock(4, c.Line), c.Written);
        // Cell 0 is compared as well. It stays empty even for "7 L X+10.000 ...", since laying out
        // a single line does not carry over the number in front of it; the rebuild test below
        // finds row numbers there.
        for (int cell = 0; cell < 10; ++cell) {
            // The case is const, so the cell is looked up with find: the map's operator[] would
            // have to insert missing keys and does not compile here.
            const auto it = c.Cells.find(cell);
            EXPECT_EQ(Row(4)[static_cast<std::size_t>(cell)], it == c.Cells.end() ? "" : it->second) << "cell " << cell;
        }
    }
}

// Laying out a frame line also changes state outside its row: the program number, the inch lamp
// and the dialogue kind. The steps build on each other, as each later check relies on the number
// 12 set by the first line.
TEST_F(BlockLayout, ProgramFrameLinesSetNumberAndInchLampOrAreRefusedOnThe145) {
    EXPECT_TRUE(Grid.FormatHeidenhainBlock(0, "BEGIN PGM 12 INCH"));
    EXPECT_EQ(Grid.ProgramNumber(), "12");
    EXPECT_TRUE(Panel.LedInch);
    EXPECT_EQ(Panel.DialogueKind, shared::kLineBeginPgm);
    // END PGM follows the units but keeps the number.
    EXPECT_TRUE(Grid.FormatHeidenhainBlock(1, "END PGM 13 MM"));
    // The END line carries 13 on purpose. With 12 in both lines this check could not tell a kept
    // number from one read again.
    EXPECT_EQ(Grid.ProgramNumber(), "12");
    EXPECT_FALSE(Panel.LedInch);

    // The same grid now answers for the 145, so the control is looked up when a line is laid out,
    // not fixed when the grid is made.
    Around.Control = ControlType::Heidenhain145;
    EXPECT_FALSE(Grid.FormatHeidenhainBlock(2, "BEGIN PGM 14 MM"));
    EXPECT_FALSE(Grid.FormatHeidenhainBlock(2, "END PGM 14 MM"));
    // One message for each refused line, BEGIN and END. The 14 they carry must not reach the
    // program number either, which the next check covers.
    EXPECT_EQ(Around.Count("Paused NO PGM FRAME ON 145"), 2);
    EXPECT_EQ(Grid.ProgramNumber(), "12");
}

// The control memory shipped for the 155, as the panel writes it back.
const std::vector<std::string> kMemoryAfterTrip155 = {
    "0 BEGIN PGM 1 MM",
    "1 BLK FORM 0.1 Z X+0.000 Y+0.000 Z-20.000",
    "2 BLK FORM 0.2 X+100.000 Y+80.000 Z+0.000",
    "3 TOOL DEF  1 L+0.000 R+5.000",
    "4 TOOL CALL  1 Z S1200",
    "5 L Z+5.000 R0 FMAX M3",
    "6 L X+10.000 Y+10.000 R0 FMAX M",
    "7 L Z-2.000 R0 F100.000 M",
    "8 L X+90.000 R0 F200.000 M",
    "9 L Y+70.000 F M",
    "10 L X+10.000 F M",
    "11 L Y+10.000 F M",
    "12 L Z+5.000 R0 FMAX M5",
    "13 STOP M30",
    "14 END PGM 1 MM",
};

// Gives an empty list when the file cannot be read, so a caller has to check the size if it needs
// the lines.
std::vector<std::string> ShippedMemory(const std::string& folder) {
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/" + folder + "/Memory.Clt");
    return lines.value_or(std::vector<std::string>{});
}

// The first trip may change the spelling, as in "F MAX" to "FMAX" or Z+5 to Z+5.000. The second
// starts from the panel's own text and must reproduce it exactly, including bare "F" and "M" words
// and the double space in "TOOL DEF  1".
TEST_F(BlockLayout, ShippedMemoryRoundTripsThroughTheGridAndAgainUnchanged) {
    Around.Editor = ShippedMemory("Heid155");
    // Stops the test here if the data file was not found or has another length, before the long
    // text comparison.
    ASSERT_EQ(Around.Editor.size(), 15u);
    // Any value but 0 would do: it lets the check after the rebuild show that the current line was
    // really set back.
    CurrentLine = 7;
    Grid.RebuildProgramGrid();
    EXPECT_EQ(CurrentLine, 0);
    EXPECT_TRUE(Around.Has("ShowProgramPage0M 0"));
    EXPECT_EQ(Row(0)[0], " 0");
    // Rows are numbered to the end of the grid, not just the 15 that hold lines, and the buffer
    // row carries the next number, 1000. Rows with only a number are not copied to the editor,
    // which gets 15 lines back.
    EXPECT_EQ(Row(999)[0], " 999");
    EXPECT_EQ(Row(kBufferRow)[0], " 1000");
    Grid.CopyGridToEditor();
    EXPECT_EQ(Around.Editor, kMemoryAfterTrip155);

    Grid.RebuildProgramGrid();
    Grid.CopyGridToEditor();
    EXPECT_EQ(Around.Editor, kMemoryAfterTrip155);
}

// The refused BEGIN line takes no row, so "1 BLK FORM 0.1" lands in row 1 and the numbers agree
// with the 155's. The moves also come out alike, because each line with a Z in this program has no
// Y to compete for cell 3.
TEST_F(BlockLayout, The145StartsAtRowOneAndDropsTheProgramFrameWithItsMessage) {
    Around.Control = ControlType::Heidenhain145;
    Around.Editor = ShippedMemory("Heid155");
    Around.Editor.insert(Around.Editor.begin() + 5, "");  // an empty line leaves no gap
    Grid.RebuildProgramGrid();
    EXPECT_EQ(Around.Count("Paused NO PGM FRAME ON 145"), 2);
    EXPECT_TRUE(Grid.IsEmptyCrtRow(0));
    // The current line still goes to 0, although the 145 leaves that row empty.
    EXPECT_EQ(CurrentLine, 0);
    Grid.CopyGridToEditor();
    // Lines 1 to 13 of the 155's text, which the 145 numbers the same.
    const std::vector<std::string> expected(kMemoryAfterTrip155.begin() + 1, kMemoryAfterTrip155.end() - 1);
    EXPECT_EQ(Around.Editor, expected);
}

// The editor holds a line that the 155 would lay out with "L" in cell 1, so an empty cell 1 shows
// that it was not read and that the filled rows are gone. Cell 0 is empty too: the ISO rebuild
// writes no row numbers.
TEST_F(BlockLayout, IsoRebuildOnlyEmptiesTheGrid) {
    FillRows(3);
    Around.Control = ControlType::HeidenHainISO1;
    Around.Editor = {"0 L X+1"};
    Grid.RebuildProgramGrid();
    EXPECT_EQ(Row(0)[1], "");
    EXPECT_EQ(Row(0)[0], "");
    EXPECT_FALSE(Around.Has("ShowProgramPage0M 0"));
}

TEST_F(BlockLayout, ProgramLoadFillsTheGridOnlyForA155Or355PanelOnScreen) {
    const std::vector<std::string> program = {"0 BEGIN PGM 7 MM", "1 L X+5", "2 END PGM 7 MM"};
    struct Case {
        ControlType Control;
        bool Shown;
        bool Filled;
    };
    // Both conditions count: the 145 and the ISO control are passed over although shown, and the
    // 155 is passed over when hidden.
    for (const Case c : {Case{ControlType::HeidenHain155, true, true}, Case{ControlType::HeidenHain355, true, true},
                         Case{ControlType::Heidenhain145, true, false}, Case{ControlType::HeidenHainISO1, true, false},
                         Case{ControlType::HeidenHain155, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Control));
        Grid.ClearCrtGrid();
        // Old content in five rows makes both outcomes visible. A load of three lines must leave
        // row 3 empty, and a load that is passed over must leave "X4" in row 4.
        FillRows(5);
        Around.Control = c.Control;
        Around.Shown = c.Shown;
        // Not 0, because RebuildProgramGrid sets the line to 0 and a load that did the same would
        // otherwise go unnoticed.
        CurrentLine = 3;
        Grid.LoadProgramIntoPanel(program);
        // The run's line is not moved by the panel's copy.
        EXPECT_EQ(CurrentLine, 3);
        if (c.Filled) {
            // The 355's rows are written out under the 155 as well, so one expected text serves
            // both filled cases. "1 L X+5" comes back as "1 L X+5.000 F M", with the value
            // formatted and the empty feed and M words added.
            Around.Control = ControlType::HeidenHain155;
            EXPECT_EQ(Grid.ProgramLines(),
                      (std::vector<std::string>{"0 BEGIN PGM 7 MM", "1 L X+5.000 F M", "2 END PGM 7 MM"}));
            EXPECT_TRUE(Grid.IsEmptyCrtRow(3));
        } else {
            EXPECT_EQ(Row(4)[2], "X4");
        }
    }
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
