// The INPUT key of a panel: PanelWindowModel's store of the main editor's
// program, the 0 panels' MDI data entry and the Pellith keypad's combined
// INPUT/OUTPUT question. The offset part of the key belongs to the offset
// pages.
#include "panels/fanuc/keys/mdi_entry.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/programs/program_directory.h"
#include "panels/fanuc/programs/program_store.h"
#include "platform/paths.h"
#include "shared/machine/fanuc_program_file.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::fanuc {

void PanelWindowModel::InputButtonClick() {
    const PanelVariant& v = p_.Variant;
    PanelNeighbours& a = p_.Around;
    if (v.Id != Panel::Fanuc21iM) p_.Keys.HelpContext = kHelpInputKey;
    const ModeKey mode = p_.Keys.SelectedModeKey;
    const bool programPage = s_.Page == ScreenPage::Prog && !s_.DirectoryListed;
    if (!v.Series21i) {
        // The list and the data a run started from stay as they are.
        if (a.ProgramRunning()) return;
        if (mode == ModeKey::Edit && programPage) {
            StoreEditorProgram();
            return;
        }
        if (mode == ModeKey::Mdi && s_.Page == ScreenPage::Prog) {
            EnterMdiData();
            return;
        }
    } else if (mode == ModeKey::Edit && programPage) {
        if (a.AskConfirm(kMsgStoreQuestion))
            StoreEditorProgram();
        else if (a.AskConfirm(kMsgOutputStartQuestion))
            CopyPanelToEditor();
        return;
    }
    p_.Steps.OffsetInputClick(v.Id);
}

void PanelWindowModel::EnterMdiData() {
    // A word whose letter has no line stays in the address line, so the
    // operator sees it was not taken.
    if (EnterMdiWord(p_.Keys.MdiData, s_.Address)) SetAddress("");
    Refresh();
}

void PanelWindowModel::StoreEditorProgram() {
    const PanelVariant& v = p_.Variant;
    PanelNeighbours& a = p_.Around;
    if (!v.Series21i && !a.AskConfirm(kMsgStoreQuestion)) return;
    StoredProgram stored = ReadStoredProgram(p_.Editor.Lines(), v.Series21i);
    // An editor without an O line or a "%" line holds no program: storing
    // it would write a bare "O0000" over the program kept under that
    // number, so the list, the editor and the files stay as they are.
    if (!stored.Found) {
        a.ShowMessagePaused(kMsgNothingToStore);
        return;
    }
    // The program it replaces keeps what was typed into it.
    if (!KeepChangedProgram()) return;
    if (stored.EditorRewritten) p_.Editor.SetLines(stored.EditorLines);
    s_.ProgramList = std::move(stored.List);
    s_.MdiProgramInList = false;
    // RESET's page redraw names the program by its O line. RESET is a step
    // of the store here, not a key pressed: the help stays INPUT's.
    const int help = p_.Keys.HelpContext;
    p_.Steps.ResetButtonClick(v.Id);
    p_.Keys.HelpContext = help;
    if (s_.ProgramName.empty()) SetProgramName(shared::kMdiProgramName);
    const std::string name = s_.ProgramName;
    const std::string path = ProgramPath(name);
    // The name comes from the program's text: only a program number may
    // become a file name.
    const bool written = IsProgramNumberText(name) && shared::WriteProgramFile(path, s_.ProgramList);
    if (!written) a.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, platform::RealPath(path));
    ProgramFiledAs(written ? path : std::string());
    const std::string settings = platform::JoinPath(ProgramFolder(), name);
    if (v.Series21i) {
        if (written) a.SaveMachineSettings(settings);
        return;
    }
    p_.Editor.SetCaret(0);
    a.FullScreenLayout();
    // Settings beside a program that was not written would belong to no
    // program.
    if (!written) return;
    a.ShowMessagePaused(kMsgStoreDone);
    // The stored program takes the billet and tooling of the program last
    // opened; with none opened, those in force.
    const std::string opened = a.OpenedProgramFile();
    if (!opened.empty()) {
        a.LoadBilletSettings(opened);
        a.ReadToolingFile(opened);
    }
    a.SaveMachineSettings(settings);
    a.NewBillet1Click();
    a.SetCurrentLine(0);
}

void PanelWindowModel::ConfirmInputOrOutput() {
    if (p_.Variant.Series21i) return;
    if (p_.Around.AskConfirm(kMsgInputOrOutputQuestion))
        InputButtonClick();
    else
        OutPtStartClick(true);
}

}  // namespace trunovo::fanuc
