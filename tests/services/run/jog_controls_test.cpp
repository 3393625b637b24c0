// The jog pad, the - and + keys, the continuous jog's timer and its step,
// and the scroll bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/run_control_fixture.h"
#include "services/run/jog_controls.h"

namespace trunovo::services {
namespace {

using app::testing::RunControlFixture;

// Runs two timer ticks per row and checks that only the jogged axis has moved, by twice the
// expected step. The sign of the step comes from JogDirection.
TEST(JogTimer, EachTickMovesTheJoggedAxisByTheStepOfItsUnitsRapidAndOverride) {
    struct Case {
        const char* name;
        bool metric, fanuc, rapid;
        float rapidRate, feed;
        int override, mode, axis, direction;
        float step;  // 0: no move
    };
    // A feed step is the feed times the override, divided by 1000: 500 x 0.75 / 1000 = 0.375. The
    // feed is capped at the rapid rate, so 8000 counts as 5000 and gives 5000 x 0.5 / 1000 = 2.5.
    // Rapid on the other control follows the override in the same way, while the metric Fanuc
    // rapid step is 5.0 at both 75 and 150 percent.
    const Case cases[] = {
        {"metric Fanuc rapid", true, true, true, 5000, 500, 75, kModeManual, 0, 1, 5.0f},
        {"metric Fanuc rapid, full override", true, true, true, 5000, 500, 150, kModeManual, 2, -1, -5.0f},
        {"inch Fanuc rapid", false, true, true, 5000, 500, 75, kModeManual, 1, 1, 0.3937008f},
        {"feed under override", true, true, false, 5000, 500, 75, kModeManual, 0, 1, 0.375f},
        {"feed faster than rapid", true, false, false, 5000, 8000, 50, kModeManual, 0, -1, -2.5f},
        {"rapid on another control", true, false, true, 5000, 500, 50, kModeManual, 2, 1, 2.5f},
        {"AUTO mode", true, true, false, 5000, 500, 75, kModeAuto, 0, 1, 0.0f},
        {"JOG mode", true, true, true, 5000, 500, 75, kModeJog, 0, 1, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RunControlFixture f;
        // The fixture's own control counts as a Fanuc, so only the other rows replace it.
        if (!k.fanuc) f.control.Checked = shared::ControlType::Heidenhain145;
        f.machine.Settings.UnitsOfMeasure1 = k.metric ? 1 : 0;
        f.machine.Values.RapidRate = k.rapidRate;
        f.state.FeedRate = k.feed;
        f.state.RapidMove = k.rapid;
        f.controls.FeedOverride = k.override;
        f.app.MachineMode = k.mode;
        f.jog.JogAxisIndex = k.axis;
        f.jog.JogDirection = k.direction;
        f.state.ToolPosition = {10, 20, 30};
        // The handler is hooked to the timer as its callback and fired by hand, so the test does
        // not depend on real time.
        f.jogTimer.SetCallback([&f] { JogTimerTimer(f.context); });
        f.jogTimer.SetEnabled(true);
        ASSERT_TRUE(f.jogTimer.Tick());
        ASSERT_TRUE(f.jogTimer.Tick());

        const float start[] = {10, 20, 30};
        const float moved[] = {f.state.ToolPosition.X, f.state.ToolPosition.Y, f.state.ToolPosition.Z};
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(moved[axis], start[axis] + (axis == k.axis ? 2 * k.step : 0.0f)) << "axis " << axis;
        // Each step is also reported once as a jog. In AUTO and JOG the timer may tick, but it
        // must neither move the tool nor report anything.
        EXPECT_EQ(f.out.Jogged.size(), k.step == 0 ? 0u : 2u);
    }
}

// The step is worked out as before, 1000 x 100 / 100 / 1000 = 1.000, and is negative because of
// the direction. With the link on it is sent out, and no jog is made on the simulation's side.
TEST(JogTimer, OverTheLinkTheStepGoesToTheController) {
    RunControlFixture f;
    f.host.Switches().MachineLink = true;
    f.app.MachineMode = kModeManual;
    f.machine.Values.RapidRate = 5000;
    f.state.FeedRate = 1000;
    f.controls.FeedOverride = 100;
    f.jog.JogAxisIndex = 1;
    f.jog.JogDirection = -1;
    JogTimerTimer(f.context);
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"SendJogMove 1 -1.000"});
    EXPECT_TRUE(f.out.Jogged.empty());
}

TEST(JogPad, ClicksJogPressesStartAContinuousJogOnlyInManualAndReleasesStopIt) {
    RunControlFixture f;
    f.app.MachineMode = kModeAuto;
    JogPadPress(f.context, 2, 1);
    JogPadRelease(f.context);
    JogPadClick(f.context, 2, 1);
    // In AUTO the press leaves no call, yet the release still sends StopJog. Stopping does not
    // depend on whether a jog was started.
    EXPECT_EQ(f.actions.Calls, (std::vector<std::string>{"StopJog", "Click 2 +"}));

    f.actions.Calls.clear();
    f.app.MachineMode = kModeManual;
    JogPadPress(f.context, 0, -1);
    JogPadRelease(f.context);
    EXPECT_EQ(f.actions.Calls, (std::vector<std::string>{"StartJog 0 -", "StopJog"}));
}

// Neither key names an axis; both take it from JogAxisIndex, here 1. Presses and releases are
// passed on as such and not turned into StartJog and StopJog as on the pad.
TEST(JogPad, TheMinusAndPlusKeysActOnTheLastAxisAndPlusClicksNothingInHome) {
    RunControlFixture f;
    f.jog.JogAxisIndex = 1;
    f.app.MachineMode = kModeJog;
    MinusButtonClick(f.context);
    PlusButtonClick(f.context);
    MinusButtonPress(f.context);
    MinusButtonRelease(f.context);
    PlusButtonPress(f.context);
    PlusButtonRelease(f.context);
    f.app.MachineMode = kModeHome;
    // In HOME the plus click adds nothing, while the minus click after it still gives the last
    // "Click 1 -".
    PlusButtonClick(f.context);
    MinusButtonClick(f.context);
    const std::vector<std::string> calls = {"Click 1 -",   "Click 1 +",   "Press 1 -", "Release 1 -",
                                            "Press 1 +",   "Release 1 +", "Click 1 -"};
    EXPECT_EQ(f.actions.Calls, calls);
}

TEST(JogPad, TheMachineActionsJogByTheIncrementInJogAndRunTheTimerInManual) {
    RunControlFixture f;
    f.state.ToolPosition = {0, 0, 50};
    f.jog.JogIncrement = 0.5f;
    f.app.MachineMode = kModeJog;
    JogPadClick(f.live, 2, -1);
    // One click moves by the increment in the key's direction: 50 - 0.5 = 49.5. It also stores the
    // axis and direction that the minus and plus keys and the timer use later.
    EXPECT_FLOAT_EQ(f.state.ToolPosition.Z, 49.5f);
    EXPECT_EQ(f.jog.JogAxisIndex, 2);
    EXPECT_EQ(f.jog.JogDirection, -1);
    // Holding the key in JOG starts nothing.
    JogPadPress(f.live, 2, -1);
    EXPECT_FALSE(f.jogTimer.Enabled());

    f.app.MachineMode = kModeManual;
    JogPadClick(f.live, 0, 1);
    // In MANUAL a click alone does not move the tool; the motion comes from the timer that the
    // press starts.
    EXPECT_FLOAT_EQ(f.state.ToolPosition.X, 0);
    JogPadPress(f.live, 0, 1);
    EXPECT_TRUE(f.jogTimer.Enabled());
    EXPECT_EQ(f.jog.JogAxisIndex, 0);
    EXPECT_EQ(f.jog.JogDirection, 1);
    JogPadRelease(f.live);
    EXPECT_FALSE(f.jogTimer.Enabled());
    // The release empties the move queue as well as stopping the timer.
    EXPECT_TRUE(f.out.Has("EmptyMoveQueue"));

    // HOME and DATUM take the axis of a plus key only.
    f.app.MachineMode = kModeHome;
    JogPadClick(f.live, 1, -1);
    // The axis is still 0 from the MANUAL press, which shows that the minus key was ignored.
    EXPECT_EQ(f.jog.JogAxisIndex, 0);
    JogPadClick(f.live, 1, 1);
    EXPECT_EQ(f.jog.JogAxisIndex, 1);
}

TEST(ScrollBars, GraphicsSpeedStopsShortOfItsMaximumAndTheOverrideShowsTheFeed) {
    RunControlFixture f;
    struct Case {
        int dragged, kept;
    };
    // The kept position stays within 1 to 99: 100 becomes 99 and 0 becomes 1, while 50 and 1 pass
    // unchanged.
    for (const Case& k : {Case{100, 99}, Case{50, 50}, Case{1, 1}, Case{0, 1}}) {
        SpeedPosChange(f.context, k.dragged);
        EXPECT_EQ(f.controls.SpeedPosition, k.kept) << k.dragged;
    }
    EXPECT_EQ(f.buttons.HelpContext, kGraphicsSpeedHelpContext);

    f.state.FeedRate = 320;
    FeedOverRideChange(f.context, 120);
    EXPECT_EQ(f.controls.FeedOverride, 120);
    // The feed is shown without the override applied: 320 stays 320.000 at 120 percent.
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"ShowFeedRate 320.000"});
    f.host.Switches().MachineLink = true;
    FeedOverRideChange(f.context, 30);
    EXPECT_EQ(f.controls.FeedOverride, 30);
    // Over the link the override is stored but the feed is not shown again, so the count stays at
    // the one call from before.
    EXPECT_EQ(f.out.Calls.size(), 1u);

    f.controls.PendantFeedOverride = 1;
    ResetPendantOverride(f.context);
    EXPECT_EQ(f.controls.PendantFeedOverride, 100);
}

TEST(DwellPanel, CoversTheEditorsTitleBar) {
    MainPanels panels;
    panels.EditorPanel = {0, 577, 900, 23, false};
    // The dwell panel takes over the four numbers of the editor panel's box, but its flag comes
    // out true although the editor panel's is false.
    EXPECT_EQ(DwellPanelResize(panels), (PanelBox{0, 577, 900, 23, true}));
}

}  // namespace
}  // namespace trunovo::services
