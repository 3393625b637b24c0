#pragma once
// The four timers that consume the move queue during a run: simulation
// (MachineTimer), machine link (Vuzu328Timer), motion controller polling
// (NextMoveTimer) and post-processor (PostProcessTimer). One instance lives
// for the whole program; the subsystems that own each run install callbacks.
#include "platform/timer.h"

namespace trunovo::platform {

struct RunTimers {
    explicit RunTimers(TimerMode mode = TimerMode::Live)
        : MachineTimer("MachineTimer", 20, mode),
          Vuzu328Timer("Vuzu328Timer", 200, mode),
          NextMoveTimer("NextMoveTimer", 100, mode),
          PostProcessTimer("PostProcessTimer", 10, mode) {}

    Timer MachineTimer;
    Timer Vuzu328Timer;
    Timer NextMoveTimer;
    Timer PostProcessTimer;

    bool AnyEnabled() const {
        return MachineTimer.Enabled() || Vuzu328Timer.Enabled() || NextMoveTimer.Enabled() ||
               PostProcessTimer.Enabled();
    }
    void DisableAll() {
        MachineTimer.SetEnabled(false);
        Vuzu328Timer.SetEnabled(false);
        NextMoveTimer.SetEnabled(false);
        PostProcessTimer.SetEnabled(false);
    }
};

}  // namespace trunovo::platform
