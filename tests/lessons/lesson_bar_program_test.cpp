// The lesson bar in the whole program, started on a copy of the
// installation whose Fanuc 0M folder holds a small lesson tree: the lists
// after start-up, a click on the data-entry strip that writes the wizard's
// program and runs it, a teach lesson chosen and run with its messages, the
// lessons menu, the post-process level, and the strip against control
// images.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_file_dialogs.h"
#include "platform/text_file.h"
#include "app/ui/editor/editor_widget.h"
#include "lesson_lists.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "panels/fanuc/model/fanuc_panels.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/control_image.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::kModeEdit;
namespace {

using Lines = std::vector<std::string>;
using lessons::testing::ListItems;
using lessons::testing::PickFromList;

// The started program of StartedProgramTest, with the lesson tree written
// before it starts.
struct LessonBarProgram : StartedProgramTest {
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        // The installation's own lessons make way for the test's.
        QDir(QString::fromStdString(Dir.File("CncFiles/Fanuc0M/Quenwick"))).removeRecursively();
        Put("Drilling/Holes.tch",
            "[NEWCOMMAND]=G00\r\n?[X] )Rapid to X(=10\r\n?[Y] )Rapid to Y(=20\r\n[NEWCOMMAND]=G01\r\n"
            "?[Z] )Feed to Z(=-5\r\n");
        Put("Drilling/Holes.exm", "G00 X10 Y10 Z5 )Over the hole(\r\nG01 Z-2 F100 )Drill the hole(\r\nM30\r\n");
        Put("Drilling/Holes.txt", "{\\rtf1 Two moves.}");
        Put("Pockets/Square.tch", "?[X] )Corner X(=1\r\n");
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    void Put(const std::string& relative, const std::string& bytes) {
        Dir.WriteBytes("CncFiles/Fanuc0M/Quenwick/" + relative, bytes);
    }
    QComboBox* Topics() { return Find<QComboBox>(*Program, "Folders"); }
    QComboBox* Lessons() { return Find<QComboBox>(*Program, "CNCComboBox"); }
    QWidget* Panel(const char* name) { return Program->Window().Panels()->Panel(name); }
    // The machine's coordinates are the program's.
    void ZeroDatums() {
        Program->Interpreter().WorkDatum = {};
        Program->Interpreter().DatumShift = {};
        Program->Interpreter().ToolOffsetActive = 0;
    }
    // Runs the simulation to the end of the program; the dwell panel's
    // texts as they were shown.
    Lines RunToEnd() {
        Lines shown;
        auto* dwell = Find<QLabel>(*Program, "DwellPanel");
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 100000 && Program->App().ProgramRunning; ++tick) {
            timer.Tick();
            Program->Simulation().State().DwellLength = 0;
            const std::string text = dwell->text().toStdString();
            if (!dwell->isHidden() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
        return shown;
    }
};

TEST_F(LessonBarProgram, AfterStartUpTheListsShowTheControlsTopicsAtTheWizardLevel) {
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 2);
    EXPECT_EQ(ListItems(Topics()), (Lines{"Drilling", "Pockets"}));
    EXPECT_EQ(Topics()->currentText().toStdString(), "Drilling");
    EXPECT_EQ(ListItems(Lessons()), Lines{"Holes"});
    EXPECT_TRUE(Find<QAbstractButton>(*Program, "WriteButton")->isChecked());
    EXPECT_EQ(Program->Lessons().State().Script.size(), 5u);
    EXPECT_EQ(Program->Lessons().State().Notes, "{\\rtf1 Two moves.}");
    EXPECT_TRUE(Program->Lessons().QuenwickTimer().Enabled());
    EXPECT_EQ(Program->Lessons().QuenwickTimer().Interval(), 100);

    PickFromList(Topics(), "Pockets");
    EXPECT_EQ(ListItems(Lessons()), Lines{"Square"});
    EXPECT_EQ(Program->Lessons().State().Script, Lines{"?[X] )Corner X(=1"});
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(LessonBarProgram, AClickOnTheDataEntryStripWritesTheWizardsProgramAndRunsIt) {
    Program->Window().Editor()->SetLines({});
    ZeroDatums();
    QWidget* strip = Panel("Panel2");
    // A point of the strip that no control covers.
    QPoint free(-1, -1);
    for (int x = 0; x < strip->width() && free.x() < 0; x += 4)
        if (strip->childAt(x, strip->height() / 2) == nullptr) free = QPoint(x, strip->height() / 2);
    ASSERT_GE(free.x(), 0);
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, free);
    EXPECT_EQ(Program->App().MachineMode, 0);
    EXPECT_FALSE(Find<QAbstractButton>(*Program, "SpeedButton1")->isEnabled());

    platform::Timer& timer = Program->Lessons().QuenwickTimer();
    int ticks = 0;
    for (; ticks < 50 && timer.Enabled(); ++ticks) timer.Tick();
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Program->Window().Editor()->Lines(), (Lines{"G00 X10 Y20", "G01 Z-5"}));
    EXPECT_FALSE(Panel("MemoPanel")->isVisible());
    ASSERT_TRUE(Program->App().ProgramRunning);
    RunToEnd();
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.X, 10);
    EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.Y, 20);
    EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.Z, -5);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

// A wizard lesson may show the panel itself and then load a program: the
// program goes into the shown panel, in AUTO. Showing the panel takes the
// machine out of EDIT and starts the lesson over, so the student presses
// EDIT and goes on.
TEST_F(LessonBarProgram, AWizardLessonThatShowsThePanelThenLoadsAProgramStartsThePanelInAuto) {
    const Lines drill{"G00 X10 Y10", "G01 Z-2 F100", "M30"};
    const std::string folder = platform::RealPath(Program->Host().Switches().OpenDialogFolder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(platform::WriteTextLines(folder + "/WIZARD.FNC", drill)) << folder;
    // The program's billet goes with it, as a stored program's does.
    std::filesystem::copy_file(std::string(TRUNOVO_DATA) + "/Fanuc0M/Memory.Set", folder + "/WIZARD.set");
    Put("Drilling/Holes.tch", "[MDIPANEL]\r\n[LOAD CNC PROGRAM]=WIZARD.FNC\r\n");
    PickFromList(Lessons(), "Holes");
    ASSERT_EQ(Program->Lessons().State().Script, (Lines{"[MDIPANEL]", "[LOAD CNC PROGRAM]=WIZARD.FNC"}));
    Program->Window().Editor()->SetLines({});
    Click(*Program, "EditButton");
    Click(*Program, "EnterDataButton");
    ASSERT_TRUE(Program->Host().Switches().ShowMdiPanel1);
    EXPECT_TRUE(Program->Window().Editor()->Lines().empty());
    EXPECT_NE(Program->App().MachineMode, kModeEdit);
    // The panel is up and the strip with it; the lesson, chosen again,
    // starts over from its first line, which now finds the panel shown.
    EXPECT_FALSE(Panel("EnterDataButton")->isHidden());
    Click(*Program, "EditButton");
    Click(*Program, "EnterDataButton");
    EXPECT_TRUE(Program->Window().Editor()->Lines().empty());
    Click(*Program, "EnterDataButton");
    EXPECT_EQ(Program->Window().Editor()->Lines(), drill);
    fanuc::FanucPanels& panels = Program->ControlMenus().FanucPanels().Panels();
    EXPECT_EQ(panels.Model(fanuc::Panel::Fanuc0M).ProgramList().size(), drill.size());
    EXPECT_EQ(Program->ControlStrips().Actions().Panels()[fanuc::Panel::Fanuc0M].SelectedModeKey,
              fanuc::ModeKey::Auto);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(LessonBarProgram, ATeachLessonFillsTheEditorAndItsRunShowsTheLessonsTexts) {
    Click(*Program, "LorvaneButton");
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 1);
    EXPECT_TRUE(Panel("EditData")->isHidden());
    EXPECT_TRUE(Panel("EnterDataButton")->isHidden());
    PickFromList(Lessons(), "Holes");
    EXPECT_EQ(Program->Window().Editor()->Lines(), (Lines{"G00 X10 Y10 Z5 ", "G01 Z-2 F100 ", "M30"}));

    ZeroDatums();
    Click(*Program, "AutoButton");
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    const Lines shown = RunToEnd();
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Over the hole"), shown.end()) << ::testing::PrintToString(shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Drill the hole"), shown.end()) << ::testing::PrintToString(shown);
    EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.Z, -2);

    // Back at the wizard level the answer field returns.
    Click(*Program, "WriteButton");
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 2);
    EXPECT_FALSE(Panel("EditData")->isHidden());
}

// A student types a program, opens the calculator strip and presses Teach:
// the lesson does not take the typed lines without the question File > New
// asks; Cancel keeps them at the wizard level, Yes stores them first.
TEST_F(LessonBarProgram, TeachAsksBeforeTheLessonTakesTheStudentsTypedProgram) {
    EditorWidget& editor = *Program->Window().Editor();
    editor.setFocus();
    QTest::keyClicks(&editor, "G00 X10 Y10");
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "G01 Z-1 F100");
    const Lines typed{"G00 X10 Y10", "G01 Z-1 F100"};
    ASSERT_EQ(editor.Lines(), typed);
    ASSERT_TRUE(editor.Modified());
    Click(*Program, "CalcButton");

    Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    Click(*Program, "LorvaneButton");
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(270)});
    EXPECT_EQ(editor.Lines(), typed);
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 2);
    EXPECT_TRUE(Find<QAbstractButton>(*Program, "WriteButton")->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>(*Program, "LorvaneButton")->isChecked());
    EXPECT_FALSE(Panel("EditData")->isHidden());

    ScriptedFileDialogs dialogs;
    const std::string path = Dir.File("CncFiles/Fanuc0M/typed.fnm");
    dialogs.Answers.push_back(FileDialogChoice{path, 2});
    Program->Files().UseDialogs(&dialogs, nullptr);
    Boxes.Clear();
    Boxes.QueueYesNoCancel(platform::Answer::Yes);
    Click(*Program, "LorvaneButton");
    Program->Files().UseDialogs(nullptr, nullptr);
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(270)});
    EXPECT_EQ(platform::ReadTextLines(path), std::optional<Lines>(typed));
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 1);
    PickFromList(Lessons(), "Holes");
    EXPECT_EQ(editor.Lines(), (Lines{"G00 X10 Y10 Z5 ", "G01 Z-2 F100 ", "M30"}));
}

TEST_F(LessonBarProgram, AControlSwitchAtTheTeachLevelKeepsItWithTheNewControlsLessons) {
    Dir.WriteBytes("CncFiles/Fanuc21iM/Quenwick/Frames/Frame.exm", "G00 X5 Y5\r\n");
    Dir.WriteBytes("CncFiles/Fanuc21iM/Quenwick/Frames/Frame.tch", "");
    Click(*Program, "LorvaneButton");
    Choose("Fanuc21iM");
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 1);
    EXPECT_TRUE(Find<QAbstractButton>(*Program, "LorvaneButton")->isChecked());
    EXPECT_EQ(ListItems(Topics()), Lines{"Frames"});
    EXPECT_EQ(Program->Window().Editor()->Lines(), Lines{"G00 X5 Y5"});
}

TEST_F(LessonBarProgram, TheLessonsMenuIsTheCncFormsMenuWithItsTwoItems) {
    QMenu* menu = Program->Window().Menu(QStringLiteral("CNClessons1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Program->Window().Menu(QStringLiteral("CncForms1")), nullptr);
    ASSERT_NE(Program->Window().MenuItem(QStringLiteral("Lorvane1")), nullptr);
    ASSERT_NE(Program->Window().MenuItem(QStringLiteral("Quenwick")), nullptr);
    // With a program in the editor the item asks first; no leaves all as
    // it was.
    Program->Window().Editor()->SetLines({"G00 X1"});
    Boxes.QueueYesNo(false);
    Trigger("Lorvane1");
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(612)});
    EXPECT_EQ(Program->Window().Editor()->Lines(), Lines{"G00 X1"});
}

TEST_F(LessonBarProgram, PostProcessSelectsItsLevelAndCycleStartLeavesIt) {
    Program->Window().Editor()->SetLines({"G00 X10 Y10 Z5", "G01 Z-1 F100", "M30"});
    Click(*Program, "PostButton");
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 3);
    EXPECT_TRUE(Topics()->isHidden());
    EXPECT_FALSE(Find<QWidget>(*Program, "PostCombo")->isHidden());
    EXPECT_TRUE(Panel("EditData")->isHidden());
    EXPECT_TRUE(Program->Window().Panels()->SecondEditor()->isVisible());
    RunToEnd();
    Click(*Program, "WriteButton");
    EXPECT_EQ(Program->Host().Switches().LevelGroup, 2);
    EXPECT_FALSE(Topics()->isHidden());
    EXPECT_FALSE(Panel("EditData")->isHidden());
}

TEST_F(LessonBarProgram, TheStripLooksAsDesignedAtTheTeachAndWizardLevels) {
    Click(*Program, "EditButton");
    QWidget* strip = Find<QWidget>(*Program, "LessonStrip");
    ASSERT_NE(strip, nullptr);
    const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/lessons/cases";
    testing::ExpectControlImage(strip->grab().toImage(), folder, "lesson_strip_write");
    Click(*Program, "LorvaneButton");
    testing::ExpectControlImage(strip->grab().toImage(), folder, "lesson_strip_teach");
}

}  // namespace
}  // namespace trunovo::app
