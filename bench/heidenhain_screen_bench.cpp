// The Heidenhain graphics screen's plans on a 600 x 400 billet 60 pixels
// deep with a pocket and a through-hole, in a 800 x 600 window: the contour
// plan around the tool, which VIEW IN THREE PLANES redraws after every
// stamp, and the whole shaded plan of PLAN VIEW 1, drawn at the end of a
// run. Also the 3D-VIEW's rows, drawn once a second.
#include <benchmark/benchmark.h>

#include "motion/display/heidenhain_screen.h"

namespace {

using namespace trunovo;
using namespace trunovo::motion;

struct HeidenhainScene {
    static constexpr int kWidth = 600, kHeight = 400, kDepth = 60;

    HeidenhainScene() {
        graphics.PlanBilletWidth = graphics.SideBilletWidth = kWidth;
        graphics.PlanBilletHeight = kHeight;
        graphics.SideBilletHeight = kDepth;
        grid.Allocate(kWidth + 1, kHeight, kDepth);
        for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y)
            for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) grid.MutableRow(y)[x] = kDepth / 2;
        for (int y = kHeight / 3; y < kHeight / 2; ++y)
            for (int x = kWidth / 3; x < kWidth / 2; ++x) grid.MutableRow(y)[x] = 0;
        ramp = QImage(kDepth, 8, QImage::Format_RGB32);
        ramp.fill(0xFF000000u);
        for (int h = 0; h < kDepth; ++h) ramp.setPixel(h, 2, qRgb(4 * h, 255 - 4 * h, 40));
        geometry.BandHeight = kDepth;
        geometry.Window = {0, 0, grid.Width(), grid.Height()};
        display.ToolDiam = {0, 0, 20, 20};
        display.ToolPixelColumn = kWidth / 4;
        display.ToolPixelRow = kHeight / 2;
        screen.FormShow(QSize(800, 600), 1);
        screen.Open = true;
    }

    HeightGrid grid;
    GraphicsState graphics;
    DisplayState display;
    CutState cut;
    SliceGeometry geometry;
    HeidenhainGraphics record;
    QImage ramp;
    bool parameterMode = true;
    bool sliceViewReady = true;
    HeidenhainGraphicsScreen screen{{grid, graphics, display, cut, geometry, record, ramp, parameterMode,
                                     sliceViewReady}};
};

void BM_PlanViewAroundTheTool(benchmark::State& state) {
    HeidenhainScene scene;
    scene.record.GraphicsChoice = kChoiceThreePlanes;
    scene.screen.MenuSelected();
    for (auto _ : state) {
        scene.screen.RedrawPlan();
        benchmark::DoNotOptimize(scene.screen.Image1.constBits());
    }
}

void BM_PlanViewShaded(benchmark::State& state) {
    HeidenhainScene scene;
    scene.record.GraphicsChoice = kChoicePlanView1;
    scene.screen.MenuSelected();
    for (auto _ : state) {
        scene.screen.PlanViewShaded();
        benchmark::DoNotOptimize(scene.screen.Image1.constBits());
    }
}

void BM_HeidTimerTimer3dView(benchmark::State& state) {
    HeidenhainScene scene;
    scene.record.GraphicsChoice = kChoice3dView;
    scene.screen.MenuSelected();
    for (auto _ : state) {
        scene.display.FullRedrawPending = true;
        scene.screen.HeidTimerTimer();
        benchmark::DoNotOptimize(scene.screen.ShowImage.constBits());
    }
}

BENCHMARK(BM_PlanViewAroundTheTool)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanViewShaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeidTimerTimer3dView)->Unit(benchmark::kMillisecond);

}  // namespace
