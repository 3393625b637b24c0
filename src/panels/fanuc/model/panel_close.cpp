// A panel window closed by the user: PanelWindowModel's FormClose. The
// window hides itself and the program switches the panel off after it.
#include "panels/fanuc/model/panel_window_model.h"

namespace trunovo::fanuc {

void PanelWindowModel::FormClose() {
    PanelNeighbours& a = p_.Around;
    // The MDI program goes to its own file; the main program is the one
    // the panel keeps.
    LeaveMdiProgram();
    // The panel's program survives the panel: it is the control memory the
    // next switch to this control loads.
    a.StoreMemory1Click();
    // A lone line is what the panel left there, not a program.
    if (p_.Editor.LineCount() < 2) p_.Editor.SetLines({});
    if (!p_.Variant.Series21i) {
        p_.Steps.ClearMdiMode(p_.Variant.Id);
        // The keypad's item switches its link off and the layout back.
        if (PellithLinkOn()) SwitchPellithLinkOff();
    } else {
        RestorePanelLayout();
    }
}

}  // namespace trunovo::fanuc
