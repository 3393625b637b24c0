// A whole POCKET3 queued at once: 100 x 80 with a 2 mm cutter (a ring a
// millimetre out, 40 rings) in ten depth passes of 1, every pass drained
// in the one call (as the runner takes them, a ring a call, the consumer's
// tick sees only one). Measured into the recording sink (one line a move:
// the generator's own cost) and into the program's move queue with the
// motion steps cutting every move into its steps. Either must stay well
// under the second a consumer tick may take.
#include <benchmark/benchmark.h>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/driver/headless_run.h"
#include "interpreter/siemens/siemens_cycle_calls.h"
#include "interpreter/state/interpreter_context.h"

namespace {

using namespace trunovo;

constexpr const char* kPocket = "POCKET3(10,0,2,-10,100,80,5,50,40,0,1,0,0,400,100,2,1)";

void PlaceTool(interpreter::HeadlessRun& run, interpreter::MotionSink& sink) {
    interpreter::InterpreterState& s = run.State;
    run.Machine.Values.CutterRadius = 1;
    s.ToolPosition = s.PreviousPosition = s.BlockStartPoint = {50, 40, 10};
    s.FeedRate = 500;
    s.RapidMove = 1;
    sink.SetLastQueuedPosition({50, 40, 10});
}

void QueueWholePocket(interpreter::HeadlessRun& run) {
    interpreter::ExpandSiemensCycle(run.Context, kPocket);
    while (interpreter::ContinueCycle(run.Context) == interpreter::CycleStep::PassQueued) {
    }
}

void BM_Pocket3MovesOnly(benchmark::State& state) {
    interpreter::HeadlessRun run(interpreter::RecordingMoves({.Control = shared::ControlType::Siemens802DMill}));
    std::size_t moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Motion.Queue.clear();
        PlaceTool(run, run.Sink());
        state.ResumeTiming();
        QueueWholePocket(run);
        moves = run.Motion.Queue.size();
    }
    if (!run.Shown.empty()) state.SkipWithError(run.Shown.front().c_str());
    state.counters["moves_per_pocket"] = static_cast<double>(moves);
}
BENCHMARK(BM_Pocket3MovesOnly)->Unit(benchmark::kMillisecond);

void BM_Pocket3IntoTheMoveQueue(benchmark::State& state) {
    interpreter::HeadlessRun run({.Control = shared::ControlType::Siemens802DMill});
    for (auto _ : state) {
        state.PauseTiming();
        run.Queue.Clear();
        PlaceTool(run, run.Sink());
        state.ResumeTiming();
        QueueWholePocket(run);
    }
    if (!run.Shown.empty()) state.SkipWithError(run.Shown.front().c_str());
    state.counters["queue_lines"] = static_cast<double>(run.Queue.Count());
}
BENCHMARK(BM_Pocket3IntoTheMoveQueue)->Unit(benchmark::kMillisecond);

}  // namespace
