/*
 * Builds the value from one clock reading: 2 min 3.004 s gives 123004.
 */
#include "shared/run/time_of_day.h"

namespace trunovo::shared {

int MillisecondsOfHour(const platform::Clock& clock) {
    const platform::TimeOfDay t = clock.Now();
    return (t.Minute * 60 + t.Second) * 1000 + t.Millisecond;
}

}  // namespace trunovo::shared
