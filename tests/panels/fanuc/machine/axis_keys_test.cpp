// The axis keys: increments in INCJOG, the continuous jog of MANUAL with
// the simulated machine and with the link's travel limits, the release in
// every mode (which drops only a continuous jog's own steps), the view
// switch of the 0M family and the refusal during a run.
#include <gtest/gtest.h>

#include "app/run/run_control_fixture.h"
#include "services/run/machine_mode.h"
#include "services/run/run_control_state.h"
#include "panels/fanuc/machine/link_jog_limit.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;
using app::testing::RunControlFixture;

// The calls follow a real key stroke: press, release, click. In INCJOG the step belongs to the
// click alone, so a press that also moved would show as a second entry in Jogged and a Z two
// increments lower.
TEST(AxisKeys, AnIncJogMinusZClickMovesZByExactlyTheIncrementAndHoldingStartsNoJog) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeJog;
    f.state.ToolPosition = {10, 20, 50.3f};
    f.jog.JogIncrement = 0.01f;
    f.service.AxisKeyPress(Sender::Fanuc0M, 2, -1);
    EXPECT_FALSE(f.jogTimer.Enabled());
    f.service.AxisKeyRelease(Sender::Fanuc0M, 2, -1);
    f.service.AxisKeyClick(Sender::Fanuc0M, 2, -1);
    // 50.3 less 0.01 is 50.29, but the expectation repeats the float subtraction because EXPECT_EQ
    // wants the exact value, and a literal 50.29f may round to a different one.
    EXPECT_EQ(f.state.ToolPosition.Z, 50.3f - 0.01f);
    EXPECT_EQ(f.state.ToolPosition.X, 10.0f);
    EXPECT_EQ(f.jog.JogAxisIndex, 2);
    EXPECT_EQ(f.jog.JogDirection, -1);
    ASSERT_EQ(f.out.Jogged.size(), 1u);
    // The release before the click dropped nothing: no continuous jog ran.
    EXPECT_FALSE(f.out.Has("EmptyMoveQueue"));
}

TEST(AxisKeys, ClicksActByTheMode) {
    struct Case {
        int mode;
        int direction;
        bool jogs, homes;
    };
    // HOME answers to the plus direction: 1 queues one movement, -1 none. A click in MANUAL moves
    // nothing because there the press starts the jog, as the next test shows.
    const Case cases[] = {
        {services::kModeManual, 1, false, false}, {services::kModeAuto, 1, false, false}, {services::kModeEdit, -1, false, false},
        {services::kModeJog, 1, true, false},     {services::kModeHome, 1, false, true},  {services::kModeHome, -1, false, false},
        {services::kModeDatum, -1, false, false},
    };
    for (const Case& k : cases) {
        // A new fixture per row keeps the queue and the recorded calls of one mode out of the
        // next.
        RunControlFixture f;
        f.app.MachineMode = k.mode;
        f.service.AxisKeyClick(Sender::Fanuc0T, 0, k.direction);
        EXPECT_EQ(f.out.Jogged.size(), k.jogs ? 1u : 0u) << k.mode << " " << k.direction;
        EXPECT_EQ(f.sink.Queue.size(), k.homes ? 1u : 0u) << k.mode << " " << k.direction;
        EXPECT_EQ(f.around.Has("MarkGraphicsChanged"), k.homes) << k.mode << " " << k.direction;
    }
}

TEST(AxisKeys, PressInManualJogsUntilTheReleaseWhichDropsTheJogsSteps) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeManual;
    f.service.AxisKeyPress(Sender::Fanuc21iT, 2, 1);
    EXPECT_TRUE(f.jogTimer.Enabled());
    EXPECT_EQ(f.jog.JogAxisIndex, 2);
    EXPECT_EQ(f.jog.JogDirection, 1);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc21iT].HelpContext, kHelpAxisKeys21iT);
    // The release has two effects, checked apart: it switches the timer off and, because that
    // timer was running, empties the move queue of the jog's remaining steps.
    f.service.AxisKeyRelease(Sender::Fanuc21iT, 2, 1);
    EXPECT_FALSE(f.jogTimer.Enabled());
    EXPECT_TRUE(f.out.Has("EmptyMoveQueue"));
    // A second release has no jog to end.
    f.out.Calls.clear();
    // With Calls cleared, Has can see just this release. The timer is already off, so the queue
    // must be left alone; emptying it now would throw away movements that no jog had put there.
    f.service.AxisKeyRelease(Sender::Fanuc21iT, 2, 1);
    EXPECT_FALSE(f.out.Has("EmptyMoveQueue"));
}

TEST(AxisKeys, ReleasingAKeyDuringARunLeavesTheRunsQueue) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    f.runControl.Running = true;
    f.service.AxisKeyRelease(Sender::MainWindow, 0, 1);
    EXPECT_FALSE(f.out.Has("EmptyMoveQueue"));
    // Even a jog timer left running by MANUAL does not take the program's steps.
    f.jogTimer.SetEnabled(true);
    // Stopping the timer and dropping the queue have separate conditions. The timer goes off even
    // during a run, but the queue stays, since the steps waiting in it belong to the program.
    f.service.AxisKeyRelease(Sender::MainWindow, 0, 1);
    EXPECT_FALSE(f.jogTimer.Enabled());
    EXPECT_FALSE(f.out.Has("EmptyMoveQueue"));
}

TEST(AxisKeys, JogsHomeAndDatumAreRefusedWhileAProgramRuns) {
    for (const int mode : {services::kModeJog, services::kModeManual, services::kModeHome, services::kModeDatum}) {
        RunControlFixture f;
        f.app.MachineMode = mode;
        f.runControl.Running = true;
        // With automatic offsets on, DATUM has a refusal of its own, which would hide whether the
        // running program was the reason.
        f.machine.Settings.AutoToolOffsets = false;
        const interpreter::InterpreterState before = f.state;
        f.service.AxisKeyPress(Sender::Fanuc0M, 1, 1);
        f.service.AxisKeyClick(Sender::Fanuc0M, 1, 1);
        // Press and click together must give exactly one message in each of these modes, so one
        // key stroke does not bring up the same box twice.
        EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{f.Message(services::kMsgRefusedWhileRunning)}) << mode;
        EXPECT_FALSE(f.jogTimer.Enabled());
        EXPECT_EQ(f.state.ToolPosition.Y, before.ToolPosition.Y);
        EXPECT_EQ(f.state.WorkDatum.Y, before.WorkDatum.Y);
        EXPECT_TRUE(f.sink.Queue.empty());
    }
}

TEST(AxisKeys, The0MFamilyLeavesTheToolPathViewFirst) {
    struct Case {
        Sender sender;
        bool leaves;
    };
    const Case cases[] = {{Sender::Fanuc0M, true},   {Sender::MainWindow, true}, {Sender::Pendant, true},
                          {Sender::Fanuc0T, false},  {Sender::Fanuc21iM, false}, {Sender::Fanuc21iT, false},
                          {Sender::LinkWindow, false}};
    for (const Case& k : cases) {
        RunControlFixture f;
        f.app.MachineMode = services::kModeJog;
        f.service.AxisKeyClick(k.sender, 1, -1);
        // The whole call list is compared: a sender that stays in the view must cause no call on
        // this recorder, the others exactly one.
        const std::vector<std::string> expected =
            k.leaves ? std::vector<std::string>{"LeaveToolPathView"} : std::vector<std::string>{};
        EXPECT_EQ(f.around.Calls, expected) << static_cast<int>(k.sender);
        // The view goes first; the click then jogs as ever.
        EXPECT_EQ(f.out.Jogged.size(), 1u) << static_cast<int>(k.sender);
    }
}

TEST(LinkJog, TheLimitFollowsTheDirectionAndAMotionSignOfExactlyMinusOne) {
    struct Case {
        const char* sign;
        int direction;
        float expected;
    };
    // Direction -1 leads to the maximum and 1 to the minimum; the sign "-1" swaps them, so "-1"
    // with direction 1 gives 500. The text is compared as it stands: " -1" with its leading blank
    // counts as unreversed, just like "x" or an empty field.
    const Case cases[] = {
        {"1", -1, 500}, {"1", 1, -50}, {"-1", -1, -50}, {"-1", 1, 500},
        {" -1", -1, 500}, {" -1", 1, -50}, {"x", -1, 500}, {"x", 1, -50}, {"", 1, -50},
    };
    for (const Case& k : cases) {
        for (int axis = 0; axis < 3; ++axis) {
            // Z's limits alone are set because X and Y already default to -50 and 500, while the
            // next test meets 0 and 190 for Z. This way one table serves the three axes.
            shared::MachineSettings s;
            s.EditMinZ = "-50";
            s.EditMaxZ = "500";
            s.MotionOnX = s.MotionOnY = s.MotionOnZ = k.sign;
            EXPECT_EQ(LinkJogLimit(s, axis, k.direction), k.expected)
                << "sign '" << k.sign << "' direction " << k.direction << " axis " << axis;
        }
    }
    // Limits that are no numbers read as 0.
    shared::MachineSettings s;
    // Direction -1 picks the maximum under the default sign, so the unreadable text is the value
    // used; the minimum would have given -50.
    s.EditMaxX = "far";
    EXPECT_EQ(LinkJogLimit(s, 0, -1), 0.0f);
}

TEST(LinkJog, AContinuousJogSendsTheAxisToItsLimitAndTheReleaseStopsTheController) {
    struct Case {
        bool lathe;
        int axis, direction;
        const char* sent;
    };
    // On a lathe Z travels under index 1, the controller's second axis, yet keeps Z's own limit:
    // axis 2 becomes "SendAxisMove 1 190.000". A mill sends the index unchanged.
    const Case cases[] = {
        {false, 0, -1, "SendAxisMove 0 500.000"},
        {false, 1, 1, "SendAxisMove 1 -50.000"},
        {false, 2, 1, "SendAxisMove 2 0.000"},
        {true, 2, -1, "SendAxisMove 1 190.000"},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.config.TurningMode = k.lathe ? 1 : 0;
        f.host.Switches().MachineLink = true;
        f.app.MachineMode = services::kModeManual;
        f.service.AxisKeyPress(Sender::Fanuc0M, k.axis, k.direction);
        f.service.AxisKeyRelease(Sender::Fanuc0M, k.axis, k.direction);
        // One press is one long move to the limit, so it is StopClick that ends it at the release.
        // The list is compared in order: the move first, then the stop.
        EXPECT_EQ(f.link.Calls, (std::vector<std::string>{k.sent, "StopClick"})) << k.axis;
        EXPECT_FALSE(f.jogTimer.Enabled());
    }
    // Outside MANUAL the release stops the jog timer, not the controller.
    RunControlFixture f;
    f.host.Switches().MachineLink = true;
    f.app.MachineMode = services::kModeJog;
    f.service.StopJog();
    EXPECT_TRUE(f.link.Calls.empty());
}

}  // namespace
}  // namespace trunovo::fanuc
