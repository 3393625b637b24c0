// The grid written back as program text, and a new program's frame saved
// as its file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panels/heidenhain/grid_fixture.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/number_text.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks the way from grid rows to program lines, and from there to the editor and a file on disk.
// ProgramLines turns each row that has words into one line, and CopyGridToEditor passes those
// lines on to Around.Editor. ExportConversationalProgram puts the BEGIN and END lines around the
// program, writes the file and then has the settings and tooling saved beside it. The export tests
// work in a temporary folder, so the files can be read back and counted.
class GridText : public GridFixture {};

TEST_F(GridText, RowsBecomeNumberedLinesOfTheirWords) {
    EXPECT_EQ(Grid.ProgramLines(), Lines{});

    Row(0) = {" 0", "TOOL DEF ", "1", "L +  10.000", "", "", "", "", "R +   5.000", ""};
    Row(1) = {" 1", "C", "X+  60.000", "Y+  50.000", " DR-", "", "", "R0", "F 100.000", "M"};
    Row(2) = {" 2", "", "", "", "", "", "", "", "", ""};  // only its number: no line
    Row(3) = {" 3", "L", "+   5.000", "", "", "", "", "", "", ""};
    Row(4) = {" 4", "CYCL DEF 4.0", "POCKET MILLI", "NG  X", "", "", "", "", "", ""};
    Row(5) = {" 5", "CYCL DEF 1.0", "POCKET MILLI", "NG  X", "", "", "", "", "", ""};
    Row(6) = {" 6", "CALL LBL ", "1", "REP 4", "/4", "", "", "", "   ", "(A B)"};
    // Words are parted by one space and lose their inner spaces, while cell 1 keeps its own, hence
    // the two spaces after TOOL DEF. Row 2 gives no line and row 3 keeps its number, so the text
    // goes from 1 to 3. A word starting with its sign joins the L directly. CYCL DEF 4.0 gets its
    // split name back with the spaces intact, CYCL DEF 1.0 is treated as plain words. A blank cell
    // is dropped, and the comment in brackets keeps its space.
    EXPECT_EQ(Grid.ProgramLines(), (Lines{
                                       "0 TOOL DEF  1 L+10.000 R+5.000",
                                       "1 C X+60.000 Y+50.000 DR- R0 F100.000 M",
                                       "3 L+5.000",
                                       "4 CYCL DEF 4.0 POCKET MILLING  X",
                                       "5 CYCL DEF 1.0 POCKETMILLI NGX",
                                       "6 CALL LBL  1 REP4 /4 (A B)",
                                   }));
    Grid.CopyGridToEditor();
    EXPECT_EQ(Around.Editor.size(), 6u);
}

TEST_F(GridText, NumberFormsKeepWidthAndDecimals) {
    struct Case {
        const char* Text;
        int Width, Decimals;
        const char* Plain;
        const char* Signed;
    };
    const Case cases[] = {
        {"10", 8, 3, "  10.000", "+  10.000"},   {"-5", 8, 3, "  -5.000", "  -5.000"},
        {"0", 8, 3, "   0.000", "+   0.000"},    {"12345.6", 8, 3, "12345.600", "+12345.600"},
        {"-0", 8, 3, "   0.000", "+   0.000"},   {"1,5", 8, 4, "  1.5000", "+  1.5000"},
        {"100", 6, 3, "100.000", "+100.000"},    {"", 8, 3, "", ""},
        {"abc", 8, 3, "", ""},
    };
    // The plus of the signed form stands in front of the padded number: 10 at width 8 becomes nine
    // characters, while -5 stays at eight. Zero and -0 both get a plus. The width is a minimum, so
    // 12345.600 is not cut. A decimal comma is read as a point, and text that is no number gives
    // an empty string.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(shared::FormatNumber(c.Text, c.Width, c.Decimals), c.Plain);
        EXPECT_EQ(shared::FormatSignedNumber(c.Text, c.Width, c.Decimals), c.Signed);
    }
}

class ExportProgram : public GridFixture {
protected:
    void SetUp() override {
        Around.CncDir = Dir.Path();
        // A file inside it makes sure the Heid155 folder exists before the export writes there.
        Dir.WriteBytes("Heid155/keep", "");
    }
    Lines FileLines(const std::string& name) {
        // A file that cannot be read counts as no lines, so the comparison fails instead of the
        // test reading an empty optional.
        return platform::ReadTextLines(platform::RealPath(Dir.File("Heid155/" + name))).value_or(Lines{});
    }
    ::trunovo::testing::TempFolder Dir;
};

TEST_F(ExportProgram, ANewProgramIsItsFrameSavedUnderItsNumber) {
    FillRows(6);
    CurrentLine = 4;
    // EditingStoredBlock is not set, so the six filled rows give way to the two frame lines and
    // the cursor returns to row 0.
    ASSERT_TRUE(Grid.ExportConversationalProgram("12", "MM"));
    const Lines frame = {"0 BEGIN PGM  12 MM", "1 END PGM 12 MM"};
    EXPECT_EQ(Around.Editor, frame);
    EXPECT_EQ(FileLines("12.HEI"), frame);
    // The settings and tooling calls get the path without an extension; only the program file
    // itself carries .HEI.
    const std::string base = platform::RealPath(Dir.File("Heid155/12"));
    EXPECT_TRUE(Around.Has("SaveMachineSettings " + base));
    EXPECT_TRUE(Around.Has("WriteToolingFile " + base));
    EXPECT_EQ(Grid.ProgramNumber(), "12");
    EXPECT_EQ(CurrentLine, 0);
    EXPECT_TRUE(Around.Has("ShowCurrentLine 0"));
    EXPECT_TRUE(Grid.IsEmptyCrtRow(2));
}

TEST_F(ExportProgram, RevisingTheHeaderRenumbersOnlyTheFrame) {
    Around.Editor = {"0 BEGIN PGM 12 MM", "1 L X+5 R0", "2 END PGM 12 MM"};
    Grid.RebuildProgramGrid();
    // A file of that name in other letters is written over, not doubled.
    Dir.WriteBytes("Heid155/15.hei", "old\n");
    // This flag makes the export revise the frame around the existing blocks instead of starting a
    // new program.
    Panel.EditingStoredBlock = true;
    ASSERT_TRUE(Grid.ExportConversationalProgram("15", "INCH"));
    const Lines revised = {"0 BEGIN PGM  15 INCH", "1 L X+5.000 R0 F M", "2 END PGM 15 MM"};
    EXPECT_EQ(Around.Editor, revised);
    EXPECT_EQ(FileLines("15.hei"), revised);
    // The pattern finds the name in whatever case its extension has, so a second file beside
    // 15.hei would make the count 2.
    EXPECT_EQ(platform::ListFolder(Dir.File("Heid155"), "15.*").size(), 1u);
}

TEST_F(ExportProgram, NoFileForANumberThatIsNoPlainNameOrAFailedWrite) {
    FillRows(3);
    for (const char* number : {"", "..", "a/b", "x\\y"}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(Grid.ExportConversationalProgram(number, "MM"));
        EXPECT_TRUE(Around.Has(std::string("Paused UNUSABLE NAME ") + number));
        // The number is checked before the rows are touched, so a refused name leaves the grid as
        // it was.
        EXPECT_EQ(Row(2)[2], "X2");
    }
    EXPECT_EQ(platform::ListFolder(Dir.File("Heid155"), "*.HEI").size(), 0u);

    Around.SaveFails = true;
    EXPECT_FALSE(Grid.ExportConversationalProgram("20", "MM"));
    // A failed save ends the export: the tooling file is not asked for and the program number
    // stays unset.
    EXPECT_FALSE(Around.Has("WriteToolingFile " + platform::RealPath(Dir.File("Heid155/20"))));
    bool reported = false;
    // Only the start of the message is compared, whatever text follows it.
    for (const std::string& call : Around.Calls) reported = reported || call.rfind("Paused NOT WRITTEN", 0) == 0;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(Grid.ProgramNumber().empty());
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
