#pragma once
// The main window's help: the help file follows the machine kind when the
// window is activated, and the help menu's items open the contents of the
// product's or the overview's help.
#include <string>

#include "platform/help.h"
#include "services/run/app_state.h"
#include "shared/machine/control_type.h"

namespace trunovo::app {

using services::AppState;

// Activation of the main window: once start-up has finished, the lathe's
// help in turning mode, the milling help otherwise.
void FormActivate(const AppState& app, bool turningMode, platform::Help& help);
// Help > "&Trunovo".
void Trunovo1Click(bool turningMode, platform::Help& help);
// Help > "Trunovo Overview".
void TrunovoOverviewClick(platform::Help& help);
// The overview's section on the G and M codes (and words) the control
// reads; a control without one of its own gets the sections' head.
std::string GAndMCodeAnchor(const shared::ControlSelection& control);
// Help > "&G M Help": that section of the overview. The lesson notes have
// their own button, G M Help on the data-entry strip.
void GMHelp1Click(const shared::ControlSelection& control, platform::Help& help);
// F1 or Help in the machine link window "Vuzu328": its own page.
void Vuzu328HelpClick(platform::Help& help);
// F1 in the text-command link's window "CNC CONTROL PANEL": its own page.
void MorrelLinkHelpClick(platform::Help& help);
// F1 in the link ports' dialog "Serial Port Settings": its own page, which
// also tells of the CIM cell's hand-shake.
void ComPortOptionsHelpClick(platform::Help& help);
// F1 on the Heidenhain graphics screen: its own page.
void HeidenhainGraphicsHelpClick(platform::Help& help);

}  // namespace trunovo::app
