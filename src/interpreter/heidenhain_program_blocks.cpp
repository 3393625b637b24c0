/*
 * Accepts each program block without touching the context; true means no label repeat.
 */
#include "interpreter/heidenhain_program_blocks.h"

namespace trunovo::interpreter {

bool ExecuteHeidenhainProgramBlock(InterpreterContext&, int, const std::string&) { return true; }

void RunHeidenhainCycleCall(InterpreterContext&) {}

}  // namespace trunovo::interpreter
