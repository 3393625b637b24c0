/*
 * Writes and reads the .tlg tooling file and checks what reaches the tool table, the library list
 * and the axis shift settings. Most tests put literal lines into Mill.tlg in the fixture's data
 * folder, call ReadToolingFile and compare the cells as text, so padding and decimals matter. The
 * lines follow the order the reader relies on: axis shifts, a TOOLING header that selects the
 * layout, the tool blocks, then TOOL LIBRARY. Messages and neighbour calls are recorded and
 * checked where a file is incomplete or too long.
 */
#include "shared/tooling/tooling_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

// Base carries no extension: the reader finds Mill.tlg from the bare name, so tests pass Base()
// while WriteTlg names the file in full.
struct ToolingFileFixture : MachineTypeFixture {
    std::string Base() const { return DataFile("Mill"); }
    void WriteTlg(const std::vector<std::string>& lines) { WriteDataLines("Mill.tlg", lines); }
};

// A table whose every cell differs: names in columns 1 and 7, numbers with
// the written decimals elsewhere.
ToolTable NumberedTable(const NumberStyle& numbers) {
    // Within a row the numeric columns lie at least 1 apart (row 1 has 3.25 in column 2 and 4.25
    // in column 3), so a reader that shifts or swaps columns is caught. Aligned gives the form the
    // reader itself writes, without which the text comparison after a round trip would fail.
    ToolTable t;
    for (int row = 1; row <= kLastToolRow; ++row) {
        t.SetCell(row, 1, "CUTTER " + std::to_string(row));
        t.SetCell(row, 7, "Chuck" + std::to_string(row % 3));
        for (int column : {2, 3, 4, 5, 6, 8}) t.SetCell(row, column, numbers.Aligned(row * 1.25 + column));
    }
    return t;
}

TEST(ToolingFile, AllNinetyNineRowsSurviveARoundTrip) {
    ToolingFileFixture f;
    f.Machine.Tools = NumberedTable(f.Numbers);
    f.Machine.Settings.EditXaxisShift = "1.5";
    f.Machine.Settings.EditZaxisShift = "-3";
    f.Machine.ToolLibraryList = {"SLOTDRILL", "DRILL 6mm"};
    // This test does not go through WriteTlg, so it makes the data folder itself before writing.
    ASSERT_TRUE(platform::MakeFolders(f.DataFile("")));
    // The .fnm ending is replaced, not extended: the result is read back below as Mill.tlg.
    ASSERT_TRUE(WriteToolingFile(f.Base() + ".fnm", f.Context));

    const auto lines = f.ReadDataLines("Mill.tlg");
    // Four lines up to and including the header, nine for each tool (its title and eight cells),
    // the library heading and two library names: 4 + 891 + 1 + 2 = 898.
    ASSERT_EQ(lines.size(), 4u + 99u * 9u + 1u + 2u);
    EXPECT_EQ(lines[0], "X axis shift =1.5");
    EXPECT_EQ(lines[3], "TOOLING NOV98");
    EXPECT_EQ(lines[4], "Tool 1");
    EXPECT_EQ(lines[5], "CUTTER 1");
    EXPECT_EQ(lines[4 + 98 * 9], "Tool 99");

    const ToolTable written = f.Machine.Tools;
    // Table, library and X shift are overwritten first, so the values checked below can only have
    // come from the file.
    f.Machine.Tools = ToolTable{};
    f.Machine.ToolLibraryList = {"old"};
    f.Machine.Settings.EditXaxisShift = "0";
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    for (int row = 1; row <= kLastToolRow; ++row) {
        EXPECT_EQ(f.Machine.Tools.Cell(row, 0), "Tool " + std::to_string(row));
        for (int column = 1; column < kToolTableColumns; ++column)
            ASSERT_EQ(f.Machine.Tools.Cell(row, column), written.Cell(row, column)) << row << "/" << column;
    }
    EXPECT_EQ(f.Machine.Tools.Cell(0, 2), "Radius");
    EXPECT_EQ(f.Machine.Tools.Cell(0, 3), "Diameter");
    EXPECT_EQ(f.Machine.ToolLibraryList, (std::vector<std::string>{"SLOTDRILL", "DRILL 6mm"}));
    EXPECT_EQ(f.Machine.Settings.EditXaxisShift, "1.5");
    EXPECT_EQ(f.Machine.Settings.EditZaxisShift, "-3");
    EXPECT_TRUE(f.Shown.Texts.empty());
}

TEST(ToolingFile, NumbersAreRewrittenWithTheDecimalsNamesAsWritten) {
    ToolingFileFixture f;
    // After the title the lines fill columns 1 to 8 in order. Columns 1 and 7 are names and keep
    // their case and spaces; the others are parsed and written again eight characters wide with
    // three decimals. Text that is no number, such as abc, and an empty line both become zero.
    f.WriteTlg({"TOOLING NOV98", "Tool 1", " endmill ", "5", "10", "abc", "", "-2.5", "er 32", "40"});
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    const ToolTable& t = f.Machine.Tools;
    EXPECT_EQ(t.Cell(1, 1), " endmill ");
    EXPECT_EQ(t.Cell(1, 2), "   5.000");
    EXPECT_EQ(t.Cell(1, 3), "  10.000");
    EXPECT_EQ(t.Cell(1, 4), "   0.000");
    EXPECT_EQ(t.Cell(1, 5), "   0.000");
    EXPECT_EQ(t.Cell(1, 6), "  -2.500");
    EXPECT_EQ(t.Cell(1, 7), "er 32");
    EXPECT_EQ(t.Cell(1, 8), "  40.000");
}

TEST(ToolingFile, OlderLayouts) {
    ToolingFileFixture f;
    // Under the bare TOOLING header a block has a name and three numbers, and no diameter. The
    // reader fills column 3 with twice the radius (5 gives 10, 2.25 gives 4.5) and moves the other
    // two numbers to columns 4 and 5.
    f.WriteTlg(
        {"TOOLING", "Tool 1", "DRILL", "5", "20", "30", "Tool 2", "MILL", "2.25", "1", "2", "TOOL LIBRARY", "A"});
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    const ToolTable& t = f.Machine.Tools;
    EXPECT_EQ(t.Cell(1, 1), "DRILL");
    EXPECT_EQ(t.Cell(1, 2), "   5.000");
    EXPECT_EQ(t.Cell(1, 3), "  10.000");
    EXPECT_EQ(t.Cell(1, 4), "  20.000");
    EXPECT_EQ(t.Cell(1, 5), "  30.000");
    EXPECT_EQ(t.Cell(2, 3), "   4.500");
    EXPECT_EQ(f.Machine.ToolLibraryList, std::vector<std::string>{"A"});

    ToolingFileFixture g;
    // The NOV97 header means a name and four numbers, with the diameter written out. Column 6 is
    // not in the file and stays empty.
    g.WriteTlg({"TOOLING NOV97", "Tool 1", "DRILL", "1", "2", "3", "4", "Tool 2", "BORE", "5", "6", "7", "8"});
    ASSERT_TRUE(ReadToolingFile(g.Base(), g.Context));
    EXPECT_EQ(g.Machine.Tools.Cell(1, 5), "   4.000");
    EXPECT_EQ(g.Machine.Tools.Cell(2, 1), "BORE");
    EXPECT_EQ(g.Machine.Tools.Cell(2, 5), "   8.000");
    EXPECT_EQ(g.Machine.Tools.Cell(2, 6), "");
}

TEST(ToolingFile, WithoutAToolingLineShows67AndKeepsTheTable) {
    ToolingFileFixture f;
    f.Machine.Tools.SetCell(1, 1, "KEPT");
    f.Machine.ToolLibraryList = {"kept"};
    // The header must match in case, so the lower-case line does not count and the reader runs to
    // the end of the file. Tools and library are replaced only once a header is found, but a shift
    // line takes effect as soon as it is read.
    f.WriteTlg({"X axis shift =4", "tooling nov98", "Tool 1", "NEW"});
    EXPECT_FALSE(ReadToolingFile(f.Base(), f.Context));
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    EXPECT_EQ(f.Shown.Texts[0].rfind(f.Messages.Text(67) + "  ", 0), 0u);
    EXPECT_TRUE(f.Shown.Texts[0].ends_with(".tlg"));
    EXPECT_EQ(f.Machine.Tools.Cell(1, 1), "KEPT");
    EXPECT_EQ(f.Machine.ToolLibraryList, std::vector<std::string>{"kept"});
    EXPECT_EQ(f.Machine.Settings.EditXaxisShift, "4");  // found before the end
}

TEST(ToolingFile, ShiftLinesAfterTheHeaderAreIgnored) {
    ToolingFileFixture f;
    // The shift name is accepted in lower case, and everything after the equals sign is kept,
    // including the space.
    f.WriteTlg({"y axis shift = 2", "TOOLING NOV98", "Tool 1", "X axis shift =9", "Z axis shift =9"});
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    EXPECT_EQ(f.Machine.Settings.EditYaxisShift, " 2");
    EXPECT_EQ(f.Machine.Settings.EditXaxisShift, "0");
    EXPECT_EQ(f.Machine.Settings.EditZaxisShift, "0");
    // Below the header they are tool cells like any other line.
    EXPECT_EQ(f.Machine.Tools.Cell(1, 1), "X axis shift =9");
    EXPECT_EQ(f.Machine.Tools.Cell(1, 2), "   0.000");
}

TEST(ToolingFile, TruncatedFilesLoadWhatTheyHold) {
    const std::vector<std::string> full = {"TOOLING NOV98", "Tool 1", "A", "1", "2", "3", "4", "5", "C", "6",
                                           "Tool 2",        "B",      "7"};
    // Cuts the file after each line in turn, from nothing to all 13 lines. The result of the read
    // is not checked because the shortest cut has no header. Twelve lines reach the name of tool 2
    // and thirteen its radius; cells beyond the cut keep what they held, as column 3 does with
    // old.
    for (std::size_t keep = 0; keep <= full.size(); ++keep) {
        SCOPED_TRACE(keep);
        ToolingFileFixture f;
        f.Machine.Tools.SetCell(2, 3, "old");
        f.WriteTlg(std::vector<std::string>(full.begin(), full.begin() + static_cast<long>(keep)));
        ReadToolingFile(f.Base(), f.Context);
        if (keep >= 12) {
            EXPECT_EQ(f.Machine.Tools.Cell(2, 1), "B");
        }
        if (keep == full.size()) {
            EXPECT_EQ(f.Machine.Tools.Cell(2, 2), "   7.000");
            EXPECT_EQ(f.Machine.Tools.Cell(2, 3), "old");
        }
    }
}

TEST(ToolingFile, LibraryEmptyLinesRunTheAddToolAction) {
    ToolingFileFixture f;
    // The empty line is not stored as a library entry; it calls the neighbour once instead.
    f.WriteTlg({"TOOLING NOV98", "TOOL LIBRARY", "ONE", "", "TWO"});
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    EXPECT_EQ(f.Machine.ToolLibraryList, (std::vector<std::string>{"ONE", "TWO"}));
    EXPECT_EQ(f.Neighbours.Calls, std::vector<std::string>{"add tool"});
}

TEST(ToolingFile, CurrentToolSizeAndTheLatheRowOne) {
    ToolingFileFixture f;
    f.Neighbours.ToolRow = 2;
    f.Neighbours.Scale = 3;
    // The five empty lines complete the eight cells of tool 1, so that Tool 2 opens a new block.
    // On screen the radius is 2.5 times the scale 3, which is 7.5 pixels.
    f.WriteTlg({"TOOLING NOV98", "Tool 1", "A", "8", "9", "", "", "", "", "", "Tool 2", "B", "4", "5"});
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    // Row 2's diameter column (3) is 5: the cutter is its half, as a tool
    // change reads it, not half of the radius column (2).
    EXPECT_FLOAT_EQ(f.Machine.Values.ToolDiameter, 5);
    EXPECT_FLOAT_EQ(f.Machine.Values.CutterRadius, 2.5f);
    EXPECT_EQ(f.Machine.Values.ToolRadiusPixels, 8);  // 7.5 rounds to even
    EXPECT_EQ(f.Machine.Tools.Cell(1, 2), "   8.000");

    ToolingFileFixture lathe;
    lathe.Config.TurningMode = 1;
    lathe.Control.Checked = ControlType::FanucTurn1;
    lathe.WriteTlg({"TOOLING NOV98", "Tool 1", "ROUGH", "8", "9"});
    ASSERT_TRUE(ReadToolingFile(lathe.Base(), lathe.Context));
    // On a lathe columns 2 and 3 are the offsets, and row 1 gets plain unpadded zeros in place of
    // the 8 and 9 in the file.
    EXPECT_EQ(lathe.Machine.Tools.Cell(1, 2), "0.000");
    EXPECT_EQ(lathe.Machine.Tools.Cell(1, 3), "0.000");
    EXPECT_EQ(lathe.Machine.Tools.Cell(0, 2), "X Offset");
    EXPECT_EQ(lathe.Machine.Tools.Cell(0, 4), "Nose Radius");
}

// Each empty library line asks for a tool to add: a damaged library of
// many empty lines asks for no more than the library can hold (two lines
// for each of the 99 rows, 198), and the file is named once.
TEST(ToolingFile, ALibraryLongerThanTheTableCanFillIsCutAndNamed) {
    ToolingFileFixture f;
    std::vector<std::string> lines = {"TOOLING NOV98", "TOOL LIBRARY", "Tool 1    SLOTDRILL"};
    // The resize adds empty lines, which makes 100001 library lines. The cut keeps 198 of them:
    // the one name and 197 empty lines, hence 197 calls.
    lines.resize(lines.size() + 100000);
    f.WriteTlg(lines);
    ASSERT_TRUE(ReadToolingFile(f.Base(), f.Context));
    EXPECT_EQ(f.Machine.ToolLibraryList, std::vector<std::string>{"Tool 1    SLOTDRILL"});
    EXPECT_EQ(std::count(f.Neighbours.Calls.begin(), f.Neighbours.Calls.end(), "add tool"), 197);
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    EXPECT_TRUE(f.Shown.Texts[0].starts_with(platform::RealPath(f.Base() + ".tlg") + "  TOOL LIBRARY lines =100001  "))
        << f.Shown.Texts[0];
    EXPECT_TRUE(f.Shown.Texts[0].ends_with(" 198")) << f.Shown.Texts[0];

    // A library the table can fill is read whole and names nothing.
    ToolingFileFixture full;
    // Two entries for each of 99 rows give exactly 198, the largest library that passes without a
    // message.
    std::vector<std::string> most = {"TOOLING NOV98", "TOOL LIBRARY"};
    for (int row = 1; row <= 99; ++row)
        for (const char* kind : {"MARKER", "PLAIN"}) most.push_back("Tool " + std::to_string(row) + " " + kind);
    full.WriteTlg(most);
    ASSERT_TRUE(ReadToolingFile(full.Base(), full.Context));
    EXPECT_EQ(full.Machine.ToolLibraryList.size(), 198u);
    EXPECT_TRUE(full.Shown.Texts.empty());
}

TEST(ToolingFile, AMissingFileDoesNothing) {
    ToolingFileFixture f;
    f.Machine.Tools.SetCell(3, 3, "x");
    // Unlike a file without a header, a file that is not there fails without showing a message.
    EXPECT_FALSE(ReadToolingFile(f.Base(), f.Context));
    EXPECT_EQ(f.Machine.Tools.Cell(3, 3), "x");
    EXPECT_TRUE(f.Shown.Texts.empty());
}

}  // namespace
}  // namespace trunovo::shared
