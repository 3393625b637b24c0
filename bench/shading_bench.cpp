// Painting the shading pictures of a large billet: what a new billet, tool
// or material costs before the views can copy from them.
#include <benchmark/benchmark.h>

#include "motion/shading/billet_shading.h"

namespace {

using namespace trunovo;

// Shading is built from the members above it, so it has to stay last. The fixed seed starts each
// Bench on the same random sequence.
struct Bench {
    motion::ShadingStore Store;
    shared::ConfigurationState Config;
    shared::ControlSelection Control;
    bool RoundPunch = false;
    platform::LcgRandom Random{1};
    shared::MessageTable Messages;
    shared::RecordingMessenger Shown;
    motion::ShadingContext Shading{Store, Config, Control, RoundPunch, Random, Messages, Shown};
};

void BM_MillingBilletShading(benchmark::State& state) {
    Bench b;
    b.Store.Gradient2Panel.Caption = "TRUE";  // circle texture
    b.Store.Gradient3Panel.Caption = "TRUE";  // cylinder ramp
    motion::ShadingSizes sizes;
    sizes.PlanBilletWidth = static_cast<int>(state.range(0));
    // Keeps the plan at four to three: 200 gives 150 and 800 gives 600.
    sizes.PlanBilletHeight = static_cast<int>(state.range(0)) * 3 / 4;
    sizes.SideBilletHeight = 100;
    sizes.ToolRadiusPx = 20;
    sizes.ToolLength = 60;
    sizes.GraphicsScale = 2.0f;
    // The panels are fitted once, before the loop, so only the repainting is timed.
    motion::FitShadingPanelsToBillet(b.Shading, sizes);
    for (auto _ : state) motion::RefreshBilletShading(b.Shading);
}
BENCHMARK(BM_MillingBilletShading)->Arg(200)->Arg(800);

void BM_TurningWedges(benchmark::State& state) {
    Bench b;
    // Set before the panels are fitted, since the fitting is handed the configuration through
    // Shading.
    b.Config.TurningMode = 1;
    motion::ShadingSizes sizes;
    sizes.TurnBilletLength = 800;
    sizes.TurnBilletHeight = static_cast<int>(state.range(0));
    motion::FitShadingPanelsToBillet(b.Shading, sizes);
    bool turning = false;
    for (auto _ : state) {
        // Flipping the flag means no two calls in a row ask for the same state; the first asks for
        // true, and the time reported averages both.
        turning = !turning;
        motion::SetSpinShade(b.Shading, turning);
    }
}
BENCHMARK(BM_TurningWedges)->Arg(100)->Arg(400);

}  // namespace
