// While the tool cuts, the slice view draws the band again only where the
// stamps changed rows: the pictures must be those a whole redraw gives,
// tick after tick, and anything else the band is drawn from must bring the
// whole band back.
#include <functional>
#include <random>

#include "motion/slice_view/slice_view_fixture.h"

namespace trunovo::motion {
namespace {

struct SliceChangedRows : testing::SliceViewFixture {
    SliceChangedRows() {
        UseFlatTool(4);
        twin.SizePlanImages();
        twin.SetUp3dGraphics();
        twin.ClearPlanImage();
    }

    // Lowers the cells of [x1, x2) x [y1, y2) to at most depth, as a stamp
    // does, one cell at a time.
    void Lower(int x1, int y1, int x2, int y2, std::int32_t depth) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                grid.GetCell(x, y);
                grid.LowerCell(x, y, depth);
            }
    }

    // One update of the milling views with the tool cutting at (column,
    // row), as the graphics timer runs it.
    void Tick(TForm3dSlices& view, int column, int row) {
        cut.MaterialCut = true;
        display.ToolPixelColumn = column;
        display.ToolPixelRow = row;
        display.ToolPixelDepth = -3;
        view.Update.PrevToolRow = row;
        view.Timer1Timer();
    }

    // The twin draws the whole band at every update: what the band and the
    // back buffer must show. (Its back buffer is drawn afresh: a full
    // redraw right after a cutting update also draws the tool's first row
    // in the side view, which an update of changed rows never did.)
    void ExpectAsWholeRedraw(int column, int row) {
        display.FullRedrawPending = true;
        twin.Update.BackBufferPass = false;
        Tick(twin, column, row);
        EXPECT_EQ(slices.Image1, twin.Image1);
        EXPECT_EQ(slices.TurnImage, twin.TurnImage);
    }

    TForm3dSlices twin{{grid, graphics, display, cut, tool, toolRadiusPx, shading, state, host, culling, run, sizes,
                        drawing, clock, neighbours, &punch}};
};

TEST_F(SliceChangedRows, EachTickOfARandomCutGivesTheWholeRedrawsPictures) {
    std::mt19937 random(38);
    SetCells(0, 0, kPlanWidth + 1, kPlanHeight, 0);
    for (int y = 0; y < kPlanHeight; ++y)
        for (int x = 0; x <= kPlanWidth; ++x) grid.MutableRow(y)[x] = static_cast<std::int32_t>(random() % (kBand + 1));
    display.FullRedrawPending = true;
    Tick(slices, 20, 15);
    ASSERT_EQ(slices.Update.BandRowsDrawn, kPlanHeight);

    int partial = 0;
    for (int tick = 0; tick < 40; ++tick) {
        SCOPED_TRACE(tick);
        const int column = static_cast<int>(random() % kPlanWidth);
        const int row = static_cast<int>(random() % kPlanHeight);
        // The tool's square about its place, cut to a random depth, and now
        // and then a cell far from it.
        Lower(column - 4, row - 4, column + 5, row + 5, static_cast<std::int32_t>(random() % kBand));
        if (tick % 7 == 3) Lower(column / 2, kPlanHeight - 1, column / 2 + 1, kPlanHeight, 0);
        Tick(slices, column, row);
        ASSERT_GE(slices.Update.BandRowsDrawn, 1);
        if (slices.Update.BandRowsDrawn < kPlanHeight) ++partial;
        ExpectAsWholeRedraw(column, row);
    }
    // Most ticks drew part of the band only.
    EXPECT_GE(partial, 20);
}

TEST_F(SliceChangedRows, OnlyTheRowsAChangeReachesAreDrawnAgain) {
    struct ChangeCase {
        const char* name;
        int x1, y1, x2, y2;
        std::int32_t depth;
        int mostRows;  // at most this many plan rows drawn (the band rises a pixel a row, 10 high)
    };
    const ChangeCase cases[] = {
        {"one cell in the middle", 20, 15, 21, 16, 3, 21},
        {"through the back row", 5, 0, 15, 2, 0, 12},
        {"the front rows", 30, 27, 39, 30, 6, 13},
        {"the last column of the window", kPlanWidth - 1, 10, kPlanWidth, 12, 0, 22},
        {"nothing lower", 0, 0, 0, 0, 0, 0},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        display.FullRedrawPending = true;
        Tick(slices, 20, 15);
        Lower(c.x1, c.y1, c.x2, c.y2, c.depth);
        Tick(slices, 20, 15);
        EXPECT_LE(slices.Update.BandRowsDrawn, c.mostRows);
        ExpectAsWholeRedraw(20, 15);
    }
}

TEST_F(SliceChangedRows, AnythingElseTheBandComesFromBringsTheWholeBandBack) {
    struct SourceCase {
        const char* name;
        std::function<void()> change;
        // The next change is drawn alone (with the side view every row
        // stands on one base line, so every row reaches any change).
        bool alone = true;
    };
    const SourceCase cases[] = {
        {"another slant", [&] { slices.Geometry.ObliqueShift = 0.6f; twin.Geometry.ObliqueShift = 0.6f; }},
        {"another top picture",
         [&] { shading.Gradient2Panel.Picture = testing::NumberedPicture(testing::Source::PlanImage, kPlanWidth, kPlanHeight); }},
        {"a new billet of the same size", [&] { grid.Allocate(kPlanWidth + 1, kPlanHeight, kBand); }},
        {"the band's picture drawn into", [&] { slices.TempImage.fill(0xFF000000u); }},
        {"the side view", [&] {
             display.SideView = true;
             slices.SetUp3dGraphics();
             twin.SetUp3dGraphics();
         },
         false},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        display.FullRedrawPending = true;
        Tick(slices, 20, 15);
        c.change();
        Lower(20, 15, 21, 16, 2);
        Tick(slices, 20, 15);
        EXPECT_EQ(slices.Update.BandRowsDrawn, kPlanHeight);
        ExpectAsWholeRedraw(20, 15);
        // And the next change is drawn alone again.
        Lower(10, 20, 11, 21, 1);
        Tick(slices, 20, 15);
        if (c.alone) EXPECT_LT(slices.Update.BandRowsDrawn, kPlanHeight);
        ExpectAsWholeRedraw(20, 15);
    }
}

}  // namespace
}  // namespace trunovo::motion
