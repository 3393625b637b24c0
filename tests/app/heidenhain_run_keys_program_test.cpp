// The Heidenhain 155 panel's run keys in the whole program, keys clicked by
// name as a student clicks them: GOTO is refused on the graphics screen and
// MOD while a GOTO is open, so closing the screen leaves no dialogue behind
// and the mode keys work; closing the screen keeps the mode's title.
#include <gtest/gtest.h>

#include <string>

#include "app/heidenhain_program_fixture.h"
#include "app/ui/heidenhain_graphics_parts.h"

namespace trunovo::app {
namespace {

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

}  // namespace
}  // namespace trunovo::app
