// The ISO dialect's dialogues on whole programs, and EXT: ENT takes the main
// editor's ISO program into the control (from its "%" line on, signed, as
// <number>.ISO in the control folder with its settings), NO ENT copies the
// control's program back into the editor, any other key ends the dialogue.
// The small dialogues the conversational dialects share (jog increment,
// datum set) take their keys as there.
#include <algorithm>

#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/iso/iso_dialogue.h"
#include "panels/heidenhain/iso/iso_program_signs.h"
#include "panels/heidenhain/program/program_directory_files.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

// The line-number GOTO, shared with the conversational dialects.
constexpr int kLineGotoKind = 12;

}  // namespace

void IsoDialogue::IsoProgramStep(PanelKey key) {
    switch (p_.Panel.DialogueKind) {
    case kLineGotoKind: return LineNumberGotoStep();
    case shared::kDialogueJogIncrement: return dialogue_.JogIncrementStep();
    case shared::kDialogueExtTransfer: return IsoExtStep(key);
    case shared::kDialogueProgramDirectory: return IsoDirectoryStep(key);
    case shared::kDialogueGoto: return IsoGotoStep(key);
    case shared::kDialogueDatumEntry: return dialogue_.DatumSetStep(key);
    default: return;
    }
}

// --- EXT ----------------------------------------------------------------------------------------

bool IsoDialogue::IsoExtConfirmation() { return dialogue_.ExtConfirmation(K::ISOEnt); }

void IsoDialogue::IsoExtStep(PanelKey key) {
    if (IsAnyEnt(key)) return StoreEditorProgram();
    if (IsAnyNoEnt(key)) {
        // Answered yes already: the control's program goes to the editor.
        p_.Around.SetEditorLines(p_.Grid.State().IsoList);
        p_.Around.PutEditorCaretAtStart();
    }
    // Any other key only ends the dialogue.
    shared::ResetCrtScreen(p_.Panel);
    p_.Around.ClearPrompt();
}

void IsoDialogue::WriteIsoProgramFile(const std::string& number, const std::vector<std::string>& lines) {
    PanelNeighbours& around = p_.Around;
    const std::string folder = ControlProgramFolder(around);
    // An existing "5.iso" is written over rather than doubled.
    const std::string file = platform::RealPath(platform::JoinPath(folder, number + ".ISO"));
    if (!platform::WriteTextLines(file, lines)) {
        around.ShowMessagePaused(around.MessageText(shared::kMsgFileNotReadOrWritten) + "  " + file);
        return;
    }
    around.SaveMachineSettings(platform::RealPath(platform::JoinPath(folder, number)));
    around.SaveMachineSettings(platform::RealPath(platform::JoinPath(folder, kMemoryBase)));
}

void IsoDialogue::StoreEditorProgram() {
    PanelNeighbours& around = p_.Around;
    ProgramGrid& grid = p_.Grid;
    std::vector<std::string> lines = around.EditorLines();

    // The program starts at its first "%" word; text before it (a title, a
    // comment) stays in the editor only. Without one the whole editor is
    // the program, under the number the control holds.
    int& start = p_.State.ProgramStartLine;
    start = 0;
    shared::WordReader words;
    std::string number;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!words.WordTextKeepPercent('%', lines[i], number)) continue;
        grid.ProgramNumber() = number;
        start = static_cast<int>(i);
        break;
    }
    SignIsoProgramWords(lines, static_cast<std::size_t>(start));
    around.SetEditorLines(lines);
    std::vector<std::string>& list = grid.State().IsoList;
    list.assign(lines.begin() + start, lines.end());
    // The ISO list has no row limit: the whole program is read in.
    p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgExtReadDone));

    // The number names the file: none, or one that reaches into another
    // folder, keeps the program in the control but writes nothing.
    const std::string& name = grid.ProgramNumber();
    const bool named = platform::IsPlainName(name);
    if (named) WriteIsoProgramFile(name, list);
    grid.SetCurrentLine(0);
    around.ShowCurrentLine(0);
    shared::ResetCrtScreen(p_.Panel);
    around.ClearPrompt();
    if (!named) Refuse();
}

}  // namespace trunovo::heidenhain
