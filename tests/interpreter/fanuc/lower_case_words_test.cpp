// A word's letter is read in either case, in every Fanuc dialect and on
// the Siemens 802D mill: a program written in lower case runs the moves of
// the same program in upper case, feed for feed and rapid for rapid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

bool IsLatheOfCase(ControlType control) { return control == ControlType::FanucTurn1 || control == ControlType::Fanuc21iT; }

// The moves of the program from the work zero at machine zero, each as its
// kind alone ("FEED", "RAPID") and in full.
Lines RunLowerCaseMoves(ControlType control, const Lines& program) {
    FanucFixture f(control);
    InterpreterState& s = f.run.State;
    s.WorkDatum = s.DatumShift = s.ToolPosition = s.BlockStartPoint = s.PreviousPosition = {};
    s.ModalMotionCode = "G00";
    s.RapidMove = 1;
    if (IsLatheOfCase(control)) {
        testing::LatheAtMachineZero(s);
        shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
    }
    f.Program(program);
    s.CurrentLine = 0;
    for (int call = 0; call < 200 && !f.Ended(); ++call) {
        if (IsLatheOfCase(control)) SimTurnMoves(f.c);
        else f.RunBlockCalls();
    }
    return f.sink.Moves();
}

Lines MoveKinds(const Lines& moves) {
    Lines kinds;
    for (const std::string& move : moves) kinds.push_back(move.substr(0, move.find(' ')));
    return kinds;
}

Lines InLowerCase(const Lines& program) {
    Lines lower;
    for (std::string line : program) {
        for (char& c : line)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        lower.push_back(line);
    }
    return lower;
}

TEST(LowerCaseWords, RunAsUpperCase) {
    struct Case {
        ControlType control;
        Lines program;
        Lines kinds;  // worked from the program: G00 rapid, G01 feed
    };
    const Case cases[] = {
        {ControlType::FanucTurn1, {"G00 X60. Z2.", "G01 X20. F0.1", "G00 X50.", "M05", "M30"}, {"RAPID", "FEED", "RAPID"}},
        {ControlType::Fanuc21iT, {"G00 X60. Z2.", "G01 Z-10. F0.1", "G00 X70.", "M30"}, {"RAPID", "FEED", "RAPID"}},
        {ControlType::Siemens802DMill, {"G0 X10 Y10 Z5", "G1 Z-1 F100", "G0 Z5", "M30"}, {"RAPID", "FEED", "RAPID"}},
        {ControlType::FanucMill1, {"G00 X10. Y10. Z5.", "G01 Z-1. F100.", "G00 Z5.", "M30"}, {"RAPID", "FEED", "RAPID"}},
        {ControlType::Fanuc21iM, {"G00 X10. Y10. Z5.", "G01 Z-1. F100.", "G00 Z5.", "M30"}, {"RAPID", "FEED", "RAPID"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.control)) + " " + c.program[1]);
        const Lines upper = RunLowerCaseMoves(c.control, c.program);
        EXPECT_EQ(MoveKinds(upper), c.kinds);
        EXPECT_EQ(RunLowerCaseMoves(c.control, InLowerCase(c.program)), upper);
    }
}

// The lathe's M words too: m30 ends the program where M30 does.
TEST(LowerCaseWords, EndTheLatheProgram) {
    FanucFixture f(ControlType::FanucTurn1);
    testing::LatheAtMachineZero(f.run.State);
    f.Program({"g00 x60. z2.", "m30", "g01 x10. f0.1"});
    f.run.State.CurrentLine = 0;
    for (int call = 0; call < 20 && !f.Ended(); ++call) SimTurnMoves(f.c);
    EXPECT_TRUE(f.Ended());
    EXPECT_EQ(f.sink.Moves().size(), 1u);
}

// Keywords, cycle names and labels in lower case are the ones in upper
// case too, on the 802D mill and the coded lathes. (Only the word letters
// were read in either case: "cycle81(" drilled nothing, "rnd=" left the
// corner sharp, a call of "lab1" moved nothing.)
// The moves the run queued ("* X.. Y.. Z.. F.. L.." feed, "!" rapid).
Lines RunMoves(ControlType control, const Lines& program) {
    HeadlessRun run{RecordingMoves(testing::FixtureOptions(control))};
    run.LoadProgram(program);
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    Lines moves;
    for (const std::string& line : run.Output)
        if (!line.empty() && (line[0] == '*' || line[0] == '!')) moves.push_back(line.substr(0, line.find(" F")));
    return moves;
}

bool Holds(const Lines& moves, const std::string& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(LowerCaseKeywords, RunAsUpperCase) {
    struct Case {
        const char* name;
        ControlType control;
        Lines program;
        const char* made;      // a move worked from the program, in the upper-case run
        const char* notMade;   // one it must not make (empty: none)
    };
    const Case cases[] = {
        // Drilled from the reference plane 0 (safety 2) to Z-5.
        {"a cycle", ControlType::Siemens802DMill, {"G0 X10 Y10 Z5", "CYCLE81(5,0,2,-5)", "M30"},
         "* X10.000 Y10.000 Z-5.000", ""},
        // Holes where the tool stops while the modal call is on, none after it.
        {"a modal call",
         ControlType::Siemens802DMill,
         {"G0 X0 Y0 Z5", "MCALL CYCLE81(5,0,2,-5)", "X10 Y10", "X20 Y10", "MCALL", "X30 Y10", "M30"},
         "* X20.000 Y10.000 Z-5.000", "* X30.000 Y10.000 Z-5.000"},
        // A radius 2 between two legs at a right angle: the first leg ends
        // 2 short of the corner.
        {"a rounded corner", ControlType::Siemens802DMill, {"G1 X0 Y0 Z-1 F100", "X10 Y0 RND=2", "X10 Y10", "M30"},
         "* X8.000 Y0.000 Z-1.000", "* X10.000 Y0.000 Z-1.000"},
        // A chamfer 2 along each leg from the corner.
        {"a chamfer", ControlType::Siemens802DMill, {"G1 X0 Y0 Z-1 F100", "X10 Y0 CHF=2", "X10 Y10", "M30"},
         "* X10.000 Y2.000 Z-1.000", "* X10.000 Y0.000 Z-1.000"},
        // The section of the label runs once, then the block after the call.
        {"a label call",
         ControlType::Siemens802DMill,
         {"G1 X0 Y0 Z-1 F100", "N20 LAB1 P1", "G1 X50 Y50", "M30", "LAB1:", "G1 X10 Y0", "G1 X10 Y10", "M2"},
         "* X10.000 Y10.000 Z-1.000", ""},
        // The coded lathe's rough cycle and its keyed depth: roughed to
        // X30 (radius 15) over 35.
        {"a coded lathe's cycle", ControlType::EmcoTurn242,
         {"G99 G00 X52. Z2.", "G01 F0.25", "G84 X30. Z-35. D3=1500", "G00 X100. Z50.", "M30"},
         "* X15.000 Y0.000 Z-35.000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines upper = RunMoves(c.control, c.program);
        EXPECT_TRUE(Holds(upper, c.made));
        if (*c.notMade != '\0') EXPECT_FALSE(Holds(upper, c.notMade));
        EXPECT_EQ(RunMoves(c.control, InLowerCase(c.program)), upper);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
