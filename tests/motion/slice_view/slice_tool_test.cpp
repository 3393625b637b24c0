// The tool in the slice view: the footprint a ball-nose profile fills, the
// nested strips one plan row of it draws, the shaped punch's rows, and the
// whole tool drawn into the back buffer.
#include <cmath>

#include "motion/slice_view/slice_view_fixture.h"

namespace trunovo::motion {
namespace {

using testing::Numbered;
using testing::NumberedPicture;
using testing::Source;
using testing::kWhitePixel;

constexpr int kRadius = 6;

// A ball-nose cutter of radius 6: the surface stands R - sqrt(R^2 - r^2)
// above the tip at r pixels from the axis.
const std::vector<std::int32_t> kBallNose = {0, 0, 0, 1, 2, 3, 6, 0};

struct SliceTool : testing::SliceViewFixture {
    SliceTool() {
        UseFlatTool(kRadius);
        tool.Profile.MillOffsets = kBallNose;
        Toolhole(tool);
        shading.Gradient1Panel.Picture = NumberedPicture(Source::Gradient1, 2 * kRadius, 20);
        display.ToolPixelColumn = 20;
        display.ToolPixelRow = 10;
        display.ToolPixelDepth = -3;
        target = QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
        target.fill(kWhitePixel);
    }

    // Rows 0 .. of column x that are not white, as [first, end).
    std::pair<int, int> Drawn(int x) const {
        int first = -1, end = -1;
        for (int y = 0; y < target.height(); ++y) {
            if (target.pixel(x, y) == kWhitePixel) continue;
            if (first < 0) first = y;
            end = y + 1;
        }
        return {first, end};
    }
    bool Blank() const {
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                if (target.pixel(x, y) != kWhitePixel) return false;
        return true;
    }

    QImage target;
};

TEST_F(SliceTool, ToolholeFillsTheQuarterCircleFromTheProfile) {
    ASSERT_EQ(tool.FootprintSize, kRadius + 1);
    struct Probe {
        int column, row;
        std::int32_t value;
    };
    const Probe probes[] = {
        {0, 0, 0},   {2, 0, 0},  {3, 0, 1},  {5, 0, 3},  {3, 4, 3},  {4, 3, 3},  {2, 2, 1},
        {1, 6, 6},   {0, 6, 6},  {6, 0, kFootprintUsed},   // beyond row 0's length of 6
        {2, 6, kFootprintUsed}, {0, 7, kFootprintUsed}, {5, 3, kFootprintUsed},
    };
    for (const Probe& p : probes) EXPECT_EQ(FootprintCell(tool, p.column, p.row), p.value) << p.column << "," << p.row;

    // Every cell inside the quarter circle, and the bar's count of them.
    int inside = 0;
    for (int i = 0; i <= tool.QuarterCircleLast; ++i) {
        for (int j = 0; j <= tool.FootprintSize; ++j) {
            const bool in = j < tool.QuarterCircle[static_cast<std::size_t>(i)].X;
            const auto radius = static_cast<std::size_t>(shared::RoundHalfEven(std::sqrt(i * i + j * j)));
            EXPECT_EQ(FootprintCell(tool, j, i), in ? kBallNose[radius] : kFootprintUsed) << j << "," << i;
            inside += in;
        }
    }
    EXPECT_EQ(tool.Profile.PixelCutBarMax, inside);
    EXPECT_EQ(FootprintCell(tool, -1, 0), kFootprintUsed);
    EXPECT_EQ(FootprintCell(tool, 0, 1000), kFootprintUsed);

    // A round punch is filled the same way; any other punch lies flat.
    ToolShape punch;
    int radius = kRadius;
    SetupToolProfile(punch, graphics, radius, ToolSetupInputs{}, nullptr, boxes);
    punch.Profile.MillOffsets = kBallNose;
    const int bar = punch.Profile.PixelCutBarMax;
    BuildToolFootprint(punch, true);
    EXPECT_EQ(punch.Footprint, tool.Footprint);
    EXPECT_EQ(punch.Profile.PixelCutBarMax, bar);
    BuildToolFootprint(punch, false);
    EXPECT_EQ(std::count(punch.Footprint.begin(), punch.Footprint.end(), 0),
              static_cast<std::ptrdiff_t>(punch.Footprint.size()));
}

TEST_F(SliceTool, ARowOfTheToolIsNestedStripsCutShortByTheDepth) {
    // Row 10 at column 20: 10 x 0.4 + 20 + OriginX 24 = 48; the top is
    // 30 / 30 x 10 + 3 (the tip 3 pixels down) - 20 (the tool picture)
    // + OriginY 40 - BottomMargin 20 = 13.
    const int cx = 48, top = 13;
    slices.DrawTool(10, target);
    // Strips of half-width 3, 4, 5 and 6 from depths 0, 1, 2 and 3: the
    // tool narrows towards its tip. A strip covers [cx - h, cx + h).
    const struct {
        int fromColumn, toColumn, height;
    } strips[] = {{-3, 3, 20}, {-4, -3, 19}, {3, 4, 19}, {-5, -4, 18}, {4, 5, 18}, {-6, -5, 17}, {5, 6, 17}};
    for (const auto& strip : strips) {
        for (int e = strip.fromColumn; e < strip.toColumn; ++e) {
            EXPECT_EQ(Drawn(cx + e), std::make_pair(top, top + strip.height)) << e;
            for (int y = 0; y < strip.height; ++y)
                ASSERT_EQ(target.pixel(cx + e, top + y), Numbered(Source::Gradient1, kRadius + e, y)) << e << "," << y;
        }
    }
    EXPECT_EQ(Drawn(cx - 7).first, -1);
    EXPECT_EQ(Drawn(cx + 6).first, -1);

    // Six rows off the centre only the two middle columns are in the tool,
    // at depth 6: one strip of half-width 2.
    target.fill(kWhitePixel);
    slices.DrawTool(16, target);
    const int cx16 = 24 + shared::RoundHalfEven(16 * 0.4 + 20);
    const int top16 = 16 + 3 - 20 + 40 - 20;
    for (int e = -2; e < 2; ++e) EXPECT_EQ(Drawn(cx16 + e), std::make_pair(top16, top16 + 14)) << e;
    EXPECT_EQ(Drawn(cx16 - 3).first, -1);
    EXPECT_EQ(Drawn(cx16 + 2).first, -1);
}

TEST_F(SliceTool, RowsOutsideTheToolOrWithoutThe3dViewDrawNothing) {
    const struct {
        const char* name;
        int row;
        bool view3d;
        int bandRows;
    } cases[] = {
        {"the footprint's last row, all outside", 17, true, 30},
        {"beyond the footprint", 18, true, 30},
        {"behind the tool", 3, true, 30},
        {"far away", std::numeric_limits<int>::min(), true, 30},
        {"no 3-D view", 10, false, 30},
        {"no band rows", 10, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Switches().View3d = c.view3d;
        slices.Geometry.BandRows = c.bandRows;
        slices.DrawTool(c.row, target);
        EXPECT_TRUE(Blank());
    }
}

TEST_F(SliceTool, AShapedPunchDrawsItsSpanOfEachRow) {
    control.Checked = shared::ControlType::CNCGravik;
    machine.Tools.SetCell(1, 1, "SQUARE");
    state.CurrentToolRow = 1;
    punch.Size = 5;
    punch.Rows = {{-1, 3}, {-2, 5}, {-2, 4}, {-2, 5}, {-1, 3}};
    // Row 8 is the shape's row 0: columns -1 .. 1 of the row's centre, the
    // tool picture's first three columns at full height.
    slices.DrawPunchToolRow(8, target);
    const int cx = 24 + shared::RoundHalfEven(8 * 0.4 + 20);
    const int top = 8 + 3 - 20 + 40 - 20;
    for (int e = -1; e < 2; ++e) {
        EXPECT_EQ(Drawn(cx + e), std::make_pair(top, top + 20)) << e;
        EXPECT_EQ(target.pixel(cx + e, top + 5), Numbered(Source::Gradient1, e + 1, 5));
    }
    EXPECT_EQ(Drawn(cx - 2).first, -1);
    EXPECT_EQ(Drawn(cx + 2).first, -1);

    for (int row : {7, 13}) {
        target.fill(kWhitePixel);
        slices.DrawPunchToolRow(row, target);
        EXPECT_TRUE(Blank()) << row;
    }
    punch.Size = 2;
    slices.DrawPunchToolRow(10, target);
    EXPECT_TRUE(Blank());
    // A shape with fewer rows than its size stops at its last row.
    punch.Size = 9;
    slices.DrawPunchToolRow(14, target);
    EXPECT_TRUE(Blank());
}

TEST_F(SliceTool, TheWholeToolGoesIntoTheBackBuffer) {
    slices.TurnImage.fill(kWhitePixel);
    slices.ToolTimerTimer();
    // Rows 10 - 6 .. 10 + 6, each as DrawTool draws it.
    const auto rows = [&](int first, int last) {
        target.fill(kWhitePixel);
        for (int r = first; r <= last; ++r) slices.DrawTool(r, target);
        return target;
    };
    EXPECT_EQ(slices.TurnImage, rows(4, 16));
    EXPECT_NE(slices.TurnImage, rows(5, 15));

    // With the side view selected the tool is not drawn into the band.
    display.SideView = true;
    slices.TurnImage.fill(kWhitePixel);
    slices.ToolTimerTimer();
    target = slices.TurnImage;
    EXPECT_TRUE(Blank());

    // A shaped punch draws its rows, and its radius becomes half its size
    // less one.
    display.SideView = false;
    control.Checked = shared::ControlType::CNCGravik;
    machine.Tools.SetCell(1, 1, "SQUARE");
    state.CurrentToolRow = 1;
    punch.Size = 7;
    punch.Rows.assign(7, {-3, 7});
    slices.ToolTimerTimer();
    EXPECT_EQ(toolRadiusPx, 2);
    target = slices.TurnImage;
    EXPECT_FALSE(Blank());
    // A "#" punch is round: drawn as a milling tool, the radius kept.
    machine.Tools.SetCell(1, 1, "ROUND#");
    toolRadiusPx = 6;
    slices.ToolTimerTimer();
    EXPECT_EQ(toolRadiusPx, 6);

    // On a lathe only the tool holder moves.
    config.TurningMode = 1;
    slices.TurnImage.fill(kWhitePixel);
    slices.ToolTimerTimer();
    target = slices.TurnImage;
    EXPECT_TRUE(Blank());
    EXPECT_EQ(neighbours.Calls, std::vector<std::string>{"MoveTurnToolHolder"});
}

}  // namespace
}  // namespace trunovo::motion
