// The words of a conversational program on the Heidenhain 155 panel in the
// whole program, keys clicked by name as a student clicks them: a block
// read from program text and then changed with the panel's keys is stored
// with the changed word only (File > Store Memory read back).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/heidenhain_program_fixture.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_panels.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainProgramWordsProgram : public testing::Heidenhain155PanelFixture {
protected:
    std::string ControlFile(const std::string& name) {
        return platform::RealPath(platform::JoinPath(Program->Config().CncDir, "\\Heid155\\" + name));
    }
    // The program typed into the main editor and taken into the panel with
    // EXT, ENT (answered yes), in EDIT.
    void TakeIntoPanel(const Lines& lines) {
        Press("ButtonEdit155");
        Program->Window().Panels()->MainEditor()->SetLines(lines);
        Press("ButtonExt155 ButtonEnt155");
        ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    }
    // File > Store Memory, then the program's file as stored.
    Lines StoreMemory(const std::string& number) {
        Item("StoreMemory1")->trigger();
        return platform::ReadTextLines(ControlFile(number + ".HEI")).value_or(Lines{});
    }
};

// A block read from text keeps some words in other cells than the dialogue
// writes them (STOP's M word, RND's radius, the direction of C and CP, the
// repetition of CALL LBL, the feed and M word of the spatial line's last
// row): changing such a word on the panel must replace it, not add a
// second one.
TEST_F(HeidenhainProgramWordsProgram, ABlockReadFromTextAndChangedHoldsTheChangedWordOnly) {
    struct Case {
        const char* Line;  // row 1 of program 20, as read in
        const char* Keys;  // after GOTO 1 in EDIT
        const char* Stored;
    };
    const Case cases[] = {
        // STOP's M word: read into cell 4, keyed into cell 9.
        {"1 STOP M30", "ButtonRightArrow155 button5_155 ButtonEnt155 EndButton155", "1 STOP  M5"},
        // RND's radius: read (signed) into cell 3, keyed into cell 2; the
        // read block's bare feed word stays.
        {"1 RND R+2", "ButtonRightArrow155 button3_155 ButtonEnt155 EndButton155", "1 RND R3.000 F"},
        // The direction of C: read into cell 4, keyed into cell 6.
        {"1 C X+10 Y+20 DR- R0 F100",
         "ButtonRightArrow155 ButtonRightArrow155 ButtonRightArrow155 ButtonPlus_Minus155 EndButton155",
         "1 C X+10.000 Y+20.000 DR+ R0 F100.000 M"},
        // And of CP.
        {"1 CP PA+90 DR- R0 F100",
         "ButtonRightArrow155 ButtonRightArrow155 ButtonRightArrow155 ButtonPlus_Minus155 EndButton155",
         "1 CP PA+90.000 DR+ R0 F100.000 M"},
        // The repetition of CALL LBL: read into cells 3 and 4, keyed into
        // cell 3 alone.
        {"1 CALL LBL 3 REP 4/4",
         "ButtonRightArrow155 ButtonRightArrow155 button6_155 ButtonEnt155 EndButton155", "1 CALL LBL 3 REP6/6"},
        // The spatial line's last row: its feed and M word read into cells
        // 3 and 4, keyed into cells 8 and 9.
        {"1 CYCL DEF 0.4 F100 M3",
         "ButtonRightArrow155 button2_155 button0_155 button0_155 ButtonRightArrow155 ButtonRightArrow155",
         "1 CYCL DEF 0.4 F200 M3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        TakeIntoPanel({"0 BEGIN PGM 20 MM", c.Line, "2 END PGM 20 MM"});
        Press("ButtonGoto155 button1_155 ButtonEnt155");
        ASSERT_EQ(Program->Interpreter().CurrentLine, 1);
        Press(c.Keys);
        EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
        const Lines stored = StoreMemory("20");
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[1], c.Stored);
    }
}

}  // namespace
}  // namespace trunovo::app
