// The OFFSET screen's pages as built from the tables: which offsets a page
// shows around the selected number, their headings and number format, the
// bar under the selected number, and the 0 panels' work-shift page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/fanuc/panel_window_fixture.h"
#include "panels/fanuc/screen/offset_pages.h"

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;
using testing::kFixedCell;

const shared::NumberStyle kThreeDecimals{};

// The offset numbers of a page column: its rows after the two headings.
Lines NumbersOf(const Lines& column, std::size_t from, std::size_t length) {
    Lines numbers;
    for (std::size_t k = kOffsetHeadingRows; k < column.size(); ++k) numbers.push_back(column[k].substr(from, length));
    return numbers;
}

Lines Range(int first, int last) {
    Lines out;
    for (int n = first; n <= last; ++n) out.push_back(OffsetNumberText(n));
    return out;
}

ScreenLayout LayoutOf(Panel panel) {
    const PanelVariant& v = VariantOf(panel);
    const int width = ScreenWidth(v, kFixedCell);
    return LayOutScreen(v, kFixedCell, width, ScreenHeight(v, kFixedCell, testing::kFixedFrame));
}

TEST(FanucOffsetPages, TheLatheTableShowsNineOffsetsFromTheEighthBelowTheSelectedNumber) {
    struct Case {
        int Selected;
        int First, Last;
        // The selected number's data row (0 the first).
        int Row;
    };
    const Case cases[] = {{1, 1, 9, 0}, {7, 1, 9, 6}, {8, 8, 16, 0}, {15, 8, 16, 7}, {16, 16, 24, 0},
                          {96, 96, 99, 0}, {99, 96, 99, 3}};
    for (const Panel panel : {Panel::Fanuc0T, Panel::Fanuc21iT}) {
        const PanelVariant& v = VariantOf(panel);
        const ScreenLayout layout = LayoutOf(panel);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.Caption) + " offset " + std::to_string(c.Selected));
            const LatheOffsetTable t = LatheOffsetColumns(v, shared::ToolTable{}, c.Selected, kThreeDecimals);
            EXPECT_EQ(NumbersOf(t.N, 0, 2), Range(c.First, c.Last));
            const std::size_t rows = static_cast<std::size_t>(c.Last - c.First + 1) + kOffsetHeadingRows;
            EXPECT_EQ(t.X.size(), rows);
            EXPECT_EQ(t.Z.size(), rows);
            EXPECT_EQ(t.R.size(), rows);
            // The T column has its headings only.
            EXPECT_EQ(t.T, (Lines{" ", "T"}));
            // 13-pixel rows: the bar under data row r at 13 (r + 4) + 2 on
            // the 21i, 13 (r + 4) - 1 on the 0 panels.
            const int top = 13 * (c.Row + 4) + (v.Series21i ? 2 : -1);
            const OffsetCursorPlace place = PlaceOffsetCursor(v, layout, kFixedCell, c.Selected);
            EXPECT_EQ(place, (OffsetCursorPlace{layout[ScreenPart::OffsetPageN].Left, top}));
        }
    }
}

TEST(FanucOffsetPages, TheLatheHeadingsAndValuesAreTheTablesColumnsTwoToFour) {
    shared::ToolTable tools;
    tools.SetCell(9, 2, "12.5");
    tools.SetCell(9, 3, "-0.25");
    tools.SetCell(9, 4, "0.8");
    // Text that is no number shows as 0; so does an empty cell.
    tools.SetCell(10, 2, "abc");
    const LatheOffsetTable zero = LatheOffsetColumns(VariantOf(Panel::Fanuc0T), tools, 9, kThreeDecimals);
    EXPECT_EQ(zero.N[0], "OFFSET");
    EXPECT_EQ(zero.N[1], "NO");
    EXPECT_EQ((Lines{zero.X[0], zero.X[1], zero.Z[0], zero.Z[1], zero.R[0], zero.R[1]}),
              (Lines{" ", "X", "", "Z", " ", "R"}));
    // Offset 9 is the second data row of the page from 8.
    EXPECT_EQ(zero.N[3], "09");
    EXPECT_EQ(zero.X[3], "  12.500");
    EXPECT_EQ(zero.Z[3], "  -0.250");
    EXPECT_EQ(zero.R[3], "   0.800");
    EXPECT_EQ(zero.X[4], "   0.000");
    EXPECT_EQ(zero.Z[4], "   0.000");
    const shared::NumberStyle two{2};
    const LatheOffsetTable series21i = LatheOffsetColumns(VariantOf(Panel::Fanuc21iT), tools, 9, two);
    EXPECT_EQ(series21i.N[0], "   ");
    EXPECT_EQ(series21i.X[3], "   12.50");
}

TEST(FanucOffsetPages, TheMillPageShowsSixteenLengthOffsetsInTwoColumns) {
    struct Case {
        int Selected;
        Lines Left, Right;
        bool RightColumn;
        int Row;
    };
    const Case cases[] = {
        {1, Range(1, 8), Range(9, 16), false, 0},
        {15, Range(1, 8), Range(9, 16), true, 6},
        {16, Range(16, 23), Range(24, 31), false, 0},
        {31, Range(16, 23), Range(24, 31), true, 7},
        {88, Range(80, 87), Range(88, 95), true, 0},
        // Numbers of 100 and more are not written: the right column stays
        // empty below its headings.
        {96, Range(96, 99), {}, false, 0},
        {99, Range(96, 99), {}, false, 3},
    };
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc21iM}) {
        const PanelVariant& v = VariantOf(panel);
        const ScreenLayout layout = LayoutOf(panel);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.Caption) + " offset " + std::to_string(c.Selected));
            const MillOffsetPage page = MillOffsetColumns(shared::ToolTable{}, c.Selected, kThreeDecimals);
            EXPECT_EQ(NumbersOf(page.Left, 2, 2), c.Left);
            EXPECT_EQ(NumbersOf(page.Right, 2, 2), c.Right);
            const ScreenPart column = c.RightColumn ? ScreenPart::OffsetPageCol2 : ScreenPart::OffsetPageCol1;
            const int top = 13 * (c.Row + 4) + (v.Series21i ? 2 : -1);
            EXPECT_EQ(PlaceOffsetCursor(v, layout, kFixedCell, c.Selected),
                      (OffsetCursorPlace{layout[column].Left + 2 * 8, top}));
        }
    }
    shared::ToolTable tools;
    tools.SetCell(3, 4, "105");
    tools.SetCell(11, 4, "-7.5x");
    const MillOffsetPage page = MillOffsetColumns(tools, 3, kThreeDecimals);
    EXPECT_EQ(page.Left[0], "  OFFSET");
    EXPECT_EQ(page.Right[1], "  NO DATA");
    EXPECT_EQ(page.Left[4], "  03 105.000");
    // A number followed by other text counts by its number.
    EXPECT_EQ(page.Right[4], "  11  -7.500");
}

TEST(FanucOffsetPages, TheWorkShiftPageShowsHomeLessTheDatumBesideTheMeasurements) {
    shared::MachineSettings settings;
    settings.EditHomeOnX = "450";
    settings.EditHomeOnY = "abc";
    settings.EditHomeOnZ = "180";
    const shared::Point3 datum{400, -20, 190};
    const shared::Point3 measured{1.5f, 2, -3};
    const WorkShiftPage mill =
        WorkShiftColumns(VariantOf(Panel::Fanuc0M), settings, datum, measured, kThreeDecimals);
    EXPECT_EQ(mill.Left, (Lines{" ", "WORK SHIFT", "(SHIFT VALUE)", " ", "X  50.000", "Y  20.000", "Z -10.000"}));
    EXPECT_EQ(mill.Right, (Lines{" ", "WORK SHIFT", "(MEASUREMENT)", " ", "X   1.500", "Y   2.000", "Z  -3.000"}));
    // The lathe has no Y row, and a blank line closes its left column.
    const WorkShiftPage lathe =
        WorkShiftColumns(VariantOf(Panel::Fanuc0T), settings, datum, measured, kThreeDecimals);
    EXPECT_EQ(lathe.Left, (Lines{" ", "WORK SHIFT", "(SHIFT VALUE)", " ", "X  50.000", "Z -10.000", " "}));
    EXPECT_EQ(lathe.Right, (Lines{" ", "WORK SHIFT", "(MEASUREMENT)", " ", "X   1.500", "Z  -3.000"}));
}

}  // namespace
}  // namespace trunovo::fanuc
