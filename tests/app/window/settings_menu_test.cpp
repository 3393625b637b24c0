// The Options menu opens the settings dialog on a chosen page.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "shared/messages/modal_dialog_helper.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Opens the settings dialog from the menu items and checks the page shown, then works the settings
// and captions behind it directly. The table below drives the first test, one row for each item.
// Both tests use a program that is constructed but not started, on a folder that gets no
// installation, so the menu, dialog and settings have to work from construction alone.
struct Item {
    const char* name;
    const char* caption;
    shared::SettingsPage page;
    bool shown;
};
// The tool pages are a student's; the set-up window shows the rest to a supervisor.
constexpr Item kItems[] = {
    {"MachineSettings1", "Machine Settings", shared::SettingsPage::MachineSettings, false},
    {"BilletSettings1", "Billet Settings", shared::SettingsPage::BilletSettings, false},
    {"ToolOffsets1", "Tool Offsets", shared::SettingsPage::ToolOffsets, true},
    {"SelectTooling1", "Select Tooling", shared::SettingsPage::SelectTooling, true},
    {"MachineControl1", "Machine Control", shared::SettingsPage::MachineControl, false},
    {"RS232Options1", "RS232 Options", shared::SettingsPage::RS232Options, false},
};

TEST(SettingsMenu, EachItemOpensTheSettingsDialogOnItsPage) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    QMenu* options = program.Window().Menu(QStringLiteral("Options1"));
    for (const Item& item : kItems) {
        QAction* action = program.Window().MenuItem(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_TRUE(options->actions().contains(action)) << item.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
        EXPECT_EQ(action->isVisible(), item.shown) << item.name;

        shared::TOptionTabDlg& dialog = program.OptionTabDlg();
        // The check is handed over before the trigger because the action does not return while the
        // dialog is modal; clicking Cancel inside it is what lets the loop go on.
        testing::WhileModal(dialog, [&] {
            EXPECT_EQ(dialog.PageControl()->currentWidget(), dialog.Page(item.page)) << item.name;
            dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
        });
        // Hidden items are triggered as well, so the page behind each one is checked whatever its
        // visibility.
        action->trigger();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(SettingsMenu, TheDialogWorksOnTheProgramsMachineTypeAndFollowsItsTexts) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    program.MachineType().Settings.EditMaxFastTraverse = "800";
    // Setting the text alone leaves the number as it was; this handler turns "800" into the rapid
    // rate of 800.
    program.Settings().EditMaxFastTraverseChange();
    EXPECT_FLOAT_EQ(program.MachineType().Values.RapidRate, 800);
    // The flag has to be set before OK is pressed, as it is what holds the values back.
    program.App().ProgramRunning = true;
    program.Settings().OKBtnClick();
    EXPECT_FLOAT_EQ(program.MachineType().Values.TravelRanges.X, 0);  // applied nothing while running

    program.Captions().Set(shared::CaptionStore::Caption("TOptionTabDlg", "BilletSettings1"), "&Billet");
    // The new caption is announced after it is stored, and only then is the tab read. Index 1 is
    // the second tab, and its text keeps the ampersand.
    program.Captions().Changed();
    EXPECT_EQ(program.OptionTabDlg().PageControl()->tabText(1), QStringLiteral("&Billet"));
}

}  // namespace
}  // namespace trunovo::app
