// The panels' switches, PROGRAM STOP, the spindle override and the coolant
// keys on the run controls' records.
#include <gtest/gtest.h>

#include "app/run/run_control_fixture.h"
#include "panels/fanuc/model/panel_variant.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;
using app::testing::RunControlFixture;

TEST(SpindleOverride, EachTickTakesATenthInWholeNumbersRoundedHalfToEven) {
    // From 10 up: 11, 12.1, 13.2, 14.3, 15.4, 16.5 (to 16), 17.6, 19.8, 22,
    // 24.2, 26.4, 28.6, 31.9, 35.2.
    int speed = 10;
    std::vector<int> up;
    // The rounded result is fed back as the next speed, so the steps build on whole numbers: after
    // 11 comes 12.1, kept as 12, and the next step starts from 12 and gives 13.2, not 13.31.
    for (int k = 0; k < 14; ++k) up.push_back(speed = OverriddenSpindleSpeed(speed, true, 5000));
    EXPECT_EQ(up, (std::vector<int>{11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 29, 32, 35}));
    // From 20 down: 18, 16.2, 14.4, 12.6, 11.7, 10.8, 9.9 and 9 (both 10).
    speed = 20;
    std::vector<int> down;
    // The last two steps both give 10: 11 falls to 9.9, which rounds to 10, and 10 falls to 9,
    // which is raised to the lowest speed of 10.
    for (int k = 0; k < 8; ++k) down.push_back(speed = OverriddenSpindleSpeed(speed, false, 5000));
    EXPECT_EQ(down, (std::vector<int>{18, 16, 14, 13, 12, 11, 10, 10}));
    // The edges: 55 gives 60.5, a tie that goes to the even 60. Zero, negative and very small
    // speeds come out as 10 in either direction. 4990 would give 5489 and is held at most. The
    // largest int must stay as it is, so the tenth may not overflow on the way to the limit.
    const struct {
        int speed;
        bool up;
        int most;
        int next;
    } cases[] = {{55, true, 5000, 60}, {0, true, 5000, 10}, {5, true, 5000, 10}, {0, false, 5000, 10},
                 {5000, true, 5000, 5000}, {4990, true, 5000, 5000}, {-40, true, 5000, 10},
                 {2147483647, true, 2147483647, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(OverriddenSpindleSpeed(c.speed, c.up, c.most), c.next) << c.speed;
}

TEST(SpindleOverride, TheTimerRunsWhileTheKeyIsHeldAndTheLinkHearsEachSpeed) {
    RunControlFixture f;
    f.state.SpindleSpeed = 10;
    f.service.SpndlIncMouseDown(Sender::Fanuc0M);
    EXPECT_TRUE(f.service.SpeedTimerUp().Enabled());
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].HelpContext, 6380);
    // The ticks are made by hand, so the test needs no waiting: 10 goes to 11, then to 12.
    f.service.SpeedTimerUp().Tick();
    f.service.SpeedTimerUp().Tick();
    f.service.SpndlIncMouseUp(Sender::Fanuc0M);
    // After the key is released a tick reports false and changes nothing, which the speed of 12
    // and the two recorded calls below confirm.
    EXPECT_FALSE(f.service.SpeedTimerUp().Tick());
    EXPECT_EQ(f.state.SpindleSpeed, 12);
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"ShowSpindleSpeed 11", "ShowSpindleSpeed 12"}));
    EXPECT_TRUE(f.link.Calls.empty());

    // The recorded calls add up over the test, so they are emptied before the part with the link
    // on.
    f.out.Calls.clear();
    f.host.Switches().MachineLink = true;
    f.service.SpndlDecMouseDown(Sender::Fanuc21iM);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc21iM].HelpContext, 10022);
    // One tick down from 12 gives 10.8, rounded to 11. With the link on, the same tick both shows
    // the speed and sends it.
    f.service.SpeedtimerDown().Tick();
    f.service.SpndlDecMouseUp(Sender::Fanuc21iM);
    EXPECT_EQ(f.state.SpindleSpeed, 11);
    EXPECT_EQ(f.link.Calls, std::vector<std::string>{"SendSpindleSpeed"});
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"ShowSpindleSpeed 11"});
    f.service.SpindleOverrideClick(Sender::Fanuc21iT);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc21iT].HelpContext, 10021);
}

TEST(PanelSwitches, ProgramStopAsksForAStopAfterTheBlockAndTakesItBackUnlessSingleBlockIsOn) {
    RunControlFixture f;
    const shared::RunPanel key = shared::RunPanel::Fanuc0M;
    // Nothing while idle.
    f.service.ProgStopClick(Sender::Fanuc0M);
    // ProgStop reads the other way round from its name: true means no stop is asked for. The idle
    // click leaves it true but still sets the help context.
    EXPECT_TRUE(f.keys[key].ProgStop);
    EXPECT_FALSE(f.controls.SingleBlock);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].HelpContext, 6360);

    f.runControl.Running = true;
    f.service.ProgStopClick(Sender::Fanuc0M);
    // A click during the run drops ProgStop to false and raises SingleBlock, the flag that carries
    // the stop request. The next click reverses both.
    EXPECT_FALSE(f.keys[key].ProgStop);
    EXPECT_TRUE(f.controls.SingleBlock);
    f.service.ProgStopClick(Sender::Fanuc0M);
    EXPECT_TRUE(f.keys[key].ProgStop);
    EXPECT_FALSE(f.controls.SingleBlock);

    // With SINGLE BLOCK on, taking the stop back leaves the run stopping.
    f.service.SinglBlockClick(Sender::Fanuc0M);
    EXPECT_TRUE(f.service.Panels()[Panel::Fanuc0M].SingleBlockLit);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].HelpContext, 6370);
    // The first click asks for the stop and the second takes it back. ProgStop returns to true,
    // but SingleBlock must stay set because the panel's own SINGLE BLOCK lamp is still lit.
    f.service.ProgStopClick(Sender::Fanuc0M);
    f.service.ProgStopClick(Sender::Fanuc0M);
    EXPECT_TRUE(f.keys[key].ProgStop);
    EXPECT_TRUE(f.controls.SingleBlock);
    // With no stop asked for, switching SINGLE BLOCK off clears the shared flag too.
    f.service.SinglBlockClick(Sender::Fanuc0M);
    EXPECT_FALSE(f.service.Panels()[Panel::Fanuc0M].SingleBlockLit);
    EXPECT_FALSE(f.controls.SingleBlock);
}

TEST(PanelSwitches, BlockDeleteAndOptionalStopReachTheDecodersOnlyFromThePanelShown) {
    struct Case {
        Panel panel;
        shared::ControlType control;
        bool lathe;
    };
    for (const Case& c : {Case{Panel::Fanuc0M, shared::ControlType::FanucMill1, false},
                          Case{Panel::Fanuc21iM, shared::ControlType::Fanuc21iM, false},
                          Case{Panel::Fanuc0T, shared::ControlType::FanucTurn1, true},
                          Case{Panel::Fanuc21iT, shared::ControlType::Fanuc21iT, true}}) {
        // The checks in this loop carry no message of their own, so the trace names the panel that
        // failed.
        SCOPED_TRACE(VariantOf(c.panel).Caption);
        RunControlFixture f;
        interpreter::HostSwitches& s = f.host.Switches();
        const Sender sender = SenderOf(c.panel);
        // A panel not in use keeps its lamps to itself.
        f.service.BlockDeletClick(sender);
        f.service.OptStopClick(sender);
        EXPECT_TRUE(f.service.Panels()[c.panel].BlockDeleteLit);
        EXPECT_TRUE(f.service.Panels()[c.panel].OptStopLit);
        EXPECT_FALSE(s.BlockDelet1Visible || s.OptStop1Visible || s.BlockDeleteLampLit);

        f.control.Checked = c.control;
        s.ShowMdiPanel1 = true;
        // No key is pressed in between: the lamps lit earlier, while the panel was not in use, are
        // what now reaches the host switches.
        f.service.ShowSwitchLamps(c.panel, true);
        // The mills use the two Visible flags, while the lathes show block delete through
        // BlockDeleteLampLit and leave both of those off.
        EXPECT_EQ(s.BlockDelet1Visible, !c.lathe);
        EXPECT_EQ(s.OptStop1Visible, !c.lathe);
        EXPECT_EQ(s.BlockDeleteLampLit, c.lathe);
        f.service.BlockDeletClick(sender);
        EXPECT_FALSE(s.BlockDelet1Visible || s.BlockDeleteLampLit);
        // Block delete is lit again first, so that hiding the lamps has something to clear on
        // every panel.
        f.service.BlockDeletClick(sender);
        f.service.ShowSwitchLamps(c.panel, false);
        EXPECT_FALSE(s.BlockDelet1Visible || s.OptStop1Visible || s.BlockDeleteLampLit);
    }
}

TEST(PanelSwitches, TheCoolantKeysOfThe0PanelsTellTheLink) {
    RunControlFixture f;
    f.host.Switches().MachineLink = true;
    f.service.CooltOnClick(Sender::Fanuc0T);
    f.service.CooltOffClick(Sender::Fanuc0M);
    f.service.CooltOnClick(Sender::Fanuc21iM);
    // Three keys are pressed but only two codes are sent: the 21iM applies its coolant without
    // telling the link.
    EXPECT_EQ(f.link.Calls, (std::vector<std::string>{"SendMCode 08", "SendMCode 09"}));
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"ApplyCoolantOn", "ApplyCoolantOff", "ApplyCoolantOn"}));
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0T].HelpContext, 6371);
}

}  // namespace
}  // namespace trunovo::fanuc
