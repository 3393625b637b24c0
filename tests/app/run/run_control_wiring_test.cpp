// The run controls in the program: the strips' controls by their names,
// the mode buttons, the run-disabled controls following the records, and a
// run started, held, resumed and reset with the buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/run/run_control_strips.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "shared/ui/caption_applier.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

TEST(RunControlWiring, TheStripsCarryTheControlNamesTheCaptionStoreUses) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);

    for (const char* name :
         {"EditButton", "AutoButton", "ManualButton", "RapidButton", "JogButton", "HomeButton", "DatumButton", "go",
          "stop", "PauseButton", "StartButton", "ResetButton", "AutoStep", "SingleStepButton", "StepByStep",
          "X_AxisButton", "Y_AxisButton", "Z_Axisbutton", "Tbutton", "Mbutton", "Fbutton", "Sbutton", "ToolLabel",
          "McodeLabel", "FeedLabel", "Speedlabel", "MinusButton", "PlusButton", "JobTime", "ComboBoxJog",
          "ComboBoxImp", "Xplus", "Xminus", "Yplus", "Yminus", "Zplus", "Zminus", "SpeedPos", "FeedOverRide"})
        EXPECT_NE(Find(program, name), nullptr) << name;

    auto* metric = Find<QComboBox>(program, "ComboBoxJog");
    auto* inch = Find<QComboBox>(program, "ComboBoxImp");
    ASSERT_EQ(metric->count(), 5);
    ASSERT_EQ(inch->count(), 5);
    EXPECT_EQ(metric->itemText(0), "10.00mm");
    EXPECT_EQ(metric->itemText(4), "0.01mm");
    EXPECT_EQ(metric->currentText(), "1.00mm");
    EXPECT_EQ(inch->itemText(2), "0.100 in");
    EXPECT_EQ(inch->currentText(), "0.500 in");
    EXPECT_EQ(Find<QLineEdit>(program, "McodeLabel")->text(), "03");
    auto* job = Find<QLineEdit>(program, "JobTime");
    EXPECT_EQ(job->text(), "0.00");
    // A long job's time shows from its first digit, and the field has room
    // for it.
    program.ControlStrips().Strips().ShowJobTime("18min 27secs");
    EXPECT_EQ(job->text(), "18min 27secs");
    EXPECT_EQ(job->cursorPosition(), 0);
    EXPECT_GE(job->minimumWidth(), job->fontMetrics().horizontalAdvance(QStringLiteral("18min 27secs")));
    EXPECT_TRUE(Find(program, "StartButton")->isHidden());
    EXPECT_TRUE(Find(program, "MinusButton")->isHidden());

    // The fields take what their numbers need.
    auto* mcode = Find<QLineEdit>(program, "McodeLabel");
    mcode->clear();
    QTest::keyClicks(mcode, "4a.5");
    EXPECT_EQ(mcode->text(), "45");
    auto* feed = Find<QLineEdit>(program, "FeedLabel");
    feed->clear();
    QTest::keyClicks(feed, "1.2.5F");
    EXPECT_EQ(feed->text(), "1.25");

    // A caption file's text reaches a mode button by its name.
    program.Captions().Set(shared::CaptionStore::Caption("TmainForm", "HomeButton"), "REF");
    shared::ApplyCaptions(&program.Window(), program.Captions());
    EXPECT_EQ(Find<QPushButton>(program, "HomeButton")->text(), "REF");
}

TEST(RunControlWiring, ModeButtonsAndTheRunDisabledControlsFollowTheRecords) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    auto* jog = Find<QPushButton>(program, "JogButton");
    auto* home = Find<QPushButton>(program, "HomeButton");

    Click(program, "JogButton");
    EXPECT_EQ(program.App().MachineMode, 4);
    EXPECT_TRUE(jog->isChecked());
    Click(program, "HomeButton");
    EXPECT_EQ(program.App().MachineMode, 5);
    EXPECT_TRUE(home->isChecked());
    EXPECT_FALSE(jog->isChecked());

    // Refused while a program runs: the button just pressed does not stay
    // down.
    program.App().ProgramRunning = true;
    Click(program, "JogButton");
    EXPECT_EQ(program.App().MachineMode, 5);
    EXPECT_FALSE(jog->isChecked());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{program.Messages().Text(160)});
    program.App().ProgramRunning = false;

    shared::DisableTmsfControls(program.RunControls());
    for (const char* name : {"Tbutton", "ToolLabel", "McodeLabel", "X_AxisButton", "EditButton", "RapidButton"})
        EXPECT_FALSE(Find(program, name)->isEnabled()) << name;
    EXPECT_FALSE(program.Window().Menu(QStringLiteral("File1"))->menuAction()->isEnabled());
    EXPECT_TRUE(Find(program, "AutoButton")->isEnabled());
    shared::EnableTmsfControls(program.RunControls());
    for (const char* name : {"Tbutton", "ToolLabel", "McodeLabel", "X_AxisButton", "EditButton", "RapidButton"})
        EXPECT_TRUE(Find(program, name)->isEnabled()) << name;
    EXPECT_TRUE(program.Window().MenuItem(QStringLiteral("NewBillet1"))->isEnabled());

    // The T key takes the tool of its field; the tool library's label is
    // that field.
    Find<QLineEdit>(program, "ToolLabel")->setText("6");
    Click(program, "Tbutton");
    EXPECT_EQ(program.Interpreter().CurrentToolRow, 6);
    EXPECT_EQ(program.Tooling().Neighbours().ToolLabelText(), "6");
    program.Tooling().Neighbours().ShowToolLabel(9);
    EXPECT_EQ(Find<QLineEdit>(program, "ToolLabel")->text(), "9");

    // "Graphics Speed" at its maximum stays one short of it.
    auto* speed = Find<QAbstractSlider>(program, "SpeedPos");
    speed->setValue(100);
    EXPECT_EQ(speed->value(), 99);
    EXPECT_EQ(program.Simulation().Controls().SpeedPosition, 99);
}

// The program started on a copy of the shipped installation with the
// Fanuc 0M chosen, no message left over.
struct FanucMillProgram {
    FanucMillProgram() : copied(testing::CopyInstallation(TRUNOVO_DATA, dir.Path())) {}
    bool Start() {
        if (!copied || !program.Start()) return false;
        program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
        boxes.Clear();
        return true;
    }
    testing::TempFolder dir;
    bool copied;
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
};

TEST(RunControlWiring, CycleStartPauseResumeAndResetDriveTheProgramsRun) {
    FanucMillProgram started;
    ASSERT_TRUE(started.Start());
    TrunovoProgram& program = started.program;
    platform::ScriptedResponder& boxes = started.boxes;
    program.Window().Editor()->SetLines({"G00 X20. Y20. Z2.", "G01 Z-3. F300.", "G01 X60. Y40.", "G01 X10.", "M30"});
    platform::Timer& timer = program.Simulation().MachineTimer();

    Click(program, "AutoButton");
    EXPECT_EQ(program.App().MachineMode, 2);
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(Find(program, "Tbutton")->isEnabled());
    for (int tick = 0; tick < 5; ++tick) ASSERT_TRUE(timer.Tick());

    Click(program, "PauseButton");
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(Find(program, "go")->isEnabled());
    EXPECT_FALSE(Find(program, "StartButton")->isHidden());
    EXPECT_TRUE(Find(program, "PauseButton")->isHidden());

    Click(program, "StartButton");
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(Find(program, "go")->isEnabled());
    EXPECT_TRUE(Find(program, "StartButton")->isHidden());
    ASSERT_TRUE(timer.Tick());
    ASSERT_TRUE(program.App().ProgramRunning);

    // Held, then reset: the run ends with its status text and Cycle Start
    // comes back.
    Click(program, "PauseButton");
    Click(program, "ResetButton");
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(program.MoveQueue().Count(), 0u);
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(246));
    EXPECT_TRUE(Find(program, "go")->isEnabled());
    EXPECT_TRUE(Find(program, "StartButton")->isHidden());
    EXPECT_TRUE(Find(program, "Tbutton")->isEnabled());
    EXPECT_TRUE(boxes.Texts().empty());

    // Idle, RESET rewinds to the first line.
    program.Interpreter().CurrentLine = 3;
    Click(program, "ResetButton");
    EXPECT_EQ(program.Interpreter().CurrentLine, 0);
}

// The run decodes the editor's own lines: neither AUTO nor Cycle Start
// copies the program (a long program's copy was a wait at each), so the run
// reads the editor throughout; the one line the decimal-point repair wrote
// back is the editor's new line.
TEST(RunControlWiring, AutoAndCycleStartCopyNoLineOfTheProgram) {
    FanucMillProgram started;
    ASSERT_TRUE(started.Start());
    TrunovoProgram& program = started.program;
    // Lines longer than a string holds in itself, so that each has its own
    // text in memory; the third lacks the points the shipped mill's
    // repair (group 1) adds.
    const std::vector<std::string> lines = {"G00 X20.000 Y20.000 Z2.0000", "G01 Z-3.0000 F300.00000000",
                                            "G01 X60 Y40.000 Z-3.0000000", "G01 X10.000 Y40.000 Z-3.000", "M30"};
    EditorWidget& editor = *program.Window().Editor();
    editor.SetLines(lines);
    const shared::RunLines& run = program.Run().ProgramLines;
    ASSERT_EQ(run, lines);
    EXPECT_TRUE(run.ReadsFrom(editor));

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 20000 && program.App().ProgramRunning; ++tick) timer.Tick();
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty());

    ASSERT_EQ(run.size(), lines.size());
    EXPECT_EQ(run[2], "G01 X60. Y40.000 Z-3.0000000");
    EXPECT_EQ(run, editor.Lines());
    for (std::size_t k : {0u, 1u, 3u}) EXPECT_EQ(run[k], lines[k]) << k;
    EXPECT_TRUE(run.ReadsFrom(editor));

    // Back in EDIT, a key typed changes the run's line alone.
    Click(program, "EditButton");
    QTextCursor cursor(editor.document()->findBlockByNumber(3));
    cursor.insertText(QStringLiteral("N4 "));
    EXPECT_EQ(run[3], "N4 G01 X10.000 Y40.000 Z-3.000");
    EXPECT_EQ(run[0], lines[0]);
    Click(program, "AutoButton");
    EXPECT_TRUE(run.ReadsFrom(editor));
    EXPECT_EQ(run, editor.Lines());
}

// The program is held once, in the editor's document: the run reads it
// there, so a change of the document is what the run reads however it was
// made, even one nobody was told of, where a copy kept beside the document
// would still hold the old lines.
TEST(RunControlWiring, TheRunReadsTheProgramInTheEditorsDocument) {
    FanucMillProgram started;
    ASSERT_TRUE(started.Start());
    TrunovoProgram& program = started.program;
    EditorWidget& editor = *program.Window().Editor();
    editor.SetLines({"G00 X0. Y0. Z2.", "G01 X10. F300.", "M30"});
    Click(program, "AutoButton");
    {
        const QSignalBlocker quiet(editor.document());
        QTextCursor cursor(editor.document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral(" Y5.\nG01 X20."));
    }
    const auto& run = program.Run().ProgramLines;
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(run[1], "G01 X10. F300. Y5.");
    EXPECT_EQ(run[2], "G01 X20.");
    EXPECT_EQ(run[3], "M30");
}

// M99 without a call restarts the program, as on the real control: the run
// goes on until RESET, and what it keeps does not grow with the passes.
TEST(RunControlWiring, AnEndlessProgramRunsWithItsRecordsFlatUntilReset) {
    FanucMillProgram started;
    ASSERT_TRUE(started.Start());
    TrunovoProgram& program = started.program;
    platform::ScriptedResponder& boxes = started.boxes;
    const std::vector<std::string> lines = {"G00 X0. Y0. Z2.", "G01 X2. F3000.", "X0.", "M99"};
    program.Window().Editor()->SetLines(lines);
    platform::Timer& timer = program.Simulation().MachineTimer();
    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);

    const interpreter::InterpreterState& s = program.Interpreter();
    // The most the queue held in the first ticks, and later on.
    std::size_t mostQueuedFirst = 0;
    std::size_t mostQueuedLater = 0;
    int passes = 0;
    int lastLine = 0;
    for (int tick = 0; tick < 3000; ++tick) {
        ASSERT_TRUE(timer.Tick()) << tick;
        std::size_t& most = tick < 500 ? mostQueuedFirst : mostQueuedLater;
        most = std::max(most, program.MoveQueue().Count());
        // A pass ends when the run is back at its first blocks.
        if (s.CurrentLine < lastLine) ++passes;
        lastLine = s.CurrentLine;
    }
    EXPECT_TRUE(program.App().ProgramRunning);
    EXPECT_GT(passes, 50);
    // The queue is refilled as far as one block goes past its room, pass
    // after pass; the program, the call stacks and the recorded moves stay
    // as they were.
    EXPECT_GT(mostQueuedFirst, 0u);
    EXPECT_LE(mostQueuedLater, mostQueuedFirst);
    EXPECT_EQ(program.Run().ProgramLines, lines);
    EXPECT_EQ(program.Window().Editor()->Lines(), lines);
    EXPECT_TRUE(s.SubprogramStack.empty());
    EXPECT_TRUE(s.LabelCallStack.empty());
    EXPECT_TRUE(s.RecordedMoves.empty());
    EXPECT_TRUE(boxes.Texts().empty());

    Click(program, "ResetButton");
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(program.MoveQueue().Count(), 0u);
}

}  // namespace
}  // namespace trunovo::app
