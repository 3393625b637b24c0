// The link's move-queue driver against a recording line (no port): what
// each block takes from the queue, which frames it sends and which flags it
// changes, and when the tick waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "link/link_driver_fixture.h"

namespace trunovo::link {
namespace {

using Lines = std::vector<std::string>;

struct Driver : ::testing::Test, DriverSurroundings {
    void SetUp() override {
        Link.State().AllIdle = true;
        State.SpindleSpeed = 1200;
        State.CurrentLine = 5;
    }
    std::vector<std::string> TakeFrames() {
        auto frames = testing::DescribeMintFrames(Line.Sent);
        Line.Sent.clear();
        return frames;
    }
    Lines Queued() const { return Lines(Queue.Lines.begin(), Queue.Lines.end()); }
    void Tick() { Vuzu328.Vuzu328TimerTimer(); }
    // The controller answers a poll sent now with the status byte; the
    // poll itself is left out of the frames.
    void Report(int status) {
        const std::size_t sent = Line.Sent.size();
        Link.State().EndOfAction = true;
        Link.Timer1Timer();
        Line.Sent.resize(sent);
        Link.DecodeStatusByte(status);
    }
    // Cycle Start lets the machine move before its run counts as running.
    void UserStart() {
        App.ProgramRunning = false;
        Link.AllowMotion();
        App.ProgramRunning = true;
    }

    RecordingLine Line;
    WaitingClock Clock;
    RecordingRunTimers Timers{&Line};
    MintLink Link{PartsWith(Line, Clock, Timers), platform::TimerMode::Manual};
    MintLinkSession Session{Link, PartsWith(Line, Clock, Timers), Windows, platform::TimerMode::Manual};
    LinkMoveDriver Vuzu328{DriverParts(Link, Session, Timers, Clock)};
};

const Lines kFeedChange = {"FEED CHANGE", "  100.000"};
const Lines kFeed = {"FEEDLINEAR", "  10.000", "  20.000", "  -1.000", " 300.000", "8"};
const Lines kRapid = {"FASTLINEAR", "   0.000", "   0.000", "  50.000", "5000", "9"};

// --- waits ------------------------------------------------------------------

struct WaitCase {
    const char* name;
    std::function<void(Driver&)> set;
};

TEST_F(Driver, EachWaitHoldsEvenABlockWithoutConditionsAndTakesNothing) {
    const WaitCase cases[] = {
        {"a dwell running", [](Driver& d) {
             d.Sim.DwellWait = true;
             d.Sim.DwellStart = d.Clock.MonotonicMs();
             d.Sim.DwellLength = 100;
         }},
        {"a silent controller", [](Driver& d) { d.Alarms.TimeOut = true; }},
        {"threading on moving axes", [](Driver& d) {
             d.State.ThreadCycleActive = 1;
             d.Link.State().AllIdle = false;
         }},
        {"paused", [](Driver& d) { d.Link.State().Paused = true; }},
        {"the command wait", [](Driver& d) { d.Link.Comms1Timer().SetEnabled(true); }},
        {"a full buffer", [](Driver& d) { d.Link.State().BufferFull = true; }},
        {"a move no answer has made room for", [](Driver& d) { d.Link.State().RoomReported = false; }},
        {"a stop asked for", [](Driver& d) { d.Link.StopMotion(); }},
        {"a tool change on moving axes", [](Driver& d) {
             d.State.ToolChangePending = 1;
             d.Link.State().AllIdle = false;
         }},
        {"the program's end on moving axes", [](Driver& d) {
             d.State.ProgramEndQueued = 1;
             d.Link.State().AllIdle = false;
         }},
        {"single block on moving axes", [](Driver& d) {
             d.Controls.SingleBlock = true;
             d.Link.State().AllIdle = false;
         }},
        {"an unsafe machine", [](Driver& d) { d.Alarms.UnSafe = true; }},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Queue.Lines.assign(kFeedChange.begin(), kFeedChange.end());
        Link.State() = {};
        Link.State().AllIdle = true;
        Link.Comms1Timer().SetEnabled(false);
        UserStart();
        Sim = {};
        State.ThreadCycleActive = State.ToolChangePending = State.ProgramEndQueued = 0;
        Controls.SingleBlock = false;
        Alarms.TimeOut = Alarms.UnSafe = false;
        c.set(*this);
        Tick();
        Tick();
        EXPECT_EQ(Queued(), kFeedChange);
        EXPECT_TRUE(Out.Feeds.empty());
    }
    // Unsafe says so on every tick.
    EXPECT_EQ(Around.Events, (Lines{"alarm Machine unsafe!!!", "alarm Machine unsafe!!!"}));
    // Nothing holds it any more: the block goes.
    Alarms.UnSafe = false;
    Tick();
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_EQ(Out.Feeds, std::vector<float>{100.0f});
}

TEST_F(Driver, TheTickWaitsAtLeastTheDwellThenClearsItsFlagsAndPanel) {
    Queue.Push({"DWELL", "   2.500", "FEED CHANGE", "  100.000"});
    Tick();
    EXPECT_EQ(Queued(), kFeedChange);
    EXPECT_EQ(Out.Events, Lines{"panel " + Text(kMsgLinkDwell)});
    State.DwellBlock = 1;
    Clock.Advance(2499);
    Tick();
    EXPECT_EQ(Queued(), kFeedChange);
    Clock.Advance(1);
    Tick();
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_EQ(State.DwellBlock, 0);
    EXPECT_FALSE(Sim.DwellWait);
    EXPECT_EQ(Out.Events.back(), "panel hidden");
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(Driver, AnEmptyQueueAsksTheInterpreterForOneBlockOnlyWhileACycleRunsFreely) {
    struct Case {
        const char* name;
        bool lathe, cycle;
        std::uint8_t dwellBlock, stopQueued;
        Lines calls;
        std::optional<shared::ControlType> control = std::nullopt;
    } cases[] = {
        {"milling", false, true, 0, 0, {"mill"}},
        {"lathe", true, true, 0, 0, {"turn"}, shared::ControlType::FanucTurn1},
        // The coded turning dialects run their own runner, as in the
        // simulation: the Fanuc turning runner read their programs wrongly.
        {"Emco lathe", true, true, 0, 0, {"coded turn"}, shared::ControlType::EmcoTurn242},
        {"Siemens lathe", true, true, 0, 0, {"coded turn"}, shared::ControlType::Siemens802DTurn},
        {"no cycle", false, false, 0, 0, {}},
        {"a cycle's dwell queued", false, true, 1, 0, {}},
        {"the end queued", false, true, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runners.Calls.clear();
        Runners.Blocks = {kFeedChange};
        Queue.Lines.clear();
        Config.TurningMode = c.lathe ? 1 : 0;
        Control.Checked = c.control;
        Cycle.CycleActive = c.cycle;
        State.DwellBlock = c.dwellBlock;
        State.StopAllQueued = c.stopQueued;
        Out.Feeds.clear();
        Tick();
        EXPECT_EQ(Runners.Calls, c.calls);
        // The block the interpreter queued goes in the same tick.
        EXPECT_EQ(Queue.Count(), 0u);
        EXPECT_EQ(Out.Feeds, c.calls.empty() ? std::vector<float>{} : std::vector<float>{100.0f});
    }
    // A refill that ends the run (an error in the program's line) sends
    // nothing of what it may have queued.
    Runners.Calls.clear();
    Runners.Blocks = {kFeedChange};
    Cycle.CycleActive = true;
    State.DwellBlock = State.StopAllQueued = 0;
    App.ProgramRunning = false;
    Tick();
    EXPECT_EQ(Runners.Calls, Lines{"mill"});
    EXPECT_EQ(Queue.Count(), 2u);
    App.ProgramRunning = true;
}

// A program that opens with a long comment (the shipped examples do) read
// one line a tick, each queuing nothing: 25 lines sent nothing for five
// seconds after Cycle Start. The lines that queue nothing are read on in
// the same tick, and the first block they reach goes in it.
TEST_F(Driver, LinesThatQueueNothingAreReadOnInTheSameTick) {
    Cycle.CycleActive = true;
    Runners.Blocks.assign(25, Lines{});
    Runners.Blocks.push_back(kFeedChange);
    Runners.Blocks.push_back(kFeedChange);
    Tick();
    EXPECT_EQ(Runners.Calls.size(), 26u);
    EXPECT_EQ(Out.Feeds, std::vector<float>{100.0f});
    EXPECT_EQ(Runners.Blocks.size(), 1u);
}

// A tool change queues a handful of blocks that write nothing (the tool's
// number and offsets, a feed): one a tick, the shipped Siemens pockets
// program sent nothing for over a second after its first lines. A block
// that writes nothing is followed by the next block in the same tick,
// until one writes a frame or waits (the machine, the dwell, the command
// wait, the programmed pause, the end of the run) or the queue is empty.
TEST_F(Driver, ABlockThatWritesNothingIsFollowedByTheNextInTheSameTick) {
    const Lines quiet = {"TOOL NUMBER", "1", "TOOL DIAM OFFSET", "1", "FEED CHANGE", "  100.000"};
    struct Case {
        const char* name;
        Lines after;
        bool idle;
        Lines frames;
        // Left in the queue after the tick.
        Lines left;
        std::vector<float> feeds;
    } cases[] = {
        // The rapid's rate (5000 mm/min, 200 counts per mm) and the move.
        {"a rapid on idle axes", kRapid, true,
         {"W MB6 21,0", "W MB6 01,0", "W MB6 03,16667", "W MB6 01,3", "W VA6 0,0,10000"}, {}, {100.0f}},
        {"a rapid on moving axes", kRapid, false, {}, kRapid, {100.0f}},
        {"a dwell", {"DWELL", "   2.500", "FEED CHANGE", "  200.000"}, true, {}, {"FEED CHANGE", "  200.000"},
         {100.0f}},
        {"an M code's command wait", {"MCODE", "COOLANTON", "M08", "7", "FEED CHANGE", "  200.000"}, true,
         {"W MB6 18,08", "W MB6 01,18"}, {"FEED CHANGE", "  200.000"}, {100.0f}},
        {"a programmed pause", {"PAUSE PROGRAM L23", "FEED CHANGE", "  200.000"}, true, {},
         {"FEED CHANGE", "  200.000"}, {100.0f}},
        {"quiet blocks to the end", {"FEED CHANGE", "  200.000", "STOP ALL MOVEMENT", "REWIND TAPE"}, true, {}, {},
         {100.0f, 200.0f}},
        // The next line is read by the next tick.
        {"quiet blocks only", {"FEED CHANGE", "  200.000"}, true, {}, {}, {100.0f, 200.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Link.State() = {};
        Link.ForgetSettings();
        Link.Comms1Timer().SetEnabled(false);
        Link.State().AllIdle = c.idle;
        UserStart();
        Cycle.CycleActive = true;
        Sim = {};
        Out.Feeds.clear();
        Line.Sent.clear();
        Queue.Lines.assign(quiet.begin(), quiet.end());
        Queue.Lines.insert(Queue.Lines.end(), c.after.begin(), c.after.end());
        Tick();
        EXPECT_EQ(TakeFrames(), c.frames);
        EXPECT_EQ(Queued(), c.left);
        EXPECT_EQ(Out.Feeds, c.feeds);
    }
}

// --- the end of the program --------------------------------------------------

TEST_F(Driver, TheProgramEndsOnlyWithStopAllMovementAloneInTheQueueOnIdleAxes) {
    struct Case {
        const char* name;
        Lines queue;
        bool idle;
        bool ends;
        int currentLine;
    } cases[] = {
        {"a third line behind", {"STOP ALL MOVEMENT", "REWIND TAPE", "FEED CHANGE"}, true, false, 5},
        {"moving axes", {"STOP ALL MOVEMENT", "REWIND TAPE"}, false, false, 5},
        {"rewind", {"STOP ALL MOVEMENT", "REWIND TAPE"}, true, true, 0},
        {"leave", {"STOP ALL MOVEMENT", "LEAVE TAPE"}, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Out.Finished = 0;
        State.CurrentLine = 5;
        State.RunStatusText.clear();
        Queue.Lines.assign(c.queue.begin(), c.queue.end());
        Link.State().AllIdle = c.idle;
        Tick();
        EXPECT_EQ(Out.Finished, c.ends ? 1 : 0);
        EXPECT_EQ(State.CurrentLine, c.currentLine);
        EXPECT_EQ(Queue.Count(), c.ends ? 0u : c.queue.size());
        EXPECT_EQ(State.RunStatusText, c.ends ? Text(kMsgLinkEndOfProgram) : "");
    }
}

// --- M codes --------------------------------------------------------------------

TEST_F(Driver, AnMcodeGoesToLocation18WithItsLineAndThenActsByItsKeyword) {
    struct Case {
        const char* name;
        Lines block;
        int spindleGroup;
        Lines frames;
        Lines out;
        Lines around;
        std::uint8_t reverse;
    } cases[] = {
        {"M03, automatic spindle",
         {"MCODE", "SPINDLEON", "M03", "12"},
         1,
         {"W MB6 18,03", "W MB6 01,18", "W MB6 04,1200", "W MB6 01,4"},
         {"spindle on", "speed 1200"},
         {},
         0},
        {"M04, automatic spindle",
         {"MCODE", "SPINDLEREVERSE", "M04", "12"},
         1,
         {"W MB6 18,04", "W MB6 01,18", "W MB6 04,1200", "W MB6 01,4"},
         {"spindle on", "speed 1200"},
         {},
         1},
        {"M03, manual spindle",
         {"MCODE", "SPINDLEON", "M03", "12"},
         0,
         {"W MB6 18,03", "W MB6 01,18"},
         {"spindle on", "spindle on", "speed 1200"},
         {"message panel Set Spindle Speed to 1200RPM"},
         0},
        {"M05, manual spindle",
         {"MCODE", "SPINDLEOFF", "M05", "12"},
         0,
         {"W MB6 18,05", "W MB6 01,18"},
         {"spindle stop"},
         {"message panel Switch Spindle Off"},
         0},
        {"M08", {"MCODE", "COOLANTON", "M08", "12"}, 1, {"W MB6 18,08", "W MB6 01,18"}, {"coolant on"}, {}, 0},
        {"M09", {"MCODE", "COOLANTOFF", "M09", "12"}, 1, {"W MB6 18,09", "W MB6 01,18"}, {"coolant off"}, {}, 0},
        {"any other", {"MCODE", "PROGRAMSTOP", "M00", "12"}, 1, {"W MB6 18,00", "W MB6 01,18"}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeFrames();
        Out.Events.clear();
        Out.Lines.clear();
        Around.Events.clear();
        Link.Comms1Timer().SetEnabled(false);
        State.SpindleReverse = 1 - c.reverse;
        Settings().SpindleGroup = c.spindleGroup;
        Queue.Lines.assign(c.block.begin(), c.block.end());
        Queue.Push(kFeedChange);
        Tick();
        EXPECT_EQ(TakeFrames(), c.frames);
        EXPECT_EQ(Link.State().LineNumber, "12");
        EXPECT_EQ(Out.Lines, std::vector<int>{4});  // CurrentLine - 1
        EXPECT_EQ(Out.Events, c.out);
        EXPECT_EQ(Around.Events, c.around);
        if (!c.out.empty() && c.out.front() == "spindle on") EXPECT_EQ(State.SpindleReverse, c.reverse);
        EXPECT_EQ(Queued(), kFeedChange);
        // The controller reports the M code done before anything follows.
        EXPECT_TRUE(Link.Comms1Timer().Enabled());
        Tick();
        EXPECT_EQ(Queued(), kFeedChange);
    }
    // On moving axes the M code waits.
    Link.Comms1Timer().SetEnabled(false);
    Link.State().AllIdle = false;
    Queue.Lines.assign({"MCODE", "COOLANTON", "M08", "12"});
    Tick();
    EXPECT_EQ(Queue.Count(), 4u);
    EXPECT_TRUE(TakeFrames().empty());
}

// A program's M05 and then its end, which stops the spindle too, wrote the
// stop and its command word twice. A stop is written again only after a
// start, or in a new run.
TEST_F(Driver, TheSpindleStopIsWrittenOnceUntilTheSpindleStartsOrANewRunBegins) {
    const Lines m05 = {"MCODE", "SPINDLEOFF", "M05", "12"};
    const Lines stop = {"W MB6 18,05", "W MB6 01,18"};
    struct Step {
        const char* name;
        Lines block;
        Lines frames;
        std::function<void(Driver&)> before;
    } steps[] = {
        {"the program's M05", m05, stop, nullptr},
        {"the end's M05", m05, {}, nullptr},
        {"M08 between", {"MCODE", "COOLANTON", "M08", "12"}, {"W MB6 18,08", "W MB6 01,18"}, nullptr},
        {"M05 after M08", m05, {}, nullptr},
        {"M03", {"MCODE", "SPINDLEON", "M03", "12"},
         {"W MB6 18,03", "W MB6 01,18", "W MB6 04,1200", "W MB6 01,4"}, nullptr},
        {"M05 after M03", m05, stop, nullptr},
        {"M05 in a new run", m05, stop, [](Driver& d) {
             d.App.ProgramRunning = false;
             d.UserStart();
         }},
        {"M05 after a stop and a new start", m05, stop, [](Driver& d) {
             d.Link.StopMotion();
             d.UserStart();
         }},
    };
    Settings().SpindleGroup = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.before) step.before(*this);
        TakeFrames();
        Link.Comms1Timer().SetEnabled(false);
        Queue.Lines.assign(step.block.begin(), step.block.end());
        Tick();
        EXPECT_TRUE(Queue.Lines.empty());
        EXPECT_EQ(TakeFrames(), step.frames);
    }
}

// --- tool changes ----------------------------------------------------------------

TEST_F(Driver, AnAutomaticToolChangeSendsTheTwoDigitRowAndWaitsForTheChanger) {
    State.CurrentToolRow = 7;
    State.ToolChangePending = 1;
    Queue.Push({"TOOL CHANGE", "31"});
    Tick();
    EXPECT_EQ(TakeFrames(), (Lines{"W MB6 07,07", "W MB6 01,07"}));
    EXPECT_TRUE(Link.Comms1Timer().Enabled());
    EXPECT_EQ(Link.State().LineNumber, "31");
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_EQ(State.ToolChangePending, 0);
    EXPECT_TRUE(Sim.ToolOffsetChanged);
    EXPECT_EQ(Out.Events, (Lines{"library index", "tool line " + Text(kMsgLinkCurrentTool) + " 7", "tool images",
                                 "tool profile", "tool number"}));
    EXPECT_EQ(Around.Events, Lines{"tool offsets page"});
}

TEST_F(Driver, AManualToolChangeOpensTheSettingsWithTheRunTimersStopped) {
    Settings().ToolChangeOptions1 = 1;
    Config.TurningMode = 1;
    State.CurrentToolRow = 12;
    Queue.Push({"TOOL CHANGE", "31"});
    Tick();
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_EQ(Around.Events, (Lines{"tool offsets page", "settings for tool change"}));
    EXPECT_EQ(Timers.Calls, (Lines{"stop@0", "start@0"}));
    EXPECT_EQ(Out.Events[2], "tool pictures");
    // In the Heidenhain parameter mode the changer is used all the same.
    Host.Switches().ParameterMode = true;
    Queue.Push({"TOOL CHANGE", "31"});
    Tick();
    EXPECT_EQ(TakeFrames(), (Lines{"W MB6 07,12", "W MB6 01,07"}));
}

// --- refusals ----------------------------------------------------------------------

TEST_F(Driver, ARefusedCommandEndsTheRunWithTheRefusalAsItsStatus) {
    struct Case {
        const char* name;
        std::function<void(Driver&)> set;
        Lines block;
        std::string status;
        Lines frames;
    } cases[] = {
        {"a tool the machine has not",
         [](Driver& d) { d.State.CurrentToolRow = 100; },
         {"TOOL CHANGE", "31"},
         Text(kMsgToolOutOfRange),
         {}},
        {"a thread without the spindle's speed",
         [](Driver&) {},
         {"THREADING", "1", "10", "-1", "2", "1.5", "800", "0", "0"},
         Text(kMsgNoSpindleReadBack),
         {}},
        {"a move beyond the travel",
         [](Driver& d) { d.Machine.Values.TravelLimits = {-100, 100, -100, 100, -100, 100}; },
         {"FEEDLINEAR", " 150.000", "   0.000", "   0.000", " 300.000", "8"},
         Text(265),
         {"W MB6 21,0", "W MB6 01,0", "W MB6 03,1000", "W MB6 01,3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeFrames();
        Around.Events.clear();
        Messenger.Texts.clear();
        App.ProgramRunning = true;
        c.set(*this);
        Queue.Lines.assign(c.block.begin(), c.block.end());
        Queue.Push({"STOP ALL MOVEMENT", "REWIND TAPE"});
        Tick();
        EXPECT_EQ(State.RunStatusText, c.status);
        ASSERT_FALSE(Around.Events.empty());
        EXPECT_EQ(Around.Events.back(), "reset");
        EXPECT_EQ(std::count(Around.Events.begin(), Around.Events.end(), "reset"), 1);
        EXPECT_EQ(Messenger.Texts, Lines{c.status});
        EXPECT_EQ(TakeFrames(), c.frames);
        EXPECT_TRUE(Queue.Lines.empty());
    }
}

TEST_F(Driver, AThreadWithTheSpindleReadBackIsSentAndTakenWhole) {
    Link.State().SpindleReadBack = 1000;
    Settings().ControllerItems[static_cast<std::size_t>(shared::LinkController::NextStep)] = true;
    Queue.Push({"THREADING", "1", "  10.000", "-1", "   2.000", "   1.500", " 800", "0", "0"});
    Queue.Push(kFeedChange);
    Tick();
    const Lines frames = TakeFrames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].substr(0, 6), "W TD0 ");
    // The two directions as the block gives them.
    EXPECT_EQ(frames[1], "W TR3 1,-1");
    // Distances at 200 counts per mm.
    EXPECT_EQ(frames[4], "W TC3 2000,400");
    EXPECT_EQ(Queued(), kFeedChange);
    EXPECT_TRUE(Around.Events.empty());
}

// --- moves -------------------------------------------------------------------------


TEST_F(Driver, FeedMovesStreamWhileTheBufferHasRoomAndRapidsWaitForIdleAxes) {
    // A feed move after nothing waits for idle axes; once sent, its rates
    // go first and the move follows as a buffered move.
    Link.State().AllIdle = false;
    Queue.Lines.assign(kFeed.begin(), kFeed.end());
    Tick();
    EXPECT_EQ(Queue.Count(), 6u);
    Link.State().AllIdle = true;
    Tick();
    EXPECT_EQ(TakeFrames(), (Lines{"W MB6 21,0", "W MB6 01,0", "W MB6 03,1000", "W MB6 01,3", "W VA6 2000,4000,-200"}));
    EXPECT_EQ(Link.State().ThisFeedRate, " 300.000");
    EXPECT_EQ(Link.State().LineNumber, "8");
    // The line shown is the one sent, less the moves waiting in the buffer
    // (none yet).
    EXPECT_EQ(Windows.Lines, std::vector<int>{8});
    EXPECT_FLOAT_EQ(State.FeedRate, 300.0f);
    // The next feed move goes while the axes still move, but not into a
    // full buffer.
    Link.State().AllIdle = false;
    Link.State().BufferFull = true;
    Queue.Lines.assign(kFeed.begin(), kFeed.end());
    Tick();
    EXPECT_TRUE(TakeFrames().empty());
    Report(0x90);  // moving, buffer half full
    Tick();
    // Feed mode and rate are as the controller was last told: the move
    // alone goes.
    EXPECT_EQ(TakeFrames(), Lines{"W VA6 2000,4000,-200"});
    // A rapid waits for idle axes, and so does the feed move after it.
    Queue.Lines.assign(kRapid.begin(), kRapid.end());
    Tick();
    EXPECT_EQ(Queue.Count(), 6u);
    Report(0x84);
    Tick();
    // 5000 mm/min at 200 counts per mm; the feed mode is per minute
    // already.
    EXPECT_EQ(TakeFrames(), (Lines{"W MB6 03,16667", "W MB6 01,3", "W VA6 0,0,10000"}));
    EXPECT_FALSE(Link.State().FeedMoveMode);
    Report(0x90);
    Queue.Lines.assign(kFeed.begin(), kFeed.end());
    Tick();
    EXPECT_EQ(Queue.Count(), 6u);
}

// A run of short feed moves rewrote the same feed mode and rate before
// every move (four write frames of 50 ms each), and every frame restarted
// the driver's 200 ms tick: one block every 0.63 s at any feed. A setting
// goes only when its value changes, and the frames of a block leave the
// tick's timer alone (its own guard keeps a second tick out of a frame's
// wait).
TEST_F(Driver, BetweenTwoFeedMovesNoUnchangedSettingIsWrittenAgain) {
    const auto feed = [](const char* rate, const char* line) {
        return Lines{"FEEDLINEAR", "  10.000", "  20.000", "  -1.000", rate, line};
    };
    const Lines all300 = {"W MB6 21,0", "W MB6 01,0", "W MB6 03,1000", "W MB6 01,3", "W VA6 2000,4000,-200"};
    struct Step {
        const char* name;
        Lines block;
        Lines frames;
        std::function<void(Driver&)> before;
    } steps[] = {
        // 300 mm/min at 200 counts per mm: 1000 counts a second.
        {"the first feed move", feed(" 300.000", "1"), all300, nullptr},
        {"the same feed", feed(" 300.000", "2"), {"W VA6 2000,4000,-200"}, nullptr},
        {"and again", feed(" 300.000", "3"), {"W VA6 2000,4000,-200"}, nullptr},
        // 600 mm/min: 2000 counts a second; the mode stays per minute.
        {"a new feed", feed(" 600.000", "4"), {"W MB6 03,2000", "W MB6 01,3", "W VA6 2000,4000,-200"}, nullptr},
        // 0.2 mm a revolution reaches the controller as it stands: 40
        // counts.
        {"per revolution", feed("   0.200", "5"),
         {"W MB6 21,1", "W MB6 01,1", "W MB6 03,40", "W MB6 01,3", "W VA6 2000,4000,-200"},
         [](Driver& d) { d.State.FeedPerRevolution = 1; }},
        {"the same feed per revolution", feed("   0.200", "6"), {"W VA6 2000,4000,-200"}, nullptr},
        {"per minute again", feed(" 600.000", "7"),
         {"W MB6 21,0", "W MB6 01,0", "W MB6 03,2000", "W MB6 01,3", "W VA6 2000,4000,-200"},
         [](Driver& d) { d.State.FeedPerRevolution = 0; }},
        // After a stop, and the user's new start, the controller is told
        // everything again.
        {"after a stop", feed(" 300.000", "8"), all300, [](Driver& d) {
             d.Link.StopMotion();
             d.UserStart();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.before) step.before(*this);
        TakeFrames();
        Timers.Calls.clear();
        Report(0x90);
        Link.State().FeedMoveMode = true;
        Queue.Lines.assign(step.block.begin(), step.block.end());
        const std::size_t waits = Clock.Waits.size();
        Tick();
        EXPECT_TRUE(Queue.Lines.empty());
        EXPECT_EQ(TakeFrames(), step.frames);
        // 50 ms after each write frame, on the manual clock, but the move:
        // a feed move after a feed move streams, and the answer to the
        // request that follows it gives the controller its time.
        EXPECT_EQ(Clock.Waits.size() - waits, step.frames.size() - 1);
        EXPECT_TRUE(Timers.Calls.empty()) << ::testing::PrintToString(Timers.Calls);
    }
}

// A move leaves the controller's buffer in a state no older status knows:
// nothing more goes, not even a block that needs idle axes, until the
// status of an answer to a request sent after the move says there is room.
// An answer already on its way when the move went says nothing of it.
TEST_F(Driver, AfterAMoveNothingMoreGoesUntilALaterAnswerSaysThereIsRoom) {
    const Lines mcode = {"MCODE", "COOLANTON", "M08", "9"};
    for (const Lines& next : {kFeed, mcode}) {
        SCOPED_TRACE(next.front());
        Report(0x84);
        Link.State().FeedMoveMode = true;
        Queue.Lines.assign(kFeed.begin(), kFeed.end());
        Tick();
        const Lines sent = TakeFrames();
        ASSERT_FALSE(sent.empty());
        ASSERT_EQ(sent.back(), "W VA6 2000,4000,-200");
        Queue.Lines.assign(next.begin(), next.end());
        // The answer to a poll sent before the move.
        Link.DecodeStatusByte(0x84);
        Tick();
        EXPECT_EQ(Queued(), next);
        // A poll after the move; its answer says the buffer is full.
        Link.State().EndOfAction = true;
        Link.Timer1Timer();
        EXPECT_EQ(TakeFrames(), Lines{"R ZZ6"});
        Link.DecodeStatusByte(0x82);
        Tick();
        EXPECT_EQ(Queued(), next);
        // The next answer: idle, the buffer empty.
        Link.DecodeStatusByte(0x84);
        Tick();
        EXPECT_TRUE(Queue.Lines.empty());
        EXPECT_FALSE(TakeFrames().empty());
    }
}

// The poll's 100 ms timer ticks inside the waits of a stream too. One that
// ticked just after the answer to the stream's question came asked again
// from inside the wait: its question was held until the wait was over, the
// wait ran out for an answer that could not come, and the stream stopped
// with the controller's buffer running dry until the next tick.
TEST_F(Driver, APollTickInsideTheWaitForAStreamsAnswerLeavesTheStreamGoing) {
    Report(0x90);
    Link.State().EndOfAction = true;
    Link.State().FeedMoveMode = true;
    const Lines far = {"FEEDLINEAR", "  11.000", "  20.000", "  -1.000", " 300.000", "9"};
    Queue.Lines.assign(kFeed.begin(), kFeed.end());
    Queue.Lines.insert(Queue.Lines.end(), far.begin(), far.end());
    Queue.Lines.insert(Queue.Lines.end(), kFeed.begin(), kFeed.end());
    // Each question is answered in the wait that follows it (moving, room
    // in the buffer), and the poll's timer ticks right after the answer.
    Clock.OnWait = [this] {
        const Lines frames = testing::DescribeMintFrames(Line.Sent);
        if (frames.empty() || frames.back() != "R ZZ6") return;
        Link.DecodeStatusByte(0x90);
        Link.State().EndOfAction = true;
        Link.Timer1Timer();
    };
    Tick();
    Clock.OnWait = nullptr;
    Lines moves;
    for (const std::string& frame : TakeFrames())
        if (frame.rfind("W VA6", 0) == 0) moves.push_back(frame);
    EXPECT_EQ(moves, (Lines{"W VA6 2000,4000,-200", "W VA6 2200,4000,-200", "W VA6 2000,4000,-200"}));
    EXPECT_TRUE(Queue.Lines.empty());
}

TEST_F(Driver, PerRevolutionFeedAndSingleBlock) {
    State.FeedPerRevolution = 1;
    Controls.SingleBlock = true;
    Queue.Lines.assign(kFeed.begin(), kFeed.end());
    Tick();
    const Lines frames = TakeFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), "W MB6 21,1");
    EXPECT_EQ(Out.Events, Lines{"single block stop 4"});
}

TEST_F(Driver, AnArcResendsTheRateOnlyWhenItsFeedChangedAndGoesByItsPlane) {
    struct Case {
        const char* name;
        std::string feedOrFast, plane, feed;
        Lines frames;
    } cases[] = {
        {"same feed", "FEED", "XYPLANE CW", " 300.000", {"W CA3 2000,4000, -90.000"}},
        {"new feed", "FEED", "ZXPLANE ANTI_CW", " 600.000", {"W MB6 03,2000", "W MB6 01,3", "W CA4 2000,4000,  90.000"}},
        {"rapid", "FAST", "ZYPLANE ANTI_CW", "5000", {"W MB6 03,16667", "W MB6 01,3", "W CA5 2000,4000,  90.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeFrames();
        Link.State().ThisFeedRate = " 300.000";
        // The controller has said there is room since the last arc.
        Link.State().RoomReported = true;
        // A quarter turn about (10, 20), at line 14.
        Queue.Lines.assign({"ARC", c.feedOrFast, c.plane, "   0.000", "   1.5708", "  10.000", "  20.000", c.feed, "14",
                            "  -1.000", "   5.000"});
        Link.State().AllIdle = false;
        Tick();
        EXPECT_EQ(TakeFrames(), c.frames);
        EXPECT_TRUE(Queue.Lines.empty());
        EXPECT_EQ(Link.State().LineNumber, "14");
    }
}

// A linked run's job time is its programmed time, counted as the simulation
// counts its steps: the length of each move sent, over the rate. (It
// stayed at 0 after a linked run, and so did the printed page's.)
TEST_F(Driver, TheJobTimeGoesOnByEachMoveSentAtItsProgrammedRate) {
    State.RapidRate = 5000;
    Sim.TimedStep = {0, 0, 0};
    // Rapid to X10 Y20 Z5: the root of 10^2 + 20^2 + 5^2, 22.913 mm at
    // 5000 mm/min, 0.275 s. Down to Z-1 at F100: 6 mm, 3.6 s. Along to X40:
    // 30 mm, 18 s. A quarter turn anticlockwise about X40 Y30 (radius 10)
    // from below the centre to its right: 15.708 mm along the arc, 9.425 s.
    // 31.30 s in all.
    Queue.Push({"FASTLINEAR", "  10.000", "  20.000", "   5.000", "5000", "1"});
    Queue.Push({"FEEDLINEAR", "  10.000", "  20.000", "  -1.000", " 100.000", "2"});
    Queue.Push({"FEEDLINEAR", "  40.000", "  20.000", "  -1.000", " 100.000", "3"});
    Queue.Push({"ARC", "FEED", "XYPLANE ANTI_CW", "-1.570796", "0.000000", "  40.000", "  30.000", " 100.000", "4",
                "  -1.000", "  10.000"});
    // The controller, idle with room, says so after every move it is sent.
    for (int tick = 0; tick < 4; ++tick) {
        Report(0x84);
        Tick();
    }
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_NEAR(Sim.JobSeconds, 31.30f, 0.01f);
    EXPECT_EQ(Sim.JobTimeText, "0min 31secs");
    EXPECT_NEAR(Sim.TimedStep.X, 50.0f, 1e-4f);
    EXPECT_NEAR(Sim.TimedStep.Y, 30.0f, 1e-4f);
}

// --- blocks without frames, or with comms-bank writes only ----------------------------

TEST_F(Driver, CommandBlocksTakeTheirLinesAndSetTheirRecords) {
    struct Case {
        const char* name;
        Lines block;
        Lines frames;
        std::function<void(Driver&)> check;
    } cases[] = {
        {"feed change", kFeedChange, {}, [](Driver& d) {
             EXPECT_FLOAT_EQ(d.State.FeedRate, 100.0f);
             EXPECT_EQ(d.Out.Feeds, std::vector<float>{100.0f});
         }},
        {"programme call", {"PGM CALL"}, {}, [](Driver&) {}},
        {"end of sub", {"END OF SUB"}, {}, [](Driver&) {}},
        {"fast traverse", {"FAST TRAVERSE"}, {}, [](Driver&) {}},
        {"diameter offset", {"TOOL DIAM OFFSET", "3"}, {}, [](Driver&) {}},
        {"length offset", {"Z LENGTH OFFSET", "4"}, {}, [](Driver& d) {
             EXPECT_EQ(d.State.OffsetRow, 4);
             EXPECT_TRUE(d.Sim.ToolOffsetChanged);
         }},
        {"tool number", {"TOOL NUMBER", "6"}, {}, [](Driver& d) { EXPECT_EQ(d.State.CurrentToolRow, 6); }},
        {"datum shift", {"DATUMSHIFT", "  12.000", "  -3.000", "17"}, {}, [](Driver& d) {
             EXPECT_FLOAT_EQ(d.State.DatumShift.X, 12.0f);
             EXPECT_FLOAT_EQ(d.State.DatumShift.Y, -3.0f);
             EXPECT_FLOAT_EQ(d.State.ToolPosition.X, 12.0f);
             EXPECT_EQ(d.Sim.StepLine, 17);
             ASSERT_EQ(d.Out.Moves.size(), 1u);
         }},
        {"top spindle speed", {"MAX SPINDLE SPEED", "2500"}, {}, [](Driver& d) {
             EXPECT_EQ(d.Machine.Values.MaxSpindleSpeed, 2500);
         }},
        {"spindle speed", {"NEW SPINDLE SPEED", "900"}, {"W MB6 04,900", "W MB6 01,4"}, [](Driver& d) {
             EXPECT_EQ(d.State.SpindleSpeed, 900);
         }},
        {"surface speed on", {"CSS ON"}, {"W MB6 25,2", "W MB6 01,1", "W MB6 22,1", "W MB6 01,1"}, [](Driver& d) {
             EXPECT_EQ(d.State.ConstantSurfaceSpeedOn, 1);
         }},
        {"surface speed off", {"CSS OFF"}, {"W MB6 22,0", "W MB6 01,0"}, [](Driver& d) {
             EXPECT_EQ(d.State.ConstantSurfaceSpeedOn, 0);
         }},
        {"feed per rev", {"FEED PER REV"}, {"W MB6 21,1", "W MB6 01,1"}, [](Driver& d) {
             EXPECT_EQ(d.State.FeedPerRevolution, 1);
         }},
        {"feed per mm", {"FEED PER MM"}, {"W MB6 21,0", "W MB6 01,0"}, [](Driver& d) {
             EXPECT_EQ(d.State.FeedPerRevolution, 0);
         }},
        {"end of threading", {"END OF THREADING"}, {}, [](Driver& d) { EXPECT_EQ(d.State.ThreadCycleActive, 0); }},
        {"programmed pause", {"PAUSE PROGRAM L23"}, {}, [](Driver& d) {
             EXPECT_EQ(d.Out.Lines, std::vector<int>{23});
             EXPECT_FALSE(d.Cycle.CycleActive);
             EXPECT_EQ(d.Out.Events, (Lines{"cycle start enabled", "panel " + d.Text(kMsgLinkProgramPaused)}));
             EXPECT_EQ(d.Timers.Calls, Lines{"stop@0"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State = {};
        State.CurrentToolRow = 1;
        State.ThreadCycleActive = 1;
        Sim = {};
        Out.Events.clear();
        Out.Lines.clear();
        Out.Feeds.clear();
        Out.Moves.clear();
        Timers.Calls.clear();
        Cycle.CycleActive = true;
        // A shown X of 0.01 mm: 2 counts.
        Neighbours.XText = "0.010";
        TakeFrames();
        Queue.Lines.assign(c.block.begin(), c.block.end());
        // A block cut short (its values not yet queued) stays where it is:
        // the block before it took its own lines and no more.
        Queue.Push({"THREADING"});
        Tick();
        EXPECT_EQ(Queued(), Lines{"THREADING"});
        EXPECT_EQ(TakeFrames(), c.frames);
        c.check(*this);
    }
}

// A called file, its return, a cycle about its own centre and a punch
// pattern's datum are the run's and the read-outs' business: taken even
// while the axes still move, each in its order, and nothing sent; writing
// nothing, they take no tick of their own. (Each used to hold the run for
// ever.)
TEST_F(Driver, CallsReturnsAndDatumWordsAreTakenOnMovingAxesAndSendNothing) {
    Link.State().AllIdle = false;
    State.CycleCentre = {50, 40};
    TakeFrames();
    Queue.Push({"SIEMENSDATUMACTIVE", "CALLSUBPROGRAM", "/cnc/L10.cnc", "14", "RETURNTOMAINPROGRAM",
                "SIEMENSDATUMNOTACTIVE", "PGM CALL"});
    Tick();
    EXPECT_FALSE(Sim.SiemensDatumActive);
    EXPECT_EQ(Out.Events, (Lines{"datum on 50,40", "datum off 50,40"}));
    EXPECT_EQ(Around.Events, (Lines{"call /cnc/L10.cnc back after 14", "return"}));
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_TRUE(Vuzu328.UnknownHead().empty());
    EXPECT_TRUE(Out.Log.empty());

    // The pattern's next place lets the interpreter go on.
    State.DatumUpdatePending = 1;
    Queue.Lines.assign({"DATUMY UPDATE", "  100.00", "DATUMX UPDATE", "  240.00"});
    Tick();
    EXPECT_FLOAT_EQ(State.DatumShift.Y, 100.0f);
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_FLOAT_EQ(State.DatumShift.X, 240.0f);
    EXPECT_EQ(State.DatumUpdatePending, 0);
    EXPECT_TRUE(TakeFrames().empty());

    // A call cut short (its return line not yet queued) is left whole.
    Queue.Lines.assign({"CALLSUBPROGRAM", "/cnc/L10.cnc"});
    Tick();
    EXPECT_EQ(Queue.Count(), 2u);
    EXPECT_EQ(Around.Events.size(), 2u);
}

// A teach lesson's words are the run's own and send nothing: its message
// waits on the clock once the axes stand still, showing the lesson's line;
// the word of its view command lets the run go on. (Both used to hold a
// linked run for ever without a word.)
TEST_F(Driver, ALessonsMessageWaitsOnTheClockAndItsViewCommandLetsTheRunGoOn) {
    Sim.CommandWait = true;
    TakeFrames();
    Queue.Push({"COMMANDACTIVE", "LORVANE DWELL", "   3.000", "Drill the hole", "4", "FEED CHANGE", "  100.000"});
    // The message waits for the machine to stand at its line.
    Link.State().AllIdle = false;
    Tick();
    EXPECT_FALSE(Sim.CommandWait);
    EXPECT_EQ(Queue.Count(), 6u);
    Tick();
    EXPECT_EQ(Queue.Count(), 6u);
    Link.State().AllIdle = true;
    Tick();
    EXPECT_EQ(Queued(), kFeedChange);
    EXPECT_EQ(Out.Events, Lines{"panel Drill the hole"});
    EXPECT_EQ(Out.Lines, std::vector<int>{4});
    // 3 s on the clock: after 2999 ms the next block still waits, after
    // 3000 it goes and the panel closes.
    Clock.Advance(2999);
    Tick();
    EXPECT_EQ(Queued(), kFeedChange);
    Clock.Advance(1);
    Tick();
    EXPECT_TRUE(Queue.Lines.empty());
    EXPECT_EQ(Out.Events.back(), "panel hidden");
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_TRUE(Around.Events.empty());
    EXPECT_TRUE(Messenger.Texts.empty());
}

// A head line the driver has no way to send ends the run, named in the
// run's status and in a message: it is neither waited at without a word
// (the run used to stand there until RESET) nor skipped, which would leave
// the machine a block short.
TEST_F(Driver, AHeadLineTheDriverCannotSendEndsTheRunNamingIt) {
    const Lines cases[] = {
        {"NO SUCH BLOCK", "FEED CHANGE", "  100.000"},
        // An arc in no plane the controller knows.
        {"ARC", "FEED", "XZPLANE CW", "0", "1", "2", "3", "4", "5", "6", "7"},
        // A bar pull: the controller drives no bar feeder.
        {"DRAWBARACTIVE", "  50.000"},
    };
    for (const Lines& block : cases) {
        SCOPED_TRACE(block.front());
        TakeFrames();
        Around.Events.clear();
        Messenger.Texts.clear();
        App.ProgramRunning = true;
        Queue.Lines.assign(block.begin(), block.end());
        Tick();
        const std::string status = Text(kMsgLinkCannotSend) + " " + block.front();
        EXPECT_EQ(State.RunStatusText, status);
        EXPECT_EQ(Around.Events, Lines{"reset"});
        EXPECT_EQ(Messenger.Texts, Lines{status});
        EXPECT_EQ(Vuzu328.UnknownHead(), block.front());
        EXPECT_TRUE(Queue.Lines.empty());
        EXPECT_TRUE(TakeFrames().empty());
    }
    // A block cut short is never half taken, nor taken for one that cannot
    // be sent.
    Around.Events.clear();
    App.ProgramRunning = true;
    Queue.Lines.assign({"MCODE", "SPINDLEON", "M03"});
    Tick();
    EXPECT_EQ(Queue.Count(), 3u);
    EXPECT_TRUE(Around.Events.empty());
    EXPECT_TRUE(TakeFrames().empty());
}

}  // namespace
}  // namespace trunovo::link
