// Blocks per second that the link's driver sends to a controller played on
// a pseudo-terminal, with the frames' real waits (50 ms after every write
// frame). The protocol sets the floor: a feed move is five write frames,
// so at least 250 ms, and the driver takes one block per tick. A figure
// well below four blocks a second means a wait has crept in.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "link/link_driver_fixture.h"
#include "support/mint_controller.h"
#include "support/pty_peer.h"

namespace {



constexpr int kFeedMoves = 8;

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
    static int argc = 1;
    static char name[] = "bench_link_stream";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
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

}  // namespace
