#pragma once
// CYCL DEF and its parameter rows in a Heidenhain conversational program.
// "CYCL DEF n.0" names cycle n in the cycle-definition form; the rows n.1,
// n.2, ... that follow fill the form's edits with the texts that stand in
// them, so that a later cycle call runs the cycle with them. A datum shift,
// a mirror image, a dwell, a rotation and a scale act at once.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

void DefineHeidenhainCycle(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
