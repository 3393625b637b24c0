// The Control Type menu in the whole program: the menu's items, a control
// chosen from it reaching the program dialogs, and "Show MdiPanel" laying
// the control's panel window out beside the main window and back.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::ControlRow;
using services::ControlRows;
using services::Layout;
using services::PanelWindow;
using services::ProgramFileState;
namespace {

using shared::ControlType;

// Starts the whole program on a temporary copy of the installation and works the Control Type menu
// by object name, then checks the menu, the program dialogs' settings, the panel windows and the
// layout. Triggering "ShowMdiPanel1" toggles the panel, so tests trigger it once to show the panel
// and again to hide it. Start-up selects FanucMill1, whose panel is Fanuc0M; tests for a lathe
// choose another control first or switch while the panel is up.
struct ControlMenuWiring : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    // Declared last so that it is destroyed first, while the folder and the responder it was given
    // still exist.
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        // The controls' memory folders are copied separately; the panel test reads its program
        // list from one of them.
        for (const char* memory : {"Fanuc0M", "Fanuc21iM", "Fanuc0T", "Fanuc21iT"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, memory, Dir.Path())) << memory;
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        // Drops anything reported during start-up, so the tests compare only the messages they
        // cause themselves.
        Boxes.Clear();
    }
    MainWindow& Window() { return Program->Window(); }
    // Reports a missing item by its name but still returns null, because a fatal assertion cannot
    // be used in a function that returns a value. Callers use the result directly and so need the
    // item to exist.
    QAction* Item(const char* name) {
        QAction* action = Window().MenuItem(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    bool MenuShown(const char* name) { return Window().Menu(QString::fromLatin1(name))->menuAction()->isVisible(); }
};

// The order of the menu must match the order of ControlRows(), with the panel item in front;
// separators are left out of the count.
TEST_F(ControlMenuWiring, TheMenuListsShowMdiPanelThenTheControlsWithTheirHelp) {
    QMenu* menu = Window().Menu(QStringLiteral("ControlType1"));
    EXPECT_EQ(menu->property("helpContext").toInt(), 10012);
    QStringList names;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) names << action->objectName();
    ASSERT_EQ(names.size(), 13);
    EXPECT_EQ(names.front(), QStringLiteral("ShowMdiPanel1"));
    for (const ControlRow& row : ControlRows()) {
        SCOPED_TRACE(row.ItemName);
        // Subtracting the table's start gives the row's index, and 1 is added for ShowMdiPanel1:
        // row 0 stands at position 1. This needs ControlRows() to refer to the same storage on
        // each call.
        EXPECT_EQ(names.indexOf(QString::fromLatin1(row.ItemName)), &row - ControlRows().data() + 1);
        QAction* item = Item(row.ItemName);
        EXPECT_TRUE(item->isVisible() && item->isEnabled());
        // A property that was never set also reads as 0, so rows without menu help need none.
        EXPECT_EQ(item->property("helpContext").toInt(), row.MenuHelp ? 10012 : 0);
        // Every control named alike: maker, model, kind, one blank apart.
        const QString shown = item->text().remove(QLatin1Char('&'));
        EXPECT_FALSE(shown.contains(QStringLiteral("  "))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1Char(' '))) << shown.toStdString();
    }
    EXPECT_EQ(Item("ShowMdiPanel1")->property("helpContext").toInt(), 10012);
    // Start-up selected the configuration's control.
    EXPECT_TRUE(Item("FanucMill1")->isChecked());
}

// One trigger must reach several owners: the current control, the menu's check marks, the file
// dialogs' extension, filter and folder, the turning mode and the program folder.
TEST_F(ControlMenuWiring, AChosenControlSetsTheProgramDialogs) {
    Item("FanucTurn1")->trigger();
    EXPECT_TRUE(Program->Control().Is(ControlType::FanucTurn1));
    EXPECT_TRUE(Item("FanucTurn1")->isChecked());
    EXPECT_FALSE(Item("FanucMill1")->isChecked());
    const ProgramFileState& files = Program->Files().State();
    EXPECT_EQ(files.Settings.DefaultExtension, ".fnl");
    EXPECT_EQ(files.OpenFilterIndex, 3);
    EXPECT_EQ(files.Settings.ControlFolder, "\\Fanuc0T\\");
    EXPECT_EQ(Program->Config().TurningMode, 1);
    EXPECT_EQ(Program->ControlMenus().State().ProgramFolder.MetricRelative, "\\cncfiles\\Fanuc0T\\");
}

TEST_F(ControlMenuWiring, ShowMdiPanelStandsThePanelBesideTheMainWindowAndBack) {
    Item("ShowMdiPanel1")->trigger();
    ASSERT_TRUE(Item("ShowMdiPanel1")->isChecked());
    ControlPanelWindows& panels = Program->ControlMenus().Panels();
    QWidget* panel = panels.Window(PanelWindow::Fanuc0M);
    EXPECT_TRUE(panel->isVisible());
    // The general panel list and the Fanuc panels must hand out the same window, not two copies.
    EXPECT_EQ(panel, &Program->ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc0M));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("GE FANUC 0M"));
    EXPECT_EQ(Window().x(), 0);
    // The frame's width is used so that the panel starts right of the window border too: with the
    // main window at 0 and a frame 1000 wide, the panel stands at x = 1000.
    EXPECT_EQ(panel->x(), Window().frameGeometry().width());
    // The reduced menu, and the shipped memory in the panel.
    EXPECT_FALSE(MenuShown("ControlType1"));
    EXPECT_FALSE(MenuShown("Edit1"));
    EXPECT_TRUE(MenuShown("Dnclink"));
    // Kept as a reference, so the same model is asked again after the panel is hidden.
    const fanuc::PanelWindowModel& model = Program->ControlMenus().FanucPanels().Panels().Model(fanuc::Panel::Fanuc0M);
    EXPECT_TRUE(model.Visible());
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(model.ProgramList().empty());
    EXPECT_EQ(model.ProgramList().front(), "O0001 ;");
    EXPECT_EQ(model.ProgramName(), "O0001");
    EXPECT_EQ(Program->App().MachineMode, 2);

    Item("ShowMdiPanel1")->trigger();
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(model.Visible());
    EXPECT_TRUE(MenuShown("ControlType1"));
    EXPECT_TRUE(MenuShown("Edit1"));
    EXPECT_EQ(Program->App().Layout.Current, Layout::Single);
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(ControlMenuWiring, ClosingThePanelWindowReturnsToThePlainEditor) {
    Item("FanucTurn1")->trigger();
    Item("ShowMdiPanel1")->trigger();
    QWidget* panel = Program->ControlMenus().Panels().Window(PanelWindow::Fanuc0T);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("GE FANUC 0T"));
    EXPECT_FALSE(MenuShown("ControlType1"));
    // Closing the window itself has to undo what the menu item does: its check mark, the host's
    // switch, the reduced menu and the layout.
    panel->close();
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_FALSE(Program->Host().Switches().ShowMdiPanel1);
    EXPECT_TRUE(MenuShown("ControlType1"));
    EXPECT_EQ(Program->App().Layout.Current, Layout::Single);
}

TEST_F(ControlMenuWiring, ALatheWithoutPanelTurnsThePanelOff) {
    Item("ShowMdiPanel1")->trigger();
    ASSERT_TRUE(Program->ControlMenus().Panels().WindowVisible(PanelWindow::Fanuc0M));
    // The Control Type menu is hidden while a panel is shown, so the choice is passed straight to
    // the menu's handler.
    Program->ControlMenus().Menu().ControlClick(ControlType::EmcoTurn242, ControlSender::MenuItem);
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_FALSE(Program->ControlMenus().Panels().WindowVisible(PanelWindow::Fanuc0M));
    EXPECT_TRUE(Program->Control().Is(ControlType::EmcoTurn242));
    EXPECT_EQ(Program->Config().TurningMode, 1);
    // The panel cannot be switched on for it.
    Item("ShowMdiPanel1")->trigger();
    // The item must be unchecked again after the refused attempt.
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    // Exactly one message: the earlier switch to this lathe turned the panel off without reporting
    // anything.
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(437)});
}

}  // namespace
}  // namespace trunovo::app
