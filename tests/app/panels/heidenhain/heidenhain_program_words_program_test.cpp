// The words of a conversational program on the Heidenhain 155 panel in the
// whole program, keys clicked by name as a student clicks them: a block
// read from program text and then changed with the panel's keys is stored
// with the changed word only (File > Store Memory read back); a program of
// every block kind the dialogues make, typed, stored, read back in with EXT
// and stored again, keeps every word the dialogues wrote, and runs the same
// moves as it did before (both texts run through the headless run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "interpreter/driver/headless_run.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainProgramWordsProgram : public testing::Heidenhain155PanelFixture {
protected:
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
        // RND's radius: read (signed) into cell 3, keyed into cell 2; a
        // rounding read without a feed gains none.
        {"1 RND R+2", "ButtonRightArrow155 button3_155 ButtonEnt155 EndButton155", "1 RND R3.000"},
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

// Typed on the 155 keypad: each block's keys, the line the dialogue
// writes (the grid's text form, 3 decimals), and the line the program
// reads back as from text. Each block goes after the one before. The +/-
// key gives a bare direction "-" after an axis key and flips at every
// press, so DR follows the count of its presses since the last axis key.
struct TypedBlock {
    const char* Keys;
    std::vector<const char*> Typed;
    std::vector<const char*> ReadBack;
};

const std::vector<TypedBlock>& TypedProgram() {
    static const std::vector<TypedBlock> blocks = {
        {"SpeedButton16 ButtonZ155 button0_155 ButtonEnt155 button0_155 ButtonEnt155 button2_155 button0_155 "
         "ButtonPlus_Minus155 ButtonEnt155 button1_155 button0_155 button0_155 ButtonEnt155 button8_155 button0_155 "
         "ButtonEnt155 button0_155 ButtonEnt155",
         {"BLK FORM 0.1 Z X+0.000 Y+0.000 Z-20.000", "BLK FORM 0.2 X+100.000 Y+80.000 Z+0.000"},
         {"BLK FORM 0.1 Z X+0.000 Y+0.000 Z-20.000", "BLK FORM 0.2 X+100.000 Y+80.000 Z+0.000"}},
        {"ButtonToolDef155 button1_155 ButtonEnt155 button0_155 ButtonEnt155 button5_155 ButtonEnt155",
         {"TOOL DEF 1 L+0.000 R+5.000"},
         {"TOOL DEF  1 L+0.000 R+5.000"}},
        {"ButtonToolCall155 button1_155 ButtonEnt155 ButtonZ155 button1_155 button0_155 button0_155 button0_155 "
         "ButtonEnt155",
         {"TOOL CALL 1 Z S1000.000"},
         {"TOOL CALL  1 Z S1000"}},
        {"ButtonL155 ButtonZ155 button5_155 ButtonEnt155 ButtonEnt155 button5_155 button0_155 button0_155 ButtonEnt155 "
         "button3_155 ButtonEnt155",
         {"L Z+5.000 R0 F500 M3"},
         {"L Z+5.000 R0 F500.000 M3"}},
        {"ButtonL155 ButtonX155 button2_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"L X+20.000 Y+20.000 R0 F500 M"},
         {"L X+20.000 Y+20.000 R0 F500.000 M"}},
        // Pocket milling: the plunge feed of its pecking row, the feed and
        // direction of its last.
        {"ButtonCycleDef155 ButtonGoto155 button4_155 ButtonEnt155 ButtonEnt155 button2_155 ButtonEnt155 button1_155 "
         "button0_155 ButtonPlus_Minus155 ButtonEnt155 button5_155 ButtonPlus_Minus155 ButtonEnt155 button1_155 "
         "button0_155 button0_155 ButtonEnt155 ButtonX155 button4_155 button0_155 ButtonEnt155 ButtonY155 button3_155 "
         "button0_155 ButtonEnt155 button2_155 button0_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 ButtonEnt155",
         {"CYCL DEF 4.0 POCKET MILLING", "CYCL DEF 4.1 SETUP+2.000", "CYCL DEF 4.2 DEPTH-10.000",
          "CYCL DEF 4.3 PECKG-5.000 F100", "CYCL DEF 4.4 X+40.000", "CYCL DEF 4.5 Y+30.000", "CYCL DEF 4.6 F200 DR-"},
         {"CYCL DEF 4.0 POCKET MILLING", "CYCL DEF 4.1 SETUP+2.000", "CYCL DEF 4.2 DEPTH-10.000",
          "CYCL DEF 4.3 PECKG-5.000 F100.000", "CYCL DEF 4.4 X+40.000", "CYCL DEF 4.5 Y+30.000",
          "CYCL DEF 4.6 F200.000 DR-"}},
        {"ButtonCycleCall155 button3_155 ButtonEnt155", {"CYCL CALL  M3"}, {"CYCL CALL M3"}},
        // Pecking.
        {"ButtonCycleDef155 ButtonGoto155 button1_155 ButtonEnt155 ButtonEnt155 button2_155 ButtonEnt155 button1_155 "
         "button0_155 ButtonPlus_Minus155 ButtonEnt155 button5_155 ButtonPlus_Minus155 ButtonEnt155 button1_155 "
         "ButtonEnt155 button8_155 button0_155 ButtonEnt155",
         {"CYCL DEF 1.0 PECKING", "CYCL DEF 1.1 SETUP+2.000", "CYCL DEF 1.2 DEPTH-10.000", "CYCL DEF 1.3 PECKG-5.000",
          "CYCL DEF 1.4 DWELL 1.000", "CYCL DEF 1.5 F80"},
         {"CYCL DEF 1.0 PECKING", "CYCL DEF 1.1 SETUP+2.000", "CYCL DEF 1.2 DEPTH-10.000", "CYCL DEF 1.3 PECKG-5.000",
          "CYCL DEF 1.4 DWELL 1.000", "CYCL DEF 1.5 F80.000"}},
        {"ButtonL155 ButtonX155 button6_155 button0_155 ButtonY155 button4_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"L X+60.000 Y+40.000 R0 F500 M"},
         {"L X+60.000 Y+40.000 R0 F500.000 M"}},
        {"ButtonCycleCall155 ButtonNoEnt155", {"CYCL CALL  M"}, {"CYCL CALL"}},
        // Tapping.
        {"ButtonCycleDef155 ButtonGoto155 button2_155 ButtonEnt155 ButtonEnt155 button2_155 ButtonEnt155 button8_155 "
         "ButtonPlus_Minus155 ButtonEnt155 button1_155 ButtonEnt155 button1_155 button0_155 button0_155 ButtonEnt155",
         {"CYCL DEF 2.0 TAPPING", "CYCL DEF 2.1 SETUP+2.000", "CYCL DEF 2.2 DEPTH-8.000", "CYCL DEF 2.3 DWELL 1.000",
          "CYCL DEF 2.4 F100"},
         {"CYCL DEF 2.0 TAPPING", "CYCL DEF 2.1 SETUP+2.000", "CYCL DEF 2.2 DEPTH-8.000", "CYCL DEF 2.3 DWELL 1.000",
          "CYCL DEF 2.4 F100.000"}},
        {"ButtonCycleCall155 ButtonNoEnt155", {"CYCL CALL  M"}, {"CYCL CALL"}},
        // Slot milling: on the 155 its last row has no direction.
        {"ButtonCycleDef155 ButtonGoto155 button3_155 ButtonEnt155 ButtonEnt155 button2_155 ButtonEnt155 button5_155 "
         "ButtonPlus_Minus155 ButtonEnt155 button5_155 ButtonPlus_Minus155 ButtonEnt155 button8_155 button0_155 "
         "ButtonEnt155 ButtonX155 button5_155 button0_155 ButtonEnt155 ButtonY155 button1_155 button4_155 ButtonEnt155 "
         "button2_155 button0_155 button0_155 ButtonEnt155",
         {"CYCL DEF 3.0 SLOTMILLING", "CYCL DEF 3.1 SETUP+2.000", "CYCL DEF 3.2 DEPTH-5.000",
          "CYCL DEF 3.3 PECKG-5.000 F80", "CYCL DEF 3.4 X+50.000", "CYCL DEF 3.5 Y+14.000", "CYCL DEF 3.6 F200"},
         {"CYCL DEF 3.0 SLOTMILLING", "CYCL DEF 3.1 SETUP+2.000", "CYCL DEF 3.2 DEPTH-5.000",
          "CYCL DEF 3.3 PECKG-5.000 F80.000", "CYCL DEF 3.4 X+50.000", "CYCL DEF 3.5 Y+14.000",
          "CYCL DEF 3.6 F200.000 DR+"}},
        {"ButtonCycleCall155 ButtonNoEnt155", {"CYCL CALL  M"}, {"CYCL CALL"}},
        // Circular pocket.
        {"ButtonCycleDef155 ButtonGoto155 button5_155 ButtonEnt155 ButtonEnt155 button2_155 ButtonEnt155 button6_155 "
         "ButtonPlus_Minus155 ButtonEnt155 button6_155 ButtonPlus_Minus155 ButtonEnt155 button8_155 button0_155 "
         "ButtonEnt155 button1_155 button5_155 ButtonEnt155 button2_155 button0_155 button0_155 ButtonEnt155 "
         "ButtonPlus_Minus155 ButtonEnt155",
         {"CYCL DEF 5.0 CIRCULAR POCKET", "CYCL DEF 5.1 SETUP+2.000", "CYCL DEF 5.2 DEPTH-6.000",
          "CYCL DEF 5.3 PECKG-6.000 F80", "CYCL DEF 5.4 RADIUS+15.000", "CYCL DEF 5.5 F200 DR-"},
         {"CYCL DEF 5.0 CIRCULAR POCKET", "CYCL DEF 5.1 SETUP+2.000", "CYCL DEF 5.2 DEPTH-6.000",
          "CYCL DEF 5.3 PECKG-6.000 F80.000", "CYCL DEF 5.4 RADIUS+15.000", "CYCL DEF 5.5 F200.000 DR-"}},
        {"ButtonCycleCall155 ButtonNoEnt155", {"CYCL CALL  M"}, {"CYCL CALL"}},
        {"ButtonLabelSet155 button1_155 ButtonEnt155", {"LBL 1"}, {"LBL  1"}},
        // A single-axis move, incremental, lengthened by the radius (RR).
        {"ButtonX155 button5_155 ButtonIncr155 ButtonEnt155 ButtonRRight155 ButtonEnt155 ButtonNoEnt155 "
         "ButtonNoEnt155 ButtonRRight155 ButtonIncr155",
         {"IX+5.000 R+ F M"},
         {"IX+5.000 R+ F M"}},
        {"ButtonLabelCall155 button1_155 ButtonEnt155 button1_155 ButtonEnt155", {"CALL LBL 1 REP1/1"},
         {"CALL LBL  1 REP1 /1"}},
        {"ButtonL155 ButtonX155 button8_155 button0_155 ButtonY155 button4_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"L X+80.000 Y+40.000 R0 F500 M"},
         {"L X+80.000 Y+40.000 R0 F500.000 M"}},
        {"ButtonCC155 ButtonX155 button5_155 button0_155 ButtonY155 button4_155 button0_155 ButtonEnt155",
         {"CC X+50.000 Y+40.000"},
         {"CC X+50.000 Y+40.000"}},
        {"ButtonC155 ButtonX155 button5_155 button0_155 ButtonY155 button7_155 button0_155 ButtonEnt155 "
         "ButtonPlus_Minus155 ButtonEnt155 ButtonEnt155 button3_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"C X+50.000 Y+70.000 DR- R0 F300 M"},
         {"C X+50.000 Y+70.000 DR- R0 F300.000 M"}},
        {"Cr ButtonX155 button2_155 button0_155 ButtonY155 button4_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 "
         "ButtonEnt155 button3_155 button0_155 ButtonEnt155 ButtonEnt155 button3_155 button0_155 button0_155 "
         "ButtonEnt155 ButtonNoEnt155",
         {"CR X+20.000 Y+40.000 DR- R+30.000 R0 F300 M"},
         {"CR X+20.000 Y+40.000 DR- R+30.000 R0 F300.000 M"}},
        {"ButtonL155 ButtonX155 button2_155 button0_155 ButtonY155 button1_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"L X+20.000 Y+10.000 R0 F500 M"},
         {"L X+20.000 Y+10.000 R0 F500.000 M"}},
        // The rounding has no feed step: it reads back without an F.
        {"Rnd155 button2_155 ButtonEnt155", {"RND R2.000"}, {"RND R+2.000"}},
        {"ButtonL155 ButtonX155 button8_155 button0_155 ButtonEnt155 ButtonEnt155 button5_155 button0_155 button0_155 "
         "ButtonEnt155 ButtonNoEnt155",
         {"L X+80.000 R0 F500 M"},
         {"L X+80.000 R0 F500.000 M"}},
        {"C1 ButtonX155 button9_155 button5_155 ButtonY155 button2_155 button5_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"CT X+95.000 Y+25.000 R0 F500 M"},
         {"CT X+95.000 Y+25.000 R0 F500.000 M"}},
        // The polar blocks, about the pole X+50 Y+40; CP as a helix.
        {"ButtonPolar155 ButtonL155 button3_155 button0_155 ButtonEnt155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"LP PR+30.000 PA+0.000 R0 F500 M"},
         {"LP PR+30.000 PA+0.000 R0 F500.000 M"}},
        {"ButtonC155 button9_155 button0_155 ButtonZ155 button1_155 ButtonPlus_Minus155 ButtonIncr155 ButtonEnt155 "
         "ButtonPlus_Minus155 ButtonEnt155 ButtonEnt155 button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155 "
         "ButtonIncr155",
         {"CP PA+90.000 IZ-1.000 DR+ R0 F500 M"},
         {"CP PA+90.000 IZ-1.000 DR+ R0 F500.000 M"}},
        {"C1 button3_155 button0_155 ButtonEnt155 button1_155 button8_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155 ButtonPolar155",
         {"CTP PR+30.000 PA+180.000 R0 F500 M"},
         {"CTP PR+30.000 PA+180.000 R0 F500.000 M"}},
        {"ButtonStop155 button5_155 ButtonEnt155", {"STOP  M5"}, {"STOP M5"}},
        // The spatial line: its feed and M word in its last row.
        {"ButtonCycleDef155 ButtonGoto155 button0_155 ButtonEnt155 ButtonEnt155 button5_155 button0_155 ButtonEnt155 "
         "button4_155 button0_155 ButtonEnt155 button5_155 ButtonEnt155 button5_155 button0_155 button0_155 "
         "ButtonEnt155 button3_155 ButtonEnt155",
         {"CYCL DEF 0.0 SPATIALLINE", "CYCL DEF 0.1 X+50.000", "CYCL DEF 0.2 Y+40.000", "CYCL DEF 0.3 Z+5.000",
          "CYCL DEF 0.4 F500 M3"},
         {"CYCL DEF 0.0 SPATIALLINE", "CYCL DEF 0.1 X+50.000", "CYCL DEF 0.2 Y+40.000", "CYCL DEF 0.3 Z+5.000",
          "CYCL DEF 0.4 F500.000 M3"}},
        // The datum shift, incremental on all three axes (the I lamp lit
        // before the cycle and put out after it).
        {"ButtonIncr155 ButtonCycleDef155 ButtonGoto155 button7_155 ButtonEnt155 ButtonEnt155 ButtonX155 button1_155 "
         "button0_155 ButtonEnt155 ButtonY155 button5_155 ButtonEnt155 ButtonZ155 button0_155 ButtonEnt155 "
         "ButtonIncr155",
         {"CYCL DEF 7.0 DATUMSHIFT", "CYCL DEF 7.1 IX+10.000", "CYCL DEF 7.2 IY+5.000", "CYCL DEF 7.3 IZ+0.000"},
         {"CYCL DEF 7.0 DATUMSHIFT", "CYCL DEF 7.1 IX+10.000", "CYCL DEF 7.2 IY+5.000", "CYCL DEF 7.3 IZ+0.000"}},
        {"ButtonCycleDef155 ButtonGoto155 button8_155 ButtonEnt155 ButtonEnt155 ButtonX155 ButtonNoEnt155 "
         "ButtonNoEnt155",
         {"CYCL DEF 8.0 MIRRORIMAGE", "CYCL DEF 8.1 X"},
         {"CYCL DEF 8.0 MIRRORIMAGE", "CYCL DEF 8.1 X"}},
        {"ButtonL155 ButtonX155 button3_155 button0_155 ButtonY155 button3_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"L X+30.000 Y+30.000 R0 F500 M"},
         {"L X+30.000 Y+30.000 R0 F500.000 M"}},
        {"ButtonCycleDef155 ButtonGoto155 button9_155 ButtonEnt155 ButtonEnt155 button1_155 ButtonEnt155",
         {"CYCL DEF 9.0 DWELLTIME", "CYCL DEF 9.1 DWELL 1"},
         {"CYCL DEF 9.0 DWELLTIME", "CYCL DEF 9.1 DWELL+1.000"}},
        // Rotation and scaling, chosen with the down arrow.
        {"ButtonCycleDef155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 "
         "ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonEnt155 "
         "button0_155 ButtonEnt155",
         {"CYCL DEF 10.0 ROTATION", "CYCL DEF 10.1 ROT+0.000"},
         {"CYCL DEF 10.0 ROTATION", "CYCL DEF 10.1 ROT+0.000"}},
        {"ButtonCycleDef155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 "
         "ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 "
         "ButtonDownArrow155 ButtonEnt155 button1_155 ButtonEnt155",
         {"CYCL DEF 11.0 SCALING", "CYCL DEF 11.1 SCL+1.000"},
         {"CYCL DEF 11.0 SCALING", "CYCL DEF 11.1 SCL+1.000"}},
        {"ButtonL155 ButtonX155 button1_155 button0_155 ButtonY155 button1_155 button0_155 ButtonEnt155 ButtonEnt155 "
         "button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"L X+10.000 Y+10.000 R0 F500 M"},
         {"L X+10.000 Y+10.000 R0 F500.000 M"}},
        // NO ENT at the compensation step: a bare R, which stays.
        {"ButtonL155 ButtonX155 button4_155 button0_155 ButtonY155 button4_155 button0_155 ButtonEnt155 "
         "ButtonNoEnt155 button3_155 button0_155 ButtonEnt155 button3_155 ButtonEnt155",
         {"L X+40.000 Y+40.000 R F30 M3"},
         {"L X+40.000 Y+40.000 R F30.000 M3"}},
        {"ButtonCC155 ButtonX155 button4_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155",
         {"CC X+40.000 Y+20.000"},
         {"CC X+40.000 Y+20.000"}},
        {"ButtonC155 ButtonX155 button4_155 button0_155 ButtonY155 button0_155 ButtonEnt155 ButtonPlus_Minus155 "
         "ButtonEnt155 ButtonNoEnt155 button3_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155",
         {"C X+40.000 Y+0.000 DR- R F300 M"},
         {"C X+40.000 Y+0.000 DR- R F300.000 M"}},
    };
    return blocks;
}

// The program's lines with their row numbers: the frame, then the blocks'.
Lines Numbered(const std::vector<const char*> TypedBlock::*which, const char* begin) {
    Lines lines = {std::string("0 ") + begin};
    for (const TypedBlock& block : TypedProgram())
        for (const char* line : block.*which) lines.push_back(std::to_string(lines.size()) + " " + line);
    lines.push_back(std::to_string(lines.size()) + " END PGM 30 MM");
    return lines;
}

// The moves a program runs, as the headless run records them; a value line
// (a feed change's feed, a dwell's time) as its number, since the run hands
// on the word's text as written ("500", "500.000").
std::string RunOf(const Lines& program) {
    interpreter::HeadlessRunOptions options = interpreter::RecordingMoves();
    options.Control = shared::ControlType::HeidenHain155;
    options.DataFolder = TRUNOVO_DATA;
    interpreter::HeadlessRun run(options);
    run.Machine.McodeList = {"SPINDLEON=M03", "SPINDLEREVERSE=M04", "SPINDLEOFF=M05", "TOOLCHANGE=M06"};
    run.LoadProgram(program);
    EXPECT_EQ(run.RunToEnd(), interpreter::RunEnd::Normal);
    std::string moves;
    for (const std::string& line : platform::SplitTextLines(run.OutputText())) {
        char* end = nullptr;
        const float value = std::strtof(line.c_str(), &end);
        const bool number = !line.empty() && end == line.c_str() + line.size();
        moves += (number ? std::to_string(value) : line) + "\n";
    }
    return moves;
}

// Line by line, so a difference names its line.
void ExpectLines(const Lines& actual, const Lines& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << i;
}

TEST_F(HeidenhainProgramWordsProgram, EveryWordTheDialoguesWriteSurvivesAStoreAndAReload) {
    // PGM NR 3 0 ENT ENT: a new program 30; then each block typed after the
    // one before.
    Press("ButtonEdit155 PgmNrButton button3_155 button0_155 ButtonEnt155 ButtonEnt155");
    for (const TypedBlock& block : TypedProgram()) {
        SCOPED_TRACE(block.Keys);
        Press(block.Keys);
        ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    }
    const Lines typed = Numbered(&TypedBlock::Typed, "BEGIN PGM  30 MM");
    ExpectLines(Grid().ProgramLines(), typed);

    // Stored (File > Store Memory), copied to the editor (EXT, NO ENT) and
    // read back in (EXT, ENT), which stores it again.
    ExpectLines(StoreMemory("30"), typed);
    Press("ButtonExt155 ButtonNoEnt155 ButtonExt155 ButtonEnt155");
    const Lines readBack = Numbered(&TypedBlock::ReadBack, "BEGIN PGM 30 MM");
    ExpectLines(platform::ReadTextLines(ControlFile("30.HEI")).value_or(Lines{}), readBack);
    ExpectLines(Grid().ProgramLines(), readBack);

    // Both run the same moves.
    const std::string before = RunOf(typed);
    EXPECT_NE(before.find("FEED"), std::string::npos);
    EXPECT_EQ(RunOf(readBack), before);
}

}  // namespace
}  // namespace trunovo::app
