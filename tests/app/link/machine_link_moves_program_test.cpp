// What a linked machine is sent, frame by frame, against a Mint controller
// played on a pseudo-terminal. A linked machine is real metal: every
// coordinate here is worked out by hand at 200 counts per millimetre, with
// the work's zero at the machine's zero (no axis shift).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/link/machine_link_fixture.h"

namespace trunovo::app {
namespace {

struct PtyLinkedMoves : PtyMachineLinkRun {};

// After the changer's move to the tool-change position (X 240, Y 140,
// Z 140 on the shipped milling machine) the next block goes back to the
// X and Y it names, even though they equal the last ones programmed.
TEST_F(PtyLinkedMoves, AfterAnAutomaticToolChangeTheMachineGoesBackToTheProgrammedXAndY) {
    RunToTheEnd({"G00 X20. Y20. Z5.", "T2 M06", "G00 X20. Y20. Z5.", "G01 Z1. F100.", "X60.", "M30"}, 2000);
    if (HasFatalFailure()) return;
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    const std::vector<std::string> frames = NewFrames();
    std::vector<std::string> moves;
    for (const std::string& frame : frames)
        if (IsMove(frame) || frame == "W MB6 07,02") moves.push_back(frame);
    EXPECT_EQ(moves, (std::vector<std::string>{
                         "W VA6 4000,4000,1000",    // X20 Y20 Z5
                         "W VA6 4000,4000,28000",   // up to the change height, Z140
                         "W VA6 48000,28000,28000",  // over to the change position
                         "W MB6 07,02",              // the change itself
                         "W VA6 4000,4000,1000",    // back to X20 Y20 Z5
                         "W VA6 4000,4000,200",     // Z1
                         "W VA6 12000,4000,200",    // X60
                     }));
    // The program's own idea of the tool ends where the machine does.
    const shared::Point3& tool = program.Interpreter().ToolPosition;
    EXPECT_FLOAT_EQ(tool.X, 60.0f);
    EXPECT_FLOAT_EQ(tool.Y, 20.0f);
    EXPECT_FLOAT_EQ(tool.Z, 1.0f);
    EXPECT_EQ(controller.Position(), (std::array<long, 3>{12000, 4000, 200}));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// A reference return takes Z to the machine's home (Z 140); the block
// after it names the Z it had before and X and Y unchanged: only Z moves,
// back down to 5.
TEST_F(PtyLinkedMoves, AfterAReferenceReturnTheNextBlockGoesBackToItsZ) {
    RunToTheEnd({"G00 X20. Y20. Z5.", "G91 G28 Z0.", "G90 G00 X20. Y20. Z5.", "M30"}, 2000);
    if (HasFatalFailure()) return;
    const std::vector<std::string> moves = NewMoves();
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves.front(), "W VA6 4000,4000,1000");
    EXPECT_EQ(moves[moves.size() - 2], "W VA6 4000,4000,28000");
    EXPECT_EQ(moves.back(), "W VA6 4000,4000,1000");
    EXPECT_EQ(controller.Position(), (std::array<long, 3>{4000, 4000, 1000}));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// Two clockwise quarter circles of radius 20 about X 60 Y 60 at F300 go as
// the controller's own arcs, each one "CA" frame on the XY axis digit 3:
// the centre (12000,12000) and -90 degrees, in 8 characters with three
// decimals. Sent as chords (187 of them, three exchanges each) they took
// about 86 s on the link instead of their 2 x 31.42 mm / 5 mm/s = 12.6 s.
// No move of no length goes before them.
TEST_F(PtyLinkedMoves, APlanarArcGoesAsTheControllersOwnArc) {
    RunToTheEnd({"G00 X60. Y80. Z5.", "G01 Z1. F300.", "G02 X80. Y60. R20.", "X60. Y40. R20.", "G00 Z5.", "M30"},
                2000);
    if (HasFatalFailure()) return;
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    EXPECT_EQ(NewMoves(), (std::vector<std::string>{
                              "W VA6 12000,16000,1000",  // X60 Y80 Z5
                              "W VA6 12000,16000,200",   // Z1
                              "W CA3 12000,12000, -90.000",
                              "W CA3 12000,12000, -90.000",
                              "W VA6 12000,8000,1000",  // Z5 at X60 Y40
                          }));
    EXPECT_EQ(controller.Position(), (std::array<long, 3>{12000, 8000, 1000}));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
