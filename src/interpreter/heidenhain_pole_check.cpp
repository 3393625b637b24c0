/*
 * Stops a run at a block measured from the pole while PoleSetInRun is not set.
 */
#include "interpreter/heidenhain_pole_check.h"

#include "interpreter/heidenhain_refusals.h"
#include "interpreter/interpreter_context.h"
#include "shared/heidenhain_line_class.h"

namespace trunovo::interpreter {

bool UsesPole(int lineClass) {
    return lineClass == shared::kLineCircle || lineClass == shared::kLinePolarLine ||
           lineClass == shared::kLinePolarCircle || lineClass == shared::kLinePolarTangent;
}

bool RefuseMoveWithoutPole(InterpreterContext& c, const std::string& line, int lineClass) {
    // A block of any other class goes on whether or not a pole is set.
    if (!UsesPole(lineClass) || c.State.PoleSetInRun) return false;
    RefuseBlock(c, kMsgNoPoleInRun, line);
    return true;
}

}  // namespace trunovo::interpreter
