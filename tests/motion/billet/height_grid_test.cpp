/*
 * Checks the height grid without any tool: its layout and border, the limits for reading and
 * writing, and the filling for square-edged and round billets. GetCell leaves a cell's height in
 * LastCellValue, and the tests load that value before they expect LowerCell to lower or keep a
 * cell. LowerCell reports whether it lowered the cell, kept it or found it outside, and it widens
 * the touched rows even in the last case.
 */
#include "motion/billet/height_grid.h"

#include <gtest/gtest.h>

#include "motion/billet/billet_grid.h"

namespace {

using namespace trunovo::motion;

TEST(HeightGrid, LayoutKeepsAOneCellBorder) {
    // A billet 200 x 100 plan pixels, 40 deep: 201 x 100 cells, a block of
    // 203 x 102 of which columns 0..201 and rows 0..100 hold 40.
    GraphicsState graphics;
    graphics.PlanBilletWidth = 200;
    graphics.PlanBilletHeight = 100;
    graphics.SideBilletHeight = 40;
    HeightGrid grid;
    LatheProfile lathe;
    InitBilletGrid(graphics, false, grid, lathe);

    ASSERT_EQ(grid.Width(), 201);
    ASSERT_EQ(grid.Height(), 100);
    ASSERT_EQ(grid.Stride(), 203);
    ASSERT_EQ(grid.Rows(), 102);
    // The walk covers the whole block. Column 201 and row 100 are filled like the billet, while
    // the outermost column 202 and row 101 stay at 0.
    for (int y = 0; y < grid.Rows(); ++y)
        for (int x = 0; x < grid.Stride(); ++x)
            ASSERT_EQ(grid.Row(y)[x], x <= 201 && y <= 100 ? 40 : 0) << x << "," << y;
    // The last slice indices are one less than the grid's width and height, 201 - 1 and 100 - 1.
    EXPECT_EQ(graphics.SliceLastColumn, 200);
    EXPECT_EQ(graphics.SliceLastRow, 99);
    EXPECT_TRUE(lathe.Records.empty());
}

TEST(HeightGrid, ReadsAndWritesHaveTheirOwnBounds) {
    HeightGrid grid;
    grid.Allocate(10, 8, 30);

    struct Probe {
        int X, Y;
        bool Readable, Writable;
    };
    const Probe probes[] = {
        {0, 0, true, true},   {9, 7, true, true},    {10, 7, true, false},  {9, 8, true, false},
        {10, 8, true, false}, {11, 8, false, false}, {-1, 0, false, false}, {0, -1, false, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << p.X << "," << p.Y);
        // No cell holds -7, so finding it afterwards proves that an out-of-range read left the
        // value alone.
        grid.LastCellValue = -7;
        grid.GetCell(p.X, p.Y);
        EXPECT_EQ(grid.LastCellValue, p.Readable ? 30 : -7);

        // Probes that could not be read left -7 behind. With 30 put back, a refused write can only
        // be due to the bounds, not to the height.
        grid.LastCellValue = 30;
        const auto write = grid.LowerCell(p.X, p.Y, 12);
        EXPECT_EQ(write, p.Writable ? HeightGrid::CellWrite::Lowered : HeightGrid::CellWrite::Outside);
        // At gives 0 beyond the readable area. A cell that is readable but not writable keeps its
        // 30.
        EXPECT_EQ(grid.At(p.X, p.Y), p.Writable ? 12 : (p.Readable ? 30 : 0));
    }
}

TEST(HeightGrid, CellsOnlyGetLower) {
    HeightGrid grid;
    grid.Allocate(5, 5, 30);
    // This loads 30 into LastCellValue, against which the next write of 31 is too high and is kept
    // out.
    grid.GetCell(2, 2);
    EXPECT_EQ(grid.LowerCell(2, 2, 31), HeightGrid::CellWrite::Kept);
    // A negative height is stored as 0.
    EXPECT_EQ(grid.LowerCell(2, 2, -5), HeightGrid::CellWrite::Lowered);
    EXPECT_EQ(grid.At(2, 2), 0);
    EXPECT_TRUE(grid.CellsChanged);
    // Of the two writes only the one that lowered the cell is counted.
    EXPECT_EQ(grid.ChangedCount, 1);
}

TEST(HeightGrid, TouchedRowsWidenBeforeTheBoundsAndAreClampedForReaders) {
    HeightGrid grid;
    grid.Allocate(5, 6, 30);
    int first = 0, last = 0;
    EXPECT_FALSE(grid.TouchedRowsInGrid(first, last));
    // Both coordinates are outside, yet row -4 still extends the range; the next call does the
    // same at the other end with row 9.
    grid.LowerCell(-3, -4, 0);
    grid.LowerCell(2, 9, 0);
    EXPECT_EQ(grid.TouchedMinY(), -4);
    EXPECT_EQ(grid.TouchedMaxY(), 9);
    ASSERT_TRUE(grid.TouchedRowsInGrid(first, last));
    // The raw range of -4 to 9 is cut down to the six rows that exist, 0 to 5, for callers that
    // index the grid with it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 5);
    grid.ResetTouchedRows();
    EXPECT_FALSE(grid.TouchedRowsInGrid(first, last));
}

TEST(HeightGrid, RoundBilletIsCutIntoTheRealGrid) {
    GraphicsState graphics;
    graphics.PlanBilletWidth = 40;
    graphics.PlanBilletHeight = 20;
    graphics.SideBilletHeight = 15;
    HeightGrid grid;
    LatheProfile lathe;
    InitBilletGrid(graphics, false, grid, lathe);
    // The number is saved first, because MakeRoundBillet has to change it so that the reshaped
    // grid is not taken for the old one.
    const auto generation = grid.Generation();
    MakeRoundBillet(graphics, grid);
    EXPECT_NE(grid.Generation(), generation);
    EXPECT_EQ(grid.At(20, 10), 15);  // the centre
    EXPECT_EQ(grid.At(0, 0), 0);     // a corner
    EXPECT_EQ(grid.At(40, 20), 0);
    EXPECT_EQ(grid.At(41, 10), 15);  // the column beyond the plan stays as it was
}

TEST(HeightGrid, NoBilletNoCells) {
    HeightGrid grid;
    // Nothing has been allocated yet, so reads and writes must both be turned away before they
    // reach any storage.
    grid.GetCell(0, 0);
    EXPECT_EQ(grid.LowerCell(0, 0, 1), HeightGrid::CellWrite::Outside);
    // Negative sizes have to give an empty grid, not a negative width or a huge allocation.
    grid.Allocate(-5, -5, -10);
    EXPECT_EQ(grid.Width(), 0);
    EXPECT_EQ(grid.At(0, 0), 0);
    EXPECT_EQ(grid.LowerCell(0, 0, 1), HeightGrid::CellWrite::Outside);
}

}  // namespace
