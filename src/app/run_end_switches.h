#pragma once
// The window switches the end of a run and the single-block stop read, as
// the interpreter's host holds them.
#include "interpreter/interpreter_host.h"
#include "shared/finish_run.h"

namespace trunovo::app {

shared::RunEndSwitches RunEndSwitchesOf(const interpreter::InterpreterHost& host);

}  // namespace trunovo::app
