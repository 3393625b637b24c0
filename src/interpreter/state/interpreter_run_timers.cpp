/*
 * Chooses which timers drive a run from the host's switches, then tells the views through
 * OnStarted. The machine link is tested first, so it wins when post-processing is on too.
 */
#include "interpreter/state/interpreter_run_timers.h"

namespace trunovo::interpreter {

void InterpreterRunTimers::SetLinkPoll(bool enabled) {
    // Null until SetLinkPollTimer has been given a timer; until then the request is dropped.
    if (linkPoll_) linkPoll_->SetEnabled(enabled);
}

void InterpreterRunTimers::StartRunTimers() {
    const HostSwitches& switches = host_.Switches();
    if (switches.MachineLink) {
        timers_.MachineTimer.SetEnabled(false);
        SetLinkPoll(true);
        timers_.Vuzu328Timer.SetEnabled(true);
        timers_.PostProcessTimer.SetEnabled(false);
    } else if (switches.PostProcess) {
        timers_.NextMoveTimer.SetEnabled(false);
        timers_.MachineTimer.SetEnabled(false);
        timers_.Vuzu328Timer.SetEnabled(false);
        timers_.PostProcessTimer.SetEnabled(true);
        SetLinkPoll(false);
    } else {
        timers_.MachineTimer.SetEnabled(true);
    }
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (OnStarted) OnStarted();
}

// The link window's poll timer keeps running: the link is watched between runs.
void InterpreterRunTimers::StopRunTimers() { timers_.DisableAll(); }

}  // namespace trunovo::interpreter
