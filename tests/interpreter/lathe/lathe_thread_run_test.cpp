// A G76 thread through the headless run with the real motion steps and the
// simulation consumer: the moves the cycle hands over are watched on their
// way to the motion steps, so that the flag of every move and the steps it
// made can be read together.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/coded_turn_runner.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "motion/queue/move_queue.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

// One move as the cycle handed it over: its end, whether ThreadMoveActive
// was set, and the steps the motion steps queued for it.
struct WatchedMove {
    float X = 0, Z = 0;
    bool Thread = false;
    std::vector<motion::StepEntry> Steps;
};

// Passes everything on to the motion steps, noting each move.
class WatchingSink final : public MotionSink {
public:
    WatchingSink(MotionSink& steps, const motion::MoveQueue& queue, const InterpreterState& state)
        : steps_(steps), queue_(queue), state_(state) {}

    void QueueLinearMove(bool queue, float x, float y, float z) override {
        const std::size_t before = queue_.Count();
        steps_.QueueLinearMove(queue, x, y, z);
        WatchedMove move{x, z, state_.ThreadMoveActive != 0, {}};
        for (std::size_t k = before; k < queue_.Count(); ++k)
            if (queue_.Entry(k).Kind == motion::EntryKind::Step) move.Steps.push_back(queue_.Entry(k).Step);
        Moves.push_back(move);
    }
    void InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle, float radius,
                        float secondRadius, float endZ) override {
        steps_.InterpolateArc(direction, unused, startAngle, endAngle, radius, secondRadius, endZ);
    }
    void AddMoveCommand(const std::string& text) override { steps_.AddMoveCommand(text); }
    shared::Point3 LastQueuedPosition() const override { return steps_.LastQueuedPosition(); }
    void SetLastQueuedPosition(const shared::Point3& position) override { steps_.SetLastQueuedPosition(position); }
    void EmptyMoveQueue() override { steps_.EmptyMoveQueue(); }

    std::vector<WatchedMove> Moves;

private:
    MotionSink& steps_;
    const motion::MoveQueue& queue_;
    const InterpreterState& state_;
};

// The run's turning runner works through a context of its own whose moves
// pass the watching sink.
struct WatchedLatheRun {
    explicit WatchedLatheRun(shared::ControlType control = shared::ControlType::FanucTurn1)
        : run(testing::FixtureOptions(control), Decoders(watched)),
          sink(run.Steps, run.Queue, run.State),
          context({run.State, run.Cycle, run.Run, run.Editor, run.Panel, run.Keys, run.Host, sink, run,
                   run.RunTimers, run.Messages, run.Numbers, run.Decoders}) {
        watched = &context;
        shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    }
    static DecoderTable Decoders(InterpreterContext*& watched) {
        DecoderTable table = BuiltInDecoders();
        table.FanucTurn = [&watched](InterpreterContext& c) { SimTurnMoves(watched ? *watched : c); };
        table.CodedTurn = [&watched](InterpreterContext& c) { InterpretTurnBlock(watched ? *watched : c); };
        return table;
    }

    InterpreterContext* watched = nullptr;
    HeadlessRun run;
    WatchingSink sink;
    InterpreterContext context;
};

// From X 20 (radius 10) at Z 2 to the root X 18 (radius 9) at Z -6, height
// 0.5, first depth and step 0.5, allowance 0.1, one finishing pass, lead 1:
// one rough pass at 0.5 (1 - 0.1 > 1 fails) and the finishing pass at 0.9
// + 0.1. Each thread is 8 long: steps at Z 2, 1, ... -6, a lead apart, and
// none more at its end.
TEST(ThreadCycleRun, TheThreadMovesAloneAreFlaggedAndStepALeadApart) {
    WatchedLatheRun w;
    w.run.LoadProgram({"G00 X20. Z2.", "G76 P010060 Q500 R0.1", "G76 X18. Z-6. P500 Q500 F1.", "G00 X30.", "M30"});
    ASSERT_EQ(w.run.RunToEnd(), RunEnd::Normal);
    EXPECT_TRUE(w.run.Shown.empty());

    std::vector<const WatchedMove*> threads;
    for (const WatchedMove& move : w.sink.Moves)
        if (move.Thread) threads.push_back(&move);
    ASSERT_EQ(threads.size(), 2u);
    const float cutX[] = {9.5f, 9.0f};
    for (std::size_t pass = 0; pass < threads.size(); ++pass) {
        SCOPED_TRACE(pass);
        const WatchedMove& move = *threads[pass];
        EXPECT_FLOAT_EQ(move.X, cutX[pass]);
        EXPECT_FLOAT_EQ(move.Z, -6);
        ASSERT_EQ(move.Steps.size(), 9u);
        for (std::size_t k = 0; k < move.Steps.size(); ++k) {
            const motion::StepEntry& step = move.Steps[k];
            EXPECT_FLOAT_EQ(step.X, cutX[pass]);
            EXPECT_FLOAT_EQ(step.Z, 2.0f - static_cast<float>(k));
            EXPECT_FALSE(step.Rapid);
            EXPECT_EQ(step.Line, 1);
        }
    }
    // Every other move of the passes is a rapid or an infeed at the start
    // Z, or the way back along Z from the thread's end out of the part.
    for (const WatchedMove& move : w.sink.Moves) {
        if (move.Thread) continue;
        EXPECT_TRUE(move.X >= 9.5f || move.Z == 2) << move.X << " " << move.Z;
    }
    // The consumer took every step and the end of threading after the last.
    const std::vector<std::string>& out = w.run.Output;
    const auto end = std::find(out.begin(), out.end(), "END OF THREADING");
    ASSERT_NE(end, out.end());
    EXPECT_EQ(std::count(out.begin(), out.end(), "END OF THREADING"), 1);
    EXPECT_EQ(w.run.State.ThreadCycleActive, 0);
    EXPECT_EQ(w.run.State.ThreadMoveActive, 0);
}

// Every thread ends at its programmed Z: the steps go a lead apart from the
// start and the last one, shorter where the length is no whole number of
// leads, stands on the end; the way back out starts there. (They used to
// stop at the last whole lead: Z -19, -14.5 and -9 below.)
TEST(ThreadCycleRun, AThreadEndsAtItsProgrammedZ) {
    const struct {
        const char* name;
        shared::ControlType control;
        std::vector<std::string> program;
        float startZ, endZ, lead;
        std::size_t steps;  // of each thread move, the end included
    } cases[] = {
        // 25 long by 2: 5, 3, ... -19 (13 steps), then -20.
        {"G76", shared::ControlType::FanucTurn1,
         {"G00 X32. Z5.", "G76 P020060 Q100 R0.05", "G76 X27.4 Z-20. P1300 Q400 F2.", "G00 X40.", "M30"}, 5, -20, 2,
         14},
        // 20 long by 1.5: 5 ... -14.5 (14 steps), then -15.
        {"G92", shared::ControlType::FanucTurn1, {"G00 X40. Z5.", "G92 X36. Z-15. F1.5", "G00 X40.", "M30"}, 5, -15,
         1.5f, 15},
        // The coded dialect's cycle, lead 2000 thousandths: 13 long from 3,
        // 3 ... -9 (7 steps), then -10.
        {"coded G85", shared::ControlType::EmcoTurn242,
         {"N10 G00 X24. Z3.", "N20 G85 X20. Z-10. F2000 D6=500 D3=200 D4=1", "N30 G00 X40.", "N40 M30"}, 3, -10, 2,
         8},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        WatchedLatheRun w(k.control);
        w.run.LoadProgram(k.program);
        ASSERT_EQ(w.run.RunToEnd(), RunEnd::Normal);
        EXPECT_TRUE(w.run.Shown.empty()) << w.run.Shown.front();
        int threads = 0;
        const std::vector<WatchedMove>& moves = w.sink.Moves;
        for (std::size_t m = 0; m < moves.size(); ++m) {
            if (!moves[m].Thread) continue;
            ++threads;
            const std::vector<motion::StepEntry>& steps = moves[m].Steps;
            ASSERT_EQ(steps.size(), k.steps);
            for (std::size_t s = 0; s + 1 < steps.size(); ++s)
                EXPECT_NEAR(steps[s].Z, k.startZ - static_cast<float>(s) * k.lead, 1e-3f);
            EXPECT_FLOAT_EQ(steps.back().Z, k.endZ);
            ASSERT_LT(m + 1, moves.size());
            EXPECT_FLOAT_EQ(moves[m + 1].Z, k.endZ);  // out of the thread at its end
        }
        EXPECT_GT(threads, 0);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
