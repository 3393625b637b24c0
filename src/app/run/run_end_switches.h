#pragma once
// The window switches the end of a run and the single-block stop read, as
// the interpreter's host holds them.
#include "interpreter/state/interpreter_host.h"
#include "shared/run/finish_run.h"

namespace trunovo::app {

// graphicsChoice: the Heidenhain graphics screen's menu line, which says
// which of its plans the end of a run redraws in parameter mode.
shared::RunEndSwitches RunEndSwitchesOf(const interpreter::InterpreterHost& host, int graphicsChoice = 0);

}  // namespace trunovo::app
