#pragma once
#include "platform/clock.h"

namespace trunovo::shared {

// Milliseconds since the start of the current hour: (minutes * 60 + seconds)
// * 1000 + milliseconds. It restarts at 0 every full hour, so nothing waits on
// it; waits use the clock's monotonic count.
int MillisecondsOfHour(const platform::Clock& clock);

}  // namespace trunovo::shared
