// The drilling cycles called straight over a hole (every Fanuc cycle code,
// pecks, dwells, the spindle records, the return levels, the Heidenhain
// pecking cycle), the hole repeats of the Fanuc decoder, and the cycle
// form's readers. The golden runs in cases/drill_* show whole programs.
#include "interpreter/cycles/drill_cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_test_fixture.h"
#include "interpreter/reader/dwell.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using testing::CycleFixture;
using Lines = std::vector<std::string>;

// A Fanuc cycle defined with R2 (the R level at Z2) and Z-20, called from
// Z10 over (20, 10).
struct DrillFixture : CycleFixture {
    DrillFixture(const char* code, const char* peck, bool returnToInitial) {
        InterpreterState& s = run.State;
        s.ModalMotionCode = code;
        s.DrillRLevel = 2;
        s.DrillInitialLevel = 10;
        s.ReturnToInitialLevel = returnToInitial ? 1 : 0;
        run.Cycle.SetUpClearance = "2";
        run.Cycle.TotalHoleDepth = "-20";
        run.Cycle.PeckingDepth = peck;
        run.Cycle.DwellTimeinSecs.clear();
        PlaceTool(20, 10, 10);
    }
};

TEST(RunDrillCycle, EachCodeDrillsPecksAndLeavesAsItShould) {
    struct DrillCase {
        const char* code;
        const char* peck;  // the Q text, or the depth's text without Q
        bool g98;
        Lines zMoves;  // F feed, R rapid
        bool spindleRecords;
    };
    const DrillCase cases[] = {
        {"G81", "-20.000", false, {"R2", "F-20", "R2"}, false},
        // G81 and G84 never peck, whatever Q says.
        {"G81", "5", false, {"R2", "F-20", "R2"}, false},
        // Full retract to R after every peck; the pecks lie 5, 10, 15 below
        // the programmed zero.
        {"G82", "5", true, {"R2", "F-5", "R2", "F-10", "R2", "F-15", "R2", "F-20", "R2", "R10"}, false},
        {"G76", "8", false, {"R2", "F-8", "R2", "F-16", "R2", "F-20", "R2"}, false},
        {"G83", "5", false, {"R2", "F-5", "R2", "R-4", "F-10", "R2", "R-9", "F-15", "R2", "R-14", "F-20", "R2"}, false},
        {"G73", "5", true, {"R2", "F-5", "R-4", "F-10", "R-9", "F-15", "R-14", "F-20", "R2", "R10"}, false},
        // Q0 would peck nothing at a time: the hole goes down in one pass.
        {"G83", "0", false, {"R2", "F-20", "R2"}, false},
        // Out of the hole at feed, then up to the initial level at rapid.
        {"G85", "-20", true, {"R2", "F-20", "F2", "R10"}, false},
        {"G87", "-20", false, {"R2", "F-20", "F2"}, false},
        {"G84", "5", false, {"R2", "F-20", "F2"}, true},
        {"G86", "-20", true, {"R2", "F-20", "F2", "R10"}, true},
        {"G74", "-20", false, {"R2", "F-20", "R2"}, true},
    };
    for (const DrillCase& t : cases) {
        SCOPED_TRACE(std::string(t.code) + " Q" + t.peck);
        DrillFixture f(t.code, t.peck, t.g98);
        RunDrillCycle(f.c);
        f.RunOutCycle();
        EXPECT_EQ(f.ZMoves(), t.zMoves);
        const Lines spindle = {"MCODE", "SPINDLEREVERSE", "M04", "0", "MCODE", "SPINDLEON", "M03", "0"};
        EXPECT_EQ(f.Commands(), t.spindleRecords ? spindle : Lines{});
        for (const testing::SinkMove& m : f.Moves()) {
            EXPECT_EQ(m.X, 20);
            EXPECT_EQ(m.Y, 10);
        }
        EXPECT_EQ(f.run.State.BlockStartPoint.Z, t.zMoves.empty() ? 10 : f.run.State.ToolPosition.Z);
        EXPECT_EQ(f.run.State.RapidMove, 1) << "the next hole is reached at rapid";
    }
}

TEST(RunDrillCycle, DwellsAtEveryPeckAndAtTheBottomWithPointsForCommas) {
    DrillFixture f("G82", "10", false);
    f.run.Cycle.DwellTimeinSecs = "1,5";
    RunDrillCycle(f.c);
    f.RunOutCycle();
    EXPECT_EQ(f.Commands(), (Lines{"DWELL", "1.5", "DWELL", "1.5"}));
    EXPECT_EQ(f.ZMoves(), (Lines{"R2", "F-10", "R2", "F-20", "R2"}));
}

TEST(RunDrillCycle, FeedsAtThePeckingFeedWhenTheCycleGaveOne) {
    DrillFixture f("G81", "-20", false);
    f.run.State.FeedRate = 300;
    f.run.Cycle.FeedrateforPecking = "80";
    RunDrillCycle(f.c);
    f.RunOutCycle();
    EXPECT_EQ(f.run.State.FeedRate, 80);
    DrillFixture kept("G81", "-20", false);
    kept.run.State.FeedRate = 300;
    kept.run.Cycle.FeedrateforPecking.clear();
    RunDrillCycle(kept.c);
    kept.RunOutCycle();
    EXPECT_EQ(kept.run.State.FeedRate, 300);
}

// A peck too small to matter on a deep hole, or texts that are no numbers:
// the cycle ends, at the full depth where it has one.
TEST(RunDrillCycle, BadAndExtremeWordsEndTheCycle) {
    DrillFixture tiny("G83", "0.0001", false);
    tiny.run.Cycle.TotalHoleDepth = "-1000";
    RunDrillCycle(tiny.c);
    tiny.RunOutCycle();
    const Lines zs = tiny.ZMoves();
    EXPECT_LE(zs.size(), 4u * 10'000u + 3u);
    ASSERT_GE(zs.size(), 2u);
    EXPECT_EQ(zs[zs.size() - 2], "F-1000");

    DrillFixture words("G83", "x5", false);
    words.run.Cycle.TotalHoleDepth = "abc";
    words.run.Cycle.SetUpClearance = "2,5";
    RunDrillCycle(words.c);
    words.RunOutCycle();
    for (const testing::SinkMove& m : words.Moves()) EXPECT_TRUE(std::isfinite(m.Z));
    EXPECT_EQ(words.ZMoves(), (Lines{"R2", "F0", "R2"}));
}

// The tool at Z 2 stands SET UP 2 above the surface at 0: DEPTH -20 ends at
// Z -20 and the pecks of 5 at -5, -10, -15, each followed by the way out to
// the start and back in to 0.6 above the last depth. (The depths used to
// count from 2 above the start, Z 4: the hole stopped at -16.)
TEST(RunPeckDrillCycle, PecksInHeidenhainSignsFromTheSurfaceBelowTheClearance) {
    struct PeckCase {
        const char* name;
        bool metric;
        const char* peck;
        Lines zMoves;
    };
    const PeckCase cases[] = {
        {"metric, 0.6 above the last depth",
         true,
         "-5",
         {"F-5", "R2", "R-4.4", "F-10", "R2", "R-9.4", "F-15", "R2", "R-14.4", "F-20", "R2"}},
        {"inch, 0.6 mm above the last depth", false, "-10", {"F-10", "R2", "R-9.976", "F-20", "R2"}},
        {"no peck: one pass", true, "0", {"F-20", "R2"}},
        {"a peck past the depth: one pass", true, "-25", {"F-20", "R2"}},
    };
    for (const PeckCase& t : cases) {
        SCOPED_TRACE(t.name);
        CycleFixture f;
        f.run.Config.MetricUnits = t.metric;
        f.PlaceTool(0, 0, 2);
        f.run.Cycle.SetUpClearance = "2";
        f.run.Cycle.TotalHoleDepth = "-20";
        f.run.Cycle.PeckingDepth = t.peck;
        RunPeckDrillCycle(f.c);
        f.RunOutCycle();
        EXPECT_EQ(f.ZMoves(), t.zMoves);
        EXPECT_EQ(f.run.State.DrillRLevel, 2);
        EXPECT_EQ(f.run.State.BlockStartPoint.Z, 2);
    }
}

// Whole programs: the K count, the step between holes, later blocks.
TEST(DrillProgrammedHoles, RepeatsHolesByTheirCountAndStep) {
    struct HoleCase {
        const char* name;
        Lines program;
        std::vector<std::pair<float, float>> holes;  // where the tool feeds down
    };
    const HoleCase cases[] = {
        {"G90 repeats the hole where it is",
         {"G90 G00 X0 Y0 Z10.", "G99 G81 X10. Y10. R2. Z-5. K3 F100.", "G80", "M30"},
         {{10, 10}, {10, 10}, {10, 10}}},
        {"G91 steps by the block's X and Y",
         {"G90 G00 X0 Y0 Z10.", "G91 G99 G81 X10. Y-5. R-8. Z-7. K2 F100.", "G90 G80", "M30"},
         {{10, -5}, {20, -10}}},
        {"K belongs to its block; a later block steps by its own X",
         {"G90 G00 X0 Y0 Z10.", "G91 G99 G81 X10. R-8. Z-7. K2 F100.", "X5.", "G90 G80", "M30"},
         {{10, 0}, {20, 0}, {25, 0}}},
        {"a later block with K repeats its own hole",
         {"G90 G00 X0 Y0 Z10.", "G99 G81 X10. R2. Z-5. F100.", "X30. K2", "G80", "M30"},
         {{10, 0}, {30, 0}, {30, 0}}},
        {"a cycle block with R and Z but no X or Y drills where the tool stands",
         {"G90 G00 X0 Y0 Z10.", "G99 G81 R2. Z-5. F100.", "G80", "M30"},
         {{0, 0}}},
        {"a block of the cycle without X, Y, Z or R drills nothing",
         {"G90 G00 X0 Y0 Z10.", "G99 G81 X10. R2. Z-5. F100.", "F80.", "G80", "M30"},
         {{10, 0}}},
        {"the control's largest count is drilled",
         {"G90 G00 X0 Y0 Z10.", "G99 G81 X10. R2. Z-5. K9999 F100.", "G80", "M30"},
         std::vector<std::pair<float, float>>(9999, {10.0f, 0.0f})},
    };
    for (const HoleCase& t : cases) {
        SCOPED_TRACE(t.name);
        CycleFixture f;
        f.Program(t.program);
        f.RunProgram();
        std::vector<std::pair<float, float>> holes;
        for (const testing::SinkMove& m : f.Moves())
            if (m.Kind == "FEED") holes.emplace_back(m.X, m.Y);
        EXPECT_EQ(holes, t.holes);
    }
}

TEST(CycleFormReaders, AnEmptyEditLeavesItsValue) {
    CycleFixture f;
    InterpreterState& s = f.run.State;
    shared::CycleDefinition& form = f.run.Cycle;
    s.DatumShift = {1, 2, 3};
    form.DatumShiftX = "10";
    form.DatumShiftY.clear();
    form.DatumShiftZ = "-4.5";
    ReadDatumShift(f.c);
    EXPECT_EQ(s.DatumShift.X, 10);
    EXPECT_EQ(s.DatumShift.Y, 2);
    EXPECT_EQ(s.DatumShift.Z, -4.5f);

    s.FeedRate = 200;
    s.RapidMove = 1;
    form.FeedRate.clear();
    ReadCycleFeed(f.c);
    EXPECT_EQ(s.FeedRate, 200);
    EXPECT_EQ(s.RapidMove, 0);
    form.FeedrateforPecking = "1,5";  // only the dwell reads commas
    ReadPeckingFeed(f.c);
    EXPECT_EQ(s.FeedRate, 1);

    form.DwellTimeinSecs.clear();
    EmitDwell(f.c);
    EXPECT_TRUE(f.sink.Lines.empty());
    form.DwellTimeinSecs = "2,25";
    EmitDwell(f.c);
    EXPECT_EQ(f.sink.Lines, (Lines{"DWELL", "2.25"}));
}

TEST(CycleFormReaders, TheThreeDimensionalLineMovesWhereTheFormSays) {
    CycleFixture f;
    f.PlaceTool(1, 1, 1);
    f.run.State.RapidMove = 0;
    f.run.Cycle.ThreeDimLineX = "5";
    f.run.Cycle.ThreeDimLineY.clear();
    f.run.Cycle.ThreeDimLineZ = "-2";
    f.run.Cycle.FeedRate = "120";
    RunThreeDimLine(f.c);
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED X5.000 Y1.000 Z-2.000"}));
    EXPECT_EQ(f.run.State.FeedRate, 120);
    EXPECT_EQ(FormNumber(""), std::nullopt);
    EXPECT_EQ(FormNumber(" 2.5e1"), 25);
    EXPECT_EQ(FormNumber("abc"), 0);
}

// The repeat count: L on the 0M (K too), K on the 21i-M (L too); 0 drills
// nothing and moves nothing; a count past 9999, or a row of incremental
// repeats longer than the travel, is refused before anything moves.
TEST(DrillProgrammedHoles, RepeatCountLettersAndLimits) {
    using shared::ControlType;
    constexpr int kMsgRepeatCountOverLimit = 814;
    constexpr int kMsgCycleBeyondTravel = 736;
    struct RepeatCase {
        const char* name;
        ControlType control;
        const char* block;
        std::vector<std::pair<float, float>> holes;  // where the tool feeds down
        int refusal;  // the message, 0 for none
    };
    using Holes = std::vector<std::pair<float, float>>;
    const Holes three = {{10, 0}, {20, 0}, {30, 0}};
    const RepeatCase cases[] = {
        {"L3 on the 0M", ControlType::FanucMill1, "G91 G81 X10. Z-5. R-3. L3 F100.", three, 0},
        {"K3 on the 0M", ControlType::FanucMill1, "G91 G81 X10. Z-5. R-3. K3 F100.", three, 0},
        {"K3 on the 21i-M", ControlType::Fanuc21iM, "G91 G81 X10. Z-5. R-3. K3 F100.", three, 0},
        {"L3 on the 21i-M", ControlType::Fanuc21iM, "G91 G81 X10. Z-5. R-3. L3 F100.", three, 0},
        {"L1", ControlType::FanucMill1, "G91 G81 X10. Z-5. R-3. L1 F100.", {{10, 0}}, 0},
        {"L0", ControlType::FanucMill1, "G91 G81 X10. Z-5. R-3. L0 F100.", {}, 0},
        {"K0", ControlType::Fanuc21iM, "G91 G81 X10. Z-5. R-3. K0 F100.", {}, 0},
        {"a huge L", ControlType::FanucMill1, "G91 G81 X10. Z-5. R-3. L99999999 F100.", {}, kMsgRepeatCountOverLimit},
        {"a huge K", ControlType::Fanuc21iM, "G91 G81 X10. Z-5. R-3. K1000000 F100.", {}, kMsgRepeatCountOverLimit},
        {"one past the limit", ControlType::Fanuc21iM, "G90 G81 X10. Z-5. R2. K10000 F100.", {},
         kMsgRepeatCountOverLimit},
        {"a row past the travel", ControlType::FanucMill1, "G91 G81 X100. Z-5. R-3. L999 F100.", {},
         kMsgCycleBeyondTravel},
    };
    for (const RepeatCase& t : cases) {
        SCOPED_TRACE(t.name);
        CycleFixture f(5, t.control);
        shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
        ASSERT_GT(f.run.Machine.Values.TravelRanges.X, 0);
        f.Program({"G90 G00 X0 Y0 Z10.", t.block, "G90 G80", "M30"});
        f.RunProgram();
        Holes holes;
        for (const testing::SinkMove& m : f.Moves())
            if (m.Kind == "FEED") holes.emplace_back(m.X, m.Y);
        EXPECT_EQ(holes, t.holes);
        if (t.refusal != 0) {
            ASSERT_EQ(f.run.Shown.size(), 1u);
            EXPECT_EQ(f.run.Shown[0], f.run.Messages.Text(t.refusal));
            // Nothing but the move to the start point; a row too long for
            // the travel is found once the tool stands over its first hole.
            EXPECT_EQ(f.Moves().size(), t.refusal == kMsgRepeatCountOverLimit ? 1u : 2u);
        } else {
            EXPECT_TRUE(f.run.Shown.empty());
        }
        // A count of 0 does not even position over the hole.
        if (t.holes.empty() && t.refusal == 0) {
            EXPECT_EQ(f.Moves().size(), 1u);
        }
    }
}

// Without an R word the R level is the initial level: in G90 the hole ends
// at its Z, in G91 its Z below that level. From Z1.: G90 Z-0.195 ends at
// -0.195; G91 Z-3. at 1 - 3 = -2.
TEST(DrillProgrammedHoles, WithoutRTheRLevelIsTheInitialLevel) {
    struct LevelCase {
        const char* name;
        Lines program;
        Lines zMoves;
    };
    const LevelCase cases[] = {
        // The move to Z1., the one over the hole, the hole, and back.
        {"G90", {"G90 G00 X0 Y0 Z1.", "G82 X5. Y5. Z-0.195 P100 F100.", "G80", "M30"}, {"R1", "R1", "F-0.195", "R1"}},
        {"G91", {"G90 G00 X0 Y0 Z1.", "G91 G81 X5. Z-3. F100.", "G90 G80", "M30"}, {"R1", "R1", "F-2", "R1"}},
        // An R word given is the R level, as before.
        {"G90 with R",
         {"G90 G00 X0 Y0 Z10.", "G81 X5. Z-2. R1. F100.", "G80", "M30"},
         {"R10", "R10", "R1", "F-2", "R1", "R10"}},
    };
    for (const LevelCase& t : cases) {
        SCOPED_TRACE(t.name);
        CycleFixture f;
        f.Program(t.program);
        f.RunProgram();
        EXPECT_EQ(f.ZMoves(), t.zMoves);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
