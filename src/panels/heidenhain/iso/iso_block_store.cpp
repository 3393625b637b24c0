// Ending the edit of an ISO block: stored with its checks, stored as it
// stands, deleted, and the end block kept in step with the start line.
#include "panels/heidenhain/iso/iso_editor.h"

namespace trunovo::heidenhain {

namespace {

constexpr const char* kEndBlockMark = "N9999";

}  // namespace

std::string IsoEditor::StoredLine() const {
    const std::string& block = p_.Panel.IsoBlock;
    return block.find('*') == std::string::npos ? block + " *" : block;
}

std::size_t IsoEditor::StoreLineAtCurrent(const std::string& line) {
    std::vector<std::string>& list = List();
    const int current = CurrentLine();
    if (current >= 0 && static_cast<std::size_t>(current) < list.size()) {
        list[static_cast<std::size_t>(current)] = line;
        return static_cast<std::size_t>(current);
    }
    // The current line lies beyond the list: the block is kept at its end
    // rather than lost.
    list.push_back(line);
    return list.size() - 1;
}

void IsoEditor::CloseBlock() {
    IsoEditState& s = State();
    IsoScreenState& screen = Screen();
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.DialogueKind = -1;
    panel.IsoBlock.clear();
    panel.IsoBlockBackup.clear();
    screen.EditPanelVisible = false;
    panel.IsoLcdPanelVisible = false;
    screen.PendingZeroVisible = false;
    s.IsoWordIndex = 1;
    s.IsoDialogueType = -1;
    s.IsoBlockReview = false;
    panel.DialogueStep = -1;
}

void IsoEditor::StoreIsoBlock() {
    IsoEditState& s = State();
    shared::HeidenhainPanelState& panel = p_.Panel;
    CheckIsoBlock();
    if (s.IsoBlockOk && (Lit(Lamp::LedMdi) || Lit(Lamp::LedManual) || Lit(Lamp::LedIncJog))) {
        // Kept for the cycle start, which runs it as a one-line program.
        panel.IsoBlock = StoredLine();
        ClearIsoEditLines();
        ShowIsoLine(panel.IsoBlock);
        panel.IsoLcdPanelVisible = false;
        Screen().EntryText.clear();
        s.IsoWordIndex = 1;
        panel.DialogueStep = -1;
        s.IsoDialogueType = -1;
        panel.DialogueOpen = false;
        s.IsoBlockReview = false;
        panel.EditingStoredBlock = false;
        s.CycleDialogueActive = false;
        if (Lit(Lamp::LedMdi)) p_.Grid.ShowCrtError(kMsgIsoBlockKept);
        p_.Grid.State().MdiBlockText = panel.IsoBlock;
        return;
    }
    if (!s.IsoBlockOk) {
        p_.Grid.ShowCrtErrorText(s.IsoBlockError);
        return;
    }
    if (!InEdit()) return;

    // A block that is only its number (or nothing) is dropped again.
    s.IsoWordIndex = 2;
    PlaceIsoEntryCursor();
    const bool hasSecondWord = s.IsoCursorOnWord;
    const std::size_t stored = StoreLineAtCurrent(StoredLine());
    Screen().EntryText.clear();
    CloseBlock();
    if (!hasSecondWord) {
        std::vector<std::string>& list = List();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(stored));
    }
    p_.Around.ShowCurrentLine(CurrentLine());
    panel.EditingStoredBlock = false;
    s.CycleDialogueActive = false;
    p_.Around.ClearPrompt();
    panel.DialogueOpen = false;
}

void IsoEditor::StoreIsoBlockText() {
    State().UnsignedValue = false;
    StoreLineAtCurrent(StoredLine());
    Screen().EntryText.clear();
    CloseBlock();
    p_.Panel.DialogueOpen = false;
    p_.Around.ShowCurrentLine(CurrentLine());
    p_.Panel.EditingStoredBlock = false;
    State().CycleDialogueActive = false;
    p_.Around.ClearPrompt();
}

void IsoEditor::DeleteIsoBlock() {
    std::vector<std::string>& list = List();
    const int current = CurrentLine();
    if (current >= 0 && static_cast<std::size_t>(current) < list.size())
        list.erase(list.begin() + current);
    // The entry field keeps its text.
    CloseBlock();
    p_.Around.ShowCurrentLine(current);
    p_.Panel.EditingStoredBlock = false;
    State().CycleDialogueActive = false;
    p_.Around.ClearPrompt();
    p_.Panel.DialogueOpen = false;
}

void IsoEditor::AppendIsoEndBlock() {
    std::vector<std::string>& list = List();
    if (!list.empty()) {
        const std::string endBlock = std::string(kEndBlockMark) + " " + list.front();
        // Line 0 is the start line, never the end block, however it reads.
        std::size_t found = 0;
        for (std::size_t i = list.size() - 1; i >= 1 && found == 0; --i)
            if (list[i].find(kEndBlockMark) != std::string::npos) found = i;
        if (found != 0)
            list[found] = endBlock;
        else
            list.push_back(endBlock);
    }
    p_.Around.ShowCurrentLine(0);
}

}  // namespace trunovo::heidenhain
