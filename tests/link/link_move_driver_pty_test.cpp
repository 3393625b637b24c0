// The link's move-queue driver on a real port, with a controller played on
// a pseudo-terminal: the controller works through the moves of its buffer
// and reports idle axes (0x84), room in the buffer (0x90) or a full buffer
// (0x82) with every reply. Time is a manual clock; the ticks of the driver,
// the poll and the axes are stepped by the test.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "link/link_driver_fixture.h"
#include "support/mint_controller.h"
#include "support/pty_peer.h"

namespace trunovo::link {
namespace {

using Lines = std::vector<std::string>;

std::string Aligned(float v) { return shared::NumberStyle{}.Aligned(v); }
std::string CountsOf(float v) { return std::to_string(std::lround(v * 200)); }

struct PtyDriver : ::testing::Test, DriverSurroundings {
    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        Host.Switches().MachineLink = false;
        Port.SetDevicePath(Peer.SlavePath());
        Clock.RunEvents = true;
        Port.OnDataAvailable = [this](int count) { Session.DataAvailable(count); };
        Peer.OnFrame = [this](const testing::MintFrame& frame) {
            const std::string reply = Controller.Answer(frame);
            if (!reply.empty()) Peer.Send(reply);
        };
        ASSERT_TRUE(Link.OpenPort()) << ::testing::PrintToString(Messenger.Texts);
        Peer.Listen();
        ASSERT_TRUE(Session.LinkMachine()) << ::testing::PrintToString(Messenger.Texts);
        App.ProgramRunning = true;
        Cycle.CycleActive = true;
    }
    // One round of the program's timers: the driver's tick, the poll (its
    // reply awaited) and the command wait, then the axes move on.
    void Round() {
        Clock.Advance(200);
        Vuzu328.Vuzu328TimerTimer();
        Session.Timer1Timer();
        ASSERT_TRUE(testing::WaitUntil([&] { return Link.State().EndOfAction; }));
        if (Link.Comms1Timer().Enabled()) {
            Link.Comms1TimerTimer();
            ASSERT_TRUE(testing::WaitUntil([&] { return Link.State().EndOfAction; }));
        }
        Controller.Step(kCountsPerRound);
    }

    static constexpr int kCountsPerRound = 1500;
    testing::PtyPeer Peer;
    testing::MintController Controller{false};
    platform::SerialPort Port{"APRO.TRC", "APRO.LOG"};
    WaitingClock Clock;
    RecordingRunTimers Timers;
    MintLink Link{PartsWith(Port, Clock, Timers), platform::TimerMode::Manual};
    MintLinkSession Session{Link, PartsWith(Port, Clock, Timers), Windows, platform::TimerMode::Manual};
    LinkMoveDriver Vuzu328{DriverParts(Link, Session, Timers, Clock)};
};

// A milling program of 30 blocks: rapids to the start and away, feed moves
// round a pocket with an arc at each corner, and the end of the program.
struct MillProgram {
    std::deque<std::vector<std::string>> Blocks;
    // The moves the controller must get, in order.
    Lines Moves;
};

MillProgram ThirtyBlocks() {
    MillProgram p;
    int line = 0;
    const auto rapid = [&](float x, float y, float z) {
        p.Blocks.push_back({"FAST TRAVERSE", "FASTLINEAR", Aligned(x), Aligned(y), Aligned(z), "5000",
                            std::to_string(++line)});
        p.Moves.push_back("W VA6 " + CountsOf(x) + "," + CountsOf(y) + "," + CountsOf(z));
    };
    const auto feed = [&](float x, float y, float z, float f) {
        p.Blocks.push_back({"FEED CHANGE", Aligned(f), "FEEDLINEAR", Aligned(x), Aligned(y), Aligned(z), Aligned(f),
                            std::to_string(++line)});
        p.Moves.push_back("W VA6 " + CountsOf(x) + "," + CountsOf(y) + "," + CountsOf(z));
    };
    // A quarter turn anticlockwise about (cx, cy).
    const auto arc = [&](float cx, float cy, float f) {
        p.Blocks.push_back({"ARC", "FEED", "XYPLANE ANTI_CW", Aligned(0), "1.5708", Aligned(cx), Aligned(cy),
                            Aligned(f), std::to_string(++line), Aligned(-1), Aligned(5)});
        p.Moves.push_back("W CA3 " + CountsOf(cx) + "," + CountsOf(cy) + ",  90.000");
    };
    rapid(10, 5, 5);
    feed(10, 5, -1, 100);
    for (int lap = 0; lap < 3; ++lap) {
        const float f = lap == 1 ? 200.0f : 150.0f;
        feed(40, 5, -1, f);
        arc(40, 10, f);
        feed(45, 30, -1, f);
        arc(40, 30, f);
        feed(10, 35, -1, f);
        arc(10, 30, f);
        feed(5, 10, -1, f);
        arc(10, 10, f);
    }
    feed(10, 5, 2, 300);
    rapid(10, 5, 5);
    rapid(0, 0, 50);
    p.Blocks.push_back({"STOP ALL MOVEMENT", "REWIND TAPE"});
    return p;
}

TEST_F(PtyDriver, AThirtyBlockMillingProgramStreamsToTheEndWithNoMoveLostOrDoubled) {
    MillProgram program = ThirtyBlocks();
    ASSERT_EQ(program.Blocks.size(), 30u);
    Runners.Blocks = program.Blocks;
    State.CurrentLine = 7;
    for (int round = 0; round < 2000 && Out.Finished == 0; ++round) {
        Round();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(Out.Finished, 1);
    EXPECT_EQ(State.CurrentLine, 0);
    EXPECT_EQ(State.RunStatusText, Text(kMsgLinkEndOfProgram));
    EXPECT_TRUE(Around.Events.empty()) << ::testing::PrintToString(Around.Events);

    // Every move reached the controller once, in program order.
    Lines moves;
    for (const std::string& frame : Peer.FrameTexts())
        if (frame.rfind("W VA6 ", 0) == 0 || frame.rfind("W CA", 0) == 0) moves.push_back(frame);
    EXPECT_EQ(moves, program.Moves);
    ASSERT_EQ(Controller.TakenMoves().size(), program.Moves.size());
    // A feed move never followed a full buffer; a rapid went only on idle
    // axes (the rapids are the moves to Z 5 and Z 50).
    for (const auto& taken : Controller.TakenMoves()) {
        EXPECT_NE(taken.LastReported, 0x82) << taken.Frame;
        const bool rapid = taken.Frame.ends_with(",1000") || taken.Frame.ends_with(",10000");
        if (rapid) EXPECT_EQ(taken.LastReported, 0x84) << taken.Frame;
    }
    // The feed moves streamed: some went while the axes still moved.
    EXPECT_TRUE(std::any_of(Controller.TakenMoves().begin(), Controller.TakenMoves().end(),
                            [](const auto& taken) { return taken.LastReported == 0x90; }));
    // The program ran to its end on the machine.
    EXPECT_EQ(Controller.Position(), (std::array<long, 3>{0, 0, 10000}));
    // Every write frame's check byte was right.
    for (const std::string& frame : Peer.FrameTexts()) EXPECT_EQ(frame.rfind("W!", 0), std::string::npos) << frame;
}

TEST_F(PtyDriver, ADwellHoldsTheNextMoveOnTheMachine) {
    Runners.Blocks = {{"FAST TRAVERSE", "FASTLINEAR", Aligned(1), Aligned(2), Aligned(3), "5000", "1"},
                      {"DWELL", Aligned(2.5f)},
                      {"FAST TRAVERSE", "FASTLINEAR", Aligned(4), Aligned(5), Aligned(6), "5000", "3"},
                      {"STOP ALL MOVEMENT", "LEAVE TAPE"}};
    std::int64_t dwellTaken = -1, nextMove = -1;
    for (int round = 0; round < 200 && Out.Finished == 0; ++round) {
        const std::size_t before = Peer.FrameTexts().size();
        const bool dwellQueued = !Queue.Lines.empty() && Queue.Lines.front() == "DWELL";
        Round();
        if (HasFatalFailure()) return;
        if (dwellQueued && Queue.Lines.empty() && dwellTaken < 0) dwellTaken = Clock.MonotonicMs();
        const Lines frames = Peer.FrameTexts();
        if (dwellTaken >= 0 && nextMove < 0 &&
            std::find(frames.begin() + static_cast<std::ptrdiff_t>(before), frames.end(), "W VA6 800,1000,1200") !=
                frames.end())
            nextMove = Clock.MonotonicMs();
    }
    ASSERT_EQ(Out.Finished, 1);
    ASSERT_GE(dwellTaken, 0);
    ASSERT_GE(nextMove, 0);
    EXPECT_GE(nextMove - dwellTaken, 2500);
}

}  // namespace
}  // namespace trunovo::link
