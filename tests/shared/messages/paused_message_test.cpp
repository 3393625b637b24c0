/*
 * Checks the plain message box that pauses a run while it is open. If a run timer is on, the
 * timers are stopped, the box is shown, and the runner is asked to start them again; if none is
 * on, the runner is not called at all. A scripted responder answers in place of a real box, so
 * nothing here waits for an operator.
 */
#include "shared/messages/paused_message.h"

#include <gtest/gtest.h>

#include "platform/scripted_responder.h"

namespace trunovo::shared {
namespace {

// Records the runner calls and whether any run timer ticked while the box was open.
class RecordingRunControl final : public RunTimerControl {
public:
    explicit RecordingRunControl(platform::RunTimers& timers) : timers_(timers) {}
    void StopRunTimers() override {
        calls.push_back("stop");
        timers_.DisableAll();
    }
    void StartRunTimers() override {
        calls.push_back("start");
        // Turns a timer on whatever ran before, so a start that was not wanted shows up in the
        // timers as well as in the call list.
        timers_.MachineTimer.SetEnabled(true);
    }
    std::vector<std::string> calls;

private:
    platform::RunTimers& timers_;
};

TEST(ShowMessagePaused, StopsTheRunTimersWhileTheBoxIsOpenAndStartsThemAfter) {
    platform::RunTimers timers(platform::TimerMode::Manual);
    platform::ScriptedResponder boxes;
    RecordingRunControl run(timers);
    PausedMessageBox box(boxes, timers, run);

    timers.MachineTimer.SetEnabled(true);
    // Starts as true, so the test fails if the responder never reports the box as shown.
    bool anyEnabledWhileOpen = true;
    boxes.OnShow([&](const auto&) { anyEnabledWhileOpen = timers.AnyEnabled(); });

    box.ShowMessagePaused("Tool not in table");

    EXPECT_FALSE(anyEnabledWhileOpen);
    EXPECT_EQ(run.calls, (std::vector<std::string>{"stop", "start"}));
    EXPECT_TRUE(timers.MachineTimer.Enabled());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Tool not in table"});
}

TEST(ShowMessagePaused, WithNoRunTimerEnabledShowsTheBoxAndStartsNothing) {
    platform::RunTimers timers(platform::TimerMode::Manual);
    platform::ScriptedResponder boxes;
    RecordingRunControl run(timers);
    PausedMessageBox box(boxes, timers, run);

    box.ShowMessagePaused("Hello");

    EXPECT_TRUE(run.calls.empty());
    EXPECT_FALSE(timers.AnyEnabled());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Hello"});
}

}  // namespace
}  // namespace trunovo::shared
