#pragma once
// TDisplayForm: the never-shown window that carries the milling tool
// drawing and the read-outs, with the records they keep. The composition
// root builds one; the simulation timer, the jog keys and the machine link
// call it, the views paint from its records, and the windows with read-out
// fields are entered in its sinks as they are built.
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/motion_sink.h"
#include "motion/billet/cut_state.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/billet/height_grid.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/display/readout_sinks.h"
#include "motion/display/readouts.h"
#include "motion/tools/tool_drawing.h"
#include "motion/tools/tool_setup.h"
#include "shared/text/number_text.h"
#include "shared/run/run_timer_control.h"

namespace trunovo::motion {

// The records of other owners that the drawing and the read-outs use.
struct DisplayFormParts {
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    const shared::NumberStyle& Numbers;
    const GraphicsState& Graphics;
    // The billet's material, which New Billet builds.
    HeightGrid& Grid;
    const BilletCulling& Culling;
    const MotionHost& Run;
    InspectionImport& Inspection;
};

class DisplayForm final : public MoveDrawing {
public:
    explicit DisplayForm(const DisplayFormParts& parts);
    DisplayForm(const DisplayForm&) = delete;
    DisplayForm& operator=(const DisplayForm&) = delete;

    // --- the tool ---
    void ShowNewMove(const shared::Point3& position) override { drawing_.ShowNewMove(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { drawing_.ShowNewMoveTurn(position); }
    void ShowNewMove328(const shared::Point3& position) { drawing_.ShowNewMove328(position); }

    // --- the read-outs ---
    void ShowFeedRate(float feed) { readouts_.ShowFeedRate(feed); }
    void ShowToolNumber() { readouts_.ShowToolNumber(); }
    void ShowSpindleSpeed(int speed) { readouts_.ShowSpindleSpeed(speed); }
    void ShowPositionXYZ(float x, float y, float z) { readouts_.ShowPositionXYZ(x, y, z); }
    void ShowPositionXZ(float x, float z) { readouts_.ShowPositionXZ(x, z); }
    // A jog: drawn at once in MANUAL, queued for the run timers otherwise.
    void JogToPosition(interpreter::MotionSink& moves, shared::RunTimerControl& timers, float x, float y, float z);

    Readouts& Readout() { return readouts_; }
    ToolDrawing& Drawing() { return drawing_; }
    HeightGrid& Grid() { return p_.Grid; }

    // --- the records it keeps ---
    ReadoutState Shown;
    ReadoutValues Values;
    // Windows enter themselves here as they are built.
    ReadoutSinks Sinks;
    DisplayState Display;
    CutState Cut;
    ToolShape Tool;
    int ToolRadiusPx = 10;
    HeidenhainGraphics Heidenhain;

private:
    DisplayFormParts p_;
    Readouts readouts_;
    ToolDrawing drawing_;
};

}  // namespace trunovo::motion
