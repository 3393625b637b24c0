/*
 * Gives the run panels their window names, finds the panel of a selected Fanuc control, and
 * switches the key and control records at a run's start and end. The control lists are applied
 * through SetEnabled, so each flag is stored before OnChange, if set, hears of it.
 */
#include "shared/run/run_controls.h"

namespace trunovo::shared {

const char* RunPanelName(RunPanel panel) {
    switch (panel) {
        case RunPanel::Fanuc0M: return "TPOsForm";
        case RunPanel::Fanuc0T: return "TFanucTurnForm";
        case RunPanel::Fanuc21iT: return "TFanuc21iTForm";
        case RunPanel::Fanuc21iM: return "TFanuc21iForm";
        case RunPanel::Pendant: return "TPendantForm";
        case RunPanel::MachineLink: return "TMachineLinkForm";
    }
    return "";
}

std::optional<RunPanel> FanucPanelOf(const ControlSelection& control) {
    if (control.Is(ControlType::FanucMill1)) return RunPanel::Fanuc0M;
    if (control.Is(ControlType::FanucTurn1)) return RunPanel::Fanuc0T;
    if (control.Is(ControlType::Fanuc21iM)) return RunPanel::Fanuc21iM;
    if (control.Is(ControlType::Fanuc21iT)) return RunPanel::Fanuc21iT;
    return std::nullopt;
}

// Looks up with find rather than the index operator, which would add an entry for an unknown name.
bool MainControls::IsEnabled(const std::string& name) const {
    const auto it = Enabled.find(name);
    return it == Enabled.end() || it->second;
}

// ProgStop keeps its value; only the two cycle keys are reset.
void EnableCycleStart(CycleStartKeys& keys) {
    for (RunPanelKeys& panel : keys.Panels) {
        panel.CycleStart = true;
        panel.CancelCycle = false;
    }
}

void DisableTmsfControls(MainControls& controls) {
    for (const char* name : kTmsfDisabledControls) controls.SetEnabled(name, false);
}

void EnableTmsfControls(MainControls& controls) {
    for (const char* name : kTmsfEnabledControls) controls.SetEnabled(name, true);
}

}  // namespace trunovo::shared
