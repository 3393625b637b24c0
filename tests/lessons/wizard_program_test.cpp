// The wizard in the whole program: the script in the lesson record, the
// real Enter Data button pressed in EDIT mode, the program it writes run
// from Cycle Start; the answer field's filter on real key presses; and the
// data-entry strip with its memo shown, against a control image.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "support/control_image.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

// Starts each test on a Fanuc mill in EDIT mode with a short two-command script and an empty
// program. StartedProgramTest::SetUp must run first, because the steps after it already use
// Program.
struct WizardProgram : StartedProgramTest {
    void SetUp() override {
        StartedProgramTest::SetUp();
        Choose("FanucMill1");
        // Each question holds the word's letter in brackets, the message between the Fanuc
        // delimiters and the default after the last "=": "?[X] )Rapid to X(=10" gives X, "Rapid to
        // X" and 10. The delimiters must match the control chosen above.
        Program->Lessons().State().Script = {"[NEWCOMMAND]=G00", "?[X] )Rapid to X(=10", "?[Y] )Rapid to Y(=20",
                                             "[NEWCOMMAND]=G01", "?[Z] )Feed to Z(=-5"};
        Click(*Program, "EditButton");
        Program->Window().Editor()->SetLines({});
        Program->Interpreter().CurrentLine = 0;
    }
    QWidget* Panel(const char* name) { return Program->Window().Panels()->Panel(name); }
    std::string Memo() { return Find<QPlainTextEdit>(*Program, "CNCMemo")->toPlainText().toStdString(); }
    std::string Field() { return Find<QLineEdit>(*Program, "EditData")->text().toStdString(); }
};

TEST_F(WizardProgram, FiveEnterDataClicksWriteTheProgramThatCycleStartRuns) {
    Click(*Program, "EnterDataButton");
    EXPECT_TRUE(Panel("MemoPanel")->isVisible());
    EXPECT_EQ(Memo(), "Rapid to X");
    EXPECT_EQ(Field(), "10");
    // The memo stands on the data-entry strip.
    EXPECT_EQ(Panel("MemoPanel")->geometry().bottom() + 1, Panel("Panel2")->geometry().top());
    // Presses 2, 3 and 4 accept the offered 10, 20 and -5. The script is then used up, so the memo
    // reports the end beside an empty field, and it takes a fifth press to close it.
    for (int press = 2; press <= 4; ++press) Click(*Program, "EnterDataButton");
    EXPECT_EQ(Memo(), "End of Command");
    EXPECT_EQ(Field(), "");
    Click(*Program, "EnterDataButton");
    EXPECT_FALSE(Panel("MemoPanel")->isVisible());
    EXPECT_EQ(Program->Window().Editor()->Lines(), (Lines{"G00 X10 Y20", "G01 Z-5"}));
    EXPECT_TRUE(Program->Lessons().State().WizardRestart);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    // The wizard stands at the line it wrote last; RESET rewinds to the
    // first. Program coordinates are machine coordinates for the check.
    Click(*Program, "ResetButton");
    EXPECT_EQ(Program->Interpreter().CurrentLine, 0);
    Program->Interpreter().WorkDatum = {};
    Program->Interpreter().DatumShift = {};
    Program->Interpreter().ToolOffsetActive = 0;
    Click(*Program, "AutoButton");
    Click(*Program, "go");
    // Has to stop the test here: for a program that never started, the tick loop would be skipped
    // and the check after it would still hold.
    ASSERT_TRUE(Program->App().ProgramRunning);
    platform::Timer& timer = Program->Simulation().MachineTimer();
    // The bound turns a run that never ends into a failed check instead of a hanging test.
    for (int tick = 0; tick < 100000 && Program->App().ProgramRunning; ++tick) timer.Tick();
    EXPECT_FALSE(Program->App().ProgramRunning);
    const interpreter::InterpreterState& s = Program->Interpreter();
    // X and Y come from the G00 line and must survive the G01 line, which moves Z alone.
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 10);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 20);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, -5);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(WizardProgram, EnterDataOutsideEditModeShowsItsMessageOnly) {
    // SetUp left the program in EDIT mode, so another mode has to be chosen first.
    Click(*Program, "AutoButton");
    Click(*Program, "EnterDataButton");
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(686)});
    EXPECT_FALSE(Panel("MemoPanel")->isVisible());
    EXPECT_TRUE(Program->Window().Editor()->Lines().empty());
}

TEST_F(WizardProgram, TheAnswerFieldTakesNumbersAndTheAnswerTyped) {
    Click(*Program, "EnterDataButton");
    auto* field = Find<QLineEdit>(*Program, "EditData");
    // The field still holds the offered 10, which would mix with the typed keys.
    field->clear();
    // The second minus, the second point and the letter are dropped, which leaves -12.34.
    QTest::keyClicks(field, "-1-2.3.4a");
    EXPECT_EQ(Field(), "-12.34");
    // Position 1 is just behind the leading minus; a minus is refused there too.
    field->setCursorPosition(1);
    QTest::keyClicks(field, "-");
    EXPECT_EQ(Field(), "-12.34");
    Click(*Program, "EnterDataButton");
    EXPECT_EQ(Program->Window().Editor()->Lines(), Lines{"G00 X-12.34"});
}

TEST_F(WizardProgram, CancelHidesTheMemoAndTheNextPressStartsAgain) {
    Click(*Program, "EnterDataButton");
    Click(*Program, "SpeedButton1");
    EXPECT_FALSE(Panel("MemoPanel")->isVisible());
    Click(*Program, "EnterDataButton");
    // The first press had already written its G00, and cancelling leaves that line in place.
    // Starting again from the script's top writes a second one.
    EXPECT_EQ(Program->Window().Editor()->Lines(), (Lines{"G00", "G00"}));
    EXPECT_EQ(Memo(), "Rapid to X");
}

TEST_F(WizardProgram, TheStripWithItsMemoLooksAsDesigned) {
    Click(*Program, "EnterDataButton");
    MainWindow& window = Program->Window();
    const QRect memo = Panel("MemoPanel")->geometry();
    const QRect strip = Panel("Panel2")->geometry();
    // Both rectangles are in their parent's coordinates, so their union can serve as the area to
    // grab.
    const QRect area = memo.united(strip);
    const QImage shot = window.Panels()->grab(area).toImage();
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/lessons/cases", "wizard_memo");
}

}  // namespace
}  // namespace trunovo::app
