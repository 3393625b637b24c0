// The Heidenhain screen's sections and plans on small known grids, one
// picture pixel per cell, checked against the walks worked out by hand.
#include <gtest/gtest.h>

#include <QImage>

#include "motion/billet/height_grid.h"
#include "motion/display/heidenhain_sections.h"

namespace trunovo::motion {
namespace {

constexpr QRgb kSectionTestBlack = 0xFF000000u;
constexpr QRgb kSectionTestWhite = 0xFFFFFFFFu;

// A ramp whose column h is (10 h, 0, 100): the edge colour (column 1) is
// (10, 0, 100).
QImage Ramp(int width) {
    QImage ramp(width, 3, QImage::Format_RGB32);
    ramp.fill(kSectionTestWhite);
    for (int h = 0; h < width; ++h) ramp.setPixel(h, 2, qRgb(10 * h, 0, 100));
    return ramp;
}

QImage Picture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kSectionTestWhite);
    return picture;
}

struct HeidenhainSectionGrid : ::testing::Test {
    static constexpr int kUncut = 5;
    HeidenhainSectionGrid() { grid.Allocate(8, 6, kUncut); }
    void Set(int x1, int y1, int x2, int y2, std::int32_t value) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) grid.MutableRow(y)[x] = value;
    }
    SectionInputs In(float scale = 1.0f) const { return {grid, grid.Width(), grid.Height(), kUncut, scale}; }

    HeightGrid grid;
    const HeidenhainInk ink{Ramp(8)};
    const QRgb edge = qRgb(10, 0, 100);
};

TEST(HeidenhainInk, EdgeIsRampPixelOneAndDepthsPastTheEndTakeTheLastColumn) {
    const HeidenhainInk ink(Ramp(4));
    EXPECT_EQ(ink.Edge(), qRgb(10, 0, 100));
    EXPECT_EQ(ink.Depth(0), kSectionTestBlack);
    EXPECT_EQ(ink.Depth(-3), kSectionTestBlack);
    EXPECT_EQ(ink.Depth(2), qRgb(20, 0, 100));
    EXPECT_EQ(ink.Depth(3), qRgb(30, 0, 100));
    EXPECT_EQ(ink.Depth(250), qRgb(30, 0, 100));
    // A ramp not painted yet still gives colours.
    const HeidenhainInk bare{QImage()};
    EXPECT_NE(bare.Depth(4), kSectionTestBlack);
    EXPECT_EQ(bare.Edge(), bare.Depth(4));
}

// Top section at s = 1 in a 10 x 7 picture: uncut cells (5) stand at level
// 4, so the surface is row 1 and the base line row 5.
TEST_F(HeidenhainSectionGrid, TopSectionOfAConstantRowDrawsOnlyTheLeftWallWithItsTopAndBase) {
    QImage top = Picture(10, 7);
    DrawTopSection(top, In(), edge, 1);
    for (int x = 1; x <= 7; ++x) {
        EXPECT_EQ(top.pixel(x, 1), edge) << x;
        EXPECT_EQ(top.pixel(x, 5), edge) << x;
        // No wall anywhere but the left edge.
        for (int y = 2; y <= 4; ++y) EXPECT_EQ(top.pixel(x, y), kSectionTestBlack) << x << "," << y;
    }
    EXPECT_EQ(top.pixel(8, 3), kSectionTestBlack);
    // The frame.
    EXPECT_EQ(top.pixel(9, 3), edge);
    EXPECT_EQ(top.pixel(4, 6), edge);
}

TEST_F(HeidenhainSectionGrid, TopSectionDropsToTheBaseLineThroughAHole) {
    Set(3, 2, 4, 2, 0);
    QImage top = Picture(10, 7);
    DrawTopSection(top, In(), edge, 2);
    // Runs: columns 0-2 at level 4, 3-4 through, 5-7 at level 4; each step
    // is drawn at the last column before the change (2 and 4).
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(top.pixel(2, y), edge) << y;
        EXPECT_EQ(top.pixel(4, y), edge) << y;
        EXPECT_EQ(top.pixel(3, y), y == 5 ? edge : kSectionTestBlack) << y;
    }
    EXPECT_EQ(top.pixel(1, 1), edge);
    EXPECT_EQ(top.pixel(6, 1), edge);
    EXPECT_EQ(top.pixel(3, 1), kSectionTestBlack);
}

TEST_F(HeidenhainSectionGrid, SideSectionStepsAtAPocketAndDrawsTheLastRun) {
    // Column 5: rows 2-3 at 2 (level 1), the rest uncut (level 4). Height
    // runs to the right: the surface is column 4 where uncut, 1 in the
    // pocket, and the base is column 0.
    Set(5, 2, 5, 3, 2);
    QImage side = Picture(7, 8);
    DrawSideSection(side, In(), edge, 5);
    // Rows 0-1 uncut: surface column 4 from row 0 to row 1, where the step
    // to level 1 is drawn along row 1.
    EXPECT_EQ(side.pixel(4, 0), edge);
    EXPECT_EQ(side.pixel(4, 1), edge);
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(side.pixel(x, 1), edge) << x;
    // The pocket's surface, column 1, rows 1-3, then back up along row 3.
    EXPECT_EQ(side.pixel(1, 2), edge);
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(side.pixel(x, 3), edge) << x;
    EXPECT_EQ(side.pixel(3, 2), kSectionTestBlack);
    // The last run (rows 3-5, uncut) is closed: surface column 4 down to
    // row 5.
    EXPECT_EQ(side.pixel(4, 5), edge);
    EXPECT_EQ(side.pixel(3, 5), kSectionTestBlack);
    EXPECT_EQ(side.pixel(5, 4), kSectionTestBlack);
}

TEST_F(HeidenhainSectionGrid, SectionsOutsideTheGridStayEmptyInTheirFrames) {
    for (int line : {-1, 6, 1000}) {
        QImage top = Picture(10, 7);
        DrawTopSection(top, In(), edge, line);
        QImage side = Picture(7, 8);
        DrawSideSection(side, In(), edge, line == 6 ? 8 : line);
        for (const QImage* picture : {&top, &side}) {
            const int r = picture->width() - 1, b = picture->height() - 1;
            for (int y = 0; y <= b; ++y)
                for (int x = 0; x <= r; ++x) {
                    const bool frame = x == 0 || y == 0 || x == r || y == b;
                    ASSERT_EQ(picture->pixel(x, y), frame ? edge : kSectionTestBlack) << line << ": " << x << "," << y;
                }
        }
    }
}

TEST_F(HeidenhainSectionGrid, ContourPlanEdgesAPocketWhereACellDiffersFromItsRightOrLowerNeighbour) {
    grid.Allocate(9, 7, kUncut);  // wider and taller than the picture, as a new billet's grid
    Set(3, 2, 4, 3, 2);
    QImage plan = Picture(8, 6);
    plan.fill(kSectionTestBlack);
    DrawContourPlan(plan, In(), edge, plan.rect());
    // c != r: the column left of the pocket and the pocket's last column;
    // c != b: the row above it and its last row.
    const std::vector<std::pair<int, int>> edges = {{2, 2}, {2, 3}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}};
    for (const auto& [x, y] : edges) EXPECT_EQ(plan.pixel(x, y), edge) << x << "," << y;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 2}, {1, 1}, {2, 1}, {5, 2}, {5, 4}, {2, 4}})
        EXPECT_EQ(plan.pixel(x, y), kSectionTestBlack) << x << "," << y;
    // The picture's border.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(plan.pixel(x, 0), edge);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(plan.pixel(7, y), edge);
}

TEST_F(HeidenhainSectionGrid, ContourPlanOutlinesAThroughHoleAndKeepsToItsWindow) {
    grid.Allocate(9, 7, kUncut);
    Set(2, 2, 2, 2, 0);
    QImage plan = Picture(8, 6);
    DrawContourPlan(plan, In(), edge, QRect(1, 1, 2, 2));  // pixels 1-2 by 1-2
    EXPECT_EQ(plan.pixel(1, 2), edge);                      // left of the hole
    EXPECT_EQ(plan.pixel(2, 1), edge);                      // above it
    EXPECT_EQ(plan.pixel(2, 2), edge);                      // the hole itself
    EXPECT_EQ(plan.pixel(1, 1), kSectionTestWhite);                    // only edges are set
    EXPECT_EQ(plan.pixel(0, 0), kSectionTestWhite);                    // outside the window
    EXPECT_EQ(plan.pixel(3, 2), kSectionTestWhite);
}

TEST_F(HeidenhainSectionGrid, ShadedPlanColoursEachCellByItsDepthAndThroughHolesBlack) {
    Set(3, 2, 4, 3, 2);
    Set(6, 4, 6, 4, 0);
    QImage plan = Picture(8, 6);
    DrawShadedPlan(plan, In(), ink);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::int32_t cell = grid.At(x, y);
            const QRgb expected = cell == 0 ? kSectionTestBlack : qRgb(10 * cell, 0, 100);
            ASSERT_EQ(plan.pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(HeidenhainSectionGrid, ShadedPlanAtHalfScaleReadsEveryOtherCell) {
    // Pixel j reads cell round(j / 0.5) = 2 j.
    Set(4, 0, 4, 5, 3);
    QImage plan = Picture(4, 3);
    DrawShadedPlan(plan, In(0.5f), ink);
    EXPECT_EQ(plan.pixel(1, 0), qRgb(50, 0, 100));
    EXPECT_EQ(plan.pixel(2, 0), qRgb(30, 0, 100));
    EXPECT_EQ(plan.pixel(3, 1), qRgb(50, 0, 100));
}

}  // namespace
}  // namespace trunovo::motion
