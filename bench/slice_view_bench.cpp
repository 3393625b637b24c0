// The slice view's redraws on the billets of a usual run: 368 x 368 plan
// pixels 37 deep, and 600 x 400 pixels 60 deep, in an 800 x 600 view, each
// uncut, with a pocket, and with every cell a random height (the worst case:
// runs one cell long). Timed are the band pass alone (DrawSlices3) and the
// update as the graphics timer runs it (Timer1Timer): while the tool cuts
// over the billet (the band again, with the tool among the rows), after a
// full-redraw request on top of that, and with the tool in front of the
// billet (the stored band and the tool copied only). The targets: a typical
// update within 5 ms, the worst within 15 ms; the band pass and the update
// while cutting within 8 ms on the random 600 x 400 surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/billet/stamp_plan.h"
#include "motion/pictures/picture_blocks.h"
#include "motion/slice_view/slice_view.h"
#include "motion/tools/tool_footprint.h"
#include "platform/scripted_responder.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"

namespace {

using namespace trunovo;
using namespace trunovo::motion;

struct Billet {
    int Width, Height, Depth;
};
constexpr Billet kBillets[] = {{368, 368, 37}, {600, 400, 60}};

enum class Material { Uncut, Pocket, Random };

QImage Picture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct Scene {
    Scene(const Billet& billet, Material material) {
        control.Checked = shared::ControlType::FanucMill1;
        graphics.PlanBilletWidth = graphics.SideBilletWidth = billet.Width;
        graphics.PlanBilletHeight = billet.Height;
        graphics.SideBilletHeight = billet.Depth;
        grid.Allocate(billet.Width + 1, billet.Height, billet.Depth);
        graphics.SliceLastColumn = grid.Width() - 1;
        graphics.SliceLastRow = grid.Height() - 1;
        Cut(material, billet);

        // A 20-pixel ball-nose tool 60 pixels long.
        int radius = 10;
        SetupToolProfile(tool, graphics, radius, ToolSetupInputs{}, nullptr, boxes);
        toolRadiusPx = radius;
        for (int r = 0; r <= radius; ++r)
            tool.Profile.MillOffsets[static_cast<std::size_t>(r)] =
                radius - static_cast<int>(std::lround(std::sqrt(radius * radius - r * r)));
        Toolhole(tool);
        display.ToolDiam = {0, 0, 2 * radius, 2 * radius};
        shading.Gradient1Panel.Width = 2 * radius;
        shading.Gradient1Panel.Height = 60;
        shading.Gradient1Panel.Picture = Picture(2 * radius, 60, qRgb(90, 90, 110));
        shading.Gradient2Panel.Picture = Picture(billet.Width, billet.Height, qRgb(160, 120, 60));
        shading.Gradient3Panel.Picture = Picture(billet.Width, billet.Depth, qRgb(120, 80, 40));
        shading.ScrollPlanImage.Picture = Picture(billet.Width, billet.Height, qRgb(200, 160, 90));

        slices.ResetDepthRise();
        slices.SpeedButton2Click();
        display.FullRedrawPending = false;
        // The tool in the middle of the billet, 5 pixels into it.
        display.ToolPixelColumn = billet.Width / 2;
        display.ToolPixelRow = billet.Height / 2;
        display.ToolPixelDepth = -5;
    }

    void Cut(Material material, const Billet& billet) {
        if (material == Material::Pocket) {
            for (int y = billet.Height / 4; y < billet.Height * 3 / 4; ++y)
                for (int x = billet.Width / 4; x < billet.Width * 3 / 4; ++x) grid.MutableRow(y)[x] = billet.Depth / 2;
            for (int y = billet.Height / 3; y < billet.Height / 2; ++y)
                for (int x = billet.Width / 3; x < billet.Width / 2; ++x) grid.MutableRow(y)[x] = 0;
        } else if (material == Material::Random) {
            std::mt19937 random(1234);
            for (int y = 0; y < billet.Height; ++y)
                for (int x = 0; x <= billet.Width; ++x)
                    grid.MutableRow(y)[x] = static_cast<std::int32_t>(random() % (billet.Depth + 1));
        }
    }

    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    interpreter::InterpreterState state;
    platform::ScriptedResponder boxes;
    GraphicsState graphics;
    HeightGrid grid;
    DisplayState display;
    CutState cut;
    ToolShape tool;
    int toolRadiusPx = 10;
    ShadingStore shading;
    BilletCulling culling;
    RecordMotionHost run;
    MainViewSizes sizes;
    LastPointDrawing drawing;
    platform::SystemClock clock;
    SliceViewNeighbours neighbours;
    TForm3dSlices slices{{grid, graphics, display, cut, tool, toolRadiusPx, shading, state, host, culling, run, sizes,
                          drawing, clock, neighbours}};
};

void Label(benchmark::State& state, const Billet& billet, Material material) {
    const char* names[] = {"uncut", "pocket", "random"};
    state.SetLabel(std::to_string(billet.Width) + "x" + std::to_string(billet.Height) + " band " +
                   std::to_string(billet.Depth) + " " + names[static_cast<int>(material)]);
}

Scene MakeScene(benchmark::State& state) {
    const Billet& billet = kBillets[state.range(0)];
    const auto material = static_cast<Material>(state.range(1));
    Label(state, billet, material);
    return Scene(billet, material);
}

void BM_DrawSlices3(benchmark::State& state) {
    Scene scene = MakeScene(state);
    for (auto _ : state) {
        scene.slices.Update.BackBufferPass = false;
        scene.slices.DrawSlices3();
        benchmark::DoNotOptimize(scene.slices.Image1.constBits());
    }
}

// The tool cutting over the billet: every update follows a tick's stamps
// (ten, a pixel apart, the tool going to and fro along its row 5 pixels
// into the material) and draws the band again where they changed it, with
// the tool's rows among it.
void BM_Timer1TimerCutting(benchmark::State& state) {
    Scene scene = MakeScene(state);
    scene.cut.MaterialCut = true;
    const StampPlan plan = BuildRingStampPlan(scene.tool.Profile.MillOffsets, scene.toolRadiusPx);
    const int width = scene.grid.Width();
    const int row = scene.display.ToolPixelRow;
    const std::int64_t depth = scene.graphics.SideBilletHeight - 5;
    int column = width / 4, step = 1;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) {
            if (column + step < width / 4 || column + step > width * 3 / 4) step = -step;
            column += step;
            ApplyStampPlan(plan, scene.grid, column, row, depth);
        }
        scene.display.ToolPixelColumn = column;
        scene.slices.Update.PrevToolRow = row;
        scene.slices.Timer1Timer();
        benchmark::DoNotOptimize(scene.display.Image4.Image().constBits());
    }
    state.counters["rows"] = scene.slices.Update.BandRowsDrawn;
}

// The worst: a full redraw asked for while the tool cuts, two band passes.
void BM_Timer1TimerFullRedrawWhileCutting(benchmark::State& state) {
    Scene scene = MakeScene(state);
    scene.cut.MaterialCut = true;
    for (auto _ : state) {
        scene.display.FullRedrawPending = true;
        scene.slices.Update.PrevToolRow = scene.display.ToolPixelRow;
        scene.slices.Timer1Timer();
        benchmark::DoNotOptimize(scene.display.Image4.Image().constBits());
    }
}

// Rapid moves in front of the billet: the stored band and the tool only.
void BM_Timer1TimerToolInFront(benchmark::State& state) {
    Scene scene = MakeScene(state);
    scene.slices.DrawSlices3();
    scene.display.ToolPixelRow = scene.grid.Height() + 40;
    for (auto _ : state) {
        scene.slices.Timer1Timer();
        benchmark::DoNotOptimize(scene.display.Image4.Image().constBits());
    }
}

void Scenes(benchmark::internal::Benchmark* b) {
    for (int billet = 0; billet < 2; ++billet)
        for (int material = 0; material < 3; ++material) b->Args({billet, material});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DrawSlices3)->Apply(Scenes);
BENCHMARK(BM_Timer1TimerCutting)->Apply(Scenes);
BENCHMARK(BM_Timer1TimerFullRedrawWhileCutting)->Apply(Scenes);
BENCHMARK(BM_Timer1TimerToolInFront)->Apply(Scenes);

}  // namespace
