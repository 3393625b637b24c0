// The design window's template expander in the whole program: the number
// of decimals a template sets is the program's, a rapid block it writes
// makes the simulator emit its next feed again, and a captured punch
// pattern runs through the interpreter's pattern routines.
#include <gtest/gtest.h>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "motion/ui/readout_panel.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

struct DesignPostProgram : ::testing::Test {
    DesignPostProgram() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(Program->Start());
        Boxes.Clear();
    }
    design::MillPostExpander& Expander() { return Program->DesignWindow().PostExpander(); }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

TEST_F(DesignPostProgram, ATemplatesDecimalsAreThoseOfEveryNumberTheProgramShows) {
    const motion::ReadoutPanel& readout = *Program->Window().SwitchPanel();
    Program->Display().ShowPositionXYZ(12.5f, 0, 0);
    EXPECT_EQ(readout.Text(motion::ReadoutField::X_Axes), "  12.500");

    EXPECT_EQ(Expander().ExpandMillPostLine("4[DECPLACES]", 0, -1), "");
    Program->Display().ShowPositionXYZ(12.5f, 0, 0);
    EXPECT_EQ(readout.Text(motion::ReadoutField::X_Axes), " 12.5000");
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(DesignPostProgram, ARapidBlockMakesTheNextFeedMoveEmitItsFeed) {
    interpreter::InterpreterState& s = Program->Interpreter();
    Program->Host().Switches().PostProcess = true;
    s.RapidMove = 0;
    s.FeedRate = 200;
    Program->Motion().LinearMove(true, 1, 2, 3);
    Program->MoveQueue().Clear();

    // The same feed again: no feed change.
    Program->Motion().LinearMove(true, 4, 5, 6);
    ASSERT_GT(Program->MoveQueue().Count(), 0u);
    EXPECT_EQ(Program->MoveQueue().Line(0), "FEEDLINEAR");
    Program->MoveQueue().Clear();

    EXPECT_EQ(Expander().ExpandMillPostLine("G00[G]", 0, 0), "G00");
    Program->Motion().LinearMove(true, 7, 8, 9);
    ASSERT_GT(Program->MoveQueue().Count(), 0u);
    EXPECT_EQ(Program->MoveQueue().Line(0), "FEED CHANGE");
}

// An area of 20 by 10 cleared with a 10 by 10 punch from (0, 0): rows of
// strikes at the punch's middle, written from the far billet edge.
TEST_F(DesignPostProgram, ACapturedPunchPatternWritesItsStrikesIntoTheProgram) {
    design::PostWriterState& w = Program->Design().Writer;
    w.Billet.Width = 100;
    const std::size_t queued = Program->MoveQueue().Count();
    EXPECT_EQ(Expander().ExpandMillPostLine("[GCODECOMMAND]", 0, -1), "");
    EXPECT_EQ(Expander().ExpandMillPostLine("G65 X0 Y0 I10 J10 L20 R10[OFFSET]", 0, -1), "");
    EXPECT_EQ(w.CapturedCommand, "G65 X0 Y0 I10 J10 L20 R10");
    EXPECT_EQ(Expander().ExpandMillPostLine("[DOGCODECOMMAND]", 0, -1), "");
    EXPECT_FALSE(w.CommandCapture);
    ASSERT_FALSE(w.MainProgramLines.empty());
    EXPECT_EQ(w.MainProgramLines.front(), "COLPO X5.000 Y95.000 C0.00");
    for (const std::string& line : w.MainProgramLines) EXPECT_EQ(line.rfind("COLPO X", 0), 0u) << line;
    // Nothing moved the simulated machine.
    EXPECT_EQ(Program->MoveQueue().Count(), queued);
    EXPECT_EQ(Program->Interpreter().PunchCapture, 0);
}

}  // namespace
}  // namespace trunovo::app
