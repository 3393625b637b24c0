// Every change of the design drawing repaints the whole image, so a large
// drawing must repaint well within a frame a user notices: 2,000 mixed
// entities at 1280 × 800 under 50 ms; and an arc must stay as quick after
// 40 zoom-in steps, when its radius is far larger than the image.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <QImage>

#include "design_model_rig.h"
#include "design/entities/entity_constructors.h"
#include "design/view/drawing_redraw.h"

namespace {

using namespace trunovo;

struct RedrawBench : bench::DesignModelRig {
    shared::MessageTable Table;
    int Ready = 1;
    float Snap = 5;
    design::DrawingRedraw Redraw{{Model, Table, Ready, Snap}};
    QImage Image{1280, 800, QImage::Format_RGB32};

    RedrawBench() {
        Model.View.ViewZoom = 6;
        Model.View.ViewOffsetX = 40;
        Model.View.ViewOffsetY = 40;
        Model.Settings.GridValue = "10";
    }
};

void BM_RepaintMixedDrawing(benchmark::State& state) {
    RedrawBench b;
    design::DesignModel& m = b.Model;
    // Lines, fast traverses, arcs, circles, rectangles and points over the
    // image, every tenth selected.
    for (int k = 0; k < 2000; ++k) {
        const auto x = static_cast<float>(k % 50) * 4;
        const auto y = static_cast<float>(k / 50) * 3;
        switch (k % 6) {
            case 0: m.Modes.DrawTool = 2; design::AddTraverse(m, {x, y}, {x + 3, y + 2}); break;
            case 1: m.Modes.DrawTool = 1; design::AddTraverse(m, {x, y}, {x + 3, y}); break;
            case 2: m.Modes.DrawTool = 10; design::AddArcBy2Points(m, {x, y}, {x + 2, y + 2}); break;
            case 3: design::AddCircle(m, x + 1, y + 1, 1.2f); break;
            case 4: design::AddRectangle(m, x, y, x + 2, y + 1.5f); break;
            default: design::AddPoint(m, x + 1, y + 1, 0, 0); break;
        }
        if (k % 10 == 0) m.Geom(m.EntityCount()).Selected = 1;
    }
    for (auto _ : state) {
        b.Redraw.DrawGeomButtonClick(b.Image);
        benchmark::DoNotOptimize(b.Image.constBits());
    }
}
BENCHMARK(BM_RepaintMixedDrawing)->Unit(benchmark::kMillisecond);

void BM_ArcAfterFortyZoomSteps(benchmark::State& state) {
    RedrawBench b;
    b.Redraw.Display().Gridon = false;
    b.Model.Modes.DrawTool = 10;
    design::AddArcBy2Points(b.Model, {0, 0}, {60, 40});
    b.Model.View.ViewZoom = 10;
    b.Model.View.ViewOffsetX = 640;
    b.Model.View.ViewOffsetY = 400;
    for (int i = 0; i < 40; ++i) b.Redraw.ZoomAboutCentre(b.Image, 1 / 0.75f);
    for (auto _ : state) {
        b.Redraw.DrawGeomButtonClick(b.Image);
        benchmark::DoNotOptimize(b.Image.constBits());
    }
}
BENCHMARK(BM_ArcAfterFortyZoomSteps)->Unit(benchmark::kMillisecond);

// A large imported drawing: 50,000 lines and arcs over the image, as a DXF
// of a real part brings them. Zoom and pan must answer within 0.1 s.
void FillLargeDrawing(design::DesignModel& m) {
    for (int k = 0; k < 50000; ++k) {
        const auto x = static_cast<float>(k % 250) * 0.8f;
        const auto y = static_cast<float>(k / 250) * 0.6f;
        if (k % 4 == 3) {
            m.Modes.DrawTool = 10;
            design::AddArcBy2Points(m, {x, y}, {x + 0.5f, y + 0.4f});
        } else {
            m.Modes.DrawTool = 2;
            design::AddTraverse(m, {x, y}, {x + 0.7f, y + 0.5f});
        }
    }
}

// Zoom clicks on the large drawing in the given view (in, then out, so the
// view stays put).
void ZoomClicks(benchmark::State& state, float zoom, std::int32_t offsetX, std::int32_t offsetY) {
    RedrawBench b;
    FillLargeDrawing(b.Model);
    b.Model.View.ViewZoom = zoom;
    b.Model.View.ViewOffsetX = offsetX;
    b.Model.View.ViewOffsetY = offsetY;
    b.Redraw.DrawGeomButtonClick(b.Image);
    bool in = true;
    for (auto _ : state) {
        b.Redraw.ZoomAboutCentre(b.Image, in ? 1 / 0.75f : 0.75f);
        in = !in;
        benchmark::DoNotOptimize(b.Image.constBits());
    }
}

// One zoom click with the whole drawing on the image.
void BM_ZoomClickLargeDrawing(benchmark::State& state) { ZoomClicks(state, 6, 40, 40); }
BENCHMARK(BM_ZoomClickLargeDrawing)->Unit(benchmark::kMillisecond);

// One zoom click deep into the large drawing, where about a sixtieth of it
// lies on the image (the view a user zooms to, to work on a detail): the
// entities off the image must cost next to nothing.
void BM_ZoomClickDeepIntoLargeDrawing(benchmark::State& state) { ZoomClicks(state, 48, -4200, -2500); }
BENCHMARK(BM_ZoomClickDeepIntoLargeDrawing)->Unit(benchmark::kMillisecond);

// A pan drag of 50 motion events and its release: the time of the whole
// drag, and the counter the seconds of one motion.
void BM_PanDragLargeDrawing(benchmark::State& state) {
    RedrawBench b;
    FillLargeDrawing(b.Model);
    b.Redraw.DrawGeomButtonClick(b.Image);
    int sign = 1;
    for (auto _ : state) {
        b.Redraw.BeginPan(600, 400);
        for (int k = 1; k <= 50; ++k) b.Redraw.PanView(b.Image, 600 + sign * 4 * k, 400 + sign * 2 * k);
        b.Redraw.EndPan(b.Image);
        sign = -sign;
        benchmark::DoNotOptimize(b.Image.constBits());
    }
    state.counters["motion_s"] =
        benchmark::Counter(50, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PanDragLargeDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
