/*
 * Reads and writes the Fanuc panels' names and program lists in the shared records, with Panel
 * choosing the record for a control type.
 */
#include "app/panel_programs.h"

namespace trunovo::app {

// The pointer leads into the caller's records, so writing through it changes them even though this
// method is const.
FanucPanelRecord* PanelProgramsStandIn::Panel(shared::ControlType control) const {
    switch (control) {
        case shared::ControlType::FanucMill1: return &records_.Fanuc0M;
        case shared::ControlType::FanucTurn1: return &records_.Fanuc0T;
        case shared::ControlType::Fanuc21iM: return &records_.Fanuc21iM;
        case shared::ControlType::Fanuc21iT: return &records_.Fanuc21iT;
        default: return nullptr;
    }
}

std::string PanelProgramsStandIn::FanucProgramName(shared::ControlType control) const {
    const FanucPanelRecord* panel = Panel(control);
    return panel ? panel->Name : std::string();
}

// A control without a Fanuc panel is passed over silently; the getters answer it with an empty
// name or list.
void PanelProgramsStandIn::SetFanucProgramName(shared::ControlType control, const std::string& name) {
    if (FanucPanelRecord* panel = Panel(control)) panel->Name = name;
}

std::vector<std::string> PanelProgramsStandIn::FanucProgramList(shared::ControlType control) const {
    const FanucPanelRecord* panel = Panel(control);
    return panel ? panel->Lines : std::vector<std::string>{};
}

}  // namespace trunovo::app
