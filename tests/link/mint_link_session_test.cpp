// The link window's logic without a port: homing, the homed check, moves
// and jogs, the alarms and the error list.
#include <algorithm>

#include "link/mint_link_session_fixture.h"

namespace trunovo::link {
namespace {

// Starts as if already linked with the axes idle, so that a test reaches the homing, move and
// alarm code without a link-up. Tests of the link-up itself switch MachineLink off first.
struct MintSession : MintLinkFixture {
    MintSession() {
        Host.Switches().MachineLink = true;
        OpenTravel(Machine.Values);
        Link.State().AllIdle = true;
    }
    RecordingSessionNeighbours Windows;
    MintLinkSession Session{Link, PartsWith(Line, Clock, Timers), Windows, platform::TimerMode::Manual};
};

TEST_F(MintSession, AllAxesHomedByModeSwitchesAndMachineKind) {
    struct Case {
        const char* name;
        bool supervisor, switches, lathe, x, y, z, homed;
    };
    // The supervisor row has home switches and nothing homed, so the mode alone lets it pass. A
    // lathe needs X and Z: "lathe X only" has Y set as well and still fails for want of Z.
    const Case cases[] = {
        {"supervisor", true, true, false, false, false, false, true},
        {"no home switches", false, false, false, false, false, false, true},
        {"lathe X and Z", false, true, true, true, false, true, true},
        {"lathe X only", false, true, true, true, true, false, false},
        {"mill X Y Z", false, true, false, true, true, true, true},
        {"mill without Y", false, true, false, true, false, true, false},
        {"mill nothing", false, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        Config.SupervisorMode = c.supervisor;
        Settings().HomeSwitches = c.switches;
        Config.TurningMode = c.lathe ? 1 : 0;
        MintLinkState& s = Link.State();
        s.HomedX = c.x;
        s.HomedY = c.y;
        s.HomedZ = c.z;
        Messenger.Texts.clear();
        // The check is more than a query: when it fails it shows the message itself, so a caller
        // need not add one.
        EXPECT_EQ(Session.AllAxesHomed(), c.homed) << c.name;
        EXPECT_EQ(Messenger.Texts, c.homed ? std::vector<std::string>{}
                                           : std::vector<std::string>{Text(kMsgAxesNotHomed)})
            << c.name;
    }
}

TEST_F(MintSession, HomingSendsTheDirectionAndSetsTheHomeCountsButNotTheHomedFlag) {
    Settings().HomingOnX = "1";
    Settings().EditHomeOnX = "450";
    Session.HomeOnXClick();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W HM0 0"});
    const MintLinkState& s = Link.State();
    EXPECT_TRUE(s.Homing);
    // Only the axis being homed gets a count; the others are left empty. Starting the Z homing
    // below empties the X count again, so that an earlier homing leaves nothing behind.
    EXPECT_EQ(s.HomeSetCounts.X, "90000");  // 450 × 200
    EXPECT_EQ(s.HomeSetCounts.Y, "");
    // The flag has to wait for the controller to report idle, since at this point the axis has
    // only been told to move.
    EXPECT_FALSE(s.HomedX);
    // Inch work converts the home position with the scale alone.
    Config.MetricUnits = 0;
    // Puts the inch factor in force before Z is homed. The result is still 180 × 200 = 36000; with
    // the factor of 25.4 it would be 914400.
    Link.TakeUnitFactor();
    Settings().EditHomeOnZ = "180";
    Session.HomeOnZClick();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W HM2 2"});
    EXPECT_EQ(s.HomeSetCounts.Z, "36000");
    EXPECT_EQ(s.HomeSetCounts.X, "");
}

TEST_F(MintSession, ALatheHomesZOnAxisOneAndHasNoY) {
    MakeLathe();
    Session.HomeOnYClick();
    EXPECT_TRUE(Frames().empty());
    // The refused Y button must not leave Homing on. The next idle reply would otherwise be taken
    // as the end of a homing that never began.
    EXPECT_FALSE(Link.State().Homing);
    Session.HomeOnZClick();
    // Z is axis 2 on a mill but axis 1 on a lathe, hence HM1 here where the mill sends HM2.
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W HM1 2"});
}

TEST_F(MintSession, SupervisorModeNeverMovesAnAxisToItsLimit) {
    Config.SupervisorMode = true;
    Session.SendAxisMove(0, 100);
    EXPECT_TRUE(Frames().empty());
    Config.SupervisorMode = false;
    // Without home switches no axis has to be homed, so the move goes out: -1.5 × 200 = -300
    // counts.
    Settings().HomeSwitches = false;
    Session.SendAxisMove(2, -1.5f);
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W MA2 -300"});
}

TEST_F(MintSession, AJogIsRefusedWhileMovingUnhomedOrBeyondTheTravel) {
    Link.State().AllIdle = false;
    Session.SendJogMove(0, 1);
    // Movement is checked before homing: no axis is homed here either, yet the refusal names the
    // movement. It also comes as a plain message and not through the messenger.
    EXPECT_EQ(Windows.Plain, std::vector<std::string>{"Axes still moving"});
    Link.State().AllIdle = true;
    const std::pair<int, int> unhomed[] = {{0, kMsgHomeX}, {1, kMsgHomeY}, {2, kMsgHomeZ}};
    for (auto [axis, message] : unhomed) {
        Messenger.Texts.clear();
        Session.SendJogMove(axis, 1);
        EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(message)}) << axis;
    }
    EXPECT_TRUE(Frames().empty());
    // With the axes idle and homed, only the travel check is left to refuse the jog. The Z of 1001
    // lies just past the limit of 1000.
    Link.State().HomedX = Link.State().HomedY = Link.State().HomedZ = true;
    State.ToolPosition = {0, 0, 1001};
    Messenger.Texts.clear();
    Session.SendJogMove(2, 1);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Messenger.Texts.size(), 1u);  // the travel check's own message
}

TEST_F(MintSession, JogDataByMachineKind) {
    // Supervisor mode lets these jogs go out although no axis is homed.
    Config.SupervisorMode = true;
    struct Case {
        bool lathe;
        int axis;
        float increment;
        const char* frame;
    };
    // The increment times 200 stands in the place of its axis, with 0 in the others: -0.1 on axis
    // 2 gives 0,0,-20. A lathe frame has two places, X and Z, so -2 on axis 2 gives 0,-400. The
    // lathe rows come last because MakeLathe is not undone.
    const Case cases[] = {
        {false, 0, 1, "W MR6 200,0,0"}, {false, 1, 0.5f, "W MR6 0,100,0"}, {false, 2, -0.1f, "W MR6 0,0,-20"},
        {true, 0, 1, "W MR3 200,0"},    {true, 2, -2, "W MR3 0,-400"},
    };
    for (const Case& c : cases) {
        if (c.lathe) MakeLathe();
        Session.SendJogMove(c.axis, c.increment);
        EXPECT_EQ(TakeFrames(), std::vector<std::string>{c.frame}) << c.frame;
    }
}

TEST_F(MintSession, AnAbsoluteMoveIsAVectorMoveWhileRunningAndARapidMoveOtherwise) {
    Session.SendAbsoluteMove(1, 2, 3, true);
    auto frames = TakeFrames();
    // With no program running, the move follows a change of the rate. The running program below
    // sends the vector move alone and leaves the rate as it is.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].substr(0, 9), "W MB6 03,");  // the rapid rate first
    EXPECT_EQ(frames[2], "W MA6 200,400,600");
    App.ProgramRunning = true;
    Session.SendAbsoluteMove(1, 2, 3, true);
    EXPECT_EQ(Frames(), std::vector<std::string>{"W VA6 200,400,600"});
    ASSERT_GE(Timers.Calls.size(), 2u);
    // The list covers both moves. It opens with a stop and ends with a start, so the run timers
    // are not left standing after a move.
    EXPECT_EQ(Timers.Calls.front().substr(0, 4), "stop");
    EXPECT_EQ(Timers.Calls.back().substr(0, 5), "start");
    TakeFrames();
    // Z is past its limit of 1000, and a move outside the travel sends nothing even while a
    // program runs.
    Session.SendAbsoluteMove(1, 2, 1001, false);
    EXPECT_TRUE(Frames().empty());
}

TEST_F(MintSession, AlarmsActOnChangesOnlyAndByWhatTheMachineIsDoing) {
    struct Case {
        const char* name;
        bool running, idle;
        // Points to the flag that a row raises and clears, so that one loop serves three kinds of
        // alarm.
        bool shared::LinkAlarmFlags::*flag;
        std::vector<std::string> events;
    };
    // An emergency stop resets when a program runs or the axes move, and does so before its alarm.
    // A time-out resets a running program after the alarm. An unsafe machine only pauses a running
    // program, but resets a move made without one.
    const Case cases[] = {
        {"emergency idle", false, true, &shared::LinkAlarmFlags::EmergencyStop, {"alarm EMERGENCY STOP ACTIVE"}},
        {"emergency running", true, true, &shared::LinkAlarmFlags::EmergencyStop,
         {"reset", "alarm EMERGENCY STOP ACTIVE"}},
        {"emergency moving", false, false, &shared::LinkAlarmFlags::EmergencyStop,
         {"reset", "alarm EMERGENCY STOP ACTIVE"}},
        // A machine that stops answering ends the run (after its alarm).
        {"timeout running", true, false, &shared::LinkAlarmFlags::TimeOut, {"alarm RS232 TIMEOUT", "reset"}},
        {"timeout idle", false, true, &shared::LinkAlarmFlags::TimeOut, {"alarm RS232 TIMEOUT"}},
        {"unsafe running", true, false, &shared::LinkAlarmFlags::UnSafe, {"pause", "alarm Machine unsafe!!!"}},
        {"unsafe moving", false, false, &shared::LinkAlarmFlags::UnSafe, {"reset", "alarm Machine unsafe!!!"}},
        {"unsafe idle", false, true, &shared::LinkAlarmFlags::UnSafe, {"alarm Machine unsafe!!!"}},
    };
    for (const Case& c : cases) {
        App.ProgramRunning = c.running;
        Link.State().AllIdle = c.idle;
        Windows.Events.clear();
        Alarms.*c.flag = true;
        Session.WatchAlarms();
        Session.WatchAlarms();  // no change, nothing more
        EXPECT_EQ(Windows.Events, c.events) << c.name;
        Windows.Events.clear();
        Alarms.*c.flag = false;
        Session.WatchAlarms();
        // Clearing the flag is a change as well: it closes the alarm and does nothing more,
        // whatever raising it had done.
        EXPECT_EQ(Windows.Events, std::vector<std::string>{"close"}) << c.name;
    }
    // Unlinked, nothing is raised.
    Host.Switches().MachineLink = false;
    Windows.Events.clear();
    Alarms.EmergencyStop = true;
    Session.WatchAlarms();
    EXPECT_TRUE(Windows.Events.empty());
}

TEST_F(MintSession, AFailedOpenLeavesTheLinkOffAndNamesTheDevice) {
    Host.Switches().MachineLink = false;
    Line.Close();
    Line.OpenSucceeds = false;
    EXPECT_FALSE(Session.LinkMachine());
    EXPECT_FALSE(Session.Linked());
    // One message is enough for the user, and it has to name the device that would not open.
    ASSERT_EQ(Messenger.Texts.size(), 1u);
    EXPECT_NE(Messenger.Texts[0].find("/dev/ttyS0"), std::string::npos);
    EXPECT_TRUE(Line.Sent.empty());
    // The windows must end on their unlinked captions and not stay on LINKING.
    EXPECT_EQ(Windows.Captions.back(), "Trunovo - Milling|FANUC 0M|FANUC 0T");
}

TEST_F(MintSession, TheDncPortOnTheSameComIsClosedFirst) {
    Host.Switches().MachineLink = false;
    Line.Close();
    // The neighbours report the DNC port as open on COM 1 only, so the session has to ask about
    // that number to find it.
    Windows.DncOpen = true;
    EXPECT_TRUE(Session.LinkMachine());
    EXPECT_FALSE(Windows.DncOpen);
    EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(kMsgDncPortClosed)});
    EXPECT_EQ(Windows.Captions, (std::vector<std::string>{
                                    "Trunovo - Milling  LINKING|GE FANUC 0M LINKING|GE FANUC 0T LINKING",
                                    "Trunovo - Milling  LINKED|GE FANUC 0M LINKED|GE FANUC 0T LINKED"}));
    EXPECT_EQ(Windows.AutoToolOffsets, std::vector<bool>{false});
    Session.UnlinkMachine();
    EXPECT_FALSE(Line.IsOpen());
    // Linking turns the automatic tool offsets off and unlinking turns them on again; the list
    // shows one call for each.
    EXPECT_EQ(Windows.AutoToolOffsets, (std::vector<bool>{false, true}));
    // Counted over the link-up and the unlink together.
    EXPECT_EQ(Windows.NewBillets, 2);
    EXPECT_EQ(Windows.Captions.back(), "Trunovo - Milling|FANUC 0M|FANUC 0T");
}

TEST_F(MintSession, SettingsThatAreNoNumbersStillLinkUp) {
    Host.Switches().MachineLink = false;
    Settings().ScaleFactor = "abc";
    Settings().MaximumSpindleSpeed = "";
    Settings().EditMaxFastTraverse = "fast";
    Session.TimerInterval = "x";
    EXPECT_TRUE(Session.LinkMachine());
    // A text that is no number falls back to 100 ms here.
    EXPECT_EQ(Link.Timer1().Interval(), 100);
    const auto frames = Frames();
    // An empty spindle speed is written as 0; the frame is not left out.
    EXPECT_NE(std::find(frames.begin(), frames.end(), "W MB6 15,0"), frames.end());
}

// The command wait after a tool change or an M code reads location 1 at the
// poll's rate, typed or not: at its own 10 ms it asked a hundred times a
// second for as long as a tool change took.
TEST_F(MintSession, TheCommandWaitAsksAtThePollsRate) {
    const struct {
        const char* typed;
        int ms;
    } cases[] = {{"250", 250}, {"100", 100}, {"x", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The interval text is taken up at link-up, so each row switches the link off and links
        // again.
        Host.Switches().MachineLink = false;
        Session.TimerInterval = c.typed;
        ASSERT_TRUE(Session.LinkMachine());
        EXPECT_EQ(Link.Timer1().Interval(), c.ms);
        EXPECT_EQ(Link.Comms1Timer().Interval(), c.ms);
    }
}

// "ST" goes first: the machine stops within one frame, the feed of PAUSE
// follows.
TEST_F(MintSession, StopPausesStopsPollsAndRestoresTheRate) {
    App.ProgramRunning = true;
    // Stands for a command still being waited for, which STOP has to give up.
    Link.Comms1Timer().SetEnabled(true);
    Session.StopClick();
    EXPECT_EQ(Windows.RunCleared, 1);
    EXPECT_FALSE(Link.Comms1Timer().Enabled());
    const auto frames = TakeFrames();
    ASSERT_GE(frames.size(), 6u);
    // Only the first four frames are compared: the stop, the feed of 0 with its location number,
    // and a position poll. At least two more must follow them.
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 4),
              (std::vector<std::string>{"W ST6", "W MB6 03,0", "W MB6 01,3", "R ZZ6"}));
    // STOP goes through the pause but must not leave the link paused.
    EXPECT_FALSE(Link.State().Paused);
}

TEST_F(MintSession, TheShownLineLeavesOutTheMovesInTheControllersBuffer) {
    Link.State().LineNumber = "40";
    Link.State().BufferMoves = "8";
    Session.ShowLinkLine();
    // Both values are kept as texts and subtracted as numbers: 40 - 8 = 32, the line the machine
    // has reached and not the last one sent.
    EXPECT_EQ(Windows.Lines, std::vector<int>{32});
}

TEST(MintErrorList, TheNameUpToItsFirstDotUnderTheUnitsToolsAndKindFolders) {
    // The name is cut at its first dot, so PART.1.FNM gives PART. In the rows below, the folders
    // in front of the name are dropped, and a name without a dot is kept whole.
    EXPECT_EQ(ErrorListPath("/opt/trunovo", true, "McTools", false, "PART.1.FNM"),
              "/opt/trunovo/Metric/McTools/Milling/PART.err");
    EXPECT_EQ(ErrorListPath("/i", false, "T", true, "/home/s/progs/shaft.lat"), "/i/Inches/T/Turning/shaft.err");
    EXPECT_EQ(ErrorListPath("/i", true, "T", true, "noext"), "/i/Metric/T/Turning/noext.err");
}

}  // namespace
}  // namespace trunovo::link
