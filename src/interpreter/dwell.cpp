/*
 * Hands the cycle's dwell text on unparsed; only empty text is skipped, so "0" still reaches
 * AddDwell.
 */
#include "interpreter/dwell.h"

#include "interpreter/interpreter_context.h"

namespace trunovo::interpreter {

void EmitDwell(InterpreterContext& c) {
    const std::string& seconds = c.Cycle.DwellTimeinSecs;
    if (seconds.empty()) return;
    c.Commands.AddDwell(std::string_view(seconds));
}

}  // namespace trunovo::interpreter
