// A Heidenhain 155 conversational program run from the main window's Cycle
// Start in the whole program, without the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/commands/machine_kind_parts.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::app {
namespace {

// Heidenhain 155 chosen.
class HeidenhainProgram : public testing::HeidenhainProgramFixture {
protected:
    HeidenhainProgram() : HeidenhainProgramFixture("HeidenHain155") {}
};

TEST_F(HeidenhainProgram, CycleStartRunsAConversationalProgramToItsEnd) {
    Program->Window().Editor()->SetLines({"0 BEGIN PGM 5 MM", "1 L Z+5 R0 F MAX", "2 L X+10 Y+10 R0 F MAX",
                                          "3 L Z-2 R0 F200", "4 L X+60", "5 RND R5", "6 L Y+50", "7 CC X+35 Y+50",
                                          "8 C X+10 Y+50 DR+", "9 L Z+5 R0 F MAX M5", "10 STOP M30",
                                          "11 END PGM 5 MM"});
    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty());
    // The run ended at the last programmed point: above the far end of the
    // half circle about the pole.
    ExpectToolAt(10, 50, 5);
}

// A newcomer's way: the shipped example loaded through the File menu, run
// to its end without a message (its billet settings lie beside it).
TEST_F(HeidenhainProgram, TheShippedExampleLoadsAndRunsToItsEnd) {
    ASSERT_EQ(LoadThroughFileMenu("CncFiles/Heid155/Example.hei"), 1u);
    const std::vector<std::string> lines = Program->Window().Editor()->Lines();
    ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(lines.front(), "0 BEGIN PGM 20 MM");
    EXPECT_TRUE(Boxes.Texts().empty());

    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty());
    // The last cut is the polar arc about the pole (50, 40) from polar
    // angle 135 degrees on by 90 at radius 25: it ends at 225 degrees,
    // (50 - 17.678, 40 - 17.678); then the tool rises to Z 50.
    ExpectToolAt(32.322f, 22.322f, 50);
}

// The shipped pockets example: its tool changes, cycles and label section
// run to the end without a message.
TEST_F(HeidenhainProgram, TheShippedPocketsExampleRunsToItsEnd) {
    ASSERT_EQ(LoadThroughFileMenu("CncFiles/Heid155/Pockets.hei"), 1u);
    ASSERT_FALSE(Program->Window().Editor()->Lines().empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_TRUE(Boxes.Texts().empty());

    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // Last the second hole at (110, 70), and up to Z 50.
    ExpectToolAt(110, 70, 50);
}

// With Auto Tool Offsets on, Cycle Start takes the billet from the
// program's BLK FORM lines before it makes the new billet.
TEST_F(HeidenhainProgram, CycleStartTakesTheBilletFromTheBlankForm) {
    shared::MachineSettings& settings = Program->MachineType().Settings;
    settings.AutoToolOffsets = true;
    settings.EditBilletLength = "200";
    settings.EditBilletWidth = "150";
    settings.EditBilletDepth = "30";
    Program->Window().Editor()->SetLines({"0 BEGIN PGM 6 MM", "1 BLK FORM 0.1 Z X-10 Y-20 Z-40",
                                          "2 BLK FORM 0.2 X+100 Y+80 Z+0", "3 L Z+5 R0 F MAX",
                                          "4 L X+0 Y+0 R0 F MAX", "5 L X+50 R0 F200", "6 STOP M30",
                                          "7 END PGM 6 MM"});
    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty());
    // The corners (-10, -20, -40) and (100, 80, 0): 110 by 100 by 40, its
    // corner 10 and 20 below and left of the program's zero.
    EXPECT_FLOAT_EQ(settings.EditBilletLength.Number(), 110.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletWidth.Number(), 100.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletDepth.Number(), 40.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletX.Number(), 10.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletY.Number(), 20.0f);
    EXPECT_EQ(settings.EditBilletZ, "0.000");
    const shared::BilletGeometry& billet = Program->MachineKinds().Billet();
    EXPECT_FLOAT_EQ(billet.BilletShift.X, 10.0f);
    EXPECT_FLOAT_EQ(billet.BilletShift.Y, 20.0f);
    EXPECT_FLOAT_EQ(billet.BilletShift.Z, 0.0f);
    EXPECT_FLOAT_EQ(billet.BilletDepthValue, 40.0f);
    ExpectToolAt(50, 0, 5);
}

}  // namespace
}  // namespace trunovo::app
