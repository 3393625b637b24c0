#pragma once
// A program run started without a control panel's Cycle Start: the
// headless run (trunovo-run and the interpreters' tests) and the tests that
// start the drawn run directly. The editor's program becomes the run's, the
// interpreter's modal state is set as a new run expects it, the cycle is
// marked active and the run timers start. The panels' Cycle Start resets the
// fuller run state of the machine actions (the link, the look-ahead and the
// post-processor's memories too) before its run.
#include <string>
#include <vector>

#include "interpreter/state/interpreter_context.h"
#include "shared/run/run_controls.h"
#include "shared/text/run_lines.h"

namespace trunovo::services {

// The line a run starts at. The current line follows the editor's caret,
// which after typing a program stands below its last block; a run from
// there would end at once with nothing drawn. A current line past the last
// line that holds text therefore means the top of the program, as after
// RESET; so does the closing END PGM line of a Heidenhain program, where a
// run that reached it stands; any other line is kept.
int RunStartLine(shared::LinesView programLines, int currentLine);

// Starts the run at State.CurrentLine.
void StartProgramRun(interpreter::InterpreterContext& c, shared::MainControls& controls);

}  // namespace trunovo::services
