#pragma once
// Moving the tool to a jogged position (the panels' and the main window's
// axis keys, the machine link's receive handler): the read-outs at once,
// then the tool drawn there at once in MANUAL, or played by the run timers
// as an interpolated move in every other mode.
#include "interpreter/interpreter_host.h"
#include "interpreter/motion_sink.h"
#include "motion/display_state.h"
#include "motion/motion_host.h"
#include "motion/readouts.h"
#include "shared/run_timer_control.h"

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
