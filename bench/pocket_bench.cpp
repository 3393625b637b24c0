// A whole pocket is queued in one interpreter call, inside a consumer tick,
// so it has to be well under a second even when it is large: a 100 x 80
// rectangular macro pocket with a 2 mm cutter (rings every 0.5 mm) in ten
// depth passes, about 6 000 moves. Measured twice: into the recording sink
// (one line a move: the pocket routine's own cost), and into the program's
// move queue with the motion steps cutting every move into its steps.
#include <benchmark/benchmark.h>

#include <string>

#include "interpreter/cycles/pocket_cycles.h"
#include "interpreter/driver/headless_run.h"
#include "interpreter/state/interpreter_context.h"

namespace {

using namespace trunovo;

// The macro's words: 100 x 80 from the R level Z2 to the floor Z-8 in
// passes of 1.
void DefinePocket(interpreter::HeadlessRun& run) {
    interpreter::InterpreterState& s = run.State;
    run.Machine.Values.CutterRadius = 1;
    run.Cycle.FirstSideLength = "100";
    run.Cycle.SecondSideLength = "80";
    run.Cycle.SetUpClearance = "2";
    run.Cycle.TotalHoleDepth = "-8";
    run.Cycle.PeckingDepth = "1";
    s.PocketStepOver = 50;
    s.PocketSpindleSpeed = 3000;
    s.PocketPlungeFeed = 100;
    s.PocketMillFeed = 400;
}

void PlaceTool(interpreter::HeadlessRun& run, interpreter::MotionSink& sink) {
    interpreter::InterpreterState& s = run.State;
    s.ToolPosition = s.PreviousPosition = s.BlockStartPoint = {50, 40, 10};
    sink.SetLastQueuedPosition({50, 40, 10});
}

void BM_RectPocketMovesOnly(benchmark::State& state) {
    interpreter::HeadlessRun run(interpreter::RecordingMoves());
    DefinePocket(run);
    std::size_t moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Motion.Queue.clear();
        PlaceTool(run, run.Sink());
        state.ResumeTiming();
        interpreter::RunRectPocketMacro(run.Context);
        moves = run.Motion.Queue.size();
    }
    if (!run.Shown.empty()) state.SkipWithError(run.Shown.front().c_str());
    state.counters["moves_per_pocket"] = static_cast<double>(moves);
}
BENCHMARK(BM_RectPocketMovesOnly)->Unit(benchmark::kMillisecond);

void BM_RectPocketIntoTheMoveQueue(benchmark::State& state) {
    interpreter::HeadlessRun run;
    DefinePocket(run);
    for (auto _ : state) {
        state.PauseTiming();
        run.Queue.Clear();
        PlaceTool(run, run.Sink());
        state.ResumeTiming();
        interpreter::RunRectPocketMacro(run.Context);
    }
    if (!run.Shown.empty()) state.SkipWithError(run.Shown.front().c_str());
    state.counters["queue_lines"] = static_cast<double>(run.Queue.Count());
}
BENCHMARK(BM_RectPocketIntoTheMoveQueue)->Unit(benchmark::kMillisecond);

}  // namespace
