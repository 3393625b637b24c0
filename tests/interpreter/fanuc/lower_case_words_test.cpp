// A word's letter is read in either case, in every Fanuc dialect and on
// the Siemens 802D mill: a program written in lower case runs the moves of
// the same program in upper case, feed for feed and rapid for rapid.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace trunovo::interpreter
