// Drilled holes in the milling views: the side slice through a hole shows
// it open above the drill's cone, and equal holes get equal shades in the
// oblique band and the plan wherever they lie. The shading pictures are
// made so that reading them where a hole lies gives away its place: the
// cut-surface picture is white over its left half (as a ramp lit at one
// side is) and blue-grey over the right, the side faces dark on the left
// and light on the right; the plan texture is one grey.
//
// Worked by hand for the fixture's band of 10 pixels. The averages: cut
// surface (255 + 100) / 2 = 177.5 -> 178, (255 + 120) / 2 = 187.5 -> 188,
// (255 + 140) / 2 = 197.5 -> 198; side faces (60 + 160) / 2 = 110. Every
// channel falls by 128 x depth / 10 = 12.8 a pixel of depth:
//   floor at height 7 (depth 3, -38.4): 139.6 149.6 159.6 -> 140 150 160
//   floor at height 6 (-51.2): 127 137 147     floor at 5 (-64): 114 124 134
//   floor at height 4 (-76.8): 101.2 111.2 121.2 -> 101 111 121
//   wall at height 9 (-12.8): 97.2 -> 97       wall at 8 (-25.6): 84.4 -> 84
//   wall at height 7 (-38.4): 71.6 -> 72       wall at 6 (-51.2): 58.8 -> 59
#include <cstdlib>

#include "motion/shading/cut_shades.h"
#include "motion/slice_view/slice_view_fixture.h"

namespace trunovo::motion {
namespace {

constexpr QRgb kPlanGrey = 0xFFDCDCDCu;  // 220, 220, 220
constexpr QRgb kDarkSide = 0xFF3C3C3Cu;   // 60
constexpr QRgb kLightSide = 0xFFA0A0A0u;  // 160

QRgb Grey(int v) { return qRgb(v, v, v); }
const QRgb kFloor7 = qRgb(140, 150, 160);
const QRgb kFloor6 = qRgb(127, 137, 147);
const QRgb kFloor5 = qRgb(114, 124, 134);
const QRgb kFloor4 = qRgb(101, 111, 121);
const QRgb kWall9 = Grey(97), kWall8 = Grey(84), kWall7 = Grey(72), kWall6 = Grey(59);

QImage Halves(int width, int height, QRgb left, QRgb right) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, x < width / 2 ? left : right);
    return picture;
}

struct DrilledHoles : testing::SliceViewFixture {
    static constexpr int kHoleRow = 15;

    DrilledHoles() {
        shading.Gradient2Panel.Picture = Halves(kPlanWidth, kPlanHeight, 0xFFFFFFFFu, qRgb(100, 120, 140));
        shading.Gradient3Panel.Picture = Halves(kPlanWidth, kBand, kDarkSide, kLightSide);
        QImage plan(kPlanWidth, kPlanHeight, QImage::Format_RGB32);
        plan.fill(kPlanGrey);
        shading.ScrollPlanImage.Picture = plan;
    }

    // A hole drilled at (cx, kHoleRow), 7 cells across: straight sides and
    // a cone whose tip stands 4 pixels high (6 deep), rising a pixel a
    // cell to 7 at the hole's edge.
    void DrillHole(int cx) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                grid.MutableRow(kHoleRow + dy)[cx + dx] = 4 + std::max(std::abs(dx), std::abs(dy));
    }

    std::vector<QRgb> SideColumn(int x) const {
        std::vector<QRgb> column;
        for (int y = 0; y < kBand; ++y) column.push_back(slices.SideView.pixel(x, y));
        return column;
    }
};

TEST_F(DrilledHoles, TheSideSliceThroughAHoleShowsItOpenAboveTheDrillsCone) {
    display.SideView = true;
    LayOut();
    DrillHole(10);
    display.ToolPixelRow = kHoleRow;
    slices.DrawSideSlices3();

    // The hole's middle: the billet's top, the far wall of the hole down to
    // the cone, the cone's far half (rows 12 to 14, heights 7 to 5), the
    // tip where the slice cuts it, and under the tip the side faces of the
    // material the slice cuts open.
    const std::vector<QRgb> middle = {kPlanGrey, kWall9, kWall8, kFloor7, kFloor6,
                                      kFloor5,   kFloor4, kDarkSide, kDarkSide, kDarkSide};
    EXPECT_EQ(SideColumn(10), middle);
    // The hole's edge: the cone's rim at height 7 is cut by the slice.
    const std::vector<QRgb> edge = {kPlanGrey, kWall9,    kWall8,    kFloor7,   kDarkSide,
                                    kDarkSide, kDarkSide, kDarkSide, kDarkSide, kDarkSide};
    EXPECT_EQ(SideColumn(13), edge);
    // Beside the hole the slice cuts whole material.
    const std::vector<QRgb> whole = {kPlanGrey, kDarkSide, kDarkSide, kDarkSide, kDarkSide,
                                     kDarkSide, kDarkSide, kDarkSide, kDarkSide, kDarkSide};
    EXPECT_EQ(SideColumn(14), whole);

    // With the tool in front of the billet the slice is the front row,
    // whole: the billet's own front face hides the hole.
    display.ToolPixelRow = 1000;
    slices.DrawSideSlices3();
    EXPECT_EQ(SideColumn(10), whole);
}

TEST_F(DrilledHoles, EqualHolesAreDrawnAlikeWhereverTheyLie) {
    // Left half, across the middle, right half.
    const int holes[] = {8, 20, 32};
    for (const int cx : holes) DrillHole(cx);
    slices.DrawSlices3();
    slices.DrawPlanSlices3();
    const QImage& band = slices.Image1;
    ASSERT_EQ(slices.Geometry.RowRise, 30);  // a pixel a row

    for (const int cx : holes) {
        SCOPED_TRACE(cx);
        // Row 11 stands behind the hole: its face shows as the hole's far
        // wall from the top (its top edge, the plan texture) down to the
        // cone's rim (height 7), where row 12's top edge, the rim's floor,
        // starts; one pixel further right row 12 (shifted 5 against row
        // 11's 4) shows its column cx - 1, and under its top edge its own
        // wall down to row 13's height 6.
        const int x = RowLeft(11, cx);
        ASSERT_EQ(RowLeft(12, cx - 1), x);
        ASSERT_EQ(RowBase(11), 21);
        EXPECT_EQ(band.pixel(x, 11), kPlanGrey);
        EXPECT_EQ(band.pixel(x, 12), kWall9);
        EXPECT_EQ(band.pixel(x, 13), kWall8);
        EXPECT_EQ(band.pixel(x, 14), kWall7);
        EXPECT_EQ(band.pixel(x, 15), kFloor7);
        EXPECT_EQ(band.pixel(x, 16), kWall6);
        // The plan: row 12 of the hole is one run at height 7, outlined
        // where it starts.
        EXPECT_EQ(slices.PlanView.pixel(cx, 12), kFloor7);
        EXPECT_EQ(slices.PlanView.pixel(cx + 3, 12), kFloor7);
    }
    // Pixel by pixel, each hole's part of the band is the first one's,
    // moved by the distance between them: from the rows behind the hole to
    // the row in front of it, short of the billet's left and right edges.
    for (const int cx : {holes[1], holes[2]}) {
        SCOPED_TRACE(cx);
        const int dx = cx - holes[0];
        for (int y = 10; y < 20; ++y)
            for (int x = holes[0] + 24; x < holes[0] + 36; ++x)
                EXPECT_EQ(band.pixel(x + dx, y), band.pixel(x, y)) << x << ", " << y;
    }
}

TEST(CutShade, TheAverageOfThePictureFallsWithDepth) {
    QImage picture = Halves(4, 2, qRgb(10, 20, 30), qRgb(30, 41, 50));
    // 20, 30.5 -> 30 (half to even), 40.
    EXPECT_EQ(MeanColour(picture), 20 | 30 << 8 | 40 << 16);
    EXPECT_EQ(MeanColour(QImage()), 0);
    const int average = 100 | 150 << 8 | 200 << 16;
    EXPECT_EQ(DepthShade(average, 0, 8), qRgb(100, 150, 200));
    EXPECT_EQ(DepthShade(average, 4, 8), qRgb(36, 86, 136));  // -64
    EXPECT_EQ(DepthShade(average, 8, 8), qRgb(0, 22, 72));    // -128, held at 0
    // Depths beyond the billet are held to it; a billet without height
    // gives the average.
    EXPECT_EQ(DepthShade(average, 20, 8), qRgb(0, 22, 72));
    EXPECT_EQ(DepthShade(average, -3, 8), qRgb(100, 150, 200));
    EXPECT_EQ(DepthShade(average, 5, 0), qRgb(100, 150, 200));
}

}  // namespace
}  // namespace trunovo::motion
