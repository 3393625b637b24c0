// The slice view's material: the oblique band, the side slice and the plan
// picture, probed pixel by pixel on the small numbered billet of the
// fixture, and the band compared as a whole with a painter that draws cell
// by cell what the runs should add up to.
#include <algorithm>
#include <random>

#include "motion/shading/cut_shades.h"
#include "motion/slice_view/slice_view_fixture.h"

namespace trunovo::motion {
namespace {

using testing::Numbered;
using testing::Source;
using testing::kWhitePixel;

struct SliceBand : testing::SliceViewFixture {
    std::int32_t Height(int c, int i) const {
        const std::int32_t cell = grid.At(c, i);
        return cell == kBand ? kBand : std::abs(cell);
    }

    // The floor and wall shades of the fixture's pictures.
    CutShades Shades() const {
        CutShades shades;
        shades.Update(shading.Gradient2Panel.Picture, shading.Gradient3Panel.Picture, kBand);
        return shades;
    }

    // Every cell of the window but its last column, back row first: a front
    // column from Gradient3 (in the wall shade where the cell of the row in
    // front drawn over the same column stands lower, from the top down to
    // that cell's height) and a top pixel from the plan texture, the floor
    // shade of its height, or the background where the cell is cut through.
    QImage ReferenceBand() const {
        QImage band(slices.TempImage.size(), QImage::Format_RGB32);
        band.fill(kWhitePixel);
        const SectionWindow& window = slices.Geometry.Window;
        const CutShades shades = Shades();
        const QImage& sideFaces = shading.Gradient3Panel.Picture;
        const auto put = [&](int x, int y, QRgb pixel) {
            if (band.rect().contains(x, y)) band.setPixel(x, y, pixel);
        };
        for (int i = 0; i < grid.Height(); ++i) {
            const int base = RowBase(i);
            const int shift = RowLeft(i + 1) - RowLeft(i);
            for (int c = window.FirstColumn; c < window.LastColumn; ++c) {
                const int h = Height(c, i);
                const int x = RowLeft(i, c);
                const bool inFront = i + 1 < grid.Height() && c - shift >= 0 && c - shift < grid.Width();
                const int front = inFront ? Height(c - shift, i + 1) : kBand;
                for (int k = 0; k < h; ++k) {
                    const int height = h - k;
                    put(x, base - height,
                        front < h && height >= std::max(front, 1) ? shades.Wall(height)
                                                                  : sideFaces.pixel(c, kBand - h + k));
                }
                if (h == kBand)
                    put(x, base - h, Numbered(Source::PlanImage, c, i));
                else if (h == 0)
                    put(x, base, kWhitePixel);
                else
                    put(x, base - h, shades.Floor(h));
            }
        }
        return band;
    }

    static int Differing(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }
};

TEST_F(SliceBand, EachUncutRowIsOneFrontStripAndOneTopRowShiftedRightAndDown) {
    // 15 pixels of rise over 30 rows: half a pixel a row, so the rounding
    // of the row offset shows.
    slices.Geometry.DepthRise = 15;
    LayOut();
    ASSERT_EQ(slices.Geometry.RowRise, 15);
    slices.DrawSlices3();
    const QImage& band = slices.Image1;

    for (int i = 0; i < kPlanHeight; ++i) {
        SCOPED_TRACE(i);
        const int v = RowLeft(i);
        const int base = RowBase(i);
        // The next row starts lower or further right: where this row's top
        // is not covered by it, it is the plan texture's row i.
        const bool topVisible = i == kPlanHeight - 1 || RowBase(i + 1) > base;
        if (topVisible) {
            for (int c = 0; c < kPlanWidth; ++c) EXPECT_EQ(band.pixel(v + c, base - kBand), Numbered(Source::PlanImage, c, i));
            EXPECT_EQ(band.pixel(v + kPlanWidth, base - kBand), kWhitePixel);
        }
    }
    // The front row shows its whole strip: BandHeight - 1 rows of the side
    // faces under its top row, and nothing below its base line.
    const int i = kPlanHeight - 1;
    const int v = RowLeft(i);
    const int base = RowBase(i);
    EXPECT_EQ(v, shared::RoundHalfEven(29 * 0.4) + 24);
    EXPECT_EQ(base, kBand + 14);  // t = 14.5 rounds to even
    for (int c = 0; c < kPlanWidth; ++c)
        for (int y = base - kBand + 1; y < base; ++y)
            EXPECT_EQ(band.pixel(v + c, y), Numbered(Source::Gradient3, c, y - (base - kBand)));
    for (int x = 0; x < band.width(); ++x) EXPECT_EQ(band.pixel(x, base), kWhitePixel) << x;

    EXPECT_EQ(Differing(band.copy(0, 0, band.width(), slices.TempImage.height()), ReferenceBand()), 0);
}

TEST_F(SliceBand, ACellCutThroughShowsTheBackgroundOnTheTopEdge) {
    SetCells(10, 29, 15, 30, 0);  // in the front row: nothing in front of it
    SetCells(20, 29, 25, 30, 4);
    slices.DrawSlices3();
    const QImage& band = slices.Image1;
    const int i = kPlanHeight - 1;
    const int base = RowBase(i);
    // The cut-through cell has no front face and the background on top; the
    // row behind stands one pixel higher, so a row of background shows, and
    // above it the row behind's face: the far wall of the cut, down to its
    // bottom.
    const int shift = RowLeft(i) - RowLeft(i - 1);
    const CutShades shades = Shades();
    for (int c = 10; c < 15; ++c) {
        const int x = RowLeft(i, c);
        EXPECT_EQ(band.pixel(x, base), kWhitePixel) << c;
        EXPECT_EQ(band.pixel(x, base - 1), kWhitePixel) << c;
        EXPECT_EQ(band.pixel(x, base - 2), shades.Wall(1)) << c;
        EXPECT_EQ(band.pixel(x, base - 5), shades.Wall(4)) << c;
    }
    // Beside the cut the row behind is hidden by the front row's own face.
    EXPECT_EQ(band.pixel(RowLeft(i, 15), base - 2), Numbered(Source::Gradient3, 15, kBand - 2));
    EXPECT_EQ(band.pixel(RowLeft(i, 9), base - 1), Numbered(Source::Gradient3, 9, kBand - 1));
    for (int c = 20; c < 25; ++c) {
        EXPECT_EQ(band.pixel(RowLeft(i, c), base - 4), shades.Floor(4)) << c;
        EXPECT_EQ(band.pixel(RowLeft(i, c), base - 3), Numbered(Source::Gradient3, c, kBand - 3)) << c;
    }
}

TEST_F(SliceBand, WithTheSideViewAllRowsShareOneBaseLine) {
    display.SideView = true;
    LayOut();
    EXPECT_EQ(slices.Geometry.RowRise, 0);
    EXPECT_EQ(slices.TempImage.height(), kBand);
    EXPECT_EQ(slices.Geometry.OriginY, kImageHeight - kBand);
    slices.DrawSlices3();
    // The front row covers every row behind it but for the oblique shift.
    const int v = RowLeft(kPlanHeight - 1);
    for (int c = 0; c < kPlanWidth; ++c) EXPECT_EQ(slices.Image1.pixel(v + c, 0), Numbered(Source::PlanImage, c, 29));
    // Rows 0 and 1 start at the same column (0.4 rounds down); row 1 covers
    // row 0 there.
    ASSERT_EQ(RowLeft(0), RowLeft(1));
    ASSERT_LT(RowLeft(1), RowLeft(2));
    EXPECT_EQ(slices.Image1.pixel(RowLeft(0), 0), Numbered(Source::PlanImage, 0, 1));
    EXPECT_EQ(Differing(slices.TempImage, ReferenceBand()), 0);
}

TEST_F(SliceBand, TheLastColumnOfTheWindowIsNotDrawn) {
    graphics.SliceLastColumn = 20;
    SetCells(20, 0, 21, kPlanHeight, 3);  // a change exactly at the last column
    LayOut();
    slices.DrawSlices3();
    const int i = kPlanHeight - 1;
    const int base = RowBase(i);
    EXPECT_EQ(slices.Image1.pixel(RowLeft(i, 19), base - kBand), Numbered(Source::PlanImage, 19, i));
    for (int y = 0; y < slices.TempImage.height(); ++y)
        EXPECT_EQ(slices.Image1.pixel(RowLeft(i, 20), y), kWhitePixel) << y;
    EXPECT_EQ(Differing(slices.TempImage, ReferenceBand()), 0);
}

// The runs against the cell-by-cell painter, for grids that make long runs,
// many short ones, cuts through and cells held negative.
TEST_F(SliceBand, RunsDrawWhatTheCellsWouldDraw) {
    struct Case {
        const char* name;
        void (*fill)(SliceBand&);
        bool sideView;
        int depthRise;
        int firstColumn;
    };
    const Case cases[] = {
        {"uncut", [](SliceBand&) {}, false, 100, 0},
        {"pocket", [](SliceBand& f) { f.SetCells(8, 6, 30, 20, 4); }, false, 13, 0},
        {"cut through", [](SliceBand& f) { f.SetCells(0, 10, 41, 12, 0); f.SetCells(5, 0, 6, 30, 0); }, false, 30, 0},
        {"negative cells", [](SliceBand& f) { f.SetCells(3, 3, 9, 9, -6); }, false, 7, 0},
        {"random", [](SliceBand& f) {
             std::mt19937 random(17);
             for (int y = 0; y < kPlanHeight; ++y)
                 for (int x = 0; x <= kPlanWidth; ++x) f.grid.MutableRow(y)[x] = static_cast<std::int32_t>(random() % (kBand + 1));
         }, false, 22, 0},
        {"random side view", [](SliceBand& f) {
             std::mt19937 random(5);
             for (int y = 0; y < kPlanHeight; ++y)
                 for (int x = 0; x <= kPlanWidth; ++x) f.grid.MutableRow(y)[x] = static_cast<std::int32_t>(random() % (kBand + 1));
         }, true, 30, 0},
        {"window from column 12", [](SliceBand& f) { f.SetCells(8, 6, 30, 20, 4); }, false, 30, 12},
        {"window start outside the grid", [](SliceBand& f) { f.SetCells(8, 6, 30, 20, 4); }, false, 30, 40},
    };
    // Pictures bright enough that the floor and wall shades differ from
    // each other and from depth to depth; every pixel still says where it
    // came from.
    QImage sideFaces(kPlanWidth, kBand, QImage::Format_RGB32), cutSurface(kPlanWidth, kPlanHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBand; ++y)
        for (int x = 0; x < kPlanWidth; ++x) sideFaces.setPixel(x, y, qRgb(100 + x, 200 + y, 230));
    for (int y = 0; y < kPlanHeight; ++y)
        for (int x = 0; x < kPlanWidth; ++x) cutSurface.setPixel(x, y, qRgb(200 + x, 100 + y, 220));
    shading.Gradient3Panel.Picture = sideFaces;
    shading.Gradient2Panel.Picture = cutSurface;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Allocate(kPlanWidth + 1, kPlanHeight, kBand);
        c.fill(*this);
        display.SideView = c.sideView;
        slices.Geometry.DepthRise = c.depthRise;
        graphics.SliceFirstColumn = c.firstColumn;
        LayOut();
        slices.DrawSlices3();
        // A first column outside the grid's columns starts the rows at 0.
        if (c.firstColumn >= grid.Width() - 1) slices.Geometry.Window.FirstColumn = 0;
        EXPECT_EQ(Differing(slices.TempImage, ReferenceBand()), 0);
        EXPECT_EQ(Differing(slices.Image1.copy(0, 0, kImageWidth, slices.TempImage.height()), slices.TempImage), 0);
    }
}

TEST_F(SliceBand, TheSideSliceShowsTheHighestMaterialUpToTheToolsRow) {
    display.SideView = true;
    LayOut();
    SetCells(10, 0, 20, 5, 6);   // behind the tool's row
    SetCells(10, 5, 20, 10, 2);  // deeper, at and in front of it
    SetCells(30, 12, 35, 30, 1);  // in front of the tool: not in the slice
    display.ToolPixelRow = 7;
    slices.DrawSideSlices3();
    const QImage& side = slices.SideView;
    ASSERT_EQ(side.size(), QSize(kPlanWidth, kBand));
    // Uncut columns: the plan texture's row 7 on top (the last row drawn).
    EXPECT_EQ(side.pixel(0, 0), Numbered(Source::PlanImage, 0, 7));
    EXPECT_EQ(side.pixel(0, 5), Numbered(Source::Gradient3, 0, 5));
    // Columns 10 .. 19: the tool's row is cut to 2 and shows its side face
    // below that; above it the shallower cut of rows 0 .. 4 stands behind
    // as the far wall, its floor on top, and nothing above that.
    const CutShades shades = Shades();
    EXPECT_EQ(side.pixel(12, kBand - 1), Numbered(Source::Gradient3, 12, kBand - 1));
    EXPECT_EQ(side.pixel(12, kBand - 2), shades.Floor(2));
    EXPECT_EQ(side.pixel(12, kBand - 3), shades.Wall(3));
    EXPECT_EQ(side.pixel(12, kBand - 5), shades.Wall(5));
    EXPECT_EQ(side.pixel(12, kBand - 6), shades.Floor(6));
    EXPECT_EQ(side.pixel(12, kBand - 7), kWhitePixel);
    // The cut in front of the tool is not there.
    EXPECT_EQ(side.pixel(32, 0), Numbered(Source::PlanImage, 32, 7));

    // A tool behind the billet draws row 0 only.
    display.ToolPixelRow = -5;
    slices.DrawSideSlices3();
    EXPECT_EQ(side.pixel(0, 0), Numbered(Source::PlanImage, 0, 0));
}

TEST_F(SliceBand, ThePlanPictureOutlinesEveryChangeOfDepth) {
    SetCells(10, 5, 20, 10, 4);
    SetCells(25, 5, 30, 10, 0);
    slices.DrawPlanSlices3();
    const QImage& plan = slices.PlanView;
    const QRgb outline = qRgb(255, 0, 0);
    EXPECT_EQ(plan.pixel(5, 7), Numbered(Source::PlanImage, 5, 7));
    EXPECT_EQ(plan.pixel(10, 7), outline);  // the cut starts
    EXPECT_EQ(plan.pixel(11, 7), Shades().Floor(4));
    EXPECT_EQ(plan.pixel(20, 7), outline);  // uncut again
    EXPECT_EQ(plan.pixel(21, 7), Numbered(Source::PlanImage, 21, 7));
    // Cut through: the background, without an outline; the uncut run after
    // it starts with one.
    EXPECT_EQ(plan.pixel(25, 7), kWhitePixel);
    EXPECT_EQ(plan.pixel(29, 7), kWhitePixel);
    EXPECT_EQ(plan.pixel(30, 7), outline);
    // Rows run from column 0: a run starting at 0 or 1 gets no outline.
    EXPECT_EQ(plan.pixel(0, 7), Numbered(Source::PlanImage, 0, 7));
    EXPECT_EQ(plan.pixel(0, 0), Numbered(Source::PlanImage, 0, 0));
}

TEST_F(SliceBand, BadGeometryDrawsNothingOutsideThePictures) {
    // Sizes and places that a broken billet or window could give: every
    // copy is clipped, every loop bounded.
    struct Case {
        const char* name;
        int lastColumn, firstColumn, depthRise, obliqueShift100, toolDiam;
    };
    const Case cases[] = {
        {"huge window", 1 << 30, 0, 30, 40, 8},
        {"reversed window", -5, 30, 30, 40, 8},
        {"negative rise", 40, 0, -200, 40, 8},
        {"far oblique shift", 40, 0, 30, 100000, 8},
        {"negative shift", 40, 0, 30, -300, 8},
        {"huge tool", 40, 0, 30, 40, 1 << 30},
        {"negative tool", 40, 0, 30, 40, -7},
    };
    SetCells(8, 6, 30, 20, 4);
    cut.MaterialCut = true;
    UseFlatTool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.SliceLastColumn = c.lastColumn;
        graphics.SliceFirstColumn = c.firstColumn;
        slices.Geometry.DepthRise = c.depthRise;
        slices.Geometry.ObliqueShift = static_cast<float>(c.obliqueShift100) / 100.0f;
        display.ToolDiam.Width = c.toolDiam;
        display.ToolPixelRow = 10;
        LayOut();
        slices.Update.BackBufferPass = false;
        slices.DrawSlices3();
        slices.DrawSideSlices3();
        slices.DrawPlanSlices3();
        slices.Timer1Timer();
    }
}

}  // namespace
}  // namespace trunovo::motion
