// The wizard step: Enter Data and Append Data over small scripts on a
// Fanuc mill, the program written into a plain editor.
#include <gtest/gtest.h>

#include "lesson_fixture.h"
#include "lessons/wizard_step.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;

struct Wizard : testing::LessonFixture {
    explicit Wizard(Lines script) { Lesson.Script = std::move(script); }
    void Enter() {
        LessonContext c = Context();
        EnterDataButtonClick(c);
    }
    void Enter(const std::string& answer) {
        Lesson.EditData = answer;
        Enter();
    }
    void Append() {
        LessonContext c = Context();
        AppendDataButtonClick(c);
    }
};

// The five-line example: each press with the default the question offered.
TEST(WizardStep, TheWorkedExampleWritesTwoLinesAndEndsAfterFivePresses) {
    Wizard w({"[NEWCOMMAND]=G00", "?[X] )Rapid to X(=10", "?[Y] )Rapid to Y(=20", "[NEWCOMMAND]=G01",
              "?[Z] )Feed to Z(=-5"});
    struct Press {
        Lines program;
        Lines memo;
        const char* field;
        int currentLine;
    };
    const Press presses[] = {
        {{"G00"}, {"Rapid to X"}, "10", 0},
        {{"G00 X10"}, {"Rapid to Y"}, "20", 0},
        {{"G00 X10 Y20", "G01"}, {"Feed to Z"}, "-5", 1},
        {{"G00 X10 Y20", "G01 Z-5"}, {"End of Command"}, "", 1},
    };
    for (const Press& p : presses) {
        w.Enter();
        EXPECT_EQ(w.Program(), p.program);
        EXPECT_EQ(w.Lesson.Memo, p.memo);
        EXPECT_EQ(w.Lesson.EditData, p.field);
        EXPECT_EQ(w.CurrentLine, p.currentLine);
        EXPECT_TRUE(w.Lesson.MemoVisible);
        EXPECT_FALSE(w.Lesson.WizardRestart);
    }
    EXPECT_TRUE(w.Lesson.WizardEndShown);
    w.Enter();
    EXPECT_EQ(w.Program(), (Lines{"G00 X10 Y20", "G01 Z-5"}));
    EXPECT_EQ(w.Lesson.Memo, Lines{"End of Command"});
    EXPECT_FALSE(w.Lesson.MemoVisible);
    EXPECT_TRUE(w.Lesson.WizardRestart);
    EXPECT_EQ(w.Lesson.WizardLine, 0);
    // The first press of a script arms the tool library's emptying and
    // switches the templates' block numbering off, once.
    EXPECT_TRUE(w.Directives.ClearLibraryOnToolDef);
    EXPECT_EQ(w.Neighbours.BlockNumberingSwitchedOff, 1);
    EXPECT_TRUE(w.Messenger.Texts.empty());
}

TEST(WizardStep, CommandLinesOpenNumberAndExtendProgramLines) {
    struct Case {
        const char* name;
        Lines start;
        int currentLine;
        Lines script;
        Lines answers;  // the data field at the presses after the first
        Lines program;
    };
    const Case cases[] = {
        {"command on an empty line", {}, 0, {"[COMMAND]=G01 X", "?[Y] )Y(=1"}, {}, {"G01 X"}},
        {"command opens the next line", {"G90"}, 0, {"[COMMAND]=G01 X", "?[Y] )Y(=1"}, {}, {"G90", "G01 X"}},
        {"middle command stays on the line", {"G01"}, 0, {"[MIDDLECOMMAND]=X", "?[Y] )Y(=1"}, {}, {"G01 X"}},
        // With UseNblocks (below), increment 5 and start 10: line 2 is N20.
        {"numbered new line", {"A", "B"}, 1, {"[NEWLINE]", "[COMMAND]=G00", "?[X] )X(=1"}, {},
         {"A", "B", "N20  G00"}},
        {"answer after a blank", {}, 0, {"[COMMAND]=G00", "?[X] )Enter X(=25"}, {"25"}, {"G00 X25"}},
        {"empty answer writes nothing", {}, 0, {"[COMMAND]=G00", "?[X] )Enter X(=25"}, {""}, {"G00"}},
        {"empty answer after ADDPREFIX", {}, 0, {"[ADDPREFIX]", "[COMMAND]=G00", "?[X] )Enter X(=25"}, {""},
         {"G00 X"}},
        {"comment question", {}, 0, {"[COMMAND]=O100", "?( )Program name(=demo"}, {"demo"}, {"O100(DEMO)"}},
        {"no blank after a blank", {}, 0, {"[COMMAND]=G00 ", "?[X] )X(=1"}, {"1"}, {"G00 X1"}},
        // An insert is a step of its own; the search for the next question
        // passes over it, so the last one is written at the press after
        // the last answer.
        {"inserts join without a blank", {}, 0, {"[COMMAND]=G00", "#[G90]", "?[X] )X(=1", "#[F]=200"},
         {"", "1", ""}, {"G00G90 X1F200"}},
    };
    for (const Case& k : cases) {
        Wizard w(k.script);
        w.Editor.SetLines(k.start);
        w.CurrentLine = k.currentLine;
        w.Settings.UseNblocks = true;
        w.Settings.NblockIncrementEdit = "5";
        w.Settings.NblockStartEdit = "10";
        w.Enter();
        for (const std::string& answer : k.answers) w.Enter(answer);
        EXPECT_EQ(w.Program(), k.program) << k.name;
    }
}

TEST(WizardStep, QuestionsShowTheirMessageTheirTextBlockAndTheirDefault) {
    Wizard w({"?[S] )Speed, e.g. S=1000(=1500", "ADDTEXT", "Between 500", "and 3000", "ENDTEXT", "?( )Name(=demo"});
    w.Enter();
    EXPECT_EQ(w.Lesson.Memo, (Lines{"Speed, e.g. S=1000", "Between 500", "and 3000"}));
    EXPECT_EQ(w.Lesson.EditData, "1500");
    EXPECT_EQ(w.Lesson.DefaultAnswer, "1500");
    w.Enter();
    EXPECT_EQ(w.Program(), Lines{"S1500"});
    // The comment question shows its own message whatever the line says.
    EXPECT_EQ(w.Lesson.Memo, Lines{w.Messages.Text(614)});
    EXPECT_EQ(w.Lesson.EditData, "demo");
}

TEST(WizardStep, OutsideEditModeOnlyTheMessageIsShown) {
    Wizard w({"[COMMAND]=G00", "?[X] )X(=1"});
    w.MachineMode = 2;
    w.Enter();
    EXPECT_EQ(w.Messenger.Texts, Lines{w.Messages.Text(686)});
    EXPECT_TRUE(w.Program().empty());
    EXPECT_TRUE(w.Lesson.WizardRestart);
    EXPECT_FALSE(w.Lesson.MemoVisible);
}

TEST(WizardStep, AScriptWithoutQuestionsWritesEverythingAtOnce) {
    Wizard w({"[COMMAND]=G00 X0", "[COMMAND]=G01 Z-1", "[COMMAND]=M30"});
    w.Enter();
    EXPECT_EQ(w.Program(), (Lines{"G00 X0", "G01 Z-1", "M30"}));
    EXPECT_EQ(w.Lesson.Memo, Lines{"End of Command"});
    EXPECT_TRUE(w.Lesson.MemoVisible);
    w.Enter();
    EXPECT_FALSE(w.Lesson.MemoVisible);
    EXPECT_TRUE(w.Lesson.WizardRestart);
    EXPECT_EQ(w.Program().size(), 3u);
}

TEST(WizardStep, AppendDataWritesTheLeadingCommandsWithoutAQuestion) {
    Wizard w({"[COMMAND]=G21", "[COMMAND]=G90", "?[X] )X(=1"});
    w.Append();
    EXPECT_EQ(w.Program(), (Lines{"G21", "G90"}));
    EXPECT_TRUE(w.Lesson.Memo.empty());
    EXPECT_TRUE(w.Lesson.MemoVisible);
    EXPECT_FALSE(w.Lesson.WizardRestart);
    // Standing before the question, a second press runs nothing.
    w.Lesson.WizardLine = 2;
    w.Append();
    EXPECT_EQ(w.Program(), (Lines{"G21", "G90"}));
}

TEST(WizardStep, CancelClosesTheMemoAndRearmsTheScript) {
    Wizard w({"[COMMAND]=G00", "?[X] )X(=1", "?[Y] )Y(=2"});
    w.Enter();
    w.Enter("1");
    LessonContext c = w.Context();
    CancelMemoClick(c);
    EXPECT_FALSE(w.Lesson.MemoVisible);
    EXPECT_TRUE(w.Lesson.WizardRestart);
    EXPECT_TRUE(w.Lesson.WizardEndShown);
    EXPECT_EQ(w.Lesson.WizardLine, 0);
    // The next press starts from the top: the command opens a new line.
    w.Enter();
    EXPECT_EQ(w.Program(), (Lines{"G00 X1", "G00"}));
    EXPECT_EQ(w.Lesson.Memo, Lines{"X"});
}

TEST(WizardStep, ASetUpLineWhereTheWizardStandsIsAppliedAndPassed) {
    Wizard w({"?[X] )X(=1", "[COMMAND]=G00", "[BILLET] X100 Y50 Z10", "?[Y] )Y(=2"});
    w.Enter();
    w.Enter("1");
    EXPECT_EQ(w.Program(), (Lines{"X1", "G00"}));
    EXPECT_EQ(w.Neighbours.Calls, Lines{"directive [BILLET] X100 Y50 Z10"});
    EXPECT_EQ(w.Lesson.WizardLine, 3);
}

}  // namespace
}  // namespace trunovo::lessons
