// The simulation timer draws up to 148 steps a tick, each through
// ShowNewMove: the read-outs, the conversion to plan pixels, the shapes'
// places, the trace and the stamp. The stamp is measured in stamp_bench;
// here the tool stands above the billet, so what is timed is everything
// around it (a step should stay under 20 us), and then the same steps
// cutting, for comparison. The read-outs go to recording windows: the
// main window and one Fanuc panel, as in a usual run.
#include <benchmark/benchmark.h>

#include <string>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/billet/stamp_plan.h"
#include "shared/settings/configuration.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"

namespace {

using namespace trunovo;
using namespace trunovo::motion;

// A 200 x 200 mm billet at 2 pixels a millimetre and a 10 mm flat tool.
struct Run {
    explicit Run(bool toolPath) {
        control.Checked = shared::ControlType::FanucMill1;
        host.Switches().View3d = false;
        machine.Settings.EditBilletDepth = "20";
        machine.Tools.SetCell(1, 1, "ENDMILL");
        machine.Tools.SetCell(1, 3, "10");
        graphics.GraphicsScale = 2;
        graphics.PlanBilletWidth = graphics.PlanBilletHeight = 400;
        graphics.SideBilletHeight = 40;
        grid.Allocate(401, 400, 40);
        culling.ToolPathDrawing = toolPath;
        running.Running = true;

        DisplayState& d = form.Display;
        d.Image4.SetSize(440, 440);
        d.BilletRect = {20, 20, 400, 400};
        d.Gravik = d.GraphicToolDiam = d.ToolDiam = {0, 0, 20, 20};
        d.SideView = true;
        ToolShape& tool = form.Tool;
        tool.Profile.MillOffsets.assign(12, 0);
        tool.StampRadius = 10;
        tool.Plan = BuildRingStampPlan(tool.Profile.MillOffsets, 10);
        tool.Generation = 1;
        form.Sinks.Main = &mainPanel;
        form.Sinks.Fanuc0M = &panel;
    }

    interpreter::InterpreterState state;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    shared::NumberStyle numbers;
    GraphicsState graphics;
    HeightGrid grid;
    BilletCulling culling;
    RecordMotionHost running;
    NoInspectionImport import;
    RecordingReadoutSink mainPanel, panel;
    DisplayForm form{{state, host, numbers, graphics, grid, culling, running, import}};
};

// Steps of half a millimetre back and forth across the billet at height z.
void Steps(benchmark::State& state, Run& run, float z) {
    float x = 10, y = 10, dx = 0.5f;
    for (auto _ : state) {
        run.form.ShowNewMove({x, y, z});
        x += dx;
        if (x > 190 || x < 10) {
            dx = -dx;
            y = y > 190 ? 10 : y + 5;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Everything but the stamp: the tool above the billet cuts nothing.
void BM_ShowNewMoveWithoutStamp(benchmark::State& state) {
    Run run(false);
    Steps(state, run, 5);
}
BENCHMARK(BM_ShowNewMoveWithoutStamp);

// The tool-path view: a trace segment each step and no stamp.
void BM_ShowNewMoveToolPath(benchmark::State& state) {
    Run run(true);
    run.state.RapidMove = 1;
    Steps(state, run, -5);
}
BENCHMARK(BM_ShowNewMoveToolPath);

// The same steps cutting 5 mm deep.
void BM_ShowNewMoveCutting(benchmark::State& state) {
    Run run(false);
    Steps(state, run, -5);
}
BENCHMARK(BM_ShowNewMoveCutting);

}  // namespace
