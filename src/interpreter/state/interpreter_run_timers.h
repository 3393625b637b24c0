#pragma once
// Which consumer of the move queue runs: the machine-link consumer (with the
// link window's poll timer) while the link drives a machine, the
// post-processor while it is on, the simulation otherwise. The paused
// message box and the runner start and stop the run through this.
#include <functional>

#include "interpreter/state/interpreter_host.h"
#include "platform/run_timers.h"
#include "platform/timer.h"
#include "shared/run/run_timer_control.h"

namespace trunovo::interpreter {

class InterpreterRunTimers final : public shared::RunTimerControl {
public:
    InterpreterRunTimers(platform::RunTimers& timers, const InterpreterHost& host) : timers_(timers), host_(host) {}

    // The link window's poll timer, once the link window exists.
    void SetLinkPollTimer(platform::Timer* timer) { linkPoll_ = timer; }

    void StartRunTimers() override;
    void StopRunTimers() override;

    // After the run timers start: the views that rest while idle wake.
    std::function<void()> OnStarted;

private:
    void SetLinkPoll(bool enabled);

    platform::RunTimers& timers_;
    const InterpreterHost& host_;
    platform::Timer* linkPoll_ = nullptr;
};

}  // namespace trunovo::interpreter
