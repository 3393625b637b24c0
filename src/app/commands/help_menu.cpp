#include "app/commands/help_menu.h"

namespace trunovo::app {

void FormActivate(const AppState& app, bool turningMode, platform::Help& help) {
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
