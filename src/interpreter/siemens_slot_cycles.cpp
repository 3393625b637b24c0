#include "interpreter/siemens_slot_cycles.h"

namespace trunovo::interpreter {

void GenerateLongHole(InterpreterContext& /*c*/) {}
void GenerateSlot1(InterpreterContext& /*c*/, int /*machiningType*/) {}
void GenerateSlot2(InterpreterContext& /*c*/, int /*machiningType*/) {}

}  // namespace trunovo::interpreter
