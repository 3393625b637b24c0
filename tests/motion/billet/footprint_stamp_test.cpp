/*
 * Stamps tool footprints into a grid of billet heights and checks which cells are lowered, how
 * far, and which rows are reported as touched. StampBench keeps one grid, cut state and tool
 * across the stamps of a test, and binds them into a StampTarget for each call. The tool's plan
 * must be built before stamping and its Generation raised with it, because an identical stamp is
 * otherwise skipped. ReferenceGrid computes the same cut by a slow ring walk; it serves as the
 * yardstick for random stamps and, through VisitedCells, lists the cells a disc covers.
 */
#include "motion/billet/footprint_stamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "motion/billet/stamp_plan.h"

namespace {

using namespace trunovo::motion;
using trunovo::shared::RoundHalfEven;

constexpr int kFull = 40;  // the billet's depth in side pixels

// The cutting model as first described: rings of growing radius, each
// walked cell by cell, every cell read before it is written. Kept here,
// apart from the stamp plans, to hold them to it.
struct ReferenceGrid {
    int W = 0, H = 0;
    std::vector<std::int32_t> Cells;  // (W + 2) x (H + 2), row-major
    // The height last read by GetCell. SetCell compares against this and not against the cell
    // itself, so each SetCell must directly follow a GetCell of the same cell.
    std::int32_t LastCellValue = 0;
    bool MaterialCut = false;
    int ChangedCount = 0;
    // The range starts inverted, so the first touched row becomes both its minimum and its
    // maximum.
    int TouchedMin = std::numeric_limits<int>::max();
    int TouchedMax = std::numeric_limits<int>::min();

    // There is no bounds check. The row stride is W + 2, so a negative x would land in the row
    // before; callers test the range first.
    std::int32_t& At(int x, int y) { return Cells[static_cast<std::size_t>(y) * (W + 2) + x]; }

    void GetCell(int x, int y) {
        // Reading reaches one column and one row further than writing: x = W and y = H are
        // readable. Outside that, LastCellValue keeps its previous value.
        if (x >= 0 && x <= W && y >= 0 && y <= H) LastCellValue = std::abs(At(x, y));
    }
    void SetCell(int x, int y, std::int32_t value, int toolZpx) {
        // A cut deeper than the billet is stored as 0, never as a negative height.
        value = std::max(value, 0);
        // The touched rows widen before the bounds test, so a footprint that misses the grid still
        // reports the rows it covered.
        TouchedMin = std::min(TouchedMin, y);
        TouchedMax = std::max(TouchedMax, y);
        if (x < 0 || x >= W || y < 0 || y >= H) return;
        // This comes before the height comparison, so a stamp over material that is already deeper
        // still counts as a cut even though no cell changes.
        if (toolZpx <= 2) MaterialCut = true;
        // An equal height is no change, so a second visit to a cell at the same height is not
        // counted.
        if (value >= LastCellValue) return;
        At(x, y) = value;
        ++ChangedCount;
    }
    void Stamp(const std::vector<std::int32_t>& profile, int radius, int x, int y, int toolZpx) {
        MaterialCut = false;
        // The starting value stays only if the centre lies off the grid. It never decides a write,
        // since every writable cell is also readable and is read just before SetCell.
        LastCellValue = 100;
        GetCell(x, y);
        // A tool above the surface leaves here, after MaterialCut is cleared but before any row is
        // touched.
        if (toolZpx > 0) return;
        for (int r = 0; r <= radius; ++r) {
            const std::int32_t offset = r < static_cast<int>(profile.size()) ? profile[r] : 0;
            // For r > 0 the step is an arc of 0.3 pixel, short enough to visit neighbouring cells
            // in turn: r = 10 gives 0.03 radians and 53 angles in the quarter turn. For r = 0 the
            // step of 10 exceeds the quarter turn, so the loop runs once.
            const double step = r == 0 ? 10.0 : 0.3 / r;
            int lastX = 0, lastY = 0;
            bool first = true;
            for (double angle = 0; angle < 1.5707963267948966; angle += step) {
                const int dx = RoundHalfEven(r * std::cos(angle));
                const int dy = RoundHalfEven(r * std::sin(angle));
                // Several successive angles round to the same cell; only such direct repeats are
                // dropped. A cell reached again from another ring is visited again.
                if (!first && dx == lastX && dy == lastY) continue;
                first = false;
                lastX = dx;
                lastY = dy;
                // One quarter is walked and mirrored into the other three. On an axis the mirrored
                // points coincide, and at r = 0 all four are the centre; the repeats find the
                // height already set and leave it.
                const std::pair<int, int> points[] = {
                    {x + dx, y + dy}, {x - dx, y + dy}, {x + dx, y - dy}, {x - dx, y - dy}};
                for (const auto& [px, py] : points) {
                    GetCell(px, py);
                    // The new height is the billet's depth plus the tool's height plus the profile
                    // offset: a tool at -5 with an offset of 3 gives 40 - 5 + 3 = 38.
                    SetCell(px, py, kFull + toolZpx + offset, toolZpx);
                }
            }
        }
    }
};

// A grid, a tool and the stamp's target over them.
struct StampBench {
    HeightGrid Grid;
    CutState Cut;
    ToolShape Tool;
    GraphicsState Graphics;

    // The graphics state and the grid take the same full height, so a stamp at -5 is measured from
    // the surface the cells start at.
    StampBench(int width, int height) {
        Graphics.SideBilletHeight = kFull;
        Grid.Allocate(width, height, kFull);
    }
    void UseRingTool(std::vector<std::int32_t> offsets, int radius) {
        Tool.Profile.MillOffsets = std::move(offsets);
        Tool.StampRadius = radius;
        // The plan is derived from this profile and radius, so all three have to be replaced
        // together.
        Tool.Plan = BuildRingStampPlan(Tool.Profile.MillOffsets, radius);
        // Raising the number marks the tool as changed, even if the new profile equals the old
        // one.
        ++Tool.Generation;
    }
    void Stamp(int x, int y, int toolZpx, HeidenhainGraphics heidenhain = {}) {
        Cut.ToolZpx = toolZpx;
        // The final true says that start-up is complete; a punch stamp is refused without it, as
        // the last test shows.
        StampTarget target{Grid, Cut, Tool, Graphics, heidenhain, true};
        StampToolProfile(target, x, y);
    }
};

// Rings run from 0 to radius, which needs radius + 1 offsets; one spare entry follows, as in the
// other profiles here.
std::vector<std::int32_t> Flat(int radius) {
    return std::vector<std::int32_t>(static_cast<std::size_t>(radius) + 2, 0);
}

// The cells the reference walk lowers from an untouched grid.
std::vector<std::pair<int, int>> VisitedCells(int radius, int x, int y, int width, int height) {
    ReferenceGrid ref;
    ref.W = width;
    ref.H = height;
    ref.Cells.assign(static_cast<std::size_t>(width + 2) * (height + 2), kFull);
    // One pixel of depth is enough: each cell the walk reaches drops from 40 to 39, so any cell
    // that is no longer 40 was visited.
    ref.Stamp(Flat(radius), radius, x, y, -1);
    std::vector<std::pair<int, int>> cells;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (ref.At(i, j) != kFull) cells.emplace_back(i, j);
    return cells;
}

TEST(StampToolProfile, ToolAboveTheBilletChangesNothing) {
    StampBench bench(60, 60);
    bench.UseRingTool(Flat(10), 10);
    // The block of 62 x 62 cells includes the border beyond the 60 x 60 grid, and the copy relies
    // on the rows lying one after another in memory.
    const std::vector<std::int32_t> before(bench.Grid.Row(0), bench.Grid.Row(0) + 62 * 62);
    bench.Stamp(30, 30, 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), bench.Grid.Row(0)));
    EXPECT_FALSE(bench.Cut.MaterialCut);
    EXPECT_FALSE(bench.Grid.CellsChanged);
    // The depth under the tool is still recorded when nothing is cut.
    EXPECT_EQ(bench.Cut.DepthBeforeCut, kFull);
}

TEST(StampToolProfile, FlatToolCutsItsDiscAndNeverRaisesACell) {
    StampBench bench(60, 60);
    bench.UseRingTool(Flat(10), 10);
    // A deeper cut already inside the disc, and one outside it.
    bench.Grid.MutableRow(30)[32] = 10;
    bench.Grid.MutableRow(5)[5] = 3;
    bench.Stamp(30, 30, -5);

    const auto visited = VisitedCells(10, 30, 30, 60, 60);
    ASSERT_GT(visited.size(), 300u);  // about pi x 10^2 cells
    for (const auto& [x, y] : visited) {
        // MutableRow(30)[32] is column 32 of row 30, hence x = 32, y = 30. Its height of 10 is
        // already below the 35 this stamp leaves elsewhere.
        if (x == 32 && y == 30) continue;
        EXPECT_EQ(bench.Grid.At(x, y), kFull - 5) << x << "," << y;
    }
    EXPECT_EQ(bench.Grid.At(32, 30), 10);
    EXPECT_EQ(bench.Grid.At(5, 5), 3);
    EXPECT_EQ(bench.Grid.At(30, 41), kFull);  // just beyond the radius
    // One visited cell was deeper already and is not counted.
    EXPECT_EQ(bench.Grid.ChangedCount, static_cast<int>(visited.size()) - 1);
    EXPECT_TRUE(bench.Cut.MaterialCut);
    // The touched rows are the centre row plus and minus the radius, 30 - 10 to 30 + 10.
    EXPECT_EQ(bench.Grid.TouchedMinY(), 20);
    EXPECT_EQ(bench.Grid.TouchedMaxY(), 40);
}

TEST(StampToolProfile, CutThroughTheBilletLeavesZero) {
    StampBench bench(30, 30);
    bench.UseRingTool(Flat(4), 4);
    // The tip is 65 pixels down, so the height works out as 40 - 65 = -25 and has to be held at 0.
    bench.Stamp(15, 15, -kFull - 25);
    EXPECT_EQ(bench.Grid.At(15, 15), 0);
    EXPECT_EQ(bench.Grid.At(19, 15), 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) EXPECT_GE(bench.Grid.At(x, y), 0);

    // However deep, with a profile reaching below the tip.
    bench.UseRingTool({-5, 0, 3, 9, 9, 0}, 4);
    // The lowest int with the centre's offset of -5 added no longer fits in an int, so the height
    // must be worked out without wrapping round to a large positive value.
    bench.Stamp(5, 5, std::numeric_limits<int>::min());
    EXPECT_EQ(bench.Grid.At(5, 5), 0);
    EXPECT_EQ(bench.Grid.At(8, 5), 0);
}

TEST(StampToolProfile, RadiusZeroCutsTheCentreOnly) {
    StampBench bench(20, 20);
    bench.UseRingTool(Flat(0), 0);
    bench.Stamp(7, 9, -3);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(bench.Grid.At(x, y), x == 7 && y == 9 ? kFull - 3 : kFull);
    EXPECT_EQ(bench.Grid.ChangedCount, 1);
}

TEST(StampToolProfile, ProfileHeightFollowsTheRadius) {
    // A ball end of radius 8: the edge stands 8 - sqrt(64 - r^2) above the tip.
    std::vector<std::int32_t> ball(10, 0);
    // At r = 6 this is 8 - sqrt(28), about 2.71, rounded to 3; at r = 8 it is the full 8.
    for (int r = 0; r <= 8; ++r) ball[r] = RoundHalfEven(8 - std::sqrt(64.0 - r * r));
    StampBench bench(40, 40);
    bench.UseRingTool(ball, 8);
    bench.Stamp(20, 20, -6);
    EXPECT_EQ(bench.Grid.At(20, 20), kFull - 6);
    // Heights never rise above the uncut surface: r = 6 leaves 34 + 3 = 37, while r = 8 would give
    // 42 and so stays at 40.
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(bench.Grid.At(20 + r, 20), std::min(kFull, kFull - 6 + ball[r])) << r;
    // Along a diagonal the cut gets shallower outwards.
    for (int d = 1; d <= 5; ++d) EXPECT_GE(bench.Grid.At(20 + d, 20 + d), bench.Grid.At(20 + d - 1, 20 + d - 1));
}

TEST(StampToolProfile, OutsideTheGridNothingChangesButTheRowsAreTouched) {
    StampBench bench(30, 20);
    bench.UseRingTool(Flat(5), 5);
    bench.Stamp(-20, 50, -4);
    EXPECT_FALSE(bench.Cut.MaterialCut);
    EXPECT_FALSE(bench.Grid.CellsChanged);
    EXPECT_EQ(bench.Grid.TouchedMinY(), 45);
    EXPECT_EQ(bench.Grid.TouchedMaxY(), 55);
    int first = 0, last = 0;
    // Rows 45 to 55 do not meet the grid's rows 0 to 19, so there is no range to hand to a reader.
    EXPECT_FALSE(bench.Grid.TouchedRowsInGrid(first, last));
    // Far beyond any grid, too.
    bench.Stamp(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -4);
    // With the centre at the limits of int, adding or subtracting the radius directly would
    // overflow; the stamp still has to be recognised as lying outside.
    EXPECT_FALSE(bench.Grid.CellsChanged);
}

TEST(StampToolProfile, PlanMatchesTheRingWalkCellForCell) {
    // A fixed seed repeats the same series of stamps on each run with the same standard library,
    // so a failing round can be run again.
    std::mt19937 random(20240611);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 1000; ++round) {
        const int width = pick(8, 70);
        const int height = pick(8, 70);
        // The radius can exceed the grid's sides, so footprints larger than the whole grid are
        // covered too.
        const int radius = pick(0, 45);
        std::vector<std::int32_t> profile(static_cast<std::size_t>(radius) + 2, 0);
        switch (round % 3) {
            case 0:
                break;  // flat end
            case 1:     // ball end
                for (int r = 0; r <= radius; ++r)
                    profile[r] = RoundHalfEven(radius - std::sqrt(double(radius) * radius - r * r));
                break;
            default:  // anything, below the tip too
                for (auto& offset : profile) offset = pick(-10, 30);
        }
        StampBench bench(width, height);
        bench.UseRingTool(profile, radius);
        ReferenceGrid ref;
        ref.W = width;
        ref.H = height;
        // The reference starts from a copy of the whole block, border included, so the comparison
        // below also catches a write into the border.
        ref.Cells.assign(bench.Grid.Row(0), bench.Grid.Row(0) + static_cast<std::size_t>(width + 2) * (height + 2));

        // Two stamps, so the second meets material already cut.
        for (int stamp = 0; stamp < 2; ++stamp) {
            // The centre may lie up to radius + 3 outside an edge, so some stamps are clipped and
            // some miss the grid altogether.
            const int x = pick(-radius - 3, width + radius + 3);
            const int y = pick(-radius - 3, height + radius + 3);
            // Depths run from -50, below the billet's underside, to 3, above its surface where
            // nothing may be cut.
            const int depth = pick(-kFull - 10, 3);
            SCOPED_TRACE(::testing::Message() << "round " << round << " stamp " << stamp << ": " << width << "x" << height
                                            << " R " << radius << " at " << x << "," << y << " depth " << depth);
            // Only the counts restart for each stamp. The touched rows keep widening over both
            // stamps, on both sides alike.
            ref.ChangedCount = 0;
            bench.Grid.ChangedCount = 0;
            ref.Stamp(profile, radius, x, y, depth);
            bench.Stamp(x, y, depth);

            ASSERT_TRUE(std::equal(ref.Cells.begin(), ref.Cells.end(), bench.Grid.Row(0)));
            ASSERT_EQ(bench.Cut.MaterialCut, ref.MaterialCut);
            // With the tool above the surface no row is touched, and before the first touch the
            // two grids need not hold the same empty range.
            if (depth <= 0) {
                ASSERT_EQ(bench.Grid.TouchedMinY(), ref.TouchedMin);
                ASSERT_EQ(bench.Grid.TouchedMaxY(), ref.TouchedMax);
            }
            // The walk may lower a cell twice on its way; the count is of cells.
            ASSERT_LE(bench.Grid.ChangedCount, ref.ChangedCount);
            ASSERT_EQ(bench.Grid.ChangedCount > 0, ref.ChangedCount > 0);
        }
    }
}

TEST(StampToolProfile, RepeatedStampIsSkippedAndKeepsItsOutcome) {
    StampBench bench(40, 40);
    bench.UseRingTool(Flat(6), 6);
    bench.Stamp(20, 20, -3);
    ASSERT_TRUE(bench.Cut.MaterialCut);
    // Cells changed behind the stamp's back are left alone by a repeat ...
    bench.Grid.MutableRow(20)[20] = kFull;
    // With the rows cleared, whatever range is found below can only come from the repeated stamp.
    bench.Grid.ResetTouchedRows();
    bench.Stamp(20, 20, -3);
    EXPECT_EQ(bench.Grid.At(20, 20), kFull);
    EXPECT_TRUE(bench.Cut.MaterialCut);
    EXPECT_EQ(bench.Grid.ChangedCount, 0);
    EXPECT_EQ(bench.Grid.TouchedMinY(), 14);  // ... but the rows are touched again
    EXPECT_EQ(bench.Grid.TouchedMaxY(), 26);

    // Another depth, another tool or a new billet is a new stamp.
    bench.Stamp(20, 20, -4);
    EXPECT_EQ(bench.Grid.At(20, 20), kFull - 4);
    bench.Grid.MutableRow(20)[20] = kFull;
    // The profile and radius are the same as before; only Generation differs, and that alone has
    // to make the stamp run again.
    bench.UseRingTool(Flat(6), 6);
    bench.Stamp(20, 20, -4);
    EXPECT_EQ(bench.Grid.At(20, 20), kFull - 4);
    // A new grid is back at 40 everywhere, so a stamp skipped as a repeat would leave the centre
    // uncut.
    bench.Grid.Allocate(40, 40, kFull);
    bench.Stamp(20, 20, -4);
    EXPECT_EQ(bench.Grid.At(20, 20), kFull - 4);
}

// Stands in for the plan display and records what the stamp asks of it: single pixels with their
// depth, or a complete redraw.
class RecordingPlanView final : public HeidenhainPlanView {
public:
    void PaintDepthPixel(int x, int y, std::int32_t value) override { Painted.push_back({x, y, value}); }
    void RedrawPlan() override { ++Redraws; }
    struct Pixel {
        int X, Y;
        std::int32_t Value;
    };
    std::vector<Pixel> Painted;
    int Redraws = 0;
};

TEST(StampToolProfile, ParameterModeCutsFlatAndFeedsTheHeidenhainPlan) {
    std::vector<std::int32_t> ball(7, 0);
    // The offsets rise with the radius so that using them by mistake would show: at r = 3 the
    // height would be 39, not 36.
    for (int r = 0; r <= 5; ++r) ball[r] = r;
    StampBench bench(30, 30);
    bench.UseRingTool(ball, 5);
    RecordingPlanView view;

    bench.Stamp(10, 10, -4, {true, 6, &view});
    // The profile is not used: the whole disc is at the tip's height.
    const auto visited = VisitedCells(5, 10, 10, 30, 30);
    for (const auto& [x, y] : visited) EXPECT_EQ(bench.Grid.At(x, y), kFull - 4);
    EXPECT_EQ(view.Painted.size(), visited.size());
    EXPECT_EQ(view.Redraws, 0);

    // Only the middle number changes, from 6 to 5, which is the tool's radius. One redraw now
    // replaces the painting pixel by pixel, so Painted keeps its earlier size.
    bench.Stamp(20, 20, -4, {true, 5, &view});
    EXPECT_EQ(view.Redraws, 1);
    EXPECT_EQ(view.Painted.size(), visited.size());
}

TEST(StampPunch, LowersThePunchShapeRows) {
    StampBench bench(40, 40);
    // A 5-pixel punch, rows 2 and 4 narrower; rows j = -2..2 take shape rows
    // round(j + 2.5) = 0, 2, 2, 4, 4.
    bench.Tool.PunchStamp = true;
    bench.Tool.PunchSize = 5;
    // Each pair is a row's left offset and its width: {-2, 5} covers columns -2 to 2, and {-1, 3}
    // covers -1 to 1.
    const PunchShape shape{5, {{-2, 5}, {-2, 5}, {-1, 3}, {-2, 5}, {0, 1}}};
    bench.Tool.Plan = BuildPunchStampPlan(shape);
    // The tool is set up by hand here, without UseRingTool, so its Generation has to be raised by
    // hand as well.
    ++bench.Tool.Generation;

    bench.Stamp(20, 20, -kFull);
    // Rows 1 and 3 of the shape are never picked, so the expected edges come from rows 0, 2, 2, 4
    // and 4.
    const int expectedLeft[] = {-2, -1, -1, 0, 0};
    const int expectedRight[] = {2, 1, 1, 0, 0};
    for (int j = -2; j <= 2; ++j)
        for (int i = -4; i <= 4; ++i) {
            const bool cut = i >= expectedLeft[j + 2] && i <= expectedRight[j + 2];
            EXPECT_EQ(bench.Grid.At(20 + i, 20 + j), cut ? 0 : kFull) << i << "," << j;
        }
    EXPECT_EQ(bench.Grid.At(20, 17), kFull);
    EXPECT_EQ(bench.Grid.At(20, 23), kFull);
    EXPECT_TRUE(bench.Cut.MaterialCut);
}

TEST(StampPunch, NeedsStartUpAndThreePixels) {
    StampBench bench(20, 20);
    bench.Tool.PunchStamp = true;
    bench.Tool.PunchSize = 2;
    bench.Tool.Plan = BuildPunchStampPlan({2, {{0, 1}, {0, 1}, {0, 1}}});
    bench.Stamp(10, 10, -5);
    EXPECT_FALSE(bench.Grid.CellsChanged);

    bench.Tool.PunchSize = 3;
    // StampPunch is called directly below, bypassing bench.Stamp, which would otherwise set the
    // tool's height.
    bench.Cut.ToolZpx = -5;
    StampTarget beforeStartUp{bench.Grid, bench.Cut, bench.Tool, bench.Graphics, {}, false};
    StampPunch(beforeStartUp, 10, 10);
    EXPECT_FALSE(bench.Grid.CellsChanged);

    // The place, depth and Generation match the refused attempts, so a refusal must not be
    // remembered as a stamp already made.
    bench.Stamp(10, 10, -5);
    EXPECT_EQ(bench.Grid.At(10, 10), kFull - 5);
}

}  // namespace
