/*
 * Maps the unit flag to a start feed, storing nothing.
 */
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

float StartFeed(bool metric) { return metric ? kMetricStartFeed : kInchStartFeed; }

}  // namespace trunovo::interpreter
