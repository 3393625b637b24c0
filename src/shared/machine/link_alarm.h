#pragma once
// The machine link's alarm indications. The program keeps the record: the
// motion controller's link sets the flags, the pendant and the link window
// read them, and closing the alarm window clears them.
#include "platform/timer.h"

namespace trunovo::shared {

struct LinkAlarmFlags {
    bool TimeOut = false;
    bool EmergencyStop = false;
    bool UnSafe = false;
    // The link's speed poll; none until the link is built.
    platform::Timer* SpeedTimer = nullptr;
};

// The operator has seen the alarm: the link may talk to the machine again.
// Done whether or not the link is on.
inline void ClearLinkAlarm(LinkAlarmFlags& link) {
    link.TimeOut = false;
    link.EmergencyStop = false;
    if (link.SpeedTimer) link.SpeedTimer->SetEnabled(true);
    link.UnSafe = false;
}

}  // namespace trunovo::shared
