/*
 * Fits the settings dialog's tabs to the main menu's visible items, then opens it on the RS232
 * page.
 */
#include "app/ui/link/rs232_options.h"

#include <QAction>

#include "app/ui/main_window.h"
#include "shared/ui/option_tab_dlg.h"

namespace trunovo::app {

void RS232Options1Click(shared::TOptionTabDlg& dialog, const MainWindow& window) {
    using shared::SettingsPage;
    struct PageItem {
        SettingsPage page;
        const char* item;
    };
    constexpr PageItem kPages[] = {
        {SettingsPage::RS232Options, "RS232Options1"},     {SettingsPage::MachineSettings, "MachineSettings1"},
        {SettingsPage::SelectTooling, "SelectTooling1"},   {SettingsPage::BilletSettings, "BilletSettings1"},
        {SettingsPage::MachineControl, "MachineControl1"}, {SettingsPage::ToolOffsets, "ToolOffsets1"},
    };
    for (const PageItem& p : kPages) {
        // Found by object name, so the names must match those set in MainWindow::BuildMenus. A
        // name that is not found gives null, and that page's tab is hidden.
        const QAction* item = window.MenuItem(QString::fromLatin1(p.item));
        dialog.SetPageTabVisible(p.page, item && item->isVisible());
    }
    dialog.OpenOnPage(SettingsPage::RS232Options);
}

}  // namespace trunovo::app
