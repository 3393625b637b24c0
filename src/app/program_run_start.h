#pragma once
// The part of Cycle Start that starts a program run: the editor's program
// becomes the run's, the interpreter's modal state is set as a new run
// expects it, the cycle is marked active and the run timers start. The
// panels' Cycle Start keys and the main window's button run it after their
// own checks; the headless run and the tests run it alone.
#include "interpreter/interpreter_context.h"
#include "shared/run_controls.h"

namespace trunovo::app {

// Starts the run at State.CurrentLine.
void StartProgramRun(interpreter::InterpreterContext& c, shared::MainControls& controls);

}  // namespace trunovo::app
