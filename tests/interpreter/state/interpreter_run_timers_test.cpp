/*
 * Checks which timers run after a start, a stop and a paused message. StartRunTimers picks the
 * consumer from the host's MachineLink and PostProcess switches, so these must be set before it is
 * called. The timers are compared as a row of five flags in a fixed order.
 */
#include "interpreter/state/interpreter_run_timers.h"

#include <gtest/gtest.h>

#include "platform/scripted_responder.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/paused_message.h"
#include "shared/settings/configuration.h"

namespace trunovo::interpreter {
namespace {

// The order of the members matters: host refers to the three above it, and run to timers and host,
// so they must be constructed first.
struct TimerFixture {
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    RecordInterpreterHost host{control, config, machine};
    platform::RunTimers timers{platform::TimerMode::Manual};
    // The link poll is no member of RunTimers; it has to be handed over through SetLinkPollTimer.
    platform::Timer linkPoll{"Timer1", 100, platform::TimerMode::Manual};
    InterpreterRunTimers run{timers, host};

    TimerFixture() { run.SetLinkPollTimer(&linkPoll); }

    // Machine, link consumer, motion polling, post-processor, link poll.
    std::array<bool, 5> Enabled() const {
        // The rows of expected flags in the tests rely on this order.
        return {timers.MachineTimer.Enabled(), timers.Vuzu328Timer.Enabled(), timers.NextMoveTimer.Enabled(),
                timers.PostProcessTimer.Enabled(), linkPoll.Enabled()};
    }
    void SetAll(bool on) {
        for (platform::Timer* t :
             {&timers.MachineTimer, &timers.Vuzu328Timer, &timers.NextMoveTimer, &timers.PostProcessTimer, &linkPoll})
            t->SetEnabled(on);
    }
};

TEST(RunTimers, StartRunsTheConsumerOfTheRun) {
    struct Case {
        const char* name;
        bool link, post;
        bool before;                   // every timer's state before the start
        std::array<bool, 5> after;
    };
    // A simulation start only switches the machine timer on. A link start switches the machine
    // timer and post-processor off, its own consumer and the poll on, and leaves motion polling
    // alone. A post-processor start leaves nothing but its own timer running.
    const Case cases[] = {
        {"simulation", false, false, false, {true, false, false, false, false}},
        {"simulation leaves the others as they are", false, false, true, {true, true, true, true, true}},
        {"machine link", true, false, false, {false, true, false, false, true}},
        {"machine link over a running simulation", true, false, true, {false, true, true, false, true}},
        {"post-processor", false, true, true, {false, false, false, true, false}},
        {"the link wins over the post-processor", true, true, false, {false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerFixture f;
        f.host.Switches().MachineLink = c.link;
        f.host.Switches().PostProcess = c.post;
        f.SetAll(c.before);
        f.run.StartRunTimers();
        EXPECT_EQ(f.Enabled(), c.after);
    }
}

TEST(RunTimers, StopStopsTheConsumersButNotTheLinkPoll) {
    TimerFixture f;
    f.SetAll(true);
    f.run.StopRunTimers();
    EXPECT_EQ(f.Enabled(), (std::array<bool, 5>{false, false, false, false, true}));
}

TEST(RunTimers, APausedMessageRestartsTheRunsOwnConsumer) {
    TimerFixture f;
    platform::ScriptedResponder boxes;
    shared::PausedMessageBox box(boxes, f.timers, f.run);
    f.host.Switches().PostProcess = true;
    f.run.StartRunTimers();
    box.ShowMessagePaused("x");
    // The restart goes by the switches again; bringing back the machine timer instead would run
    // the wrong consumer.
    EXPECT_EQ(f.Enabled(), (std::array<bool, 5>{false, false, false, true, false}));

    // No run: the box neither stops nor starts anything.
    f.run.StopRunTimers();
    // With the timers stopped, a restart here would set a finished run going again.
    box.ShowMessagePaused("y");
    EXPECT_FALSE(f.timers.AnyEnabled());
}

}  // namespace
}  // namespace trunovo::interpreter
