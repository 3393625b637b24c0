// The steps that one part of the program asks of another, seen from outside
// in the whole program: a control switch during a run, the units switch of
// the set-up, the end of a run, a lesson's program load into the panel on
// screen, Cycle Start beside the Heidenhain panel, a tooling file's library
// list, a tool's redraw mark and the DNC port in the motion controller's
// way. Each row is a step that once did nothing in the real program.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/editor/program_widgets.h"
#include "app/ui/about_box.h"
#include "app/ui/editor/editor_tools.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/link/program_morrel_link.h"
#include "interpreter/state/interpreter_state.h"
#include "link/morrel_link.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "services/run/run_control_state.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "app/ui/panels/heidenhain_panel_parts.h"
#include "app/ui/program_lessons.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/setup_window_parts.h"
#include "lessons/control_switch_lines.h"
#include "panels/fanuc/model/fanuc_panels.h"
#include "panels/heidenhain/program/program_grid.h"
#include "platform/paths.h"
#include "shared/machine/machine_type.h"
#include "shared/run/run_controls.h"
#include "support/mint_controller.h"
#include "support/pty_peer.h"
#include "app/ui/link/program_dnc_link.h"
#include "app/ui/link/program_machine_link.h"
#include "app/ui/run/program_slice_view.h"
#include "app/ui/setup/tooling_parts.h"
#include "link/dnc_link.h"

namespace trunovo::app {

using services::kModeEdit;
namespace {

const std::vector<std::string> kMillProgram = {"G00 X20 Y20 Z5", "G01 Z-2 F60", "G01 X106", "G00 Z5", "M30"};

struct HookWiring : StartedProgramTest {
    void SetUp() override {
        StartedProgramTest::SetUp();
        for (const char* top : {"CncFiles", "Heid155", "HeidIs0", "Fanuc0M"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, top, Dir.Path())) << top;
    }

    // AUTO and Cycle Start on the program, and a few ticks into its run.
    void StartRun(const std::vector<std::string>& program) {
        Program->Window().Editor()->SetLines(program);
        Click(*Program, "AutoButton");
        Click(*Program, "go");
        ASSERT_TRUE(Program->App().ProgramRunning);
        for (int tick = 0; tick < 20; ++tick) Program->Simulation().MachineTimer().Tick();
        ASSERT_TRUE(Program->App().ProgramRunning);
    }
    bool RunToEnd() {
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 400000 && Program->App().ProgramRunning; ++tick)
            if (!timer.Tick()) break;
        return !Program->App().ProgramRunning;
    }
    int& JogAxis() { return Program->ControlStrips().Jog().JogAxisIndex; }
    // The Heidenhain panel's keys by name, blank-separated, in turn.
    void PressPanelKeys(const std::string& names) {
        testing::PressPanelKeys(Program->HeidenhainParts().Window(), names);
    }
    void ShowPanel() {
        QAction* item = Program->Window().MenuItem(QStringLiteral("ShowMdiPanel1"));
        ASSERT_NE(item, nullptr);
        if (!item->isChecked()) item->trigger();
        ASSERT_TRUE(Program->Host().Switches().ShowMdiPanel1);
    }
};

// Choosing a milling or turning control runs the pendant's Cancel Cycle,
// which is RESET: a run of the machine being left ends there and does not
// go on behind the new control's set-up. Afterwards the X axis is the
// selected one. The punch set-up selects no axis, but a running program is
// stopped all the same.
TEST_F(HookWiring, AControlTypeSwitchResetsARunAndSelectsTheXAxis) {
    struct Case {
        const char* Control;
        bool DuringRun;
        int AxisAfter;
    };
    const std::vector<Case> cases = {
        {"Fanuc21iM", true, 0}, {"FanucMill1", false, 0}, {"FanucTurn1", false, 0},
        {"FanucMill1", true, 0}, {"CNCGravik", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Control) + (c.DuringRun ? " during a run" : " at rest"));
        Choose("FanucMill1");
        if (c.DuringRun) StartRun(kMillProgram);
        JogAxis() = 2;
        Trigger(c.Control);
        Boxes.Clear();
        EXPECT_FALSE(Program->App().ProgramRunning);
        EXPECT_FALSE(Program->Simulation().MachineTimer().Enabled() && Program->App().ProgramRunning);
        EXPECT_EQ(JogAxis(), c.AxisAfter);
        EXPECT_EQ(Program->Window().Editor()->LineCount(), 0);
    }
}

// The units switch of the set-up window: the interpreter's unit values
// follow the units, the tool is parked at the far end of the new machine's
// travel, and nothing changes while a control panel is shown (message 150).
TEST_F(HookWiring, TheUnitsSwitchSetsTheUnitValuesAndParksTheTool) {
    Choose("FanucMill1");
    interpreter::InterpreterState& s = Program->Interpreter();
    // The units are chosen in the set-up window: it is open.
    Program->SettingsAround().OnSetupWindowVisible = [] { return true; };
    struct Case {
        int Item;
        int Metric;
        float ArcTolerance, ThreadLead;
        shared::Point3 Travel;
    };
    // The shipped milling machines: 300 x 200 x 230 mm and 12 x 8 x 10 in.
    const std::vector<Case> cases = {{0, 0, 0.01f, 0.0625f, {12, 8, 10}}, {1, 1, 0.1f, 1.0f, {300, 200, 230}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        s.ArcRadiusTolerance = 5;
        s.ThreadLead = 5;
        s.ToolPosition = {1, 2, 3};
        s.DatumShift = {0, 0, 0};
        Program->Settings().SetUnitsOfMeasure(c.Item);
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        Boxes.Clear();
        ASSERT_EQ(Program->Config().MetricUnits, c.Metric);
        EXPECT_FLOAT_EQ(s.ArcRadiusTolerance, c.ArcTolerance);
        EXPECT_FLOAT_EQ(s.ThreadLead, c.ThreadLead);
        const shared::Point3& travel = Program->MachineType().Values.TravelRanges;
        EXPECT_FLOAT_EQ(travel.X, c.Travel.X);
        EXPECT_FLOAT_EQ(travel.Y, c.Travel.Y);
        EXPECT_FLOAT_EQ(s.ToolPosition.X, c.Travel.X + s.WorkDatum.X);
        EXPECT_FLOAT_EQ(s.ToolPosition.Y, c.Travel.Y + s.WorkDatum.Y);
    }

    // Back in metric an arc whose end lies 0.05 off its circle is inside
    // the metric tolerance of 0.1.
    Program->Window().Editor()->SetLines({"G00 X0 Y0 Z5", "G02 X20.05 Y0 I10 J0 F100", "M30"});
    Click(*Program, "AutoButton");
    Click(*Program, "go");
    ASSERT_TRUE(RunToEnd());
    for (const std::string& text : Boxes.Texts()) EXPECT_NE(text.find(Program->Messages().Text(254)), 0u) << text;
    Boxes.Clear();

    ShowPanel();
    Boxes.Clear();
    s.ArcRadiusTolerance = 5;
    Program->Settings().SetUnitsOfMeasure(0);
    ASSERT_EQ(Boxes.Texts().size(), 1u);
    EXPECT_EQ(Boxes.Texts().front(), Program->Messages().Text(150));
    EXPECT_EQ(Program->Config().MetricUnits, 1);
    EXPECT_FLOAT_EQ(s.ArcRadiusTolerance, 5);
}

// The end of a run: at the teach-lesson level the EDIT key is left down
// (the editor shown in place of the program list); a run that ended in the
// milling plan view shows the billet's drag handles again.
TEST_F(HookWiring, TheEndOfARunLeavesEditDownAndShowsTheDragHandles) {
    Choose("FanucMill1");
    motion::DisplayState& d = Program->Display().Display;
    struct Case {
        const char* Name;
        int LevelGroup;
        bool PlanView;
    };
    const std::vector<Case> cases = {{"teach level", 1, false}, {"plan view", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Click(*Program, "Button3dView");
        StartRun(kMillProgram);
        if (c.PlanView) Click(*Program, "ButtonPlanView");
        EXPECT_FALSE(d.DragBillet.Visible);
        Program->Host().Switches().LevelGroup = c.LevelGroup;
        ASSERT_TRUE(RunToEnd());
        Program->Host().Switches().LevelGroup = 0;
        Boxes.Clear();
        EXPECT_EQ(Program->App().MachineMode == kModeEdit, c.LevelGroup == 1);
        EXPECT_EQ(Program->Window().Editor()->isVisibleTo(&Program->Window()), c.LevelGroup == 1);
        EXPECT_EQ(d.DragBillet.Visible, c.PlanView);
        EXPECT_EQ(d.DragTopRect.Visible, c.PlanView);
    }
}

std::string RowText(const interpreter::HeidenhainGridRow& row) {
    std::string text;
    for (const std::string& cell : row) text += cell + " ";
    return text;
}

// A lesson's program load with a panel shown: the panel takes the program
// the lesson put into the main editor and starts in AUTO. The Heidenhain
// 155 rebuilds its program grid from it; the ISO control signs its words as
// it stores them; a Fanuc panel takes it as its program list.
TEST_F(HookWiring, ALessonLoadsItsProgramIntoThePanelShown) {
    struct Case {
        const char* Control;
        std::vector<std::string> Program;
    };
    const std::vector<Case> cases = {
        {"HeidenHain155", {"0 BEGIN PGM 77 MM", "1 L X+10 Y+5 R0 F100 M03", "2 END PGM 77 MM"}},
        {"HeidenHainISO1", {"%77 G71", "N10 G00 X10 Y5", "N20 G01 Z-2 F100"}},
        {"FanucMill1", {"O0077", "G00 X10 Y5", "M30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Control);
        Choose(c.Control);
        ShowPanel();
        Boxes.Clear();
        Program->Window().Editor()->SetLines(c.Program);
        lessons::LessonContext lesson = Program->Lessons().Context();
        lessons::StartPanelsInAuto(lesson);
        const std::vector<std::string> editor = Program->Window().Editor()->Lines();
        if (std::string(c.Control) == "HeidenHain155") {
            const interpreter::HeidenhainGrid& rows = Program->HeidenhainParts().Grid().Rows();
            EXPECT_NE(RowText(rows[0]).find("77"), std::string::npos) << RowText(rows[0]);
            // The grid shows the values in 8 places with 3 decimals.
            EXPECT_NE(RowText(rows[1]).find("X+  10.000"), std::string::npos) << RowText(rows[1]);
            EXPECT_NE(RowText(rows[1]).find("Y+   5.000"), std::string::npos) << RowText(rows[1]);
            EXPECT_NE(RowText(rows[2]).find("END"), std::string::npos) << RowText(rows[2]);
        } else if (std::string(c.Control) == "HeidenHainISO1") {
            ASSERT_EQ(editor.size(), 3u);
            EXPECT_EQ(editor[1], "N10 G00 X+10 Y+5 *");
            EXPECT_EQ(editor[2], "N20 G01 Z-2 F100 *");
        } else {
            fanuc::FanucPanels& panels = Program->ControlMenus().FanucPanels().Panels();
            EXPECT_EQ(panels.Model(fanuc::Panel::Fanuc0M).ProgramList().size(), c.Program.size());
            EXPECT_EQ(Program->ControlStrips().Actions().Panels()[fanuc::Panel::Fanuc0M].SelectedModeKey,
                      fanuc::ModeKey::Auto);
        }
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        ShowPanel();
        Trigger("ShowMdiPanel1");
        Boxes.Clear();
    }
}

// Find searches the editor the file commands made the active one: with the
// second editor active, its text is searched and its match selected; the
// main editor's caret stays where it was.
TEST_F(HookWiring, FindSearchesTheActiveSecondEditor) {
    Choose("FanucMill1");
    EditorWidget& main = *Program->Window().Editor();
    EditorWidget& second = *Program->Window().Panels()->SecondEditor();
    main.SetLines({"G00 X5", "M30"});
    second.SetLines({"G01 X10", "G01 X20 Y7", "M30"});
    Program->Files().State().ActiveEditor = 1;
    auto* find = Find<QLineEdit>(*Program, "FindEdit");
    ASSERT_NE(find, nullptr);
    QTest::keyClicks(find, QStringLiteral("y7"));
    Click(*Program, "FindButton");
    EXPECT_EQ(second.textCursor().selectedText(), QStringLiteral("Y7"));
    EXPECT_TRUE(main.textCursor().selectedText().isEmpty());
    Program->Files().State().ActiveEditor = 0;
}

// Set Up's OK empties the second editor and names the program's own file
// in capitals in the About box.
TEST_F(HookWiring, SetUpOkEmptiesTheSecondEditorAndNamesTheProgramInTheAboutBox) {
    Choose("FanucMill1");
    EditorWidget& second = *Program->Window().Panels()->SecondEditor();
    second.SetLines({"O0077", "G00 X10", "M30"});
    Program->Setup().Model().OKBtnClick();
    Boxes.Clear();
    EXPECT_TRUE(second.toPlainText().isEmpty());
    // The test program's own file is test_app.
    EXPECT_EQ(Program->Tools().About().NameLabel()->text(), QStringLiteral("TEST_APP"));
}

// The Heidenhain panel's keys reach the windows and the link beside it: an
// increment chosen from the increment table on HAND WHEEL goes into the G
// and M code window's record; with the text-command link on, MDI makes
// "auto" the link's next command and HAND WHEEL "jog".
TEST_F(HookWiring, TheHeidenhainPanelKeysReachTheGmWindowAndTheTextLink) {
    Choose("HeidenHain155");
    ShowPanel();
    Boxes.Clear();
    heidenhain::CrtForm& form = Program->HeidenhainParts().Window();
    auto press = [&form](const char* key) {
        QAbstractButton* button = form.Key(key);
        ASSERT_NE(button, nullptr) << key;
        button->click();
    };
    auto* table = form.findChild<QCheckBox*>(QStringLiteral("IncJogtable"));
    ASSERT_NE(table, nullptr);
    table->setChecked(true);
    press("ButtonHandWheel155");
    press("button2_155");
    press("ButtonEnt155");
    // Step 2 of the table is 5.
    EXPECT_FLOAT_EQ(Program->ControlStrips().Jog().JogIncrement, 5.0f);
    EXPECT_EQ(Program->Interpreter().GandMCodes.JogInc, "   5.000");

    std::string& next = Program->MorrelLink().Link().Records().SendString;
    Program->Host().Switches().MachineLink1 = true;
    press("ButtonMdi155");
    EXPECT_EQ(next, "auto");
    press("ButtonHandWheel155");
    EXPECT_EQ(next, "jog");
    Program->Host().Switches().MachineLink1 = false;
    next = link::kPositionPoll;
    Boxes.Clear();
}

// Cycle Start during a run with the Heidenhain panel shown is the
// program's own (the pendant's), which goes on with the Heidenhain run and
// shows it going on every panel's keys, the pendant's among them; it is not
// the 0M panel's key, which lights only its own. A single-block stop leaves
// every Cycle Start key lit.
TEST_F(HookWiring, CycleStartDuringAHeidenhainRunIsTheProgramsNotThe0MPanels) {
    Choose("HeidenHain155");
    ShowPanel();
    Boxes.Clear();
    PressPanelKeys("ButtonEdit155");
    Program->Window().Panels()->MainEditor()->SetLines(
        {"0 BEGIN PGM 41 MM", "1 L X+10 Y+10 R0 F500 M3", "2 L X+20 R0", "3 L X+30 R0", "4 END PGM 41 MM"});
    // EXT takes the editor's program into the control (the question is
    // answered yes); SINGLE BLOCK stops the run after each block.
    PressPanelKeys("ButtonExt155 ButtonEnt155 ButtonSingleBlock155");
    Boxes.Clear();
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning) << ::testing::PrintToString(Boxes.Texts());
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 400000 && timer.Tick();) ++tick;
    ASSERT_TRUE(Program->App().ProgramRunning);
    shared::CycleStartKeys& keys = Program->CycleStart();
    ASSERT_TRUE(keys[shared::RunPanel::Pendant].CycleStart);

    Click(*Program, "go");
    EXPECT_TRUE(Program->App().ProgramRunning);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(keys[shared::RunPanel::Pendant].CycleStart);
    EXPECT_TRUE(keys[shared::RunPanel::Pendant].CancelCycle);
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
}

// The T key takes the tool of the main window's tool field and its
// pictures; the three-dimensional views are marked for drawing anew, and
// the slice view's next update draws them and takes the mark.
TEST_F(HookWiring, ChoosingAToolMarksTheViewsForRedrawing) {
    Choose("FanucMill1");
    motion::DisplayState& d = Program->Display().Display;
    d.GraphicsChanged = false;
    Find<QLineEdit>(*Program, "ToolLabel")->setText("2");
    Click(*Program, "Tbutton");
    ASSERT_EQ(Program->Interpreter().CurrentToolRow, 2);
    EXPECT_TRUE(d.GraphicsChanged);
    Program->SliceView().Slices().UpdateTimerTimer();
    EXPECT_FALSE(d.GraphicsChanged);
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
}

// The tooling file's library list: an empty line in it runs the library's
// "Add Tool To Library" for the selected tool. The shipped milling tooling
// with its third library line emptied, read with tool 3 selected, gives
// the shipped list again.
TEST_F(HookWiring, AnEmptyLineInTheToolingFilesLibraryAddsTheSelectedTool) {
    Choose("FanucMill1");
    const std::optional<std::string> base = shared::ActiveMachineBase(Program->MachineTypeFiles());
    ASSERT_TRUE(base.has_value());
    const std::string path = platform::RealPath(*base + ".tlg");
    std::vector<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    const auto library = std::find(lines.begin(), lines.end(), "TOOL LIBRARY");
    ASSERT_NE(library, lines.end());
    const std::vector<std::string> shipped(library + 1, lines.end());
    ASSERT_EQ(shipped.size(), 5u);
    // "Tool" (message 116), the row, four blanks, the name, three blanks,
    // the diameter as the table holds it, "mm" (message 117).
    ASSERT_EQ(shipped[2], "Tool 3    DRILL      8.000mm");
    *(library + 3) = "";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\r\n";
    }

    Program->Tooling().State().SelectedToolRow = 3;
    Program->Tooling().Pages().LoadToolingClick();
    EXPECT_EQ(Program->MachineType().ToolLibraryList, shipped);
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
}

// Linking the motion controller on the COM where the DNC link's port is
// open: the DNC port is closed first, with message 147, and the
// controller's port opened in its place. Each port is a pseudo-terminal;
// the controller's peer plays a Mint controller.
TEST_F(HookWiring, LinkingTheControllerClosesTheDncPortOnItsCom) {
    trunovo::testing::PtyPeer dnc;
    trunovo::testing::PtyPeer mint(true);
    ASSERT_TRUE(dnc.Ok());
    ASSERT_TRUE(mint.Ok());
    shared::MachineTypeState& machine = Program->MachineType();
    const std::string variable = "TRUNOVO_COM" + std::to_string(machine.LinkPort.ComNumber);
    ::setenv(variable.c_str(), dnc.SlavePath().c_str(), 1);
    Trigger("receivefile1");
    ::unsetenv(variable.c_str());
    link::DncLink& d = Program->DncLink().Link();
    ASSERT_TRUE(d.Rs232Pellith().IsOpen()) << ::testing::PrintToString(Boxes.Texts());
    Boxes.Clear();

    trunovo::testing::MintController controller{false};
    mint.OnFrame = [&](const trunovo::testing::MintFrame& frame) {
        const std::string reply = controller.Answer(frame);
        if (!reply.empty()) mint.Send(reply);
    };
    mint.Listen();
    machine.MintPort.ComNumber = machine.LinkPort.ComNumber;
    machine.Settings.HomeSwitches = false;
    Program->MachineLink().Port().SetDevicePath(mint.SlavePath());
    Trigger("NextStep");
    Trigger("Vuzu328Link");
    ASSERT_FALSE(Boxes.Texts().empty());
    EXPECT_EQ(Boxes.Texts().front(), Program->Messages().Text(147));
    EXPECT_FALSE(d.Rs232Pellith().IsOpen());
    EXPECT_TRUE(Program->MachineLink().Port().IsOpen());
    EXPECT_TRUE(Program->Host().Switches().MachineLink) << ::testing::PrintToString(Boxes.Texts());
    Trigger("Vuzu328Link");
}

}  // namespace
}  // namespace trunovo::app
