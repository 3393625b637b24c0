// The pendant in the whole program: Options shows it, its Cycle Start in
// EDIT runs a three-block program to its end as the main window's Cycle
// Start does, its override at 1 holds the run, and the design window and
// the plain-editor layout hide it; with no place of its own it first shows
// beside the panel, never over the main window's menus.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/setup/control_menu_parts.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"

namespace trunovo::app {

using services::kModeAuto;
using services::kModeEdit;
namespace {

struct PendantProgram : StartedProgramTest {
    void SetUp() override {
        StartedProgramTest::SetUp();
        Choose("FanucMill1");
        // Without a panel beside the window: a start in EDIT goes to AUTO.
        if (Program->Host().Switches().ShowMdiPanel1) Trigger("ShowMdiPanel1");
        ASSERT_FALSE(Program->Host().Switches().ShowMdiPanel1);
        Program->Window().Editor()->SetLines({"G00 X20. Y10. Z5.", "G01 Z-2. F400.", "G01 X45. Y30."});
    }
    // Ticks while the simulation timer runs, at most n; the ticks that ran.
    int Ticks(int n) {
        platform::Timer& timer = Program->Simulation().MachineTimer();
        int ran = 0;
        while (ran < n && timer.Tick()) ++ran;
        return ran;
    }
    QPushButton* Key(const char* name) { return Program->PendantForm().Key(name); }
    void ExpectAtTheProgramsEnd() {
        const interpreter::InterpreterState& s = Program->Interpreter();
        EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 45);
        EXPECT_FLOAT_EQ(s.ToolPosition.Y, s.WorkDatum.Y + 30);
        EXPECT_FLOAT_EQ(s.ToolPosition.Z, s.WorkDatum.Z - 2);
    }
};

TEST_F(PendantProgram, ItsCycleStartInEditRunsTheProgramToItsEnd) {
    link::TPendantForm& pendant = Program->PendantForm();
    EXPECT_FALSE(pendant.isVisible());
    Trigger("CNCPendant1");
    ASSERT_TRUE(pendant.isVisible());
    EXPECT_EQ(pendant.windowTitle(), "CNC CONTROL");
    // The message file's hints.
    EXPECT_EQ(Key("MinusButton")->toolTip().toStdString(), Program->Messages().Text(194));
    EXPECT_EQ(Key("PlusButton")->toolTip().toStdString(), Program->Messages().Text(195));
    EXPECT_EQ(pendant.FeedOverRide()->value(), 75);

    Click(*Program, "EditButton");
    ASSERT_EQ(Program->App().MachineMode, kModeEdit);
    Key("CycleStart")->click();
    EXPECT_EQ(Program->App().MachineMode, kModeAuto);
    ASSERT_TRUE(Program->App().ProgramRunning);
    EXPECT_FALSE(Key("CycleStart")->isEnabled());
    EXPECT_TRUE(Key("CancelCycle")->isEnabled());
    EXPECT_GT(Ticks(100000), 0);
    EXPECT_FALSE(Program->App().ProgramRunning);
    ExpectAtTheProgramsEnd();
    EXPECT_TRUE(Key("CycleStart")->isEnabled());
    EXPECT_FALSE(Key("CancelCycle")->isEnabled());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(PendantProgram, TheMainWindowsCycleStartInEditDoesTheSame) {
    Trigger("CNCPendant1");
    Click(*Program, "EditButton");
    Click(*Program, "go");
    EXPECT_EQ(Program->App().MachineMode, kModeAuto);
    ASSERT_TRUE(Program->App().ProgramRunning);
    // The pendant shows the run it did not start.
    EXPECT_FALSE(Key("CycleStart")->isEnabled());
    EXPECT_GT(Ticks(100000), 0);
    EXPECT_FALSE(Program->App().ProgramRunning);
    ExpectAtTheProgramsEnd();
    EXPECT_TRUE(Key("CycleStart")->isEnabled());
}

TEST_F(PendantProgram, ItsOverrideAtOneHoldsTheRunUntilItMovesAgain) {
    Trigger("CNCPendant1");
    QScrollBar* bar = Program->PendantForm().FeedOverRide();
    bar->setValue(0);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(Program->Simulation().Controls().PendantFeedOverride, 1);
    Key("CycleStart")->click();
    ASSERT_TRUE(Program->App().ProgramRunning);
    ASSERT_EQ(Ticks(3), 3);
    const shared::Point3 held = Program->Interpreter().ToolPosition;
    const std::size_t queued = Program->MoveQueue().Count();
    ASSERT_GT(queued, 0u);
    EXPECT_EQ(Ticks(50), 50);
    EXPECT_EQ(Program->MoveQueue().Count(), queued);
    EXPECT_EQ(Program->Interpreter().ToolPosition.X, held.X);
    EXPECT_TRUE(Program->App().ProgramRunning);

    bar->setValue(100);
    EXPECT_GT(Ticks(100000), 0);
    EXPECT_FALSE(Program->App().ProgramRunning);
    ExpectAtTheProgramsEnd();
}

TEST_F(PendantProgram, TheDesignWindowAndThePlainEditorHideIt) {
    Trigger("CNCPendant1");
    ASSERT_TRUE(Program->PendantForm().isVisible());
    Trigger("DesignOptions");
    EXPECT_FALSE(Program->PendantForm().isVisible());

    Trigger("CNCPendant1");
    ASSERT_TRUE(Program->PendantForm().isVisible());
    Program->ControlMenus().Menu().ShowPlainEditor();
    EXPECT_FALSE(Program->PendantForm().isVisible());
    // The keys of the hidden pendant do nothing.
    Key("CycleStart")->click();
    EXPECT_FALSE(Program->App().ProgramRunning);
}

TEST_F(PendantProgram, WithNoPlaceOfItsOwnItShowsBesideThePanelAndNeverOverTheMenus) {
    // The shipped configuration gives it no place (0, 0).
    ASSERT_EQ(Program->Config().PendantWindow.Left, 0);
    ASSERT_EQ(Program->Config().PendantWindow.Top, 0);
    Trigger("ShowMdiPanel1");
    const QWidget& panel = Program->ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc0M);
    ASSERT_TRUE(panel.isVisible());
    Trigger("CNCPendant1");
    link::TPendantForm& pendant = Program->PendantForm();
    ASSERT_TRUE(pendant.isVisible());
    const QMenuBar* bar = Program->Window().menuBar();
    const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const QRect shown = pendant.frameGeometry();
    EXPECT_FALSE(shown.intersects(menus));
    // Under the panel, or left of it level with its foot.
    const QRect beside = panel.frameGeometry();
    EXPECT_TRUE((shown.top() == beside.bottom() + 1 && shown.left() == beside.left()) ||
                (shown.right() + 1 == beside.left() && shown.bottom() == beside.bottom()))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " panel "
        << beside.x() << "," << beside.y() << " " << beside.width() << "x" << beside.height();
}

}  // namespace
}  // namespace trunovo::app
