// Blocks per second that the link's driver sends to a controller played on
// a pseudo-terminal, with the frames' real waits (50 ms after every write
// frame). The protocol sets the floor: a first feed move is five write
// frames, so at least 250 ms; a feed move after a feed move is its one
// frame and the controller's answer. A figure well below four blocks a
// second means a wait has crept in.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>

#include "interpreter/state/interpreter_run_timers.h"
#include "platform/run_timers.h"

#include "link/link_driver_fixture.h"
#include "support/mint_controller.h"
#include "support/pty_peer.h"

namespace {

constexpr int kFeedMoves = 8;

QCoreApplication& BenchApplication() {
    static int argc = 1;
    static char name[] = "bench_link_stream";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct Stream : trunovo::link::DriverSurroundings {
    Stream() {
        Host.Switches().MachineLink = false;
        Port.SetDevicePath(Peer.SlavePath());
        Port.OnDataAvailable = [this](int count) { Session.DataAvailable(count); };
        Peer.OnFrame = [this](const trunovo::testing::MintFrame& frame) {
            const std::string reply = Controller.Answer(frame);
            if (!reply.empty()) Peer.Send(reply);
        };
        Ok = Link.OpenPort();
        Peer.Listen();
        Ok = Ok && Session.LinkMachine();
        App.ProgramRunning = true;
        Cycle.CycleActive = true;
        for (int k = 0; k < kFeedMoves; ++k) {
            const std::string x = std::to_string(k % 2 == 0 ? 10 : 0);
            Runners.Blocks.push_back({"FEEDLINEAR", x, "0", "0", " 300.000", std::to_string(k + 1)});
        }
        Runners.Blocks.push_back({"STOP ALL MOVEMENT", "REWIND TAPE"});
    }
    // Ticks as fast as the driver allows; the poll keeps the status fresh.
    void Run() {
        for (int round = 0; round < 10000 && Out.Finished == 0; ++round) {
            Vuzu328.Vuzu328TimerTimer();
            Session.Timer1Timer();
            trunovo::testing::WaitUntil([&] { return Link.State().EndOfAction; }, 2000);
            Controller.Step(4000);
        }
    }

    bool Ok = false;
    trunovo::testing::PtyPeer Peer;
    trunovo::testing::MintController Controller{false};
    trunovo::platform::SerialPort Port{"APRO.TRC", "APRO.LOG"};
    trunovo::platform::SystemClock Clock;
    trunovo::link::RecordingRunTimers Timers;
    trunovo::link::MintLink Link{PartsWith(Port, Clock, Timers), trunovo::platform::TimerMode::Manual};
    trunovo::link::MintLinkSession Session{Link, PartsWith(Port, Clock, Timers), Windows, trunovo::platform::TimerMode::Manual};
    trunovo::link::LinkMoveDriver Vuzu328{DriverParts(Link, Session, Timers, Clock)};
};

void BM_LinkStreamFeedMoves(benchmark::State& state) {
    BenchApplication();
    double blocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stream = std::make_unique<Stream>();
        if (!stream->Ok) {
            state.SkipWithError("no pseudo-terminal, or the link did not come up");
            return;
        }
        state.ResumeTiming();
        stream->Run();
        blocks += kFeedMoves + 1;
    }
    state.counters["blocks_per_second"] = benchmark::Counter(blocks, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinkStreamFeedMoves)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// A run of short feed moves at the program's own pace: the driver's 200 ms
// tick and the 100 ms poll on live timers, the controller on the
// pseudo-terminal moving its axes in real time at the rate the link wrote
// (location 03, counts a second) and answering from its move buffer. The
// figure is the run's time over its programmed time, from Cycle Start to
// the end of the program: 1 stands for a controller that never waits for
// the link.
//
// 200 moves of 1 mm at F300 are 200 x 0.2 s = 40 s programmed; at F3000
// they are 200 x 20 ms = 4 s, each move far shorter than the driver's
// 200 ms tick: the link keeps the controller's buffer fed only by sending
// the moves that follow one another while the controller reports room.
constexpr int kShortMoves = 200;
constexpr float kShortMoveMm = 1.0f;
constexpr int kAxesStepMs = 5;

struct ShortMoves : trunovo::link::DriverSurroundings {
    explicit ShortMoves(float feed) {
        Host.Switches().MachineLink = false;
        Port.SetDevicePath(Peer.SlavePath());
        Port.OnDataAvailable = [this](int count) { Session.DataAvailable(count); };
        Link.Timer1().SetCallback([this] { Session.Timer1Timer(); });
        RunTimers.SetLinkPollTimer(&Link.Timer1());
        Timers.Vuzu328Timer.SetCallback([this] { Vuzu328.Vuzu328TimerTimer(); });
        Peer.OnFrame = [this](const trunovo::testing::MintFrame& frame) {
            TakeRate(frame);
            const std::string reply = Controller.Answer(frame);
            if (!reply.empty()) Peer.Send(reply);
        };
        Ok = Link.OpenPort();
        Peer.Listen();
        Ok = Ok && Session.LinkMachine();
        for (int k = 0; k < kShortMoves; ++k) {
            const std::string x = std::to_string(k % 2 == 0 ? kShortMoveMm : 0.0f);
            Runners.Blocks.push_back({"FEEDLINEAR", x, "0", "0", std::to_string(feed), std::to_string(k + 1)});
        }
        Runners.Blocks.push_back({"STOP ALL MOVEMENT", "REWIND TAPE"});
        QObject::connect(&Axes, &QTimer::timeout, [this] { MoveAxes(); });
    }
    // The controller takes the rate of location 03 when told to act on it.
    void TakeRate(const trunovo::testing::MintFrame& frame) {
        if (frame.FrameKind != trunovo::testing::MintFrame::Kind::Write || frame.Mnemonic != "MB") return;
        if (frame.Data.rfind("03,", 0) == 0) Written = std::strtod(frame.Data.c_str() + 3, nullptr);
        if (frame.Data == "01,3") CountsPerSecond = Written;
    }
    void MoveAxes() {
        const double seconds = static_cast<double>(Moved.nsecsElapsed()) / 1e9;
        Moved.restart();
        Due += CountsPerSecond * seconds;
        const int counts = static_cast<int>(Due);
        Due -= counts;
        if (counts > 0) Controller.Step(counts);
    }
    // Cycle Start, and the event loop until the program's end. The seconds
    // taken, or a negative number when the run did not end.
    double Run() {
        App.ProgramRunning = false;
        Link.AllowMotion();
        App.ProgramRunning = true;
        Cycle.CycleActive = true;
        QElapsedTimer took;
        took.start();
        Moved.start();
        Axes.start(kAxesStepMs);
        RunTimers.StartRunTimers();
        const bool ended = trunovo::testing::WaitUntil([&] { return Out.Finished > 0; }, 600000);
        RunTimers.StopRunTimers();
        Axes.stop();
        return ended ? static_cast<double>(took.nsecsElapsed()) / 1e9 : -1.0;
    }

    bool Ok = false;
    trunovo::testing::PtyPeer Peer;
    trunovo::testing::MintController Controller{false};
    trunovo::platform::SerialPort Port{"APRO.TRC", "APRO.LOG"};
    trunovo::platform::SystemClock Clock;
    trunovo::platform::RunTimers Timers{trunovo::platform::TimerMode::Live};
    trunovo::interpreter::InterpreterRunTimers RunTimers{Timers, Host};
    trunovo::link::MintLink Link{PartsWith(Port, Clock, RunTimers), trunovo::platform::TimerMode::Live};
    trunovo::link::MintLinkSession Session{Link, PartsWith(Port, Clock, RunTimers), Windows,
                                           trunovo::platform::TimerMode::Live};
    trunovo::link::LinkMoveDriver Vuzu328{DriverParts(Link, Session, RunTimers, Clock)};
    QTimer Axes;
    QElapsedTimer Moved;
    double Written = 0, CountsPerSecond = 0, Due = 0;
};

// The argument is the feed, millimetres a minute.
void BM_LinkShortFeedMovesAtTheirPace(benchmark::State& state) {
    BenchApplication();
    const auto feed = static_cast<float>(state.range(0));
    const double programmed = kShortMoves * kShortMoveMm / feed * 60.0;
    double taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<ShortMoves>(feed);
        if (!run->Ok) {
            state.SkipWithError("no pseudo-terminal, or the link did not come up");
            return;
        }
        state.ResumeTiming();
        taken = run->Run();
        if (taken < 0) {
            state.SkipWithError("the run did not reach its end");
            return;
        }
    }
    state.counters["programmed_s"] = programmed;
    state.counters["taken_s"] = taken;
    state.counters["taken_over_programmed"] = taken / programmed;
    state.counters["blocks_per_second"] = (kShortMoves + 1) / taken;
}
BENCHMARK(BM_LinkShortFeedMovesAtTheirPace)->Arg(300)->Arg(3000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
