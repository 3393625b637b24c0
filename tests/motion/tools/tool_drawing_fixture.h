#pragma once
// The milling tool drawing over its own records: a 100 x 100 x 20 billet at
// 2 pixels a millimetre, placed at (20, 20) of the main picture in the plan
// view, a 10 mm flat end mill as tool 1, the read-outs going to recording
// windows, and a design window that records the entities it is given. The
// motion steps on the same records queue moves for the drawing to consume.
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "motion/billet/cut_state.h"
#include "motion/billet/height_grid.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/display/readouts.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/motion_steps.h"
#include "motion/queue/move_queue.h"
#include "motion/tools/tool_drawing.h"
#include "motion/tools/tool_setup.h"
#include "platform/scripted_responder.h"
#include "platform/timer.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"
#include "shared/text/number_text.h"

namespace trunovo::testing {}

namespace trunovo::motion::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

struct EntityRecorder final : InspectionImport {
    bool VeskarActive() const override { return Active; }
    void EnsureLayer(const std::string& name) override { Layers.push_back(name); }
    void AddTraverse(const TraverseEntity& entity) override { Traverses.push_back(entity); }
    void StoreArc(const ArcEntity& entity) override { Arcs.push_back(entity); }
    void AddCircle(const CircleEntity& entity) override { Circles.push_back(entity); }
    bool Active = false;
    std::vector<std::string> Layers;
    std::vector<TraverseEntity> Traverses;
    std::vector<ArcEntity> Arcs;
    std::vector<CircleEntity> Circles;
};

struct ToolDrawingFixture {
    static constexpr float kScale = 2.0f;
    static constexpr int kFull = 40;  // 20 mm at 2 pixels a millimetre
    static constexpr int kLeft = 20, kTop = 20;

    ToolDrawingFixture() {
        drawing.SetLastShownLine(&lastShownLine);
        control.Checked = shared::ControlType::FanucMill1;
        Switches().View3d = false;
        display.PlanView = true;
        shared::MachineSettings& s = machine.Settings;
        s.EditBilletLength = "100";
        s.EditBilletWidth = "100";
        s.EditBilletDepth = "20";
        graphics.GraphicsScale = kScale;
        graphics.PlanBilletWidth = 200;
        graphics.PlanBilletHeight = 200;
        graphics.SideBilletWidth = 200;
        graphics.SideBilletHeight = kFull;
        grid.Allocate(graphics.PlanBilletWidth + 1, graphics.PlanBilletHeight, kFull);
        display.Image4.SetSize(240, 240);
        display.BilletRect = {kLeft, kTop, 200, 200};
        display.SidePanel = {kLeft, 120, 200, kFull};
        run.Running = true;
        SetTool(1, "ENDMILL", 10);
    }

    // Tool row with its type name and diameter, made the current tool.
    void SetTool(int row, const std::string& type, float diameter) {
        shared::ToolTable& t = machine.Tools;
        t.SetCell(row, 1, type);
        t.SetCell(row, 2, numbers.Aligned(diameter / 2));
        t.SetCell(row, 3, numbers.Aligned(diameter));
        t.SetCell(row, 4, "0");
        t.SetCell(row, 5, "0");
        state.CurrentToolRow = row;
        toolRadiusPx = shared::RoundHalfEven(diameter / 2 * kScale);
        ToolSetupInputs inputs;
        inputs.ToolDiameter = diameter;
        inputs.PunchMachine = control.Is(shared::ControlType::CNCGravik);
        inputs.RoundPunch = type.find('#') != std::string::npos;
        SetupToolProfile(tool, graphics, toolRadiusPx, inputs, nullptr, boxes);
        const int size = shared::RoundHalfEven(diameter * kScale);
        display.ToolDiam = {0, 0, size, size};
        display.GraphicToolDiam = {0, 0, size, size};
        display.Gravik = {0, 0, size, size};
        display.ToolHolder = {0, 0, size, 60};
        display.ToolChuck = {0, 0, 30, 20};
    }

    interpreter::HostSwitches& Switches() { return host.Switches(); }
    // The plan cell under a billet position (program units from its
    // lower left corner).
    std::int32_t CellAt(float x, float y) const {
        return grid.At(shared::RoundHalfEven(x * kScale), graphics.PlanBilletHeight - shared::RoundHalfEven(y * kScale));
    }
    // Every cell of the grid, to see that nothing changed.
    std::vector<std::int32_t> Cells() const {
        std::vector<std::int32_t> all;
        for (int y = 0; y < grid.Rows(); ++y) all.insert(all.end(), grid.Row(y), grid.Row(y) + grid.Stride());
        return all;
    }
    void Move(bool rapid, float x, float y, float z) {
        state.RapidMove = rapid;
        steps.QueueLinearMove(true, x, y, z);
    }
    // The outline of a 60 mm square pocket 5 mm deep, from (20, 20) to
    // (80, 80), entered and left by rapids.
    void QueueSquarePocket() {
        Move(true, 20, 20, 5);
        Move(false, 20, 20, -5);
        Move(false, 80, 20, -5);
        Move(false, 80, 80, -5);
        Move(false, 20, 80, -5);
        Move(false, 20, 20, -5);
        Move(true, 20, 20, 5);
    }
    // Takes every queued step off the head and draws it, as the simulation
    // timer does; command lines are dropped.
    void ConsumeQueue() {
        while (!queue.Empty()) {
            const QueueEntry& entry = queue.Entry(0);
            if (entry.Kind == EntryKind::Step) {
                state.RapidMove = entry.Step.Rapid;
                drawing.ShowNewMove({entry.Step.X, entry.Step.Y, entry.Step.Z});
            }
            queue.DeleteHead();
        }
    }

    shared::NumberStyle numbers;
    interpreter::InterpreterState state;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    interpreter::SpindleCoolantDisplay spindle;
    platform::ScriptedResponder boxes;

    GraphicsState graphics;
    HeightGrid grid;
    CutState cut;
    ToolShape tool;
    int toolRadiusPx = 10;
    HeidenhainGraphics heidenhain;
    BilletCulling culling;
    RecordMotionHost run;
    DisplayState display;
    EntityRecorder import;
    int lastShownLine = 0;

    ReadoutState shown;
    ReadoutValues values;
    RecordingReadoutSink mainPanel, fanuc0M;
    ReadoutSinks sinks{nullptr, &fanuc0M, nullptr, nullptr, nullptr, &mainPanel, nullptr};
    Readouts readouts{{shown, state, host, numbers, values, sinks, &spindle, nullptr}};
    ToolDrawing drawing{{display, graphics, grid, cut, tool, toolRadiusPx, heidenhain, state, host, culling, run,
                         readouts, import}};

    MoveQueue queue{numbers};
    shared::RunLines programLines;
    MotionSteps steps{{queue, state, host, programLines, graphics, culling, run, drawing, import}};
};

}  // namespace trunovo::motion::testing
