#pragma once
// A program run started without a control panel's Cycle Start: the
// headless run (trunovo-run and the interpreters' tests) and the tests that
// start the drawn run directly. The editor's program becomes the run's, the
// interpreter's modal state is set as a new run expects it, the cycle is
// marked active and the run timers start. The panels' Cycle Start resets the
// fuller run state of the machine actions (the link, the look-ahead and the
// post-processor's memories too) before its run.
#include "interpreter/interpreter_context.h"
#include "shared/run_controls.h"

namespace trunovo::app {

// Starts the run at State.CurrentLine.
void StartProgramRun(interpreter::InterpreterContext& c, shared::MainControls& controls);

}  // namespace trunovo::app
