/*
 * Points the program's help at a file and then opens its contents or one section of it. Each click
 * handler selects first and shows second, because the show calls name no file and so depend on the
 * selection before them. FormActivate only selects.
 */
#include "app/commands/help_menu.h"

namespace trunovo::app {

using services::AppState;

void FormActivate(const AppState& app, bool turningMode, platform::Help& help) {
    // An activation before StartupFinished is set leaves the help selection untouched.
    if (app.StartupFinished) help.SelectFile(turningMode ? "lathrix" : "trunovo");
}

void Trunovo1Click(bool turningMode, platform::Help& help) {
    help.SelectFile(turningMode ? "Lathrix" : "Trunovo");
    help.ShowContents();
}

void TrunovoOverviewClick(platform::Help& help) {
    help.SelectFile("Trunovo Overview");
    help.ShowContents();
}

std::string GAndMCodeAnchor(const shared::ControlSelection& control) {
    using shared::ControlType;
    // Checked is optional and must be tested before the switch reads it.
    if (!control.Checked) return "languages";
    switch (*control.Checked) {
        case ControlType::FanucMill1:
        case ControlType::Fanuc21iM: return "fanuc-mill";
        case ControlType::Siemens802DMill: return "siemens-mill";
        case ControlType::Heidenhain145:
        case ControlType::HeidenHain155:
        case ControlType::HeidenHain355: return "heidenhain-conversational";
        case ControlType::HeidenHainISO1: return "heidenhain-iso";
        case ControlType::FanucTurn1:
        case ControlType::Fanuc21iT: return "fanuc-turn";
        case ControlType::EmcoTurn242:
        case ControlType::Siemens802DTurn: return "emco-siemens-turn";
        case ControlType::CNCGravik: return "punch";
        // A control type without a case of its own ends here, so one added to the enumeration
        // still gets an anchor.
        default: return "languages";
    }
}

void GMHelp1Click(const shared::ControlSelection& control, platform::Help& help) {
    help.SelectFile("Trunovo Overview");
    // With FanucTurn1 checked, this opens "fanuc-turn" in the overview selected just above.
    help.ShowAnchor(GAndMCodeAnchor(control));
}

void Vuzu328HelpClick(platform::Help& help) {
    help.SelectFile("Vuzu328");
    help.ShowContents();
}

void MorrelLinkHelpClick(platform::Help& help) {
    help.SelectFile("Morrel");
    help.ShowContents();
}

void ComPortOptionsHelpClick(platform::Help& help) {
    help.SelectFile("Serial Port Settings");
    help.ShowContents();
}

void HeidenhainGraphicsHelpClick(platform::Help& help) {
    help.SelectFile("Heidenhain Graphics");
    help.ShowContents();
}

}  // namespace trunovo::app
