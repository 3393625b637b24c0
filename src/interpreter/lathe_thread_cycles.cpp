#include "interpreter/lathe_thread_cycles.h"

namespace trunovo::interpreter {

void RunThreadCycleG76(InterpreterContext& /*c*/, int /*line*/) {}

void RunFacePeckCycle(InterpreterContext& /*c*/, int /*line*/) {}

void RunGrooveCycle(InterpreterContext& /*c*/, int /*line*/) {}

void RunThreadBox(InterpreterContext& /*c*/, PointXZ /*target*/, PointXZ& /*start*/) {}

}  // namespace trunovo::interpreter
