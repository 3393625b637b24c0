// The lathe's thread cycles called as the runners call them: the single
// pass in its simulation and link forms, G76, the coded dialect's cycle and
// the G92 thread box. Moves reach a list that marks the thread moves (the
// moves queued while ThreadMoveActive is set) and, as the turning steps do,
// leaves ThreadEndZ at the programmed end of each. X is a radius; every
// expected depth is worked out by hand from the cycle's words.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "interpreter/lathe/lathe_thread_cycles.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

std::string XZText(float x, float z) {
    const shared::NumberStyle numbers;
    return " X" + numbers.Fixed(std::fabs(x) < 5e-4f ? 0.0f : x) + " Z" + numbers.Fixed(std::fabs(z) < 5e-4f ? 0.0f : z);
}
std::string RapidXZ(float x, float z) { return "RAPID" + XZText(x, z); }
std::string FeedXZ(float x, float z) { return "FEED" + XZText(x, z); }
std::string ThreadXZ(float x, float z) { return "THREAD" + XZText(x, z); }

// Moves as "RAPID/FEED/THREAD X.. Z..", command lines as they come. A
// thread move ends, as the turning steps end it, at its programmed Z.
class ThreadSink final : public MotionSink {
public:
    explicit ThreadSink(InterpreterState& state) : state_(state) {}

    void QueueLinearMove(bool queue, float x, float y, float z) override {
        if (!queue) return;
        if (state_.ThreadMoveActive) {
            state_.ThreadEndZ = z;
            Lines.push_back(state_.RapidMove ? "RAPID THREAD" : ThreadXZ(x, z));
        } else {
            Lines.push_back(state_.RapidMove ? RapidXZ(x, z) : FeedXZ(x, z));
        }
        last_ = {x, y, z};
    }
    void InterpolateArc(std::uint8_t, int, float, float, float, float, float) override { Lines.push_back("ARC"); }
    void AddMoveCommand(const std::string& text) override { Lines.push_back(text); }
    shared::Point3 LastQueuedPosition() const override { return last_; }
    void SetLastQueuedPosition(const shared::Point3& position) override { last_ = position; }
    void EmptyMoveQueue() override { Lines.clear(); }

    std::vector<std::string> Lines;

private:
    InterpreterState& state_;
    shared::Point3 last_;
};

// A Fanuc 0T lathe in absolute mode, its work zero at machine zero, the
// tool standing at (x, z) and the spindle at 800.
struct ThreadFixture {
    explicit ThreadFixture(shared::ControlType control = shared::ControlType::FanucTurn1)
        : run(testing::FixtureOptions(control)),
          sink(run.State),
          c({run.State, run.Cycle, run.Run, run.Editor, run.Panel, run.Keys, run.Host, sink, run, run.RunTimers,
             run.Messages, run.Numbers, run.Decoders}) {
        InterpreterState& s = run.State;
        testing::LatheAtMachineZero(s);
        s.SpindleSpeed = 800;
        s.RapidMove = 1;
        s.ModalMotionCode = "G00";
        run.SetProgramRunning(true);
    }
    void At(float x, float z) {
        InterpreterState& s = run.State;
        s.PreviousPosition = s.ToolPosition = {x, 0, z};
        sink.SetLastQueuedPosition(s.ToolPosition);
    }
    void Program(const Lines& lines) {
        run.LoadProgram(lines);
        run.Run.ProgramLines = lines;
        run.State.LastLineIndex = static_cast<int>(lines.size()) - 1;
    }
    void RunOut() {
        for (long pass = 0; pass < 1'000'000 && ContinueCycle(c) == CycleStep::PassQueued; ++pass) {
        }
    }
    long Count(const std::string& line) const { return std::count(sink.Lines.begin(), sink.Lines.end(), line); }
    long Threads() const {
        return std::count_if(sink.Lines.begin(), sink.Lines.end(),
                             [](const std::string& l) { return l.rfind("THREAD ", 0) == 0; });
    }

    HeadlessRun run;
    ThreadSink sink;
    InterpreterContext c;
};

// The five moves of one simulated G76 pass from P = (x, z): the approach
// beside the thread, in to the cut X, the thread, out at its end and back
// to P.
Lines G76Pass(float retractX, float x, float z, float endZ, float threadEndZ, float depth) {
    return {RapidXZ(retractX - depth, z), RapidXZ(x - depth, z), ThreadXZ(x - depth, endZ), RapidXZ(x, threadEndZ),
            RapidXZ(x, z)};
}

TEST(ThreadPass, SimulationAndLinkFormsAsTheSwitchesSay) {
    struct Case {
        const char* name;
        bool link, toolPath;
        float depth, angle;
        Lines lines;
    };
    // From (10, 2) to Z -20 with a lead of 1.5 (the last step is 0.5 of
    // it): out at -20. The retract X of the cycle stands at 12.
    const Case cases[] = {
        {"simulation", false, false, 1, 0,
         {FeedXZ(9, 2), ThreadXZ(9, -20), RapidXZ(10, -20), RapidXZ(10, 2)}},
        {"the tool-path view retracts at the end Z", false, true, 1, 0,
         {FeedXZ(9, 2), ThreadXZ(9, -20), RapidXZ(10, -20), RapidXZ(10, 2)}},
        // 30 degrees over 22 of length: the thread opens by 11.
        {"a taper", false, false, 1, 30,
         {FeedXZ(9, 2), ThreadXZ(20, -20), RapidXZ(21, -20), RapidXZ(21, 2)}},
        // Depth sign, cut X, Z direction (the start lies above the end),
        // end Z, lead, speed, retract less the cut X (12 - 9), height.
        {"link", true, false, 1, 0,
         {"THREADING", "1", "   9.000", "1", " -20.000", "   1.500", "800", "   3.000", "   0.900", RapidXZ(10, -20),
          RapidXZ(10, 2)}},
        {"link inside", true, false, -1, 0,
         {"THREADING", "-1", "  11.000", "1", " -20.000", "   1.500", "800", "   1.000", "   0.900", RapidXZ(10, -20),
          RapidXZ(10, 2)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ThreadFixture t;
        InterpreterState& s = t.run.State;
        t.run.Host.Switches().MachineLink = k.link;
        t.run.Host.Switches().ToolPath = k.toolPath;
        s.RapidMove = 0;
        s.ThreadLead = 1.5f;
        s.ThreadRetractX = 12;
        t.At(10, 2);
        RunThreadPass(t.c, 10, 0, 2, 0, -20, k.depth, k.angle, 0.9f);
        EXPECT_EQ(t.sink.Lines, k.lines);
        EXPECT_EQ(s.ThreadMoveActive, 0);
        EXPECT_EQ(s.RapidMove, 1);
    }
    // A thread the other way along Z sends -1 as its Z direction.
    ThreadFixture t;
    t.run.Host.Switches().MachineLink = true;
    t.run.State.ThreadLead = 1;
    RunThreadPass(t.c, 10, 0, -20, 0, 2, 1, 0, 0.5f);
    ASSERT_GE(t.sink.Lines.size(), 4u);
    EXPECT_EQ(t.sink.Lines[3], "-1");
}

// G76 from P = (10, 2) to the root X 16/2 = 8 at Z -20: two finishing
// passes (P02...), depth step 0.2, allowance 0.1, height 1, first depth 0.4,
// lead 1.5. Outside (8 < 10): the retract X is 10 + 1 = 11. Rough depths
// 0.4 to 1.8 by 0.2 while 2 - 0.1 > e; finishing 1.9 + 0.05 and 1.9 + 0.1.
TEST(ThreadCycleG76, RoughAndFinishingPassesAPassACall) {
    ThreadFixture t;
    t.Program({"G76 P020060 Q200 R0.1", "G76 X16. Z-20. P1000 Q400 F1.5", "M30"});
    t.At(10, 2);
    RunThreadCycleG76(t.c, 0);
    const InterpreterState& s = t.run.State;
    // The first pass only; the others wait for the runner's next calls.
    EXPECT_EQ(t.sink.Lines, G76Pass(11, 10, 2, -20, -20, 0.4f));
    EXPECT_TRUE(CyclePending(s));
    EXPECT_EQ(s.ThreadCycleActive, 1);
    t.RunOut();

    Lines expected;
    for (float depth : {0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 1.95f, 2.0f})
        for (const std::string& move : G76Pass(11, 10, 2, -20, -20, depth)) expected.push_back(move);
    expected.push_back("END OF THREADING");
    EXPECT_EQ(t.sink.Lines, expected);
    EXPECT_FLOAT_EQ(s.ThreadLead, 1.5f);
    EXPECT_FLOAT_EQ(s.ThreadRetractX, 11);
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 10);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 2);
    EXPECT_FALSE(CyclePending(s));
}

TEST(ThreadCycleG76, WordsOutOfRangeAndMissingBlocks) {
    struct Case {
        const char* name;
        Lines program;
        float startX;
        long threads;      // passes cut
        float lead;        // ThreadLead after the cycle
        Lines firstPass;   // empty: not checked
        bool inch = false;
    };
    const Case cases[] = {
        // P021060: its first two characters, 02. Height 1 and first depth
        // 1 (Q1000) with the defaults (step and allowance 0.01) on a depth
        // of 1: one rough pass (1 - 0.01 > 1.01 fails), two finishing.
        {"P021060 gives two finishing passes", {"G76 P021060", "G76 X18. Z-20. P1000 Q1000 F1.5", "M30"}, 10, 3,
         1.5f, {}},
        // A lead of 30 on a thread 22 long is cut to 22.
        {"a lead longer than the thread", {"G76 P010060", "G76 X18. Z-20. P1000 Q1000 F30.", "M30"}, 10, 2, 22, {}},
        // Without a second G76 block the first serves as both: P1000 gives
        // 10 finishing passes and a height of 1, Q400 a step and first
        // depth of 0.4 on a depth of 2: rough 0.4, 0.8, 1.2, 1.6.
        {"no second block", {"G76 X16. Z-20. P1000 Q400 F1.5", "M30"}, 10, 14, 1.5f, {}},
        // Inside (root 6 above the bore at 5): the retract X is 5 - 1, the
        // depths negative, the cuts outward.
        // One rough pass (0.5; 1 - 0.01 > 1 fails) and one finishing pass.
        {"inside", {"G76 P010060 Q500", "G76 X12. Z-20. P1000 Q500 F1.5", "M30"}, 5, 2, 1.5f,
         {RapidXZ(4.5f, 2), RapidXZ(5.5f, 2), ThreadXZ(5.5f, -20), RapidXZ(5, -20), RapidXZ(5, 2)}},
        // Inch: cuts of 0.004 in (Q4) from 0.016 and an allowance of 0.002
        // on a depth of 0.62 - 0.549 = 0.071: rough 0.016 to 0.068 (0.072
        // is past 0.069), 14 passes, and two finishing, as the millimetre
        // twin's 0.1 mm cuts. The smallest step and allowance are 0.01 mm
        // in inch work too (not 0.01 in, which gave 5 rough passes).
        {"inch cuts finer than 0.01 in", {"G76 P020060 Q4 R0.002", "G76 X1.098 Z-1. P51 Q16 F0.08", "M30"}, 0.62f,
         16, 0.08f, {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ThreadFixture t;
        if (k.inch) t.run.Config.MetricUnits = 0;
        t.Program(k.program);
        t.At(k.startX, 2);
        RunThreadCycleG76(t.c, 0);
        if (!k.firstPass.empty()) EXPECT_EQ(t.sink.Lines, k.firstPass);
        t.RunOut();
        EXPECT_EQ(t.Threads(), k.threads);
        EXPECT_FLOAT_EQ(t.run.State.ThreadLead, k.lead);
        EXPECT_EQ(t.Count("END OF THREADING"), 1);
        EXPECT_EQ(t.sink.Lines.back(), "END OF THREADING");
    }
}

// A G76 that cannot make progress, or would take more rough passes than the
// lathe's limit, is refused with its message before it queues anything:
// RESET ends the run.
TEST(ThreadCycleG76, ACycleWithoutLeadOrDepthOrBeyondThePassLimitIsRefused) {
    const struct {
        const char* name;
        Lines program;
        int message;
    } cases[] = {
        // The second block alone, without a lead (none before it either)
        // or a height: it used to cut 10,000 passes a hundredth apart.
        {"no lead and no height", {"G76 X0. Z5.", "M30"}, kMsgCycleMakesNoProgress},
        {"a lead of 0", {"G76 P010060", "G76 X18. Z-20. P1000 Q1000 F0", "M30"}, kMsgCycleMakesNoProgress},
        {"no lead", {"G76 P010060", "G76 X18. Z-20. P1000 Q1000", "M30"}, kMsgCycleMakesNoProgress},
        {"a height of 0", {"G76 P030060", "G76 X16. Z-20. P0 Q400 F1.5", "M30"}, kMsgCycleMakesNoProgress},
        {"no height", {"G76 P030060", "G76 X16. Z-20. Q400 F1.5", "M30"}, kMsgCycleMakesNoProgress},
        // Depth step 0.01 (Q1 is its least) on a thread 5e7 deep: some 5e9
        // rough passes.
        {"far too many passes", {"G76 P010060 Q1", "G76 X-99999999. Z-20. P99999999 Q1 F1.5", "M30"},
         kMsgCyclePassesOverLimit},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ThreadFixture t;
        t.Program(k.program);
        t.At(10, 2);
        RunThreadCycleG76(t.c, 0);
        t.RunOut();
        EXPECT_TRUE(t.sink.Lines.empty()) << ::testing::PrintToString(t.sink.Lines);
        EXPECT_EQ(t.run.Shown, Lines{t.run.Messages.Text(k.message)});
        EXPECT_EQ(t.run.State.RunAborted, 1);
        EXPECT_FALSE(CyclePending(t.run.State));
    }
}

// With the post-processor on the cycle is one record: inside or outside,
// the root X, the first depth (negative inside), the end Z, the lead and
// the speed; no move and no end of threading.
TEST(ThreadCycleG76, ThePostProcessorGetsOneSixValueRecord) {
    struct Case {
        const char* name;
        float startX;
        const char* second;
        Lines lines;
    };
    const Case cases[] = {
        {"outside", 10, "G76 X16. Z-20. P1000 Q400 F1.5",
         {"THREADING", "1", "   8.000", "   0.400", " -20.000", "   1.500", "800"}},
        {"inside", 5, "G76 X12. Z-20. P1000 Q400 F1.5",
         {"THREADING", "-1", "   6.000", "  -0.400", " -20.000", "   1.500", "800"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ThreadFixture t;
        t.run.Host.Switches().PostProcess = true;
        t.Program({"G76 P020060 Q200 R0.1", k.second, "M30"});
        t.At(k.startX, 2);
        RunThreadCycleG76(t.c, 0);
        EXPECT_FALSE(CyclePending(t.run.State));
        EXPECT_EQ(t.sink.Lines, k.lines);
        EXPECT_FLOAT_EQ(t.run.State.ToolPosition.X, k.startX);
        EXPECT_FLOAT_EQ(t.run.State.ToolPosition.Z, 2);
    }
}

// On the link every pass is one record in the order of the link's
// threading command, after the approach; the cycle of the first test cuts
// ten passes: the first at depth 0.4 cuts X 9.6, 1.4 inside the retract
// X 11.
TEST(ThreadCycleG76, TheLinkGetsAnEightValueRecordPerPass) {
    ThreadFixture t;
    t.run.Host.Switches().MachineLink = true;
    t.Program({"G76 P020060 Q200 R0.1", "G76 X16. Z-20. P1000 Q400 F1.5", "M30"});
    t.At(10, 2);
    RunThreadCycleG76(t.c, 0);
    EXPECT_EQ(t.sink.Lines, (Lines{RapidXZ(10.6f, 2), "THREADING", "1", "   9.600", "1", " -20.000", "   1.500", "800",
                                   "   1.400", "   1.000", RapidXZ(10, -20), RapidXZ(10, 2)}));
    t.RunOut();
    EXPECT_EQ(t.Count("THREADING"), 10);
    EXPECT_EQ(t.Threads(), 0);
    EXPECT_EQ(t.sink.Lines.back(), "END OF THREADING");
}

// The coded cycle from P = (10, 2) to X 16 (radius 8) at Z -20, height
// 0.92, first depth 0.3, lead 1.5, two finishing passes. Outside; the
// infeed type decides whether the target moves in by the height.
TEST(ThreadCycleCoded, DepthsFollowTheInfeedTypeAndTheUnits) {
    struct Case {
        const char* name;
        const char* block;
        bool metric;
        std::vector<float> depths;
        float targetX;
    };
    // D7 absent (type 0, measured from the crest): the target stays at 8;
    // start depth 2 - 0.92 + 0.3 = 1.38, last rough depth 2 - 0.01 = 1.99;
    // rough 1.38, 1.63, 1.88 by 0.25; finishing at 1.99 + 0.01 = 2.
    // D7=2: the target moves in to 7.08: start depth 2.92 - 0.92 + 0.3 =
    // 2.3, last 2.91: rough 2.3, 2.55, 2.8; finishing 2.92.
    // In inches the step is 0.25 / 25.4 = 0.00984: from 1.38 below 1.99
    // that is 62 rough passes (1.38 + 61 * 0.00984 = 1.9803, and the next
    // reaches 1.9902).
    const Case cases[] = {
        {"type 0", "G85 X16. Z-20. D6=920 D3=300 F1500 D4=2", true, {1.38f, 1.63f, 1.88f, 2.0f, 2.0f}, 8},
        {"type 2", "G85 X16. Z-20. D6=920 D3=300 F1500 D4=2 D7=2", true, {2.3f, 2.55f, 2.8f, 2.92f, 2.92f}, 7.08f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ThreadFixture t(shared::ControlType::EmcoTurn242);
        t.run.Config.MetricUnits = k.metric ? 1 : 0;
        t.Program({k.block, "M30"});
        t.At(10, 2);
        RunThreadCycleCoded(t.c, 0);
        t.RunOut();
        Lines expected;
        // The approach stands a lead out from the pass.
        for (float depth : k.depths)
            for (const std::string& move :
                 {RapidXZ(11.5f - depth, 2), RapidXZ(10 - depth, 2), ThreadXZ(10 - depth, -20), RapidXZ(10, -20), RapidXZ(10, 2)})
                expected.push_back(move);
        expected.push_back("END OF THREADING");
        EXPECT_EQ(t.sink.Lines, expected);
        EXPECT_FLOAT_EQ(t.run.State.ThreadLead, 1.5f);
        EXPECT_EQ(t.run.State.ThreadCycleActive, 1);
    }
    ThreadFixture inch(shared::ControlType::EmcoTurn242);
    inch.run.Config.MetricUnits = 0;
    inch.Program({"G85 X16. Z-20. D6=920 D3=300 F1500 D4=2", "M30"});
    inch.At(10, 2);
    RunThreadCycleCoded(inch.c, 0);
    inch.RunOut();
    EXPECT_EQ(inch.Threads(), 62 + 2);
}

TEST(ThreadCycleCoded, LinkAndPostProcessorForms) {
    // The post-processor: the target X 8, the start depth 1.38.
    ThreadFixture post(shared::ControlType::EmcoTurn242);
    post.run.Host.Switches().PostProcess = true;
    post.Program({"G85 X16. Z-20. D6=920 D3=300 F1500 D4=2", "M30"});
    post.At(10, 2);
    RunThreadCycleCoded(post.c, 0);
    EXPECT_EQ(post.sink.Lines, (Lines{"THREADING", "1", "   8.000", "   1.380", " -20.000", "   1.500", "800"}));
    EXPECT_FALSE(CyclePending(post.run.State));

    // On the link a height of 0 leaves a step of 0, which would never get
    // deeper: the cycle is refused before it queues anything.
    ThreadFixture link(shared::ControlType::EmcoTurn242);
    link.run.Host.Switches().MachineLink = true;
    link.Program({"G85 X16. Z-20. D6=0 D3=300 F1500", "M30"});
    link.At(10, 2);
    RunThreadCycleCoded(link.c, 0);
    link.RunOut();
    EXPECT_TRUE(link.sink.Lines.empty()) << ::testing::PrintToString(link.sink.Lines);
    EXPECT_EQ(link.run.Shown, Lines{link.run.Messages.Text(kMsgCycleMakesNoProgress)});
    // Nor is a coded thread cut without a lead.
    ThreadFixture noLead(shared::ControlType::EmcoTurn242);
    noLead.Program({"G85 X16. Z-20. D6=920 D3=300", "M30"});
    noLead.At(10, 2);
    RunThreadCycleCoded(noLead.c, 0);
    EXPECT_TRUE(noLead.sink.Lines.empty());
    EXPECT_EQ(noLead.run.Shown, Lines{noLead.run.Messages.Text(kMsgCycleMakesNoProgress)});
}

// The G92 thread box through the runner (G28 variant): from (15, 5) to the
// target (10, -30) with a lead of 2. The tool stands above the thread, so
// the start moves to 10 + 2 and the one pass cuts 2 deep.
TEST(ThreadBox, OnePassFromOneLeadBesideTheThread) {
    ThreadFixture t;
    const Lines program = {"G92 X20. Z-30. F2.0", "M30"};
    t.Program(program);
    t.At(15, 5);
    t.run.State.RapidMove = 0;
    t.run.State.ModalMotionCode = "G01";
    t.run.State.CurrentLine = 0;
    SimTurnMoves(t.c);
    // 35 long from Z 5: 17 whole leads and a half one end at -30.
    EXPECT_EQ(t.sink.Lines, (Lines{"FEED CHANGE", "2.0", FeedXZ(12, 5), FeedXZ(10, 5), ThreadXZ(10, -30), RapidXZ(12, -30), RapidXZ(12, 5),
                                   "END OF THREADING"}));
    const InterpreterState& s = t.run.State;
    EXPECT_EQ(s.ThreadCycleActive, 1);
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 12);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 5);
    EXPECT_EQ(s.CurrentLine, 1);
}

}  // namespace
}  // namespace trunovo::interpreter
