// The comms bank: every write is two frames on the group axis, and the
// values are controller counts.
#include "link/link_messages.h"
#include "link/mint_link_fixture.h"

namespace trunovo::link {
namespace {

using MintCommsBank = MintLinkFixture;

TEST_F(MintCommsBank, AWriteIsTwoWriteFramesEachInsideStoppedRunTimersAndItsWait) {
    Link.WriteCommsBank("10", "0", "01,10");
    EXPECT_EQ(Frames(), (std::vector<std::string>{"W MB6 10,0", "W MB6 01,10"}));
    // Each frame: the run timers stop before it, and start again after its
    // 50 ms.
    const std::string first = WriteFrameBytes(6, "10,0", "MB");
    const std::string all = Line.Sent;
    EXPECT_EQ(Timers.Calls, (std::vector<std::string>{"stop@0", "start@" + std::to_string(first.size()),
                                                      "stop@" + std::to_string(first.size()),
                                                      "start@" + std::to_string(all.size())}));
    EXPECT_EQ(Clock.Waits, (std::vector<int>{50, 50}));

    // A lathe's group axis is 3.
    TakeFrames();
    MakeLathe();
    Link.SendBufferSize();
    EXPECT_EQ(Frames(), (std::vector<std::string>{"W MB3 20,2", "W MB3 01,20"}));
}

TEST_F(MintCommsBank, FeedRateInCountsPerSecondWithThePendantsOverrideAndItsLimit) {
    // Feed 500 mm/min, scale 200, override 75, no program running, X's
    // maximum feed 500: 1250 counts, limit 1667.
    Controls.PendantFeedOverride = 75;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 03,1250", "W MB6 01,3"}));
    EXPECT_FALSE(Link.State().FastTraverse);

    // At full override 1000 mm/min is held to X's maximum feed of 500.
    Controls.PendantFeedOverride = 100;
    State.FeedRate = 1000;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,1667");

    // The jog axis' maximum feed, or the rapid rate while a program runs.
    Jog.JogAxisIndex = 2;
    Settings().FeedOnZ = "150";
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,500");
    App.ProgramRunning = true;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,3333");

    // Inch work: 25.4 counts more per inch.
    App.ProgramRunning = false;
    Jog.JogAxisIndex = 0;
    State.FeedRate = 5;
    Link.State().UnitFactor = 25.4f;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,423");  // 5 / 60 × 200 × 25.4 = 423.3
}

TEST_F(MintCommsBank, FeedPerRevolutionGoesWithoutTheMinuteOrToThePotentiometer) {
    State.FeedPerRevolution = 1;
    State.FeedRate = 0.2f;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 03,40", "W MB6 01,3"}));

    // With a feed potentiometer: 0.2 / 60 × 200, six wide with three
    // decimals, below the top spindle speed's thousandth.
    Settings().FeedPot = true;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 23, 0.667", "W MB6 01,23"}));
    Machine.Values.MaxSpindleSpeed = 500;
    State.FeedRate = 600;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 23, 0.500");
}

TEST_F(MintCommsBank, FastTraverseRateFromTheRapidOrTheJogRate) {
    App.ProgramRunning = true;
    Link.SendFastTraverseRate();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 03,16667", "W MB6 01,3"}));
    EXPECT_TRUE(Link.State().FastTraverse);

    // Not running: the jog rate of the axis; the override only slows it.
    App.ProgramRunning = false;
    Jog.JogAxisIndex = 1;
    Settings().JogOnY = "600";
    Controls.PendantFeedOverride = 150;
    Link.SendFastTraverseRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,2000");
    Controls.PendantFeedOverride = 50;
    Link.SendFastTraverseRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,1000");
}

TEST_F(MintCommsBank, SpindleSpeedOnlyWithTheAutomaticSpindle) {
    Settings().SpindleGroup = 0;
    State.SpindleSpeed = 1200;
    Link.SendSpindleSpeed();
    EXPECT_TRUE(Frames().empty());

    Settings().SpindleGroup = 1;
    Link.SendSpindleSpeed();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 04,1200", "W MB6 01,4"}));
    EXPECT_EQ(Clock.Waits, (std::vector<int>{50, 50, 50}));

    // Constant surface speed: counts of the surface speed, a third of it in
    // inch work.
    State.ConstantSurfaceSpeedOn = 1;
    State.SpindleSpeed = 150;
    Link.SendSpindleSpeed();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 26,30000", "W MB6 01,26"}));
    Config.MetricUnits = 0;
    Link.State().UnitFactor = 25.4f;
    Link.SendSpindleSpeed();
    EXPECT_EQ(TakeFrames().front(), "W MB6 26,254000");
}

TEST_F(MintCommsBank, SwitchesModesAndTheSurfaceSpeedDiameter) {
    struct Case {
        void (MintLink::*Send)();
        std::vector<std::string> Frames;
    };
    const Case cases[] = {
        {&MintLink::SendCssOn, {"W MB6 22,1", "W MB6 01,1"}},
        {&MintLink::SendCssOff, {"W MB6 22,0", "W MB6 01,0"}},
        {&MintLink::SendFeedPerMinute, {"W MB6 21,0", "W MB6 01,0"}},
        {&MintLink::SendFeedPerRev, {"W MB6 21,1", "W MB6 01,1"}},
        {&MintLink::SendBufferSize, {"W MB6 20,2", "W MB6 01,20"}},
    };
    for (const Case& c : cases) {
        (Link.*c.Send)();
        EXPECT_EQ(TakeFrames(), c.Frames);
    }

    // The X read-out as a diameter; 0 would be no diameter at all.
    Neighbours.XText = "-25.000";
    Link.SendCssDiameter();
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 25,5000", "W MB6 01,1"}));
    Neighbours.XText = "0.000";
    Link.SendCssDiameter();
    EXPECT_EQ(TakeFrames().front(), "W MB6 25,2");

    // The control mode only while linked.
    Link.SendControlMode(2);
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 02,2", "W MB6 01,2"}));
    Host.Switches().MachineLink = false;
    Link.SendControlMode(1);
    EXPECT_TRUE(Frames().empty());
}

TEST_F(MintCommsBank, ToolChangesAndMCodesStartTheCommandWait) {
    for (int row : {0, 100}) {
        State.CurrentToolRow = row;
        EXPECT_FALSE(Link.SendToolChange("05"));
    }
    EXPECT_EQ(Messenger.Texts, (std::vector<std::string>{Text(kMsgToolOutOfRange), Text(kMsgToolOutOfRange)}));
    EXPECT_TRUE(Frames().empty());
    EXPECT_FALSE(Link.Comms1Timer().Enabled());

    State.CurrentToolRow = 5;
    EXPECT_TRUE(Link.SendToolChange("05"));
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 07,05", "W MB6 01,07"}));
    EXPECT_TRUE(Link.Comms1Timer().Enabled());

    Link.Comms1Timer().SetEnabled(false);
    Link.SendMCode("08");
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W MB6 18,08", "W MB6 01,18"}));
    EXPECT_TRUE(Link.Comms1Timer().Enabled());
}

TEST_F(MintCommsBank, CountsRoundHalvesToEven) {
    Link.State().ScaleFactor = 8;
    EXPECT_EQ(Link.Counts(0.3125f), 2);  // 2.5
    EXPECT_EQ(Link.Counts(0.4375f), 4);  // 3.5
    EXPECT_EQ(Link.Counts(-0.3125f), -2);
    EXPECT_EQ(Link.CountsPerSecond(22.5f), 3);  // 22.5 / 60 × 8 = 3
    EXPECT_FLOAT_EQ(Link.FromCounts(20), 2.5f);
    // Home positions take the scale alone, in inch work too.
    Link.State().ScaleFactor = 200;
    Link.State().UnitFactor = 25.4f;
    EXPECT_EQ(Link.HomeCounts(450), 90000);
    EXPECT_EQ(Link.Counts(1), 5080);
    Link.State().ScaleFactor = 0;
    EXPECT_FLOAT_EQ(Link.FromCounts(20), 0.0f);
}

TEST_F(MintCommsBank, APortThatCannotBeOpenedIsReported) {
    Line.OpenSucceeds = false;
    EXPECT_FALSE(Link.OpenPort());
    EXPECT_FALSE(Line.IsOpen());
    EXPECT_EQ(Line.Opened.Baud, 19200);
    EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(kMsgPortNotOpened) + " " + Line.Error});
    Line.OpenSucceeds = true;
    EXPECT_TRUE(Link.OpenPort());
    EXPECT_EQ(Messenger.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::link
