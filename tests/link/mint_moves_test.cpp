// Arcs and the threading set-up.
#include "link/link_messages.h"
#include "link/mint_link_fixture.h"

namespace trunovo::link {
namespace {

using MintArcs = MintLinkFixture;

TEST_F(MintArcs, CentreCountsAndTheAngleWithItsLeadingBlanks) {
    // Clockwise from 0 to 1.5708 rad about (10, 20) mm, scale 200, three
    // decimals.
    Link.SendArcMove(true, "XYPLANE", 0.0f, 1.5708f, 10.0f, 20.0f);
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W CA3 2000,4000, -90.000"});
    EXPECT_EQ(Link.State().ArcCentreCounts.X, "2000");
    EXPECT_EQ(Link.State().ArcCentreCounts.Y, "4000");
    // The frame's own 50 ms, then 10 ms before the run timers start.
    EXPECT_EQ(Clock.Waits, (std::vector<int>{50, 10}));

    struct Case {
        bool Clockwise;
        const char* Plane;
        std::string Frame;
        AxisCountTexts Centre;
    };
    const Case cases[] = {
        {false, "ZXPLANE", "W CA4 2000,4000,  90.000", {"2000", "4000", "4000"}},
        {false, "ZYPLANE", "W CA5 2000,4000,  90.000", {"2000", "2000", "4000"}},
    };
    for (const Case& c : cases) {
        Link.SendArcMove(c.Clockwise, c.Plane, 1.5708f, 0.0f, 10.0f, 20.0f);
        EXPECT_EQ(TakeFrames(), std::vector<std::string>{c.Frame});
        const AxisCountTexts& centre = Link.State().ArcCentreCounts;
        EXPECT_EQ(centre.X, c.Centre.X);
        EXPECT_EQ(centre.Y, c.Centre.Y);
        EXPECT_EQ(centre.Z, c.Centre.Z);
    }

    // Another plane sends nothing, and the run timers start again.
    Link.SendArcMove(false, "XXPLANE", 0.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Timers.Calls, (std::vector<std::string>{"stop@0", "start@0"}));
}

using MintThreading = MintLinkFixture;

const std::vector<std::string> kThreadValues = {"1", "  10.000", "-1", "   2.000", "   1.500", "800"};

TEST_F(MintThreading, SetUpFromTheEncoderTheReadBackSpeedAndTheLead) {
    // Scale 200 and encoder 2000: k = 0.1. X feed 500 at 1000 rpm:
    // 16384 × 0.1 × 0.3 × 500 / 1000 = 245.76; lead 1.5: 2457.6.
    Link.State().SpindleReadBack = 1000;
    Link.SendThreadingFromSixValues(kThreadValues);
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W TD0 64536", "W TR3 1,-1", "W TN3 246,2458",
                                                      "W T13 16384,16384", "W TC3 2000,400"}));
    EXPECT_TRUE(Messenger.Texts.empty());

    // An odd encoder count: its half is still 1000.
    Settings().SpindleEncoder = "2001";
    Link.SendThreadingFromEightValues(kThreadValues);
    EXPECT_EQ(TakeFrames().front(), "W TD0 64536");

    // Inch work takes the units again; unlinked nothing goes out.
    Config.MetricUnits = 0;
    Host.Switches().MachineLink = false;
    Link.SendThreadingFromSixValues(kThreadValues);
    EXPECT_TRUE(Frames().empty());
    EXPECT_FLOAT_EQ(Link.State().UnitFactor, 25.4f);
    EXPECT_EQ(Timers.Calls, std::vector<std::string>{"start@0"});
}

TEST_F(MintThreading, NoSpindleSpeedReadBackStopsTheRun) {
    App.ProgramRunning = true;
    Link.SendThreadingFromSixValues(kThreadValues);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(kMsgNoSpindleReadBack)});
    // The run timers stay stopped.
    EXPECT_EQ(Timers.Calls, std::vector<std::string>{"stop@0"});

    // A block with too few values sends nothing.
    Link.State().SpindleReadBack = 1000;
    Link.SendThreadingFromSixValues({"1", "10", "-1", "2"});
    EXPECT_TRUE(Frames().empty());
}

}  // namespace
}  // namespace trunovo::link
