// The machine-link menu items: the link switched from the main menu or a
// panel, and the choice of controller type.
#include "link/link_menu.h"

#include <algorithm>
#include <cmath>

namespace trunovo::link {

namespace {

// An axis shift that is not a number puts the datum at 0 on that axis.
float ShiftOf(const std::string& text) {
    const float value = shared::SettingNumber(text);
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

bool LinkMenu::Chosen(shared::LinkController controller) const {
    return p_.Host.Settings().ControllerItems[static_cast<std::size_t>(controller)];
}

void LinkMenu::TickLinkItems(bool ticked) {
    p_.Host.Switches().Vuzu328Link = ticked;
    // Every Fanuc panel's item shows the one link's state, so a panel
    // shown later does not show a stale tick.
    for (fanuc::PanelRecord& panel : p_.Panels.Panels) panel.MachineLinkChecked = ticked;
    p_.Neighbours.ShowLinkItems();
}

void LinkMenu::Vuzu328LinkClick() {
    const bool link = !p_.Host.Switches().Vuzu328Link;
    TickLinkItems(link);
    if (Chosen(shared::LinkController::NextStep)) {
        if (link) {
            // A port that cannot be opened leaves the items unticked; the
            // link has said why.
            if (!p_.Session.LinkMachine()) TickLinkItems(false);
        } else {
            p_.Session.UnlinkMachine();
        }
    } else if (link) {
        p_.Neighbours.NextMoveLinkHook();
    } else {
        p_.Neighbours.NextMoveUnlinkHook();
    }
    // Linked or not, the work datum is the settings' again and the billet
    // starts afresh from where the tool stands.
    const shared::MachineSettings& s = p_.Host.Settings();
    p_.State.WorkDatum = {ShiftOf(s.EditXaxisShift), ShiftOf(s.EditYaxisShift), ShiftOf(s.EditZaxisShift)};
    p_.Neighbours.NewBillet();
    p_.State.PreviousPosition = p_.State.ToolPosition;
}

void LinkMenu::ChooseController(shared::LinkController controller) {
    p_.Host.EditSettings([controller](shared::MachineSettings& s) {
        s.ControllerItems.fill(false);
        s.ControllerItems[static_cast<std::size_t>(controller)] = true;
    });
    ShowControllerChoice();
}

void LinkMenu::ShowControllerChoice() {
    const auto& items = p_.Host.Settings().ControllerItems;
    if (std::none_of(items.begin(), items.end(), [](bool chosen) { return chosen; })) {
        p_.Host.EditSettings([](shared::MachineSettings& s) {
            s.ControllerItems[static_cast<std::size_t>(shared::LinkController::NextMoveESBUSB)] = true;
        });
    }
    p_.Host.Switches().NextMove = !Chosen(shared::LinkController::NextStep);
    p_.Neighbours.ShowLinkItems();
}

void LinkMenu::LinkSwitchedOff() { TickLinkItems(false); }

}  // namespace trunovo::link
