/*
 * Checks the platform's timers, clock and scripted answers against real objects. Manual timers
 * fire through an explicit Tick, while live ones need a running Qt event loop, which the tests
 * pump themselves or leave to SystemClock::Wait. ScriptedResponder hands out answers queued
 * beforehand and logs what was asked.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/clock.h"
#include "platform/run_timers.h"
#include "platform/scripted_responder.h"

namespace trunovo::platform {
namespace {

TEST(Timer, ManualTimerFiresOnlyWhenEnabledAndTicked) {
    Timer timer("GraphicsTimer", 50, TimerMode::Manual);
    int ticks = 0;
    timer.SetCallback([&] { ++ticks; });
    EXPECT_FALSE(timer.Tick());
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Tick());
    EXPECT_TRUE(timer.Tick());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Tick());
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, LiveTimerFiresFromTheEventLoop) {
    Timer timer("MachineTimer", 1, TimerMode::Live);
    int ticks = 0;
    timer.SetCallback([&] {
        // Disabling from inside the callback has to take effect at once, or a further firing could
        // push ticks past 3.
        if (++ticks == 3) timer.SetEnabled(false);
    });
    timer.SetEnabled(true);
    // The guard bounds the loop at 5000 ms, so a timer that never fires fails the test instead of
    // hanging it.
    QElapsedTimer guard;
    guard.start();
    while (ticks < 3 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.Enabled());
}

TEST(RunTimers, KnowsWhetherAnyRunTimerIsEnabled) {
    RunTimers timers(TimerMode::Manual);
    EXPECT_FALSE(timers.AnyEnabled());
    timers.Vuzu328Timer.SetEnabled(true);
    EXPECT_TRUE(timers.AnyEnabled());
    timers.DisableAll();
    EXPECT_FALSE(timers.AnyEnabled());
    EXPECT_EQ(timers.MachineTimer.Interval(), 20);
    EXPECT_EQ(timers.PostProcessTimer.Interval(), 10);
}

TEST(Clock, SystemWaitKeepsTheEventLoopRunning) {
    SystemClock clock;
    Timer timer("Other", 1, TimerMode::Live);
    int ticks = 0;
    timer.SetCallback([&] { ++ticks; });
    timer.SetEnabled(true);
    const auto start = clock.MonotonicMs();
    clock.Wait(30);
    EXPECT_GE(clock.MonotonicMs() - start, 30);
    // Nothing else pumps events here, so a tick proves that Wait dispatched them.
    EXPECT_GT(ticks, 0);
}

TEST(ScriptedResponder, RecordsTextsAndAnswersFromItsQueues) {
    ScriptedResponder r;
    r.QueueYesNo(false);
    // The queued nullopt answers the first AskText; the second finds the queue empty and gets its
    // default N.
    r.QueueText(std::nullopt);
    r.Inform("one");
    EXPECT_FALSE(r.AskYesNo("two?"));
    EXPECT_TRUE(r.AskYesNo("three?"));  // empty queue answers Yes
    EXPECT_EQ(r.AskText("Caption", "four", "N"), std::nullopt);
    EXPECT_EQ(r.AskText("Caption", "five", "N"), std::optional<std::string>("N"));
    r.ShowAlarm("RS232 TIMEOUT");
    EXPECT_TRUE(r.AlarmShown());
    r.CloseAlarm();
    EXPECT_FALSE(r.AlarmShown());
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{"one", "two?", "three?", "four", "five", "RS232 TIMEOUT"}));
    EXPECT_EQ(r.History()[3].caption, "Caption");
}

}  // namespace
}  // namespace trunovo::platform
