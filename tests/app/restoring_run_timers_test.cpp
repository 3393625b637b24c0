/*
 * Shows a paused message while one run timer is enabled and three are off, and checks that
 * RestoringRunTimers leaves them in that same state afterwards.
 */
#include "app/restoring_run_timers.h"

#include <gtest/gtest.h>

#include "platform/scripted_responder.h"
#include "shared/paused_message.h"

namespace trunovo::app {
namespace {

TEST(ShowMessagePaused, StandInRunControlRestartsExactlyTheTimersItStopped) {
    platform::RunTimers timers(platform::TimerMode::Manual);
    platform::ScriptedResponder boxes;
    RestoringRunTimers run(timers);
    shared::PausedMessageBox box(boxes, timers, run);

    timers.PostProcessTimer.SetEnabled(true);
    box.ShowMessagePaused("x");

    EXPECT_TRUE(timers.PostProcessTimer.Enabled());
    // Restarting every timer would pass the check above but fail these three.
    EXPECT_FALSE(timers.MachineTimer.Enabled());
    EXPECT_FALSE(timers.Vuzu328Timer.Enabled());
    EXPECT_FALSE(timers.NextMoveTimer.Enabled());
}

}  // namespace
}  // namespace trunovo::app
