#pragma once
// The message box that pauses a running program: while it is open no run
// timer ticks, so no consumer re-enters the interpreter.
#include <string>

#include "platform/message_boxes.h"
#include "platform/run_timers.h"
#include "shared/messages/messenger.h"
#include "shared/run/run_timer_control.h"

namespace trunovo::shared {

class PausedMessageBox final : public Messenger {
public:
    PausedMessageBox(platform::MessageBoxes& boxes, const platform::RunTimers& timers, RunTimerControl& runControl)
        : boxes_(boxes), timers_(timers), runControl_(runControl) {}

    void ShowMessagePaused(const std::string& text) override;

private:
    platform::MessageBoxes& boxes_;
    const platform::RunTimers& timers_;
    RunTimerControl& runControl_;
};

}  // namespace trunovo::shared
