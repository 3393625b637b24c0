// The dialogues that act on whole programs: the program directory (load,
// create or delete a numbered program of the control folder), the header
// BEGIN PGM of a new program, and EXT, the transfer between the main
// editor and the panel's grid. The directory only acts at step 0; EXT
// closes on any key.
#include <algorithm>
#include <cctype>

#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/program/program_directory_files.h"
#include "platform/paths.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

// The header EXT gives a program that has none, and its number.
constexpr const char* kDefaultProgramNumber = "00001";

// A program's sidecars: its billet settings and tooling.
constexpr const char* kSidecars[] = {".set", ".tlg"};

bool HoldsNoLine(const std::vector<std::string>& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); });
}

}  // namespace

void BlockDialogue::DirectoryAndTransferStep(PanelKey sender) {
    switch (p_.Panel.DialogueKind) {
    case kLineBeginPgm: return BeginPgmStep(sender);
    case kDialogueExtTransfer: return ExtTransferStep(sender);
    case kDialogueProgramDirectory: return DirectoryStep(sender);
    default: return;
    }
}

// --- the program directory ---------------------------------------------------------------

void BlockDialogue::DirectoryLeftColumn(PanelKey sender) {
    p_.State.DirectoryLeftColumn = true;
    p_.Keys.Run(K::PgmNrButton, sender);
}

void BlockDialogue::DirectoryStep(PanelKey sender) {
    if (p_.Panel.DialogueStep != 0) return;
    const DialogueState& s = p_.State;
    const bool deleting = s.DirectoryDeleteMode;
    if (sender == K::EndButton || (sender == K::ButtonDel155 && !deleting) ||
        (sender == K::ButtonNoEnt155 && deleting))
        return LeaveDirectory();
    if (sender == K::Button1) return SetEntry(Entry() + p_.Keys.DigitChar());
    if (sender != K::ButtonEnt155) return Refuse();
    if (deleting) return DeleteListedProgram();

    const std::string number = Entry().empty() ? s.DirectoryEntries[static_cast<std::size_t>(s.DirectorySelected)]
                                               : Entry();
    // An empty folder with nothing typed names no program: no file may be
    // made without a name.
    if (!platform::IsPlainName(number)) return Refuse();
    // Whether the program exists is asked of every file of the folder, not
    // only of the sixteen shown: a number beyond them is loaded, not made
    // anew over the program that has it.
    if (ProgramInFolder(p_.Screen, p_.Around, number))
        LoadListedProgram(number);
    else if (StoreProgramBeingLeft())
        OpenNewProgram(number);
}

void BlockDialogue::LeaveDirectory() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.DialogueKind = -1;
    p_.Screen.HideProgramDirectory();
    p_.Screen.SetCrtForm();
    p_.Around.ClearPrompt();
    p_.Screen.ShowPrompt1(p_.State.DirectorySavedPrompt);
    SetEntry("");
    panel.DialogueStep = -1;
    p_.State.DirectoryDeleteMode = false;
}

void BlockDialogue::DeleteListedProgram() {
    const DialogueState& s = p_.State;
    const std::string number = s.DirectoryEntries[static_cast<std::size_t>(s.DirectorySelected)];
    if (!platform::IsPlainName(number)) {
        LeaveDirectory();
        return Refuse();
    }
    DeleteProgramFiles(number, ".HEI");
    ReadProgramFolder(p_.Screen, p_.Around);
    LeaveDirectory();
}

void BlockDialogue::DeleteProgramFiles(const std::string& number, const char* extension) {
    const std::string base = platform::JoinPath(ControlProgramFolder(p_.Around), number);
    const std::string program = platform::RealPath(base + extension);
    if (platform::FileExists(program) && platform::DeleteFile(program)) {
        // The program's settings go with it: left behind they would be
        // taken up by the next program of that number.
        for (const char* sidecar : kSidecars) {
            const std::string file = platform::RealPath(base + sidecar);
            if (platform::FileExists(file)) platform::DeleteFile(file);
        }
    }
}

bool BlockDialogue::StoreProgramBeingLeft() {
    ProgramGrid& grid = p_.Grid;
    // Nothing changed, or nothing left to keep (a 145 program cleared by
    // CL PGM is not written over its file as an empty one).
    if (!grid.ChangedSinceStored() || grid.ProgramLines().empty()) return true;
    // A program cut at the grid's last row stays in its file whole.
    if (grid.RefuseStoreOfCutProgram()) return false;
    PanelNeighbours& around = p_.Around;
    const std::string folder = ControlProgramFolder(around);
    // Under its own number; a program without one is the control's memory.
    const std::string number = grid.ProgramNumber();
    const bool named = platform::IsPlainName(number);
    const std::string base = platform::RealPath(platform::JoinPath(folder, named ? number : kMemoryBase));
    const std::string file =
        platform::RealPath(platform::JoinPath(folder, named ? number + ".HEI" : std::string(kMemoryFile)));
    grid.CopyGridToEditor();
    if (!around.SaveEditorText(file)) {
        // Not stored: the program stays in the panel rather than be lost.
        around.ShowMessagePaused(around.MessageText(shared::kMsgFileNotReadOrWritten) + "  " + file);
        return false;
    }
    around.SaveMachineSettings(base);
    grid.KeepStoredText();
    return true;
}

void BlockDialogue::LoadListedProgram(const std::string& number) {
    const std::string path = platform::RealPath(platform::JoinPath(ControlProgramFolder(p_.Around), number + ".HEI"));
    if (!StoreProgramBeingLeft()) return;
    if (!p_.Around.LoadDemoCnc(path)) {
        // Gone or unreadable since it was listed: the grid keeps its program.
        p_.Around.ShowMessagePaused(p_.Around.MessageText(shared::kMsgFileNotReadOrWritten) + "  " + path);
        return;
    }
    ProgramGrid& grid = p_.Grid;
    grid.ClearCrtGrid();
    // The file's name is the program's number until a BEGIN PGM line
    // names it (the 145's programs have none).
    grid.ProgramNumber() = number;
    grid.LayOutLines(p_.Around.EditorLines(), 0);
    grid.KeepStoredText();
    grid.SetCurrentLine(0);
    p_.Around.ShowCurrentLine(0);
    const bool deleting = p_.State.DirectoryDeleteMode;
    LeaveDirectory();
    p_.State.DirectoryDeleteMode = deleting;
}

void BlockDialogue::OpenNewProgram(const std::string& number) {
    LeaveDirectory();
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.DialogueKind = kLineBeginPgm;
    panel.DialogueOpen = true;
    panel.EditingStoredBlock = false;
    panel.EditLineaVisible = panel.EditLinebVisible = true;
    p_.Screen.SwitchCrtToEditLines();
    ShowPrompt(kMsgUnitOfMeasure);
    p_.Grid.SetCurrentLine(0);
    p_.Grid.ClearEntryBuffer();
    Cell(1) = "BEGIN PGM";
    Cell(0) = " 0";
    Cell(2) = number;
    p_.State.NewProgramNumber = number;
    Highlight(3);
    panel.DialogueStep = 2;
}

// --- BEGIN PGM --------------------------------------------------------------------------------

void BlockDialogue::BeginPgmStep(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    DialogueState& s = p_.State;
    switch (panel.DialogueStep) {
    case 0:
        s.HighestStep = 0;
        ShowPrompt(kMsgProgramNumber);
        Cell(1) = "BEGIN PGM";
        Cell(0) = " " + std::to_string(p_.Grid.CurrentLine());
        Highlight(2);
        panel.DialogueStep = 1;
        return;
    case 1: return SortEntry(sender, FieldRequestOf(2, " ", " ", "", kMsgUnitOfMeasure, 3, 2));
    case 2: break;
    default: return;
    }
    // The units: only the 155 keypad's ENT and NO ENT choose them.
    const bool editing = panel.EditingStoredBlock;
    bool done = false;
    if (sender == K::ButtonEnt155 || sender == K::ButtonNoEnt155) {
        Cell(3) = sender == K::ButtonEnt155 ? "MM" : "INCH";
        s.NewProgramUnits = Cell(3);
        done = !editing;
    } else if (sender == K::ButtonRightArrow155 && editing) {
        done = true;
    }
    if (!done) return;
    panel.DialogueStep = 3;
    s.NewProgramUnits = Cell(3);
    s.NewProgramNumber = Cell(2);
    p_.Grid.ExportConversationalProgram(s.NewProgramNumber, s.NewProgramUnits);
    shared::ResetCrtScreen(panel);
    Highlight(0);
    p_.Around.ClearPrompt();
    SetEntry("");
    p_.Screen.ShowCrtLinePanels();
}

// --- EXT --------------------------------------------------------------------------------------

bool BlockDialogue::ExtConfirmation(PanelKey) {
    PanelNeighbours& around = p_.Around;
    const auto close = [&] {
        shared::ResetCrtScreen(p_.Panel);
        around.ClearPrompt();
        return false;
    };
    if (HoldsNoLine(around.EditorLines())) {
        around.ShowMessagePaused(around.MessageText(kMsgEditorEmpty));
        return close();
    }
    if (!around.AskConfirm(around.MessageText(kMsgExtReadIn))) return close();
    around.HideMainEditor();
    // The billet and tools of the program last opened; without one there
    // are no files to read, and the billet as it stands is rebuilt.
    const std::string program = around.OpenedProgramFile();
    if (!program.empty()) {
        around.LoadBilletSettings(program);
        around.ReadToolingFile(program);
    }
    around.NewBillet1Click();
    return true;
}

void BlockDialogue::SayEditorProgramReadIn() {
    if (p_.Grid.LinesNotTaken() == 0) p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgExtReadDone));
}

void BlockDialogue::ExtTransferStep(PanelKey sender) {
    if (IsEnt(sender)) return TakeEditorProgram();
    if (IsNoEnt(sender)) {
        // Answered yes already: the panel's program goes to the editor.
        p_.Grid.CopyGridToEditor();
        p_.Around.PutEditorCaretAtStart();
        p_.Grid.SetCurrentLine(0);
        p_.Around.ShowCurrentLine(0);
    }
    // Any other key only closes the dialogue: a slip of a digit must not
    // copy the panel's program over the editor's unasked.
    shared::ResetCrtScreen(p_.Panel);
    p_.Around.ClearPrompt();
}

void BlockDialogue::TakeEditorProgram() {
    PanelNeighbours& around = p_.Around;
    ProgramGrid& grid = p_.Grid;
    shared::HeidenhainPanelState& panel = p_.Panel;
    const std::vector<std::string> lines = around.EditorLines();
    grid.ClearCrtGrid();
    panel.DialogueKind = ClassifyConversationalLine(lines.empty() ? std::string() : lines.front(), panel.LedEdit);
    int firstRow = 0;
    if (panel.DialogueKind != kLineBeginPgm) {
        around.ShowPlainMessage(around.MessageText(kMsgNoBeginPgm));
        HeidenhainGridRow& header = *grid.Row(0);
        header[1] = "BEGIN ";
        header[2] = std::string("PGM ") + kDefaultProgramNumber;
        header[3] = "MM";
        grid.ProgramNumber() = kDefaultProgramNumber;
        firstRow = 1;
    }
    grid.LayOutLines(lines, firstRow);
    grid.KeepStoredText();
    grid.SetCurrentLine(0);
    around.ShowCurrentLine(0);
    // A program longer than the grid: the editor keeps it whole and no
    // cut copy is saved under its number. (The cut copy used to replace
    // the editor's program and be written over the number's file.)
    if (grid.RefuseStoreOfCutProgram()) {
        shared::ResetCrtScreen(panel);
        around.ClearPrompt();
        return;
    }
    SayEditorProgramReadIn();
    grid.CopyGridToEditor();

    // The program's number names its file: a header with none, or one that
    // would reach into another folder, is kept in the grid but not saved.
    const std::string number = grid.ProgramNumber();
    const bool named = platform::IsPlainName(number);
    if (named) {
        const std::string folder = ControlProgramFolder(around);
        const std::string file = platform::RealPath(platform::JoinPath(folder, number + ".HEI"));
        if (around.SaveEditorText(file)) {
            around.SaveMachineSettings(platform::RealPath(platform::JoinPath(folder, number)));
            around.SaveMachineSettings(platform::RealPath(platform::JoinPath(folder, kMemoryBase)));
        } else {
            around.ShowMessagePaused(around.MessageText(shared::kMsgFileNotReadOrWritten) + "  " + file);
        }
    }
    around.PutEditorCaretAtStart();
    shared::ResetCrtScreen(panel);
    around.ClearPrompt();
    if (!named) Refuse();
}

}  // namespace trunovo::heidenhain
