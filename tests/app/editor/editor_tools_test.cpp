// The editor's tools on the main window: the "?" button and the check panel
// over the graphics, the block-number controls, the calculator keypad, the
// boxes and keys of the editor, and Help "&Info"; and the same tools in the
// whole program with the shipped texts.
#include "app/ui/editor/editor_tools.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "app/editor/finish_check.h"
#include "app/ui/about_box.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/calculator_panel.h"
#include "app/ui/panels/check_panel.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::AppState;
using services::kModeEdit;
namespace {

// A small rule file: it knows G01 in group 1, with X as a real number from -999 to 999. So G01 X10
// passes, while G01 X2000 breaks the maximum, which the check's message quotes as 999.000.
constexpr const char* kToolsRules =
    "[GCODE]=G01\r\n[GROUPNO]=1\r\n"
    "[PREFIX]=X\r\nNUMTYPE=REAL\r\nMIN=-999\r\nMAX=999\r\n[ENDPREFIX]\r\n"
    "[ENDGCODE]\r\n";

// Each test gets a fresh window with the tools on it. The tools work on the fixture's own
// variables, so a test sets currentLine, machine or control directly and reads the tools' effect
// back from the same place.
class EditorToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared::CaptionStore captions;
        ASSERT_TRUE(messages.LoadMessageList(TRUNOVO_DATA "/messages/Heiden.msg"));
        messages.BuildMessageTable(false, captions);
        app.InstallFolder = dir.Path();
        // Both rule files must be on disk before the list is filled from the folder below. Two of
        // them give the list a second entry to choose: Mill stands at index 0 and Other at index
        // 1.
        dir.WriteBytes("SyntaxChecker/Milling/Mill.cfg", kToolsRules);
        dir.WriteBytes("SyntaxChecker/Milling/Other.cfg", kToolsRules);
        const std::string folder = shared::SyntaxCheckerFolder(dir.Path(), config, control);
        shared::FillSyntaxCheckerList(machine.Syntax, folder);
        shared::LoadSyntaxCheckerConfig("Mill", machine.Syntax, folder);
        window = std::make_unique<MainWindow>(app);
        window->resize(1000, 700);
        // In manual timer mode nothing moves until a test calls Tick, which keeps the sliced check
        // and the scrolling under the test's control. The first callback stands in for pressing
        // EDIT: a test sees it was called when MachineMode becomes kModeEdit.
        tools = std::make_unique<EditorTools>(EditorToolsParts{app, currentLine, programLines, machine, config, control,
                                                               messenger, messages, *window, '.',
                                                               platform::TimerMode::Manual,
                                                               [this] { app.MachineMode = kModeEdit; },
                                                               [this] { return secondActive; }});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The tools were built on the window, so they go first and the window after them. Keep this
    // order if more members are added.
    void TearDown() override {
        tools.reset();
        window.reset();
    }

    EditorWidget& Editor() { return *window->Editor(); }
    CheckPanel& Panel() { return tools->CheckPanelWindow(); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    testing::TempFolder dir;
    AppState app;
    bool secondActive = false;
    int currentLine = 0;
    shared::RunLines programLines;
    shared::MachineTypeState machine;
    shared::ConfigurationState config;
    shared::ControlSelection control;
    shared::RecordingMessenger messenger;
    shared::MessageTable messages;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<EditorTools> tools;
};

TEST_F(EditorToolsTest, CheckShowsTheFaultAndSelectsTheFaultyLine) {
    EXPECT_TRUE(tools->SyntaxButton()->isEnabled());
    EXPECT_FALSE(Panel().isVisible());
    Click(tools->SyntaxButton());
    ASSERT_TRUE(Panel().isVisible());
    const QWidget* graphics = window->SimulationArea();
    EXPECT_EQ(Panel().parentWidget(), graphics);
    // The panel sits in the lower left corner of the graphics, 10 pixels from both edges. In
    // graphics 500 high, a panel 200 high would start at y = 500 - 200 - 10 = 290.
    EXPECT_EQ(Panel().pos(), QPoint(10, graphics->height() - Panel().height() - 10));
    EXPECT_EQ(Panel().property("helpContext").toInt(), 10065);
    EXPECT_EQ(Panel().SynTaxList()->currentText(), QStringLiteral("Mill"));

    Editor().SetLines({"G01 X10", "G01 X20", "G01 X2000", "M30"});
    // The line and the mode start at values the check must change, 3 and 2, so the zeros expected
    // below can't be left over from the setup.
    currentLine = 3;
    app.MachineMode = 2;
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    // The message is made of the address, text 581, two blanks and the limit that was passed,
    // written with three decimals.
    EXPECT_EQ(platform::FromQt(Panel().SyntaxEdit()->text()), "X " + messages.Text(581) + "  999.000");
    EXPECT_EQ(Editor().textCursor().selectedText(), QStringLiteral("G01 X2000"));
    // The current line goes back to the start of the program, although the selection in the editor
    // stands on the faulty line, index 2.
    EXPECT_EQ(currentLine, 0);
    EXPECT_EQ(app.MachineMode, 0);  // EDIT pressed

    Editor().SetLines({"G01 X10"});
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    EXPECT_EQ(Panel().SyntaxEdit()->text(), QStringLiteral("No errors found"));
    Editor().SetLines({});
    // The previous check left the same words in the field. Clearing it first proves that an empty
    // program gets an answer of its own.
    Panel().SyntaxEdit()->clear();
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    EXPECT_EQ(Panel().SyntaxEdit()->text(), QStringLiteral("No errors found"));

    Click(Panel().SynTaxExit());
    EXPECT_FALSE(Panel().isVisible());
}

// A code the run passes over is named as the run names it, on its line,
// when the program has no fault: G20 on the metric Fanuc 0M. A fault is
// named first.
TEST_F(EditorToolsTest, CheckNamesACodeTheRunPassesOver) {
    control.Checked = shared::ControlType::FanucMill1;
    config.MetricUnits = 1;
    Click(tools->SyntaxButton());
    Editor().SetLines({"G01 X10", "G20", "G01 X20", "G20"});
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    EXPECT_EQ(platform::FromQt(Panel().SyntaxEdit()->text()), messages.Text(783) + " G20");
    EXPECT_EQ(Editor().textCursor().block().blockNumber(), 1);
    EXPECT_EQ(Editor().textCursor().selectedText(), QStringLiteral("G20"));

    Editor().SetLines({"G01 X10", "G20", "G01 X2000"});
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    EXPECT_EQ(platform::FromQt(Panel().SyntaxEdit()->text()), "X " + messages.Text(581) + "  999.000");

    // The machine's own units say nothing.
    Editor().SetLines({"G21", "G01 X10"});
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    EXPECT_EQ(Panel().SyntaxEdit()->text(), QStringLiteral("No errors found"));
}

TEST_F(EditorToolsTest, CheckIsRefusedWhileAProgramRuns) {
    Click(tools->SyntaxButton());
    // The text is put into the check's state and Refresh carries it to the field. FinishCheck
    // refreshes again at the end, so the old text seen below shows that the state was left alone
    // as well as the field.
    tools->CheckState().SyntaxEdit = "earlier result";
    Panel().Refresh();
    Editor().SetLines({"G01 X2000"});
    app.ProgramRunning = true;
    app.MachineMode = 2;
    Click(Panel().CheckButton());
    FinishCheck(*tools);
    // The refusal gives exactly one message and leaves the rest as it was: the result, the mode
    // and the editor's selection, even though the program holds a fault.
    EXPECT_EQ(messenger.Texts, (std::vector<std::string>{messages.Text(160)}));
    EXPECT_EQ(Panel().SyntaxEdit()->text(), QStringLiteral("earlier result"));
    EXPECT_EQ(app.MachineMode, 2);
    EXPECT_FALSE(Editor().textCursor().hasSelection());
}

TEST_F(EditorToolsTest, ChoosingARuleFileMakesItTheMachinesAndAMissingOneDisablesTheButton) {
    Click(tools->SyntaxButton());
    // Qt sends activated only when a user chooses an entry, not when code sets the index, so the
    // test emits the signal itself.
    Q_EMIT Panel().SynTaxList()->activated(1);
    EXPECT_EQ(machine.Settings.SyntaxCheckerEdit, "Other");
    EXPECT_EQ(machine.Syntax.SynTaxListIndex, 1);
    EXPECT_TRUE(tools->SyntaxButton()->isEnabled());

    // The file goes after the list was filled, so the list still offers Mill. Choosing it stores
    // the name in the settings all the same, and only the button shows that the rules could not be
    // loaded.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dir.File("SyntaxChecker/Milling/Mill.cfg"))));
    Q_EMIT Panel().SynTaxList()->activated(0);
    EXPECT_EQ(machine.Settings.SyntaxCheckerEdit, "Mill");
    EXPECT_FALSE(tools->SyntaxButton()->isEnabled());
}

TEST_F(EditorToolsTest, UseNBlocksEnablesTheNButtonWhichRenumbersFromTheEdits) {
    Click(tools->SyntaxButton());
    EXPECT_FALSE(Panel().RenumberNblock()->isEnabled());
    EXPECT_EQ(Panel().NblockStartEdit()->text(), QStringLiteral("10"));
    EXPECT_EQ(Panel().NblockIncrementEdit()->text(), QStringLiteral("5"));
    Click(Panel().UseNblocks());
    EXPECT_TRUE(machine.Settings.UseNblocks);
    ASSERT_TRUE(Panel().RenumberNblock()->isEnabled());

    Panel().NblockStartEdit()->clear();
    // Typed key by key so that the field can turn characters away: the letter and the minus sign
    // are dropped, and 1, 0, 0 remain.
    QTest::keyClicks(Panel().NblockStartEdit(), "1a0-0");
    EXPECT_EQ(machine.Settings.NblockStartEdit, "100");
    Editor().SetLines({"G01 X1", "%", "N7 G00"});
    Click(Panel().RenumberNblock());
    // Counting starts at 100 in steps of 5. The % line gets no number and uses none up, and the
    // old N7 is replaced, so the third line becomes N105.
    EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"N100 G01 X1", "%", "N105 G00"}));
    // This holds the last number given out, 105, and not the next one due, 110.
    EXPECT_EQ(tools->BlockNumbers().LastNBlockNumber, 105);
    EXPECT_TRUE(Editor().Modified());
}

TEST_F(EditorToolsTest, TheKeypadComputesAndOkAppendsToTheProgram) {
    CalculatorPanel& calc = tools->CalculatorWindow();
    EXPECT_EQ(calc.parentWidget()->objectName(), QStringLiteral("CalcFormPanel"));
    EXPECT_FALSE(tools->CalculatorShown());
    Click(tools->CalcButton());
    ASSERT_TRUE(tools->CalculatorShown());
    for (const char* key : {"Btn2", "BtnPlus", "Btn3", "BtnMult", "Btn4"}) Click(calc.Key(key));
    // Pressing the multiplication key puts brackets round the sum entered so far, so the keypad
    // works from left to right: (2+3)*4 = 20, where the usual precedence would give 14.
    EXPECT_EQ(calc.Result()->text(), QStringLiteral("(2+3)*4"));
    Click(calc.Key("BtnEq"));
    EXPECT_EQ(calc.Result()->text(), QStringLiteral("20.000"));
    Editor().SetLines({"G01", "X"});
    Click(calc.Key("SpeedButton2"));
    // The display is added to the end of the last line, with no new line made for it.
    EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"G01", "X20.000"}));

    // At the writing level the display goes into the data-entry box.
    tools->LevelGroup = [] { return 2; };
    // No key was pressed since the first OK, so the display still held 20.000. At this level OK
    // also empties the display once the value has been handed over.
    Click(calc.Key("SpeedButton2"));
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("EditData"))->text(), QStringLiteral("20.000"));
    EXPECT_EQ(calc.Result()->text(), QString());

    Click(tools->CalcButton());
    EXPECT_FALSE(tools->CalculatorShown());
}

TEST_F(EditorToolsTest, HelpInfoShowsTheAboutWindowAndOkHidesIt) {
    ASSERT_NE(tools->InfoItem(), nullptr);
    // The menu item reaches the tools through the window's OnInfo, which the fixture leaves for
    // the test to connect.
    window->OnInfo = [this] { tools->ShowAbout(); };
    tools->InfoItem()->trigger();
    AboutBox& about = tools->About();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Program Info"));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.NameLabel()->text(), QStringLiteral("TRUNOVO "));
    EXPECT_TRUE(about.NameLabel()->font().bold());
    EXPECT_EQ(about.VersionText(), "6.30");
    Click(about.OKButton());
    EXPECT_FALSE(about.isVisible());
}

TEST_F(EditorToolsTest, TheEditorsKeysAndBoxes) {
    Editor().SetLines({"G00", "G01", "G02", "G03", "M30"});
    Editor().setFocus();
    QTextCursor cursor(Editor().document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::EndOfBlock);
    Editor().setTextCursor(cursor);
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_EQ(currentLine, 4);
    EXPECT_EQ(tools->LineNoEdit()->text(), QStringLiteral("4"));
    EXPECT_EQ(Editor().LineCount(), 6);

    // Punch-and-nibble programs are typed in capitals.
    control.Checked = shared::ControlType::CNCGravik;
    QTest::keyClicks(&Editor(), "x1y");
    EXPECT_EQ(Editor().Line(4), "X1Y");

    // The find box takes capitals; FIND selects the text.
    QTest::keyClicks(tools->FindEdit(), "g02");
    EXPECT_EQ(tools->FindEdit()->text(), QStringLiteral("G02"));
    EXPECT_EQ(tools->NavigationBoxes().FindEdit, "G02");
    Click(tools->FindButton());
    EXPECT_EQ(Editor().textCursor().selectedText(), QStringLiteral("G02"));

    tools->LineNoEdit()->clear();
    QTest::keyClicks(tools->LineNoEdit(), "1");
    Click(tools->LineNoButton());
    EXPECT_EQ(currentLine, 1);
    EXPECT_EQ(Editor().textCursor().selectedText(), QStringLiteral("G01"));

    std::vector<int> shown;
    tools->OnShowCurrentLine = [&](int line) { shown.push_back(line); };
    Click(tools->TopLine());
    EXPECT_EQ(currentLine, 0);
    EXPECT_EQ(shown, (std::vector<int>{0}));
    EXPECT_EQ(Editor().textCursor().selectedText(), QStringLiteral("G00"));
    Click(tools->DownArrow());
    EXPECT_EQ(Editor().textCursor().selectedText(), QStringLiteral("M30"));
}

TEST_F(EditorToolsTest, HoldingDownScrollsTheProgramListThroughTheTimer) {
    programLines.assign(30, "G01");
    // With the program list shown, the arrows step through programLines, here 30 lines, and the
    // editor's text plays no part.
    tools->ProgramListVisible = [] { return true; };
    std::vector<int> shown;
    tools->OnShowCurrentLine = [&](int line) { shown.push_back(line); };
    QTest::mousePress(tools->DownArrow(), Qt::LeftButton);
    EXPECT_TRUE(tools->Navigation().ScrollTimerDown.Enabled());
    tools->Navigation().ScrollTimerDown.Tick();
    QTest::mouseRelease(tools->DownArrow(), Qt::LeftButton);
    EXPECT_FALSE(tools->Navigation().ScrollTimerDown.Enabled());
    // Press, one tick and release make two steps in all, from 0 to 1 to 2. The release must stop
    // the timer, or the list would go on scrolling.
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(tools->LineNoEdit()->text(), QStringLiteral("2"));
}

TEST(EditorToolsInTheProgram, ShowTheShippedTextsAndCheckWithTheMachinesRules) {
    testing::TempFolder dir;
    // The program runs on a copy of the installation in a temporary folder, so whatever it writes
    // stays out of the shipped data.
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    EditorTools& tools = program.Tools();
    EXPECT_EQ(tools.FindButton()->text(), QStringLiteral("Find"));
    EXPECT_EQ(tools.LineNoButton()->text(), QStringLiteral("Go To Line"));
    EXPECT_EQ(tools.CheckPanelWindow().UseNblocks()->text(), QStringLiteral("Use N Blocks"));
    tools.InfoItem()->trigger();
    EXPECT_TRUE(tools.About().isVisible());
    EXPECT_EQ(tools.About().VersionText(), "6.30");
    EXPECT_EQ(tools.SyntaxButton()->toolTip(), QString::fromStdString(program.Messages().Text(584)));
    EXPECT_EQ(tools.SyntaxButton()->isEnabled(), program.MachineType().Syntax.SyntaxButtonEnabled);
    // The line above only compares the button with the state, and would also pass with both off.
    // The check below needs the button on, so the test stops here if the shipped rules did not
    // load.
    ASSERT_TRUE(program.MachineType().Syntax.SyntaxButtonEnabled);

    program.Window().Editor()->SetLines({"N10 G00 X10", "N20 G01 G00 X5"});
    tools.SyntaxButton()->click();
    tools.CheckPanelWindow().CheckButton()->click();
    FinishCheck(tools);
    // G01 and G00 belong to the same group and stand together on the second line. The first line
    // has one of them and passes, so the second is selected, its block number included.
    EXPECT_EQ(tools.CheckPanelWindow().SyntaxEdit()->text(), QStringLiteral("Duplicate G code group"));
    EXPECT_EQ(program.Window().Editor()->textCursor().selectedText(), QStringLiteral("N20 G01 G00 X5"));
}

}  // namespace
}  // namespace trunovo::app
