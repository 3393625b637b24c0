// The Pellith keypad's link as a panel's Utils menu switches it:
// PanelWindowModel's Pellith Link and Custom Pellith Link items, the 0
// panels' key codes, and the key clicks the keypad's releases run.
#include "panels/fanuc/model/panel_window_model.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/settings/number_setting.h"

namespace trunovo::fanuc {

void PanelWindowModel::ClickKey(const std::string& name) {
    if (name == "HelpButton" || name == "SpeedButton1") {
        HelpButtonClick();
        return;
    }
    if (!ProgramKeyClick(name)) p_.Steps.KeyClick(p_.Variant.Id, name);
    // A key may have changed what the keys and the screen show.
    Refresh();
}

void PanelWindowModel::PellithLinkClick() { SwitchPellithLink(false); }

void PanelWindowModel::CustomLink1Click() {
    if (p_.Variant.Series21i) return;
    SwitchPellithLink(true);
}

void PanelWindowModel::SwitchPellithLink(bool custom) {
    // Either item takes the link down: two items ticked at once would leave
    // a ticked item on a closed port.
    if (PellithLinkOn()) {
        SwitchPellithLinkOff();
        return;
    }
    if (!p_.Variant.Series21i) {
        if (!custom) {
            SetDefaultPellithKeys();
        } else if (!LoadPellithKeyFile()) {
            // The item the click ticked goes back to the state's tick.
            Refresh();
            return;
        }
    }
    s_.KeypadJogState = -1;
    if (!p_.Around.SwitchKeypadLink(p_.Variant.Id, custom, true)) {
        // The port would not open: the item stays unticked.
        Refresh();
        return;
    }
    (custom ? s_.CustomLinkChecked : s_.PellithLinkChecked) = true;
    ShowPellithLayout();
}

void PanelWindowModel::SwitchPellithLinkOff() {
    const bool custom = s_.CustomLinkChecked;
    s_.PellithLinkChecked = false;
    s_.CustomLinkChecked = false;
    p_.Around.SwitchKeypadLink(p_.Variant.Id, custom, false);
    RestorePanelLayout();
}

void PanelWindowModel::SetDefaultPellithKeys() { fanuc::SetDefaultPellithKeys(p_.Variant.Id, s_.PellithCodes); }

bool PanelWindowModel::LoadPellithKeyFile() {
    const std::string file =
        PellithKeyCodeFile(p_.Variant.Id, p_.Around.StudentsFolder(), p_.Around.ControlFolder());
    const std::string path = platform::RealPath(file);
    const auto lines = platform::FileExists(path) ? platform::ReadTextLines(path) : std::nullopt;
    if (!lines) {
        // The codes held stay, and the link is switched all the same.
        p_.Around.ShowMessageText(file + " +  File does not exist");
        return true;
    }
    const PellithKeyFileRead read = ReadPellithKeyLines(p_.Variant.Id, *lines, s_.PellithCodes);
    if (!read.Complete) p_.Around.ShowMessageText(shared::NotAValidInteger(read.BadValue));
    return read.Complete;
}

}  // namespace trunovo::fanuc
