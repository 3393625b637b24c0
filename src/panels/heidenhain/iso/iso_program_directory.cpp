// The ISO dialect's program directory, at its step 0: END (or DEL, or NO
// ENT when CL PGM opened it to delete) closes it, digits type a number, and
// ENT deletes the highlighted program, loads the typed or highlighted one,
// or in EDIT makes a new program of the typed number and opens its start
// block "%<number> G" with the cursor on the G word.
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/iso/iso_dialogue.h"
#include "panels/heidenhain/program/program_directory_files.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

// The unit asked for, and END named as the key that stores the block: in
// the ISO dialect ENT ends no ordinary word, where the conversational
// panels' ENT takes the unit.
constexpr int kMsgStartBlockUnits = 777;
constexpr int kMsgIsoFileMissing = 154;
// The G word of the start block: two digits in a field three wide.
constexpr int kStartBlockEntryWidth = 3;
constexpr int kStartBlockWordIndex = 2;

}  // namespace

void IsoDialogue::IsoDirectoryStep(PanelKey key) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.DialogueStep != 0) return;
    panel.LcdPanel155Visible = true;
    DialogueState& s = p_.State;
    const bool deleting = s.DirectoryDeleteMode;
    if (key == PanelKey::EndButton || (IsAnyDel(key) && !deleting) || (IsAnyNoEnt(key) && deleting))
        return dialogue_.LeaveDirectory();
    if (key == PanelKey::Button1) return dialogue_.LcdPanelChange(panel.LcdPanel + p_.Keys.DigitChar());
    if (!IsAnyEnt(key)) return Refuse();

    const std::string highlighted = s.DirectoryEntries[static_cast<std::size_t>(s.DirectorySelected)];
    if (deleting) {
        // The program goes with its settings; an empty slot names none.
        if (platform::IsPlainName(highlighted)) dialogue_.DeleteProgramFiles(highlighted, ".ISO");
        ReadProgramFolder(p_.Screen, p_.Around);
        dialogue_.LeaveDirectory();
        if (!platform::IsPlainName(highlighted)) Refuse();
        return;
    }
    const std::string number = panel.LcdPanel.empty() ? highlighted : panel.LcdPanel;
    // No file may be made or read without a plain name (an empty slot, a
    // typed nothing).
    if (!platform::IsPlainName(number)) return Refuse();
    // Asked of every file of the folder, not only of the sixteen shown: a
    // number beyond them is loaded, not made anew over its program.
    if (ProgramInFolder(p_.Screen, p_.Around, number)) return LoadIsoProgram(number);
    if (Lit(Lamp::LedEdit)) CreateIsoProgram(number);
}

void IsoDialogue::LoadIsoProgram(const std::string& number) {
    PanelNeighbours& around = p_.Around;
    ProgramGrid& grid = p_.Grid;
    const std::string file = platform::RealPath(platform::JoinPath(ControlProgramFolder(around), number + ".ISO"));
    // The editor shows the program as Load Cnc Program would, settings
    // and billet with it; a missing file leaves the editor as it is.
    around.LoadDemoCnc(file);
    const auto lines = platform::FileExists(file) ? platform::ReadTextLines(file) : std::nullopt;
    if (lines)
        grid.State().IsoList = *lines;
    else
        around.ShowMessagePaused(around.MessageText(kMsgIsoFileMissing) + "  " + file);
    grid.SetCurrentLine(0);
    around.ShowCurrentLine(0);
    const bool deleting = p_.State.DirectoryDeleteMode;
    dialogue_.LeaveDirectory();
    p_.State.DirectoryDeleteMode = deleting;
    if (lines) grid.ProgramNumber() = number;
    around.ShowCurrentLine(0);
}

void IsoDialogue::CreateIsoProgram(const std::string& number) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    PanelNeighbours& around = p_.Around;
    ProgramGrid& grid = p_.Grid;
    IsoEditState& iso = Iso();
    dialogue_.LeaveDirectory();
    grid.ProgramNumber() = number;

    // The new program's file holds its own start block: the editor may
    // hold any other program, which must not be saved under this number.
    const std::string block = "%" + number + " G";
    std::vector<std::string>& list = grid.State().IsoList;
    list.assign(1, block);
    WriteIsoProgramFile(number, list);

    ShowPrompt(kMsgStartBlockUnits);
    grid.SetCurrentLine(0);
    panel.DialogueOpen = true;
    panel.IsoBlock = block;
    panel.IsoBlockBackup = block;
    around.ShowCurrentLine(0);

    IsoEditor editor = Editor();
    IsoScreen().EditPanelVisible = true;
    iso.IsoWordIndex = kStartBlockWordIndex;
    panel.DialogueStep = kStartBlockWordIndex;
    editor.ClearIsoEditLines();
    editor.ShowIsoLine(panel.IsoBlock);
    editor.PlaceIsoEntryCursor();
    panel.IsoLcdPanelVisible = true;
    IsoScreen().EntryWidth = kStartBlockEntryWidth;
    panel.DialogueKind = kIsoWordG;
    iso.IsoBlockReview = false;
    p_.State.NewProgramNumber = number;
}

}  // namespace trunovo::heidenhain
