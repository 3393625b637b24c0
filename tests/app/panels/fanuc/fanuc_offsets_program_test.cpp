// A tool length offset measured on the 0M panel in the whole program: the
// tool's Z captured with MESUR, "MZ5" typed with the panel's keys and
// INPUT write the offset into the tool table, the settings dialog's Tool
// Offsets page shows it, and a program that selects it with G43 H3 takes
// it into Z. The panel's Help key is the main window's G M Help.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "app/ui/program_lessons.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/scripted_responder.h"
#include "shared/ui/option_tab_dlg.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

struct Started0M {
    Started0M() {
        started = copied && testing::CopyFolderTree(TRUNOVO_DATA, "Fanuc0M", dir.Path()) && program.Start();
        if (!started) return;
        program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
        program.Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
        boxes.Clear();
    }
    fanuc::FanucPanelWindow& Panel() { return program.ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc0M); }
    void Press(const char* key) {
        QToolButton* button = Panel().Key(key);
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST(FanucOffsetsProgram, AMeasuredOffsetReachesTheToolTableTheSettingsPageAndARunWithG43) {
    Started0M s;
    ASSERT_TRUE(s.started);
    ASSERT_TRUE(s.Panel().isVisible());
    s.program.MachineType().Settings.AutoToolOffsets = false;
    interpreter::InterpreterState& state = s.program.Interpreter();
    // The work datum 20 above machine zero, as a DATUM key leaves it: in
    // the record and in the settings a run starts from.
    state.WorkDatum.Z = 20;
    s.program.MachineType().Settings.EditZaxisShift = "20";
    state.ToolPosition.Z = 120;

    // OFFSET, two steps down to offset 3, MESUR, then M, Z, 5 and INPUT.
    s.Press("OfsetButton");
    s.Press("ArrowDown");
    s.Press("ArrowDown");
    EXPECT_EQ(state.OffsetRow, 3);
    s.Press("OfsetMesur");
    for (const char* key : {"ButtonM_", "Button6Z", "Button5Y"}) s.Press(key);
    EXPECT_EQ(s.Panel().Model().State().Address, "MZ5");
    s.Press("InputButton");
    EXPECT_TRUE(s.boxes.Texts().empty()) << ::testing::PrintToString(s.boxes.Texts());
    // 120 - 20 + 5.
    EXPECT_EQ(s.program.MachineType().Tools.Cell(3, 4), " 105.000");
    EXPECT_EQ(s.Panel().Model().State().Address, "");

    // The main window's Offsets button shows the Tool Offsets page.
    auto* offsets = s.program.Window().findChild<QPushButton*>(QStringLiteral("Offsets"));
    ASSERT_NE(offsets, nullptr);
    offsets->click();
    shared::TOptionTabDlg& dialog = s.program.OptionTabDlg();
    ASSERT_TRUE(dialog.isVisible());
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("ToolGRid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->item(2, 4), nullptr);
    EXPECT_EQ(grid->item(2, 4)->text(), QStringLiteral(" 105.000"));
    dialog.hide();

    // A run that selects offset 3 ends 105 above the same run with H0,
    // which takes none.
    const auto runTo = [&](const char* selection) {
        s.program.Window().Editor()->SetLines({"O0007", "G90 G00 X0 Y0", selection});
        s.Panel().Model().CopyEditorToPanel();
        s.Press("FanucAuto");
        s.Press("CycleStart");
        EXPECT_TRUE(s.program.App().ProgramRunning) << selection;
        platform::Timer& timer = s.program.Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
        EXPECT_FALSE(s.program.App().ProgramRunning) << selection;
        EXPECT_FLOAT_EQ(state.WorkDatum.Z, 20.0f) << selection;
        return state.ToolPosition.Z;
    };
    const float withOffset = runTo("G43 H3 Z10.");
    EXPECT_EQ(state.OffsetRow, 3);
    const float without = runTo("G43 H0 Z10.");
    // Z10. from the datum at 20, with and without the 105 of offset 3.
    EXPECT_FLOAT_EQ(withOffset, 135.0f);
    EXPECT_FLOAT_EQ(without, 30.0f);

    // The panel's Help key shows and hides the lesson help window, as the
    // main window's G M Help does.
    s.Press("SpeedButton1");
    EXPECT_TRUE(s.program.Lessons().LessonHelpShown());
    s.Press("SpeedButton1");
    EXPECT_FALSE(s.program.Lessons().LessonHelpShown());
    EXPECT_TRUE(s.boxes.Texts().empty()) << ::testing::PrintToString(s.boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
