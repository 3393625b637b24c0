#include "panels/heidenhain/screen/panel_menu.h"

namespace trunovo::heidenhain {

void PanelMenu::Help1Click() {
    p_.Around.SelectHelpFile(kPanelHelpFile);
    p_.Around.ShowHelpContents();
}

void PanelMenu::ShowContextHelp() {
    p_.Around.SelectHelpFile(kPanelHelpFile);
    if (p_.Screen.HelpContext == 0)
        p_.Around.ShowHelpContents();
    else
        p_.Around.ShowHelpContext(p_.Screen.HelpContext);
}

void PanelMenu::GMHelp1Click() { p_.Around.GMHelpButtonClick(); }

bool PanelMenu::Vuzu328LinkClick() {
    const KeyDispatcher::Hold hold(p_.Keys);
    p_.Around.Vuzu328LinkClick();
    return p_.Around.Vuzu328LinkChecked();
}

void PanelMenu::DatumClick(int axis) {
    // Homing belongs to the linked machine; without the link, or while a
    // program moves the axes, the items do nothing.
    if (!p_.Around.MachineLinkOn() || p_.Around.ProgramRunning()) return;
    const KeyDispatcher::Hold hold(p_.Keys);
    p_.Around.HomeOnClick(axis);
}

void PanelMenu::Print1Click() {
    const KeyDispatcher::Hold hold(p_.Keys);
    const std::optional<std::string> answer = p_.Around.AskText(
        p_.Around.MessageText(kMsgPrintPanelCaption), p_.Around.MessageText(kMsgPrintPanelPrompt), "N");
    // Only a one-letter yes prints: "yes" is no answer to a Y/N question.
    if (answer && (*answer == "y" || *answer == "Y")) p_.Around.PrintWindow();
}

void PanelMenu::ClosePanel1Click() {
    if (p_.Around.ProgramRunning() || p_.Panel.DialogueOpen) {
        const KeyDispatcher::Hold hold(p_.Keys);
        p_.Around.ShowMessagePaused(p_.Around.MessageText(p_.Around.ProgramRunning() ? kMsgClosePanelWhileRunning
                                                                                       : kMsgClosePanelInDialogue));
        return;
    }
    p_.Around.StopAutoStore();
    p_.Around.CloseWindow();
}

}  // namespace trunovo::heidenhain
