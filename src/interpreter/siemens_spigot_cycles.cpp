#include "interpreter/siemens_spigot_cycles.h"

namespace trunovo::interpreter {

void GenerateCycle76(InterpreterContext& /*c*/) {}
void GenerateCycle77(InterpreterContext& /*c*/) {}

}  // namespace trunovo::interpreter
