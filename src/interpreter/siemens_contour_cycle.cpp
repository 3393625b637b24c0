/*
 * Accepts the contour cycle call and returns, leaving the context untouched.
 */
#include "interpreter/siemens_contour_cycle.h"

namespace trunovo::interpreter {

void GenerateCycle72(InterpreterContext& /*c*/) {}

}  // namespace trunovo::interpreter
