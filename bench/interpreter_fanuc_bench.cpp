// The Fanuc mill decoder runs inside a 20 ms consumer tick that may ask for
// several blocks, so a block must decode in well under a millisecond. This
// runs a 10 000-block program through the runner headless, the moves going
// to a sink that only counts them, and reports the time per block.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/motion_sink.h"

namespace {

using namespace trunovo;
using interpreter::InterpreterContext;

constexpr int kBlocks = 10000;

class CountingSink final : public interpreter::MotionSink {
public:
    void QueueLinearMove(bool, float x, float y, float z) override {
        ++Moves;
        last_ = {x, y, z};
    }
    void InterpolateArc(std::uint8_t, int, float, float, float, float, float) override { ++Moves; }
    void AddMoveCommand(const std::string&) override { ++Commands; }
    shared::Point3 LastQueuedPosition() const override { return last_; }
    void SetLastQueuedPosition(const shared::Point3& p) override { last_ = p; }
    void EmptyMoveQueue() override {}
    long Moves = 0, Commands = 0;

private:
    shared::Point3 last_;
};

// Ordinary blocks: straight moves, arcs both ways, rapids, feeds, a tool
// call now and then. Every arc closes, so the run is never reset.
std::vector<std::string> MakeProgram(bool corners) {
    std::vector<std::string> program;
    program.reserve(kBlocks + 1);
    char buf[128];
    for (int n = 0; program.size() < static_cast<std::size_t>(kBlocks); ++n) {
        const int x = 40 * ((n / 6) % 10);
        switch (n % 6) {
            case 0: std::snprintf(buf, sizeof buf, "N%d G00 X%d. Y0 Z2.", n, x); break;
            case 1: std::snprintf(buf, sizeof buf, "N%d G01 Z-1. F%d.", n, 100 + n % 3); break;
            case 2:
                std::snprintf(buf, sizeof buf, "N%d G01 X%d. Y20.%s (SIDE)", n, x + 20, corners ? " R2." : "");
                break;
            case 3: std::snprintf(buf, sizeof buf, "N%d G02 X%d. Y0 R10.", n, x + 30); break;
            case 4: std::snprintf(buf, sizeof buf, "N%d G03 X%d. Y0 I-5. J0 S1200 M08", n, x + 20); break;
            default: std::snprintf(buf, sizeof buf, "N%d G00 Z5. T%02d%02d", n, n % 12 + 1, n % 12 + 1); break;
        }
        program.emplace_back(buf);
    }
    program.emplace_back("M30");
    return program;
}

void RunProgram(benchmark::State& state, shared::ControlType control, bool corners) {
    interpreter::HeadlessRunOptions options;
    options.Control = control;
    interpreter::HeadlessRun run(options);
    CountingSink sink;
    InterpreterContext c({run.State, run.Cycle, run.Run, run.Editor, run.Panel, run.Keys, run.Host, sink, run,
                          run.RunTimers, run.Messages, run.Numbers, run.Decoders});
    const std::vector<std::string> program = MakeProgram(corners);
    // Decimal points are repaired once, before timing.
    run.Machine.Settings.DecimalPointGroup = 2;
    run.LoadProgram(program);
    run.Run.ProgramLines = program;
    long blocks = 0;
    for (auto _ : state) {
        run.State.CurrentLine = 0;
        run.State.ProgramEndQueued = 0;
        run.State.ModalMotionCode = "G01";
        for (int call = 0; call <= kBlocks && !run.State.ProgramEndQueued; ++call) {
            interpreter::InterpretMillBlock(c);
            ++blocks;
        }
    }
    if (!run.Shown.empty()) state.SkipWithError(run.Shown.front().c_str());
    state.counters["per_block"] = benchmark::Counter(static_cast<double>(blocks),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["moves"] = static_cast<double>(sink.Moves);
}

void BM_FanucMillOrdinaryBlocks(benchmark::State& state) {
    RunProgram(state, shared::ControlType::FanucMill1, false);
}
BENCHMARK(BM_FanucMillOrdinaryBlocks)->Unit(benchmark::kMillisecond);

// Every side carries a corner rounding: each of those blocks decodes the
// next one ahead as well.
void BM_Fanuc21iMCornerBlocks(benchmark::State& state) {
    RunProgram(state, shared::ControlType::Fanuc21iM, true);
}
BENCHMARK(BM_Fanuc21iMCornerBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
