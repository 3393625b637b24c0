// A long 3-D surfacing run, start to end, as the program runs it: 20 000
// blocks raster a wavy surface into a 200 x 200 x 20 billet with a 10 mm
// ball-nose cutter, in an 800 x 600 view with the 3-D slice view on. The
// simulation timer's tick (the headless run's, which is the program's
// SimulationTimer) is driven directly at a budget of 148 steps; every step
// it takes off the queue is drawn and stamped into the billet as the main
// window's drawing does it, and the graphics timer's update of the slice
// view runs every 2.5 ticks (50 ms against 20 ms). Reported: the whole
// run, and the mean, 99th-percentile and largest cost of a tick (with the
// update that falls into it). A tick must stay under its 20 ms.
//
// The headless run keeps only the last point its drawing was given, so
// the steps are drawn from the consumer's record of the lines it took,
// right after each tick, within the tick's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/reader/command_words.h"
#include "interpreter/driver/headless_run.h"
#include "motion/shading/billet_shading.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_scale.h"
#include "motion/pictures/drawing_import.h"
#include "motion/shading/shading_painters.h"
#include "motion/slice_view/slice_view.h"
#include "motion/billet/stamp_plan.h"
#include "motion/tools/tool_footprint.h"
#include "platform/random_source.h"
#include "platform/scripted_responder.h"
#include "shared/messages/messenger.h"
#include "shared/text/number_text.h"
#include "shared/text/word_reader.h"

namespace {

using namespace trunovo;
using namespace trunovo::motion;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 100;
constexpr int kPointsPerRow = 200;  // 100 x 200 = 20 000 G01 blocks
constexpr double kTickMs = 20;
constexpr double kGraphicsMs = 50;

std::string Number(double value) { return shared::NumberStyle{}.Fixed(value); }

// A raster over the billet, each row there and back, the depth a gentle
// wave between 0.5 and 3.5 mm.
std::vector<std::string> SurfacingProgram() {
    std::vector<std::string> lines = {"G21 G90 G17", "S2000 M03", "G00 X0.5 Y1 Z5", "G01 Z-2 F1500"};
    lines.reserve(kRows * kPointsPerRow + 8);
    for (int row = 0; row < kRows; ++row) {
        const double y = 1 + row * 1.98;
        for (int k = 0; k < kPointsPerRow; ++k) {
            const double x = 0.5 + (row % 2 == 0 ? k : kPointsPerRow - 1 - k) * 0.995;
            const double z = -2 - 1.5 * std::sin(x / 20) * std::cos(y / 25);
            lines.push_back("G01 X" + Number(x) + " Y" + Number(y) + " Z" + Number(z));
        }
    }
    lines.insert(lines.end(), {"G00 Z5", "M05", "M30"});
    return lines;
}

struct LongRun {
    LongRun() {
        interpreter::HeadlessRunOptions options;
        options.QueueBudget = 148;
        run = std::make_unique<interpreter::HeadlessRun>(options);
        interpreter::HeadlessRun& r = *run;
        shared::MachineSettings& settings = r.Machine.Settings;
        settings.EditBilletLength = settings.EditBilletWidth = "200";
        settings.EditBilletDepth = "20";
        shared::ToolTable& tools = r.Machine.Tools;
        tools.SetCell(1, 1, "BALLNOSE");
        tools.SetCell(1, 2, "5");
        tools.SetCell(1, 3, "10");
        tools.SetCell(1, 4, "0");
        tools.SetCell(1, 5, "0");
        r.State.CurrentToolRow = 1;

        // The billet in the 800 x 600 view, as New Billet places it.
        GraphicsState& g = r.Graphics;
        g.ViewAreaWidth = 800;
        g.ViewAreaHeight = 600;
        CalculateGraphicsScale(g, settings, tools, 1, r.Numbers, false);
        g.PlanBilletWidth = g.SideBilletWidth = shared::RoundHalfEven(200 * g.GraphicsScale);
        g.PlanBilletHeight = g.PlanBilletWidth;
        g.SideBilletHeight = shared::RoundHalfEven(20 * g.GraphicsScale);
        grid.Allocate(g.PlanBilletWidth + 1, g.PlanBilletHeight, g.SideBilletHeight);
        g.SliceLastColumn = grid.Width() - 1;
        g.SliceLastRow = grid.Height() - 1;

        form = std::make_unique<DisplayForm>(
            DisplayFormParts{r.State, r.Host, r.Numbers, r.Graphics, grid, r.Culling, r.MotionView, import});
        DisplayState& d = form->Display;
        d.BilletRect = {(800 - g.PlanBilletWidth) / 2, (600 - g.PlanBilletHeight) / 2, g.PlanBilletWidth,
                        g.PlanBilletHeight};
        // The ball nose: its surface R - sqrt(R^2 - r^2) above the tip.
        int radius = shared::RoundHalfEven(5 * g.GraphicsScale);
        ToolSetupInputs inputs;
        inputs.ToolDiameter = 10;
        inputs.ToolLength = 30;
        SetupToolProfile(form->Tool, g, radius, inputs, nullptr, boxes);
        form->ToolRadiusPx = radius;
        std::vector<std::int32_t>& offsets = form->Tool.Profile.MillOffsets;
        for (int k = 0; k <= radius && k < static_cast<int>(offsets.size()); ++k)
            offsets[static_cast<std::size_t>(k)] = radius - shared::RoundHalfEven(std::sqrt(radius * radius - k * k));
        form->Tool.Profile.FlatTool = false;
        form->Tool.Plan = BuildRingStampPlan(offsets, radius);
        Toolhole(form->Tool);
        d.ToolDiam = d.GraphicToolDiam = d.Gravik = {0, 0, 2 * radius, 2 * radius};

        const ShadingSizes sizes = MillShadingSizes(g, radius, 30);
        FormCreate(shadingContext);
        FitShadingPanelsToBillet(shadingContext, sizes);

        slices = std::make_unique<TForm3dSlices>(SliceViewParts{grid, g, d, form->Cut, form->Tool, form->ToolRadiusPx,
                                                                shading, r.State, r.Host, r.Culling, r.MotionView,
                                                                viewSizes, *form, clock, neighbours});
        slices->ResetDepthRise();
        slices->SpeedButton2Click();
        slices->UpdateTimerTimer();
        r.LoadProgram(SurfacingProgram());
    }

    // The steps the consumer took in the last tick, drawn in order.
    long DrawTakenSteps() {
        interpreter::HeadlessRun& r = *run;
        long drawn = 0;
        for (const std::string& line : r.Output) {
            const bool feed = line.rfind(interpreter::kFeedStep, 0) == 0;
            if (!feed && line.rfind(interpreter::kRapidStep, 0) != 0) continue;
            r.State.RapidMove = feed ? 0 : 1;
            form->ShowNewMove({words.WordValue('X', line), words.WordValue('Y', line), words.WordValue('Z', line)});
            ++drawn;
        }
        r.Output.clear();
        return drawn;
    }

    std::unique_ptr<interpreter::HeadlessRun> run;
    HeightGrid grid;
    NoInspectionImport import;
    platform::ScriptedResponder boxes;
    std::unique_ptr<DisplayForm> form;
    // The shading of a milling billet, from a fixed seed.
    ShadingStore shading;
    shared::ConfigurationState millConfig;
    shared::ControlSelection millControl;
    bool roundPunch = false;
    platform::LcgRandom random{4711};
    shared::MessageTable messages;
    shared::RecordingMessenger shown;
    ShadingContext shadingContext{shading, millConfig, millControl, roundPunch, random, messages, shown};
    MainViewSizes viewSizes;
    platform::SystemClock clock;
    SliceViewNeighbours neighbours;
    std::unique_ptr<TForm3dSlices> slices;
    shared::WordReader words;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto k = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(k, values.size() - 1)];
}

void BM_LongSurfacingProgram(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LongRun bench;
        interpreter::HeadlessRun& r = *bench.run;
        std::vector<double> ticks;
        ticks.reserve(20000);
        long steps = 0, updates = 0, cycleStarts = 0;
        double simulated = 0, nextUpdate = kGraphicsMs;
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        r.CycleStart();
        // A run that stops making progress is ended by the headless run
        // itself; the bound only keeps a broken build from spinning.
        for (long k = 0; k < 10'000'000 && r.End == interpreter::RunEnd::Running; ++k) {
            const Clock::time_point t0 = Clock::now();
            if (!r.Tick()) {
                if (++cycleStarts > 1000) break;
                r.ContinueCycle();
                continue;
            }
            const long drawn = bench.DrawTakenSteps();
            steps += drawn;
            if (drawn > 0) bench.form->Display.GraphicsChanged = true;
            simulated += kTickMs;
            if (simulated >= nextUpdate) {
                bench.slices->UpdateTimerTimer();
                nextUpdate += kGraphicsMs;
                ++updates;
            }
            ticks.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

        double sum = 0;
        for (double t : ticks) sum += t;
        state.counters["total_ms"] = total;
        state.counters["ticks"] = static_cast<double>(ticks.size());
        state.counters["steps"] = static_cast<double>(steps);
        state.counters["updates"] = static_cast<double>(updates);
        state.counters["mean_tick_ms"] = ticks.empty() ? 0 : sum / static_cast<double>(ticks.size());
        state.counters["p99_tick_ms"] = Percentile(ticks, 0.99);
        state.counters["max_tick_ms"] = ticks.empty() ? 0 : *std::max_element(ticks.begin(), ticks.end());
        state.counters["ended_normally"] = r.End == interpreter::RunEnd::Normal ? 1 : 0;
    }
}
BENCHMARK(BM_LongSurfacingProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
