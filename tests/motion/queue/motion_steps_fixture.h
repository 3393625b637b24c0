#pragma once
// Motion steps over their own records, with recording fakes of the drawing
// and the design window's import, for the move-queue and interpolation
// tests.
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/motion_steps.h"
#include "motion/queue/move_queue.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"
#include "shared/text/number_text.h"

namespace trunovo::testing {}

namespace trunovo::motion::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

struct RecordingDrawing final : MoveDrawing {
    void ShowNewMove(const shared::Point3& p) override { Milling.push_back(p); }
    void ShowNewMoveTurn(const shared::Point3& p) override { Turning.push_back(p); }
    std::vector<shared::Point3> Milling, Turning;
};

struct RecordingImport final : InspectionImport {
    bool VeskarActive() const override { return Active; }
    void EnsureLayer(const std::string& name) override { Layers.push_back(name); }
    void AddTraverse(const TraverseEntity& entity) override { Traverses.push_back(entity); }
    void StoreArc(const ArcEntity& entity) override { Arcs.push_back(entity); }
    bool Active = false;
    std::vector<std::string> Layers;
    std::vector<TraverseEntity> Traverses;
    std::vector<ArcEntity> Arcs;
};

struct MotionStepsFixture {
    MotionStepsFixture() {
        control.Checked = shared::ControlType::FanucMill1;
        run.Running = true;
        state.FeedRate = 100;
    }

    // Every queued line, as a consumer reading text sees it.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < queue.Count(); ++k) lines.push_back(queue.Line(k));
        return lines;
    }
    // The queued steps' fields, as the simulation reads them.
    std::vector<StepEntry> Steps() const {
        std::vector<StepEntry> steps;
        for (std::size_t k = 0; k < queue.Count(); ++k)
            if (queue.Entry(k).Kind == EntryKind::Step) steps.push_back(queue.Entry(k).Step);
        return steps;
    }
    void Lathe() {
        control.Checked = shared::ControlType::FanucTurn1;
        config.TurningMode = 1;
        state.PlaneXY = 0;
        state.PlaneXZ = 1;
    }
    interpreter::HostSwitches& Switches() { return host.Switches(); }

    shared::NumberStyle numbers;
    MoveQueue queue{numbers};
    interpreter::InterpreterState state;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    shared::RunLines programLines;
    GraphicsState graphics;
    BilletCulling culling;
    RecordMotionHost run;
    RecordingDrawing drawing;
    RecordingImport import;
    MotionSteps steps{{queue, state, host, programLines, graphics, culling, run, drawing, import}};
};

}  // namespace trunovo::motion::testing
