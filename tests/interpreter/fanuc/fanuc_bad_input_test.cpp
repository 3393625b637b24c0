// Blocks no program should hold still decode without harm: the run goes
// on or ends through RESET, and nothing reads outside its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::FanucFixture;

void ExpectTheRunEnds(FanucFixture& f, const std::vector<std::string>& program, int maxCalls) {
    f.Program(program);
    f.RunProgram(maxCalls);
    EXPECT_TRUE(f.Ended());
    EXPECT_EQ(f.run.State.LookAheadRunning, 0);
}

TEST(FanucBadInput, MalformedBlocksDecodeWithoutHarm) {
    const std::vector<std::string> program = {
        "", "G", "M", "GGGG MMMM", "G1e99 X1e40 Y-1e40", "X- Y+ Z.", "N99999999999 G01 X1.",
        "G02 X10. R0", "G02 X1e38 Y-1e38 R1e-38", "G03 I1e38 J1e38", "T", "T0", "T123456789012345",
        "\xff\xfe\x80 G01 X\xff", "G16 X1e30 Y1e30", "G68 R1e30 X1e30", "G51 P0", "G04 P-1", "G04 X",
        "G43 H99999", "G41 D-3 H1e20", "G01 X10. R-5. C-5.", "G01 Y10. C1e30", "G52 X1e38",
        "G28 X1e38", "G15 G69 G50 G40 G80", "/", "[", "(((", "G01 X5. (unclosed",
        // Calls of programs found nowhere; an M99 with no call open would
        // start the program again, so it has no place here.
        "M98 P1234", "M98 P12", "M98 P1234.5", "M98 P99999999999991234",
        "G172 X1.", "G65 P901", "F-1 S-1e30", "G91 X1e38 X1e38",
        // Each of these ends the program: the last lines.
        "M30 P-99999999999"};
    for (ControlType control : {ControlType::FanucMill1, ControlType::Fanuc21iM, ControlType::MintControl}) {
        SCOPED_TRACE(static_cast<int>(control));
        FanucFixture f(control);
        f.run.State.CutterCompActive = 1;  // look ahead at every block
        ExpectTheRunEnds(f, program, 1000);
        // Every block was decoded, up to the end of the program.
        EXPECT_EQ(f.run.State.RunAborted, 0);
        EXPECT_EQ(f.run.State.CurrentLine, static_cast<int>(program.size()));
    }
}

TEST(FanucBadInput, RandomBlocksDecodeWithoutHarm) {
    const std::vector<std::string> program =
        testing::RandomBlocks("GMXYZIJKRCFSTPBHDNU0123456789.-+ ()[];/%,=", 20240611, 300);
    for (ControlType control : {ControlType::FanucMill1, ControlType::Fanuc21iM}) {
        FanucFixture f(control);
        f.run.State.CutterCompActive = 1;
        ExpectTheRunEnds(f, program, 5000);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
