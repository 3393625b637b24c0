/*
 * Builds the panels' window models and gives them one callback, which refills the shared
 * modal-code display and then refreshes the windows in view.
 */
#include "panels/fanuc/fanuc_panels.h"

#include "interpreter/modal_codes.h"

namespace trunovo::fanuc {

// Fanuc0M leaves the switch and takes the final return, so no path ends without a record.
app::FanucPanelRecord& ProgramRecordOf(app::PanelProgramRecords& records, Panel panel) {
    switch (panel) {
        case Panel::Fanuc0T: return records.Fanuc0T;
        case Panel::Fanuc21iM: return records.Fanuc21iM;
        case Panel::Fanuc21iT: return records.Fanuc21iT;
        case Panel::Fanuc0M: break;
    }
    return records.Fanuc0M;
}

FanucPanels::FanucPanels(const FanucPanelsParts& parts) : p_(parts) {
    for (const Panel panel : kAllPanels) {
        // The callback holds this object's address, so the object must stay where it was built.
        models_[static_cast<std::size_t>(panel)] = std::make_unique<PanelWindowModel>(PanelWindowParts{
            VariantOf(panel), p_.Keys[panel], ProgramRecordOf(p_.Programs, panel), p_.State.RapidMove,
            p_.AbsolutePositionDisplay, p_.ColourStrip, p_.Steps, p_.Around, [this] { ShowModalCodes(); },
            p_.TimerMode});
    }
}

void FanucPanels::ShowModalCodes() {
    interpreter::ShowModalCodes(p_.State, p_.Host.Control(), p_.Host.Switches().ShowMdiPanel1, modal_);
    for (auto& model : models_)
        if (model->Visible()) model->Refresh();
}

}  // namespace trunovo::fanuc
