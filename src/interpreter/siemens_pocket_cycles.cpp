#include "interpreter/siemens_pocket_cycles.h"

namespace trunovo::interpreter {

void GeneratePocket3(InterpreterContext& /*c*/) {}
void GeneratePocket4(InterpreterContext& /*c*/) {}
void GenerateCycle71(InterpreterContext& /*c*/) {}

}  // namespace trunovo::interpreter
