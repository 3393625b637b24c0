// What the Heidenhain 155 panel's screen shows in the whole program, keys
// clicked by name: each field of C, CR and CALL LBL is asked with the
// prompt of what it takes.
#include <gtest/gtest.h>

#include <string>

#include "app/heidenhain_program_fixture.h"

namespace trunovo::app {
namespace {

class HeidenhainScreenFitProgram : public testing::Heidenhain155PanelFixture {
protected:
    std::string Prompt() { return Form().Line("PromptLine")->text().toStdString(); }
    std::string Message(int n) { return Program->Messages().Text(n); }
};

TEST_F(HeidenhainScreenFitProgram, EachFieldIsAskedWithThePromptOfWhatItTakes) {
    Press("ButtonEdit155");
    struct Case {
        const char* Keys;
        int Prompt;
    };
    const Case cases[] = {
        // C: the direction after the second coordinate, and after the
        // 155 keypad's ENT on the first.
        {"ButtonC155 ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155", 33},
        {"ButtonC155 ButtonX155 button1_155 button0_155 ButtonEnt155", 33},
        // CR: the direction, the radius, then the compensation.
        {"Cr ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155", 33},
        {"Cr ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 "
         "ButtonEnt155",
         121},
        {"Cr ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 "
         "ButtonEnt155 button3_155 button0_155 ButtonEnt155",
         35},
        // CALL LBL: the repetitions after the label.
        {"ButtonLabelCall155 button1_155 ButtonEnt155", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        Press(c.Keys);
        EXPECT_EQ(Prompt(), Message(c.Prompt));
        // The block is cancelled.
        Press("ButtonDel155");
        EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    }
    EXPECT_FALSE(Message(34).empty());
}

}  // namespace
}  // namespace trunovo::app
