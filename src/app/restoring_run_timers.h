#pragma once
// Until the interpreter's runner owns starting and stopping the run timers,
// a pause stops every run timer and restarts exactly those it stopped.
#include <array>

#include "platform/run_timers.h"
#include "shared/run_timer_control.h"

namespace trunovo::app {

class RestoringRunTimers final : public shared::RunTimerControl {
public:
    explicit RestoringRunTimers(platform::RunTimers& timers) : timers_(timers) {}

    void StopRunTimers() override;
    void StartRunTimers() override;

private:
    platform::RunTimers& timers_;
    std::array<bool, 4> stopped_{};
};

}  // namespace trunovo::app
