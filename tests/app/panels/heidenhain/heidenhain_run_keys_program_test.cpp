// The Heidenhain 155 panel's run keys in the whole program, keys clicked by
// name as a student clicks them: GOTO is refused on the graphics screen and
// MOD while a GOTO is open, so closing the screen leaves no dialogue behind
// and the mode keys work; closing the screen keeps the mode's title; a
// program that ran to its END PGM (without M30) runs again from its top at
// the next Cycle Start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "app/ui/panels/main_panels.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainRunKeysProgram : public testing::Heidenhain155PanelFixture {
protected:
    std::string PromptLine(const char* name) { return Form().Line(name)->text().toStdString(); }
    bool ScreenShown() { return Program->HeidenhainGraphics().Form().isVisible(); }
};

TEST_F(HeidenhainRunKeysProgram, GotoAndTheGraphicsScreenLeaveNoDialogueBehind) {
    // AUTO, MOD: the screen; GOTO is refused there.
    Press("ButtonRun155 ModButton");
    ASSERT_TRUE(ScreenShown());
    Press("ButtonGoto155");
    EXPECT_TRUE(Program->HeidenhainPanel().CrtErrorShown);
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    EXPECT_NE(PromptLine("PromptLine"), Program->Messages().Text(76));
    // NO ENT, NO ENT: the error taken down, the screen closed, no
    // dialogue left; the mode keys work at once, no DEL needed.
    Press("ButtonNoEnt155 ButtonNoEnt155");
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    Press("ButtonEdit155");
    EXPECT_TRUE(Program->HeidenhainPanel().LedEdit);
    EXPECT_EQ(PromptLine("PromptLine1"), Program->Messages().Text(7));

    // SINGLE BLOCK, GOTO open: MOD is refused rather than open the screen
    // over it; ENT then closes the GOTO.
    Press("ButtonSingleBlock155 ButtonGoto155 ModButton");
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(Program->HeidenhainPanel().CrtErrorShown);
    Press("ButtonEnt155");
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    Press("ButtonEdit155");
    EXPECT_TRUE(Program->HeidenhainPanel().LedEdit);
}

TEST_F(HeidenhainRunKeysProgram, ClosingTheGraphicsScreenKeepsTheModeTitle) {
    // AUTO, MOD, NO ENT: the screen closed; the first prompt line keeps
    // the mode's title, the second is empty.
    Press("ButtonRun155 ModButton");
    ASSERT_TRUE(ScreenShown());
    Press("ButtonNoEnt155");
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(PromptLine("PromptLine1"), Program->Messages().Text(6));
    EXPECT_EQ(PromptLine("PromptLine"), "");
}

TEST_F(HeidenhainRunKeysProgram, AProgramThatRanToItsEndPgmRunsAgainFromItsTop) {
    // Taken in with EXT: an incremental move, then STOP M5 and END PGM,
    // no M30. Each run moves the tool 10 along X.
    Press("ButtonEdit155");
    Program->Window().Panels()->MainEditor()->SetLines(
        {"0 BEGIN PGM 40 MM", "1 L IX+10 IY+0 R0 F500 M3", "2 STOP M5", "3 END PGM 40 MM"});
    Press("ButtonExt155 ButtonEnt155");
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    const interpreter::InterpreterState& s = Program->Interpreter();
    const float startX = s.ToolPosition.X;
    platform::Timer& machine = Program->Simulation().MachineTimer();
    const auto run = [&] {
        Click(*Program, "go");
        ASSERT_TRUE(Program->App().ProgramRunning);
        for (int tick = 0; tick < 400000 && Program->App().ProgramRunning && machine.Tick();) ++tick;
        ASSERT_FALSE(Program->App().ProgramRunning);
    };
    Press("ButtonRun155");
    run();
    EXPECT_NEAR(s.ToolPosition.X, startX + 10, 1e-3);
    // START again: the program from its top, not its END PGM line.
    run();
    EXPECT_NEAR(s.ToolPosition.X, startX + 20, 1e-3);
}

}  // namespace
}  // namespace trunovo::app
