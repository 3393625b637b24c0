// The look-ahead through calls and returns: with cutter compensation on, a
// block's look-ahead goes where the run will go (into a called program in
// the text or a file, back out of it, again from its start while repeats
// are left) and finds the next move there, without calling, returning,
// queueing or showing anything. And the Heidenhain label call's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/subprogram_look_ahead.h"
#include "interpreter/reader/subprogram_test_fixture.h"
#include "platform/text_file.h"

namespace trunovo::interpreter {
namespace {

using testing::FanucFixture;
using testing::SubprogramRun;
using Lines = std::vector<std::string>;

struct LookAheadCase {
    const char* name;
    Lines program;
    Lines file;          // O1234.FNM when not empty
    std::string block;   // the compensated block whose look-ahead is checked
    int occurrence = 0;  // which run of that block
    // Where the move the look-ahead found ends: X and Y of that move, Z of
    // the block's own end, as the look-ahead leaves it.
    Point3 found;
    std::size_t shown = 0;
};

const LookAheadCase kLookAheadCases[] = {
    {"into a called program in the text",
     {"O0001", "G00 X0. Y0. Z5.", "G41 D1 G01 X10. Y10. F100.", "M98 P1234", "G40 G01 X0. Y0.", "M30", "O1234",
      "G01 Z-1.", "G01 X20. Y10.", "M99"},
     {},
     "G41 D1 G01 X10. Y10. F100.",
     0,
     {20, 10, 5}},
    {"into a called file",
     {"O0001", "G00 X0. Y0. Z5.", "G41 D1 G01 X10. Y10. F100.", "M98 P1234", "G40 G01 X0. Y0.", "M30"},
     {"O1234", "G01 Z-1.", "G01 X20. Y10.", "M99"},
     "G41 D1 G01 X10. Y10. F100.",
     0,
     {20, 10, 5}},
    {"through a called program without a move",
     {"O0001", "G00 X0. Y0. Z5.", "G41 D1 G01 X10. Y10. F100.", "M98 P1234", "G01 X20. Y15.", "G40 G01 X0. Y0.",
      "M30", "O1234", "G01 Z-2.", "M99"},
     {},
     "G41 D1 G01 X10. Y10. F100.",
     0,
     {20, 15, 5}},
    {"out of the called program at its M99",
     {"O0001", "G00 X0. Y0. Z5.", "M98 P1234", "G01 X30. Y0.", "G40 G01 X0. Y0.", "M30", "O1234",
      "G41 D1 G01 X10. Y10. F100.", "G01 X20. Y10.", "M99"},
     {},
     "G01 X20. Y10.",
     0,
     {30, 0, 5}},
    {"out of a called file into the caller's file",
     {"O0001", "G00 X0. Y0. Z5.", "M98 P1234", "G01 X30. Y0.", "G40 G01 X0. Y0.", "M30"},
     {"O1234", "G41 D1 G01 X10. Y10. F100.", "G01 X20. Y10.", "M99"},
     "G01 X20. Y10.",
     0,
     {30, 0, 5}},
    {"again from the start while a repeat is left",
     {"O0001", "G00 X0. Y0. Z5.", "G41 D1 G01 X1. Y1. F100.", "M98 P1234 L2", "G01 X40. Y0.", "G40 G01 X0. Y0.",
      "M30", "O1234", "G01 X10. Y5.", "G01 X20. Y10.", "M99"},
     {},
     "G01 X20. Y10.",
     0,
     {10, 5, 5}},
    {"after the call once no repeat is left",
     {"O0001", "G00 X0. Y0. Z5.", "G41 D1 G01 X1. Y1. F100.", "M98 P1234 L2", "G01 X40. Y0.", "G40 G01 X0. Y0.",
      "M30", "O1234", "G01 X10. Y5.", "G01 X20. Y10.", "M99"},
     {},
     "G01 X20. Y10.",
     1,
     {40, 0, 5}},
    {"past a call of a program found nowhere",
     {"O0001", "G00 X0. Y0. Z5.", "G41 D1 G01 X10. Y10. F100.", "M98 P9999", "G01 X20. Y10.", "G40 G01 X0. Y0.",
      "M30"},
     {},
     "G41 D1 G01 X10. Y10. F100.",
     0,
     {20, 10, 5},
     1},
};

class SubprogramLookAhead : public ::testing::TestWithParam<LookAheadCase> {};

TEST_P(SubprogramLookAhead, ReachesTheNextMoveOfTheRun) {
    const LookAheadCase& k = GetParam();
    SubprogramRun f;
    if (!k.file.empty()) f.WriteProgram("O1234.FNM", k.file);
    ASSERT_EQ(f.Run(k.program, "MAIN.FNM"), RunEnd::Normal);

    int seen = 0;
    const testing::NotedBlock* block = nullptr;
    for (const testing::NotedBlock& noted : f.Noted)
        if (noted.Text == k.block && seen++ == k.occurrence) block = &noted;
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Recorded.size(), 2u);
    EXPECT_EQ(block->Recorded[1], RecordedMoveLine("G01", k.found, {}));

    // The look-ahead called nothing and showed nothing: every call was the
    // run's own, and only the run's own call reports a missing program.
    const long calls = std::count_if(f.Noted.begin(), f.Noted.end(), [](const testing::NotedBlock& noted) {
        return noted.Text.find("M98") != std::string::npos;
    });
    EXPECT_EQ(f.OutputCount("PGM CALL"), calls - static_cast<long>(k.shown));
    EXPECT_EQ(f.run.Shown.size(), k.shown);
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SubprogramLookAhead, ::testing::ValuesIn(kLookAheadCases),
                         [](const ::testing::TestParamInfo<LookAheadCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// Paths that go round without a move (a program that calls itself, a jump
// back, a file that calls itself): the look-ahead stops by itself, where
// the state then stands, having called nothing.
TEST(SubprogramLookAheadBounds, EndlessPathsEnd) {
    const Lines paths[] = {
        {"O0001", "G41 D1 G01 X10. Y10. F100.", "M98 P1234", "M30", "O1234", "G01 Z-1.", "M98 P1234", "M99"},
        {"O0001", "G41 D1 G01 X10. Y10. F100.", "N5 G01 Z-1.", "M99 P5"},
        {"O0001", "G41 D1 G01 X10. Y10. F100.", "M98 P4321", "M30"},
    };
    for (const Lines& program : paths) {
        SCOPED_TRACE(program[2] + " / " + program.back());
        FanucFixture f;
        ::trunovo::testing::TempFolder folder;
        ASSERT_TRUE(platform::WriteTextLines(folder.File("O4321.FNM"), {"O4321", "G01 Z-1.", "M98 P4321", "M99"}));
        f.run.Host.Switches().OpenDialogFolder = folder.Path();
        f.Program(program);
        f.run.State.CurrentLine = 1;
        ASSERT_TRUE(RecordFanucMillBlock(f.c));
        EXPECT_EQ(f.run.State.LookAheadRunning, 0);
        ASSERT_EQ(f.run.State.RecordedMoves.size(), 2u);
        EXPECT_EQ(RecordedMoveLine(f.run.State.RecordedMoves[1]).rfind("G01X10.0000000Y10.0000000Z", 0), 0u);
        EXPECT_TRUE(f.run.State.SubprogramStack.empty());
        EXPECT_EQ(f.run.State.CurrentLine, 1);
    }
}

TEST(SubprogramLookAhead, LabelCallsLeadToTheLabelOrPastTheOpenCall) {
    const Lines program = {"BEGIN PGM 1 MM", "LBL 5",  "L X+10 R0 F100", "LBL 0",
                           "CALL LBL 5 REP 2/2", "LBL 5", "L X+20", "CALL LBL", "CALL LBL 9", "END PGM 1 MM"};
    struct Case {
        const char* name;
        int line;
        Lines stack;
        int number;
        int labelLine;
    };
    const Case cases[] = {
        {"the later of two labels", 4, {}, 5, 5},
        {"open with a repeat left", 4, {"4", "1", "1"}, 5, 1},
        {"open with no repeat left", 4, {"4", "0", "1"}, 5, 4},
        {"another line's call is open", 4, {"2", "1", "1"}, 5, 5},
        {"no label number", 7, {}, 0, 77},
        {"no such label", 8, {}, 9, 77},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FanucFixture f(shared::ControlType::HeidenHain355);
        f.Program(program);
        f.run.State.LabelLine = 77;
        f.run.State.LabelCallStack = k.stack;
        LookAheadLabelCall(f.c, k.line);
        EXPECT_EQ(f.run.State.LabelNumber, k.number);
        EXPECT_EQ(f.run.State.LabelLine, k.labelLine);
        EXPECT_EQ(f.run.State.LabelCallStack, k.stack);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
