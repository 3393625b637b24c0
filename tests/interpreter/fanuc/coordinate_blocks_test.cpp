// Blocks that set, shift or scale coordinates, on the four Fanuc controls
// and the Siemens 802D mill: the tool stays where it stands on every such
// block, whatever axis words it holds; where the control or the machine
// does not act on the code, the run says so once. G51 scales about the
// centre its block names. Positions are worked by hand from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

constexpr int kMsgCoordinateCodeIgnored = 813;

bool IsCoordinateLathe(ControlType control) { return control == ControlType::FanucTurn1 || control == ControlType::Fanuc21iT; }

// A run from the work zero at machine zero; a lathe in its XZ plane.
struct CoordinateRun {
    explicit CoordinateRun(ControlType control) : control(control), f(control) {
        InterpreterState& s = f.run.State;
        s.WorkDatum = s.DatumShift = s.ToolPosition = s.BlockStartPoint = s.PreviousPosition = {};
        s.ProgrammedPosition = {};
        s.ModalMotionCode = "G00";
        s.RapidMove = 1;
        if (IsCoordinateLathe(control)) {
            testing::LatheAtMachineZero(s);
            shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
        }
    }
    Lines Run(const Lines& program) {
        f.Program(program);
        f.run.State.CurrentLine = 0;
        for (int call = 0; call < 200 && !f.Ended(); ++call) {
            if (IsCoordinateLathe(control)) SimTurnMoves(f.c);
            else f.RunBlockCalls();
        }
        return f.sink.Moves();
    }
    long TimesShown(const std::string& text) const {
        return std::count(f.run.Shown.begin(), f.run.Shown.end(), text);
    }

    ControlType control;
    FanucFixture f;
};

// The move's end on the plane (X Y on a mill, X Z on a lathe) as the sink
// writes it.
std::string MoveEnd(const std::string& move) { return move.substr(move.find(' ') + 1); }

TEST(ScalingBlock, ScalesAboutTheCentreItNames) {
    struct Case {
        const char* name;
        Lines program;
        const char* lastEnd;
    };
    // P2 about (10,10): X20 Y0 lies (10,-10) from the centre, twice that is
    // (20,-20) from it: (30,-10). Without a centre the work zero stays:
    // (40,0). An incremental centre counts from where the tool stands:
    // G91 X5. Y5. from (5,5) is (10,10) again. G50 ends the scaling.
    const Case cases[] = {
        {"centre given", {"G00 X0 Y0", "G51 X10. Y10. P2", "G01 X20. Y0 F100", "M30"}, "X30.000 Y-10.000 Z0.000"},
        {"no centre: the work zero", {"G00 X0 Y0", "G51 P2", "G01 X20. Y0 F100", "M30"}, "X40.000 Y0.000 Z0.000"},
        {"incremental centre",
         {"G00 X5. Y5.", "G91 G51 X5. Y5. P2", "G90 G01 X20. Y0 F100", "M30"},
         "X30.000 Y-10.000 Z0.000"},
        {"cancelled", {"G51 X10. Y10. P2", "G50", "G01 X20. Y0 F100", "M30"}, "X20.000 Y0.000 Z0.000"},
    };
    for (ControlType control : {ControlType::FanucMill1, ControlType::Fanuc21iM}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            CoordinateRun run(control);
            const Lines moves = run.Run(c.program);
            ASSERT_FALSE(moves.empty());
            EXPECT_EQ(MoveEnd(moves.back()), c.lastEnd);
        }
    }
}

// An arc scaled about the centre keeps its shape: G02 from (20,0) to
// (0,20) about (0,0), radius 20, scaled by 2 about (10,10), runs from
// (30,-10) to (-10,30) about (-10,-10) with radius 40.
TEST(ScalingBlock, ScalesArcCentresAboutTheSameCentre) {
    CoordinateRun run(ControlType::FanucMill1);
    const Lines moves = run.Run({"G51 X10. Y10. P2", "G01 X20. Y0 F100", "G03 X0 Y20. I-20. J0", "M30"});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(MoveEnd(moves[0]), "X30.000 Y-10.000 Z0.000");
    EXPECT_EQ(moves[1], "ARC CCW C-10.000 -10.000 R40.000 TO -10.000 30.000");
}

// Every block with a code that sets or shifts coordinates leaves the tool
// where the block before it put it, with axis words or without; where the
// control or the machine has no use for the code the run says so, once.
TEST(CoordinateBlocks, MoveNothingOnAnyControl) {
    struct Case {
        const char* block;
        bool said;  // the run names the code as not acted on
    };
    struct ControlCases {
        ControlType control;
        const char* before;  // the one move before the block
        std::vector<Case> cases;
    };
    const ControlCases controls[] = {
        {ControlType::FanucMill1, "G00 X1. Y1.",
         {{"G92 X0 Y0", true}, {"G92", true}, {"G52 X20. Y10.", true}, {"G52", true},
          {"G10 L2 P1 X10. Y10.", true}, {"G10", true}, {"G51 X10. Y10. P2", false}, {"G51 P2", false},
          {"G50 X5. Y5.", false}, {"G50", false}, {"G92 G01 X0 Y0 F100", true}}},
        {ControlType::Fanuc21iM, "G00 X1. Y1.",
         {{"G92 X0 Y0", true}, {"G92", true}, {"G52 X20. Y10.", false}, {"G52", false},
          {"G10 L2 P1 X10. Y10.", true}, {"G10", true}, {"G51 X10. Y10. P2", false}, {"G51 P2", false},
          {"G50 X5. Y5.", false}, {"G50", false}}},
        // G50 is the lathe's own preset (the work zero, no move); G92 its
        // thread cycle, which moves.
        {ControlType::FanucTurn1, "G00 X20. Z5.",
         {{"G50 X100. Z50.", false}, {"G50 S2000", false}, {"G52 X20. Z10.", true}, {"G52", true},
          {"G51 X10. Z10. P2", true}, {"G10 P1 X10. Z10.", true}, {"G10", true}}},
        {ControlType::Fanuc21iT, "G00 X20. Z5.",
         {{"G50 X100. Z50.", false}, {"G52 X20. Z10.", true}, {"G51 X10. Z10.", true}, {"G10 P1 X10.", true}}},
        {ControlType::Siemens802DMill, "G00 X1. Y1.",
         {{"G92 X0 Y0", true}, {"G92", true}, {"G10 L2 P1 X10. Y10.", true}, {"G51 X10. Y10. P2", true},
          {"G50 X5. Y5.", true}, {"G50", true}, {"G52 X20. Y10.", false}}},
    };
    for (const ControlCases& control : controls) {
        for (const Case& c : control.cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(control.control)) + " " + c.block);
            CoordinateRun run(control.control);
            const Lines moves = run.Run({control.before, c.block, c.block, "M30"});
            // The move before, and nothing after it.
            EXPECT_EQ(moves.size(), 1u);
            if (!moves.empty()) {
                EXPECT_EQ(moves[0].rfind("RAPID", 0), 0u);
            }
            const std::string code = std::string(c.block).substr(std::string(c.block).find('G'), 3);
            const std::string note = run.f.run.Messages.Text(kMsgCoordinateCodeIgnored) + " " + code;
            EXPECT_EQ(run.TimesShown(note), c.said ? 1 : 0);
            EXPECT_EQ(run.f.run.State.RunAborted, 0);
        }
    }
}

// The 0M with its machine's datum option takes G92 as the preset: the
// point where the tool stands becomes the programmed one, and nothing is
// said or moved.
TEST(CoordinateBlocks, G92PresetsWhereTheMachineUsesIt) {
    CoordinateRun run(ControlType::FanucMill1);
    run.f.run.Machine.Values.UseG54Datum = 1;
    const Lines moves = run.Run({"G00 X1. Y1.", "G92 X0 Y0", "G01 X5. F100", "M30"});
    ASSERT_EQ(moves.size(), 2u);
    // X5 of the new zero at (1,1) is machine X6; Y0 is machine Y1.
    EXPECT_EQ(MoveEnd(moves[1]), "X6.000 Y1.000 Z0.000");
    EXPECT_TRUE(run.f.run.Shown.empty());
}

// A coordinate block in a drilling cycle drills no hole; the next block
// with X or Y does.
TEST(CoordinateBlocks, DrillNoHoleInACycle) {
    CoordinateRun run(ControlType::FanucMill1);
    run.f.run.State.ToolPosition.Z = run.f.run.State.BlockStartPoint.Z = 10;
    const Lines moves =
        run.Run({"G81 X5. Y5. Z-2. R1. F100", "G92 X0 Y0 Z0", "G51 X1. Y1. Z1. P1", "G80", "M30"});
    // Over the hole, down to R, the hole, back up to R and to the initial
    // level: five moves, one hole.
    EXPECT_EQ(moves.size(), 5u) << ::testing::PrintToString(moves);
}

}  // namespace
}  // namespace trunovo::interpreter
