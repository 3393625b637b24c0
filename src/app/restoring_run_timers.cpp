/*
 * Remembers which timers were enabled at a stop, so that the next start enables only those.
 */
#include "app/restoring_run_timers.h"

namespace trunovo::app {

void RestoringRunTimers::StopRunTimers() {
    stopped_ = {timers_.MachineTimer.Enabled(), timers_.Vuzu328Timer.Enabled(), timers_.NextMoveTimer.Enabled(),
                timers_.PostProcessTimer.Enabled()};
    timers_.DisableAll();
}

void RestoringRunTimers::StartRunTimers() {
    if (stopped_[0]) timers_.MachineTimer.SetEnabled(true);
    if (stopped_[1]) timers_.Vuzu328Timer.SetEnabled(true);
    if (stopped_[2]) timers_.NextMoveTimer.SetEnabled(true);
    if (stopped_[3]) timers_.PostProcessTimer.SetEnabled(true);
    // Forgetting the record makes a repeated start do nothing until another stop fills it.
    stopped_ = {};
}

}  // namespace trunovo::app
