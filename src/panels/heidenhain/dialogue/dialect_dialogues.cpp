// The 145 and 355 dialects' own routines. Both run the 155 dialogue's head
// and kinds; what differs inside a block (the 145's two-coordinate L and
// its waiting final prompt, the 355's compensation by key, the feed shown
// in the feed prompt, the cycles) is asked of the dialect where the step
// is. Here: the graphics menu's NO ENT, which in both leaves the screen
// without ending the run, and the 145's directory and EXT, which keep one
// program of their own making and save nothing on EXT.
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/program/program_directory_files.h"
#include "platform/paths.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

}  // namespace

void BlockDialogue::ButtonEnt145(PanelKey sender) {
    if (!DialogueHead(sender)) return;
    if (p_.GraphicsMenuShown) {
        // The 145 keeps the menu's step as it stands.
        if (p_.Panel.DialogueStep == 1 && sender == K::ButtonNoEnt155)
            LeaveGraphicsScreen();
        else
            GraphicsMenuKey(sender);
    }
    if (!p_.GraphicsMenuShown) Dispatch145(sender);
    RaiseHighestStep();
}

void BlockDialogue::ButtonEnt355(PanelKey sender) {
    if (!DialogueHead(sender)) return;
    if (p_.GraphicsMenuShown) {
        shared::HeidenhainPanelState& panel = p_.Panel;
        if (panel.DialogueStep == 2) panel.DialogueStep = 0;
        if (panel.DialogueStep == 1 && sender == K::ButtonNoEnt155)
            LeaveGraphicsScreen();
        else
            GraphicsMenuKey(sender);
    }
    if (!p_.GraphicsMenuShown) DispatchKind(sender);
    RaiseHighestStep();
}

void BlockDialogue::LeaveGraphicsScreen() {
    p_.Panel.DialogueKind = -1;
    p_.GraphicsMenuShown = false;
    p_.Around.Graphics().HideGraphicsScreen();
}

void BlockDialogue::Dispatch145(PanelKey sender) {
    switch (p_.Panel.DialogueKind) {
    case kLineCallPgm: return;
    case kDialogueProgramDirectory: return Directory145Step(sender);
    case kDialogueExtTransfer:
        if (IsEnt(sender)) return TakeEditorProgram145();
        break;
    default: break;
    }
    DispatchKind(sender);
}

// --- the 145's directory -----------------------------------------------------------------------

void BlockDialogue::Directory145Step(PanelKey sender) {
    const int step = p_.Panel.DialogueStep;
    if (step == 1) {
        if (sender == K::ButtonEnt155 || sender == K::ButtonNoEnt155) CreateProgram145(sender);
        return;
    }
    if (step != 0) return;
    DialogueState& s = p_.State;
    if (sender == K::ButtonNoEnt155 || sender == K::ButtonDel155) return LeaveDirectory();
    if (sender != K::ButtonEnt155) return;
    if (s.DirectoryDeleteMode) {
        const std::string number = s.DirectoryEntries[static_cast<std::size_t>(s.DirectorySelected)];
        if (platform::IsPlainName(number)) DeleteProgramFiles(number, ".HEI");
        ReadProgramFolder(p_.Screen, p_.Around);
        // Listed again, still deleting.
        p_.Keys.Run(K::PgmNrButton, sender);
        return;
    }
    if (Entry().empty()) SetEntry(s.DirectoryEntries[static_cast<std::size_t>(s.DirectorySelected)]);
    const std::string number = Entry();
    // Nothing listed and nothing typed names no program.
    if (number.empty()) return;
    if (!platform::IsPlainName(number)) return Refuse();
    // Asked of the whole folder, as the 155's directory asks it: a program
    // beyond the sixteen shown is loaded, not made anew over itself.
    if (ProgramInFolder(p_.Screen, p_.Around, number)) return LoadListedProgram(number);
    if (!StoreProgramBeingLeft()) return;
    p_.Panel.DialogueStep = 1;
    ShowPrompt(kMsgUnitOfMeasure);
}

void BlockDialogue::CreateProgram145(PanelKey sender) {
    const std::string number = Entry();
    // Confirmed with nothing typed, the directory closes making nothing.
    if (!number.empty()) {
        // Its two rows are the BEGIN PGM dialogue's frame of a new program,
        // written and saved the same way.
        p_.Panel.EditingStoredBlock = false;
        p_.Grid.ExportConversationalProgram(number, sender == K::ButtonEnt155 ? "MM" : "INCH");
    }
    ReadProgramFolder(p_.Screen, p_.Around);
    p_.Grid.SetCurrentLine(0);
    p_.Around.ShowCurrentLine(0);
    LeaveDirectory();
}

// --- the 145's EXT ------------------------------------------------------------------------------

void BlockDialogue::TakeEditorProgram145() {
    ProgramGrid& grid = p_.Grid;
    grid.ClearCrtGrid();
    grid.LayOutLines(p_.Around.EditorLines(), 1);
    SayEditorProgramReadIn();
    grid.KeepStoredText();
    grid.SetCurrentLine(0);
    p_.Around.ShowCurrentLine(0);
    shared::ResetCrtScreen(p_.Panel);
    p_.Around.ClearPrompt();
}

}  // namespace trunovo::heidenhain
