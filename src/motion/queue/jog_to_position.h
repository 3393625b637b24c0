#pragma once
// Moving the tool to a jogged position (the panels' and the main window's
// axis keys, the machine link's receive handler): the read-outs at once,
// then the tool drawn there at once in MANUAL, or played by the run timers
// as an interpolated move in every other mode.
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/motion_sink.h"
#include "motion/display/display_state.h"
#include "motion/display/readouts.h"
#include "motion/queue/motion_host.h"
#include "shared/run/run_timer_control.h"

namespace trunovo::motion {

struct JogParts {
    Readouts& Readout;
    MoveDrawing& Drawing;
    interpreter::MotionSink& Moves;
    shared::RunTimerControl& Timers;
    const MotionHost& Run;
    const interpreter::InterpreterHost& Host;  // lathe or not
    DisplayState& Display;                     // GraphicsChanged
};

void JogToPosition(const JogParts& parts, float x, float y, float z);

}  // namespace trunovo::motion
