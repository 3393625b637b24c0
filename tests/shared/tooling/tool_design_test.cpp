// Tool design files: their layout, their records, and a design file read as
// the current tool's design.
#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "shared/tooling/tool_design.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

// Checks how tool design files are read into records and written back. The ballnose case file
// takes two routes: through a click on a library line, which makes its lines the current design,
// and straight through ParseToolDesign and BuildToolDesignLines. Both routes end in
// ExpectBallnose, so they must give the same three records. The other tests feed short line lists
// to the kind checks, the parser and ValidNumber.
std::string CaseFile(const std::string& name) {
    return std::string(TRUNOVO_TEST_DATA) + "/shared/cases/tool_design/" + name;
}

void ExpectPoint(const Point2& p, float x, float y) {
    EXPECT_FLOAT_EQ(p.X, x);
    EXPECT_FLOAT_EQ(p.Y, y);
}

void ExpectBallnose(const ToolDesign& d) {
    EXPECT_EQ(d.Kind, "CUTTER DESIGN");
    EXPECT_FLOAT_EQ(d.Length, 10);
    EXPECT_FLOAT_EQ(d.Width, 10);
    EXPECT_FLOAT_EQ(d.Depth, 20);
    // The records are indexed below, so a wrong count has to end the helper here. ASSERT leaves
    // only this function; the calling test goes on.
    ASSERT_EQ(d.Records.size(), 3u);
    const DesignRecord& arc = d.Records[0];
    EXPECT_EQ(arc.Kind, DesignElement::CwArc);
    EXPECT_EQ(arc.At, kDesignFirstRecordLine);
    ExpectPoint(arc.Start, 0, 0);
    ExpectPoint(arc.End, 10, 10);
    EXPECT_FLOAT_EQ(arc.Radius, 10);
    ExpectPoint(arc.Centre, 0, 10);
    EXPECT_EQ(d.Records[1].Kind, DesignElement::Line);
    EXPECT_EQ(d.Records[1].At, kDesignFirstRecordLine + 15);
    ExpectPoint(d.Records[1].End, 10, 30);
    EXPECT_EQ(d.Records[2].Kind, DesignElement::CcwArc);
    ExpectPoint(d.Records[2].End, 8, 32.5f);
    ExpectPoint(d.Records[2].Centre, 8, 30);
}

struct ToolDesignTest : ToolingFixture, ::testing::Test {};

TEST_F(ToolDesignTest, AFixtureDesignBecomesTheCurrentDesign) {
    const auto lines = platform::ReadTextLines(CaseFile("ballnose/BALLNOSE.dsg"));
    ASSERT_TRUE(lines);
    // The click goes from the number in the library line to table row 4, and from the name there
    // to the design file, so all three must agree on BALLNOSE.
    WriteLines("Milling Tools/BALLNOSE.dsg", *lines);
    Table().SetCell(4, 1, "BALLNOSE");
    Library() = {"Tool 4    BALLNOSE     6.000mm"};
    Pages.SelectLibraryLine(0);
    Pages.ToolLibraryListClick();
    EXPECT_EQ(Tools.ToolDesignLines, *lines);
    EXPECT_FALSE(IsExternalDesign(Tools.ToolDesignLines));
    ExpectBallnose(ParseToolDesign(Tools.ToolDesignLines));
}

TEST(ToolDesign, WrittenDesignsReadBack) {
    const auto lines = platform::ReadTextLines(CaseFile("ballnose/BALLNOSE.dsg"));
    ASSERT_TRUE(lines);
    const DesignLines written = BuildToolDesignLines(ParseToolDesign(*lines), NumberStyle{3});
    ExpectBallnose(ParseToolDesign(written));
    EXPECT_EQ(written[0], "DESIGN SIZE MM CUTTER DESIGN");
    EXPECT_EQ(written[6], "20");
    EXPECT_EQ(written[11], "CWARC");
    EXPECT_EQ(written[12], "X START ");
    EXPECT_EQ(written[20], "RADIUS ");
    // Right-aligned in 8 characters with the program's decimals.
    EXPECT_EQ(written[21], "  10.000");
    // With one decimal the value is still padded to 8 characters: four blanks and "10.0".
    EXPECT_EQ(BuildToolDesignLines(ParseToolDesign(*lines), NumberStyle{1})[21], "    10.0");
}

TEST(ToolDesign, KindsAndBadLines) {
    EXPECT_TRUE(IsExternalDesign({"DESIGN SIZE MM EXT TURN"}));
    EXPECT_FALSE(IsExternalDesign({"DESIGN SIZE MM INT TURN GROOVE"}));
    EXPECT_TRUE(IsGrooveDesign({"DESIGN SIZE MM INT TURN GROOVE"}));
    EXPECT_FALSE(IsGrooveDesign({}));

    // A record cut short by the end of the file, and values that are no
    // numbers, read as 0; keywords only count as whole lines.
    const DesignLines cut = {"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "ten", "LINE ", "LINES", "LINE",
                             "X START ", "1,5", "Y START"};
    // "ten" gives length 0, and "LINE " and "LINES" are passed over, so only the exact "LINE"
    // opens a record. Its "1,5" reads as 1.5, and "Y START" has no line after it, so Y stays 0.
    const ToolDesign d = ParseToolDesign(cut);
    EXPECT_FLOAT_EQ(d.Length, 0);
    ASSERT_EQ(d.Records.size(), 1u);
    ExpectPoint(d.Records[0].Start, 1.5f, 0);
    ExpectPoint(d.Records[0].End, 0, 0);
    EXPECT_EQ(DesignLineText(cut, 99), "");
    EXPECT_EQ(DesignLineText(cut, -1), "");
}

TEST(ToolDesign, ValidNumbers) {
    EXPECT_EQ(ValidNumber("  12.5"), 12.5f);
    EXPECT_EQ(ValidNumber("-3"), -3.0f);
    EXPECT_EQ(ValidNumber("2,5"), 2.5f);
    // Text that is not a number throughout gives no value at all, not 0.
    EXPECT_FALSE(ValidNumber(""));
    EXPECT_FALSE(ValidNumber("12mm"));
    EXPECT_FALSE(ValidNumber("-"));
}

}  // namespace
}  // namespace trunovo::shared
