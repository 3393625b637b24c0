// The turning view's redraw as the simulation timer calls it once a tick:
// a bar of 400 profile columns, 160 pixels across, in an 800 x 600 main
// picture, turned in steps and bored, with the tool holder's picture at
// the tip and chips flying. Timed are the plan form (only the columns the
// last tick changed are drawn again: a typical tick, and every column) and
// the 3-D form, an ellipse per column. The target: well within the 20 ms
// tick.
#include <benchmark/benchmark.h>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/pictures/picture_blocks.h"
#include "motion/turning/turning_view.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"

namespace {

using namespace trunovo;
using namespace trunovo::motion;

constexpr int kColumns = 400;
constexpr int kAcross = 160;

QImage Picture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct NoRunTimers final : shared::RunTimerControl {
    void StopRunTimers() override {}
    void StartRunTimers() override {}
};

struct Scene {
    explicit Scene(bool view3d) {
        config.TurningMode = 1;
        control.Checked = shared::ControlType::FanucTurn1;
        host.Switches().View3d = view3d;
        graphics.GraphicsScale = 2;
        graphics.PlanBilletWidth = kColumns;
        graphics.PlanBilletHeight = kAcross;
        BuildLatheProfile(lathe, graphics, true);
        // Stepped down towards the face, bored at the face's end.
        for (int k = 0; k < kColumns; ++k) {
            LatheRecord& r = lathe.Records[static_cast<std::size_t>(k)];
            if (k < 300) r.Outer = kAcross - 40 - (k / 100) * 20;
            if (k < 120) r.Bore = 30;
        }
        display.Image4.SetSize(800, 600);
        display.BilletRect = {80, 300, kColumns, kAcross};
        display.ToolScreen = {300, 380};
        display.PlanView = true;
        tool.Profile.Turning = true;
        tool.Profile.ExternalTool = true;
        tooling.ExternalTurningTool = true;
        tooling.Main.TurnToolHolder = {0, 0, 32, 80};
        tooling.Main.TurnToolHolderPicture.Image = Picture(40, 100, qRgb(120, 120, 140));
        shading.Gradient2Panel.Picture = Picture(kAcross / 2 + 2, kAcross + 2, qRgb(160, 120, 60));
        shading.Gradient3Panel.Picture = Picture(kAcross / 2 + 2, kAcross + 2, qRgb(120, 80, 40));
        shading.ScrollPlanImage.Picture = Picture(kColumns + 2, kAcross + 2, qRgb(200, 160, 90));
        cut.MaterialCut = true;
        cut.ChipSize = 4;
    }

    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    interpreter::InterpreterState state;
    shared::NumberStyle numbers;
    ReadoutState shown;
    ReadoutValues values;
    ReadoutSinks sinks;
    Readouts readouts{{shown, state, host, numbers, values, sinks, nullptr, nullptr}};
    GraphicsState graphics;
    LatheProfile lathe;
    CutState cut;
    ToolShape tool;
    DisplayState display;
    RecordMotionHost run;
    shared::ToolingState tooling;
    ShadingStore shading;
    QImage turnImage = NewRgb32Picture(800, 600, platform::kWhite);
    float obliqueShift = 1.0f;
    platform::Timer partOffTimer{"PartOffTimer", 100, platform::TimerMode::Manual};
    NoRunTimers runTimers;
    platform::LcgRandom random{4711};
    TurningView view{{display, graphics, lathe, cut, tool, shading, turnImage, tooling, state, host, run, readouts,
                      obliqueShift, partOffTimer, runTimers, random}};
};

// A tick that cut a few columns: they are drawn again, the rest copied.
void BM_PlanFormTypicalTick(benchmark::State& s) {
    Scene scene(false);
    scene.view.RedrawTurningView();
    for (auto _ : s) {
        for (int k = 200; k < 204; ++k) scene.lathe.Records[static_cast<std::size_t>(k)].Changed = 1;
        scene.view.RedrawTurningView();
    }
}
BENCHMARK(BM_PlanFormTypicalTick)->Unit(benchmark::kMillisecond);

// The spindle's start or stop: every column again.
void BM_PlanFormEveryColumn(benchmark::State& s) {
    Scene scene(false);
    for (auto _ : s) {
        scene.view.MarkLatheProfileChanged();
        scene.view.RedrawTurningView();
    }
}
BENCHMARK(BM_PlanFormEveryColumn)->Unit(benchmark::kMillisecond);

void BM_ObliqueForm(benchmark::State& s) {
    Scene scene(true);
    for (auto _ : s) scene.view.RedrawTurningView();
}
BENCHMARK(BM_ObliqueForm)->Unit(benchmark::kMillisecond);

}  // namespace
