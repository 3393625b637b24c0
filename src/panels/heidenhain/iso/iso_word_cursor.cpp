// The ISO word cursor: words are numbered from 1 at each capital letter or
// "%" (through the block text, or on the screen from edit line A on
// through B, C and D), the entry field is laid over the cursor word, and
// the typed word is put back into the block when the cursor moves on.
#include "panels/heidenhain/iso/iso_editor.h"

#include "shared/text/text_clean.h"
#include "shared/text/text_positions.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

// The parameter name is followed by a blank, then its value.
constexpr int kValueAfterName = 4;
// PlaceIsoCursorOnText stands one column further on.
constexpr int kCursorAfterText = 5;

}  // namespace

int IsoEditor::FindWordPosition(const std::string& text) {
    IsoEditState& s = State();
    s.IsoWordsCounted = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!BeginsIsoWord(text[i])) continue;
        ++s.IsoWordsCounted;
        if (s.IsoWordsCounted == s.IsoWordIndex) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool IsoEditor::LocateCursorWord(const std::string& line) {
    IsoEditState& s = State();
    s.IsoWordColumn = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (BeginsIsoWord(line[i])) ++s.IsoWordsCounted;
        if (s.IsoWordIndex >= 1 && s.IsoWordsCounted == s.IsoWordIndex) {
            s.IsoWordColumn = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

std::string IsoEditor::GetCursorWord(const std::string& line) const {
    const int column = p_.Grid.State().Iso.IsoWordColumn;
    if (column < 1 || static_cast<std::size_t>(column) > line.size()) return {};
    std::string word(1, line[static_cast<std::size_t>(column) - 1]);
    for (std::size_t i = static_cast<std::size_t>(column); i < line.size(); ++i) {
        const char c = line[i];
        if (IsIsoCapital(c) || c == '*') break;
        if (c != ' ') word += c;
    }
    return word;
}

bool IsoEditor::FindCursorWordOnEditLines() {
    IsoEditState& s = State();
    IsoScreenState& screen = Screen();
    s.IsoCursorOnWord = false;
    s.IsoWordsCounted = 0;
    for (std::size_t i = 0; i < p_.Panel.IsoEditLines.size(); ++i) {
        if (!LocateCursorWord(p_.Panel.IsoEditLines[i])) continue;
        screen.EntryLine = static_cast<int>(i);
        screen.EntryColumn = s.IsoWordColumn;
        return true;
    }
    return false;
}

void IsoEditor::PlaceIsoEntryCursor() {
    IsoEditState& s = State();
    if (FindCursorWordOnEditLines()) {
        IsoScreenState& screen = Screen();
        screen.EntryText = GetCursorWord(p_.Panel.IsoEditLines[static_cast<std::size_t>(screen.EntryLine)]);
        screen.EntryWidth = static_cast<int>(screen.EntryText.size());
        s.IsoCursorOnWord = true;
    }
    p_.Panel.DialogueStep = FindWordPosition(p_.Panel.IsoBlock);
}

void IsoEditor::MoveIsoEntryToWord() { FindCursorWordOnEditLines(); }

void IsoEditor::PlaceIsoEntryOnWord(const std::string& name) {
    IsoEditState& s = State();
    IsoScreenState& screen = Screen();
    s.IsoCursorOnWord = false;
    s.IsoWordsCounted = 0;
    for (std::size_t i = 0; i < p_.Panel.IsoEditLines.size() && name.size() >= 3; ++i) {
        const std::string& line = p_.Panel.IsoEditLines[i];
        const int p = shared::PositionOf(line, name);
        if (p == 0) continue;
        screen.EntryLine = static_cast<int>(i);
        screen.EntryColumn = p + kValueAfterName;
        std::string value;
        shared::WordReader reader;
        reader.WordTextWithAxisLetters(name[2], shared::TextFromPosition(line, p), value);
        screen.EntryText = value;
        screen.EntryWidth = static_cast<int>(value.size());
        s.IsoCursorOnWord = true;
        break;
    }
    p_.Panel.DialogueStep = FindWordPosition(p_.Panel.IsoBlock);
    const int at = shared::PositionOf(p_.Panel.IsoBlock, name);
    s.CycleValuePos = at == 0 ? 0 : at + kValueAfterName;
}

void IsoEditor::PlaceIsoCursorOnText(const std::string& text) {
    IsoScreenState& screen = Screen();
    for (std::size_t i = 0; i < p_.Panel.IsoEditLines.size(); ++i) {
        const int p = shared::PositionOf(p_.Panel.IsoEditLines[i], text);
        if (p == 0) continue;
        screen.EntryLine = static_cast<int>(i);
        screen.EntryColumn = p + kCursorAfterText;
        return;
    }
}

std::string IsoEditor::BlockWithEntryAt(int position) const {
    const std::string inserted =
        shared::InsertAtPosition(p_.Panel.IsoBlockBackup, p_.Grid.State().IsoScreen.EntryText, position);
    // Blanks out (comments keep theirs), then one blank before every word.
    return shared::CleanProgramLine(shared::CleanText(inserted), IsoSelected());
}

void IsoEditor::CommitIsoEntry() {
    IsoScreenState& screen = Screen();
    if (screen.PendingZeroVisible) {
        screen.EntryText += "0";
        screen.PendingZeroVisible = false;
    }
    if (!p_.Panel.EditingStoredBlock || screen.EntryText.empty()) return;
    p_.Panel.IsoBlock = BlockWithEntryAt(State().CycleValuePos);
    ClearIsoEditLines();
    ShowIsoLine(p_.Panel.IsoBlock);
}

void IsoEditor::ReplaceIsoWord() {
    // The bare letter is no word yet.
    if (!p_.Panel.EditingStoredBlock || Screen().EntryText.size() <= 1) return;
    p_.Panel.IsoBlock = BlockWithEntryAt(p_.Panel.DialogueStep);
    ClearIsoEditLines();
    ShowIsoLine(p_.Panel.IsoBlock);
    p_.Panel.DialogueStep = 0;
    PlaceIsoEntryCursor();
}

void IsoEditor::StartIsoWord(char letter, const std::string& blanks) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoScreenState& screen = Screen();
    p_.Around.ClearPrompt();
    if (screen.EntryText.size() > 1 && panel.EditingStoredBlock) {
        // "G1" is written "G01".
        if (screen.EntryText.size() == 2 && screen.EntryText[0] == 'G')
            screen.EntryText = std::string("G0") + screen.EntryText[1];
        ReplaceIsoWord();
    }
    ++State().IsoWordIndex;
    ClearIsoEditLines();
    ShowIsoLine(panel.IsoBlock);
    panel.DialogueStep = 0;
    // Tells whether a word follows the cursor word.
    PlaceIsoEntryCursor();
    panel.IsoBlockBackup = panel.IsoBlock;

    // The field shown meanwhile: the typed word is later inserted into the
    // backup, so these blanks never reach the stored block.
    if (State().IsoCursorOnWord) {
        // In front of the following word, whose position DialogueStep holds.
        panel.IsoBlock += " " + blanks;
    } else if (const int star = shared::PositionOf(panel.IsoBlock, "*"); star != 0) {
        panel.IsoBlock = shared::DeleteAtPosition(panel.IsoBlock, star, static_cast<int>(panel.IsoBlock.size())) +
                         letter + blanks + " *";
    } else {
        panel.IsoBlock += std::string(" ") + letter + blanks;
    }
    panel.DialogueStep = 0;
    ClearIsoEditLines();
    ShowIsoLine(panel.IsoBlock);
    PlaceIsoEntryCursor();

    screen.EntryText = std::string(1, letter);
    MoveIsoEntryToWord();
    panel.EditingStoredBlock = true;
    screen.EntryWidth = static_cast<int>(blanks.size());
}

}  // namespace trunovo::heidenhain
