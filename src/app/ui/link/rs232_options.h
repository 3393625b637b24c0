#pragma once
// The Options menu's "RS232 Options": the settings dialog shows the pages
// whose own main-menu items are offered, then opens on the RS232 page.
namespace trunovo::shared {
class TOptionTabDlg;
}

namespace trunovo::app {

class MainWindow;

// Each page's tab is shown exactly when the main-menu item of its role is
// visible; the RS232 page is then shown modally.
void RS232Options1Click(shared::TOptionTabDlg& dialog, const MainWindow& window);

}  // namespace trunovo::app
