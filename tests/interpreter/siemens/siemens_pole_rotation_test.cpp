// The Siemens pole and the frame rotation are two things: the pole (G110 to
// G112) is the centre of polar moves, ROT turns about the work zero. The
// end points are worked by hand; the run reports where the tool went.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"

namespace trunovo::interpreter {
namespace {

TEST(SiemensPoleAndRotation, ARotationTurnsAboutTheWorkZeroWhateverThePole) {
    const struct {
        const char* name;
        std::vector<std::string> program;
        const char* position;
    } cases[] = {
        // (10, 0) turned by 90 degrees about (0, 0). It used to turn about
        // the pole (50, 50): (100, 10).
        {"ROT after a pole", {"G90 G17 G00 X0 Y0 Z5", "G111 X50 Y50", "G01 AP=0 RP=10 F100", "ROT RPL=90",
                              "G00 X10 Y0", "M30"},
         "POSITION X0.000 Y10.000 Z5.000"},
        {"ROT without a pole", {"G90 G17 G00 X0 Y0 Z5", "G01 X60 Y50 F100", "ROT RPL=90", "G00 X10 Y0", "M30"},
         "POSITION X0.000 Y10.000 Z5.000"},
        // The pole stays the centre of polar moves: 10 from (50, 50) at 90
        // degrees, and from a pole set by G112 20 further along X.
        {"a polar move about the pole", {"G90 G17 G00 X0 Y0 Z5", "G111 X50 Y50", "G01 AP=90 RP=10 F100", "M30"},
         "POSITION X50.000 Y60.000 Z5.000"},
        {"a polar move about a pole moved by G112",
         {"G90 G17 G00 X0 Y0 Z5", "G111 X50 Y50", "G112 X20 Y0", "G01 AP=180 RP=10 F100", "M30"},
         "POSITION X60.000 Y50.000 Z5.000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessRun run(testing::FixtureOptions(shared::ControlType::Siemens802DMill));
        run.Machine.McodeList = testing::MillingMcodes();
        run.Steps.SetLastQueuedPosition(run.State.ToolPosition);
        run.LoadProgram(k.program);
        ASSERT_EQ(run.RunToEnd(), RunEnd::Normal) << ::testing::PrintToString(run.Shown);
        EXPECT_TRUE(run.Shown.empty()) << run.Shown.front();
        EXPECT_EQ(run.PositionLine(), k.position) << run.OutputText();
    }
}

// With keyword blocks in place of steps (trunovo-run --keywords) the
// position is still where the tool went, the end of the last move block
// taken, and not the point in the turned or scaled frame (the line used to
// read X10 Y0 after ROT RPL=90 while the move block went to X0 Y10):
//  - (10, 0) turned a quarter about the work zero is (0, 10);
//  - a half circle of radius 5 from (0, 0) to (10, 0) in the turned frame
//    ends at (0, 10) as an arc block;
//  - SCALE X2 Y2 makes (10, 5) (20, 10);
//  - the Fanuc G68 about (0, 0) by 90 degrees turns (10, 0) to (0, 10);
//  - after that arc a straight move to (10, 5) ends at (-5, 10): the
//    last move block taken counts, whatever kind came before it.
TEST(KeywordRunPosition, IsWhereTheToolWentInTheMachinesFrame) {
    const struct {
        const char* name;
        shared::ControlType control;
        std::vector<std::string> program;
        const char* position;
    } cases[] = {
        {"ROT", shared::ControlType::Siemens802DMill, {"G90 G17 G00 X0 Y0 Z5", "ROT RPL=90", "G00 X10 Y0", "M30"},
         "POSITION X0.000 Y10.000 Z5.000"},
        {"ROT and an arc", shared::ControlType::Siemens802DMill,
         {"G90 G17 G00 X0 Y0 Z5", "ROT RPL=90", "G03 X10 Y0 CR=5 F100", "M30"}, "POSITION X0.000 Y10.000 Z5.000"},
        {"SCALE", shared::ControlType::Siemens802DMill, {"G90 G17 G00 X0 Y0 Z5", "SCALE X2 Y2", "G00 X10 Y5", "M30"},
         "POSITION X20.000 Y10.000 Z5.000"},
        {"G68", shared::ControlType::FanucMill1, {"G90 G17 G00 X0 Y0 Z5.", "G68 X0 Y0 R90.", "G00 X10. Y0", "M30"},
         "POSITION X0.000 Y10.000 Z5.000"},
        {"ROT, an arc, then a straight move", shared::ControlType::Siemens802DMill,
         {"G90 G17 G00 X0 Y0 Z5", "ROT RPL=90", "G03 X10 Y0 CR=5 F100", "G01 X10 Y5", "M30"},
         "POSITION X-5.000 Y10.000 Z5.000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessRunOptions options = testing::FixtureOptions(k.control);
        options.Keywords = true;
        HeadlessRun run(options);
        run.Machine.McodeList = testing::MillingMcodes();
        run.Steps.SetLastQueuedPosition(run.State.ToolPosition);
        run.LoadProgram(k.program);
        ASSERT_EQ(run.RunToEnd(), RunEnd::Normal) << ::testing::PrintToString(run.Shown);
        EXPECT_TRUE(run.Shown.empty()) << run.Shown.front();
        EXPECT_EQ(run.PositionLine(), k.position) << run.OutputText();
    }
}

}  // namespace
}  // namespace trunovo::interpreter
