#include "interpreter/dwell.h"

#include "interpreter/interpreter_context.h"
#include "shared/text_clean.h"

namespace trunovo::interpreter {

void EmitDwell(InterpreterContext& c) {
    const std::string& seconds = c.Cycle.DwellTimeinSecs;
    if (seconds.empty()) return;
    c.AddMoveCommand("DWELL");
    c.AddMoveCommand(shared::CommaToPoint(seconds));
}

}  // namespace trunovo::interpreter
