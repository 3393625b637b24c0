// The ISO keypad's arrows: lines and words of the program, the directory's
// cursor and the graphics screen's views.
#include "panels/heidenhain/iso/iso_cursor_keys.h"

#include <algorithm>
#include <vector>

#include "panels/heidenhain/screen/graphics_screen.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_positions.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

// The G28 block's bare axis letters are words of their own.
constexpr int kBareAxisLetter = kIsoWordHomeAxis;

}  // namespace

void IsoCursorKeys::WriteTwoDigitG(std::string& entry) {
    if (entry.size() == 2 && entry[0] == 'G') entry = std::string("G0") + entry[1];
}

void IsoCursorKeys::ShowEntryField(bool shown) {
    IsoScreen().EditPanelVisible = shown;
    p_.Panel.IsoLcdPanelVisible = shown;
}

void IsoCursorKeys::TakeCursorWordState() { p_.Panel.DialogueKind = Editor().IsoWordStateForLetter(); }

void IsoCursorKeys::RedrawBlock() {
    IsoEditor editor = Editor();
    editor.ClearIsoEditLines();
    editor.ShowIsoLine(p_.Panel.IsoBlock);
}

bool IsoCursorKeys::CursorKeyStart() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.CrtErrorShown) p_.Screen.ShowPrompt1(panel.SavedPrompt);
    if (panel.DialogueKind == shared::kDialogueGoto || panel.DialogueKind == shared::kDialogueExtTransfer) {
        Refuse();
        return false;
    }
    return true;
}

// --- up and down ------------------------------------------------------------------------

void IsoCursorKeys::ISOUpArrowClick() { VerticalKey(-1); }
void IsoCursorKeys::ISODownArrowClick() { VerticalKey(+1); }

void IsoCursorKeys::VerticalKey(int direction) {
    if (!CursorKeyStart()) return;
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.DialogueKind == shared::kDialogueProgramDirectory || p_.GraphicsMenuShown) {
        // The directory's cursor and the graphics screen answer to the
        // standard keypad's arrows.
        const PanelKey arrow = direction > 0 ? K::ButtonDownArrow155 : K::ButtonUpArrow155;
        return p_.Keys.Run(arrow, arrow);
    }
    const bool edit = Lit(Lamp::LedEdit);
    if (Lit(Lamp::LedRun) || Lit(Lamp::LedSingleBlock) || (edit && !BlockOpen())) {
        const int last = std::max(LineCount() - 1, 0);
        int line = CurrentLine() + direction;
        if (line > last) line = 0;
        if (line < 0) line = last;
        p_.Grid.SetCurrentLine(line);
        return ShowCurrentLine();
    }
    if (edit && !Iso().CycleDialogueActive) JumpToLetter(direction);
}

void IsoCursorKeys::JumpToLetter(int direction) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoScreenState& screen = IsoScreen();
    IsoEditor editor = Editor();
    std::string& entry = Entry();
    const std::string letter = entry.empty() ? std::string() : entry.substr(0, 1);
    if (screen.PendingZeroVisible) {
        entry += "0";
        screen.PendingZeroVisible = false;
    }
    if (entry.size() > 1) editor.ReplaceIsoWord();
    editor.StoreIsoBlock();
    if (!iso.IsoBlockOk) return;

    // Down searches the lines after the current one, then from line 1 on
    // (never the start line); up the lines before it down to the start
    // line, then from the last line back.
    const int count = LineCount();
    const int from = CurrentLine();
    std::vector<int> order;
    if (direction > 0) {
        for (int line = from + 1; line < count; ++line) order.push_back(line);
        for (int line = 1; line <= from && line < count; ++line) order.push_back(line);
    } else {
        for (int line = std::min(from - 1, count - 1); line >= 0; --line) order.push_back(line);
        for (int line = count - 1; line >= from && line >= 0; --line) order.push_back(line);
    }
    int found = -1;
    for (const int line : order) {
        if (letter.empty()) break;
        if (shared::PositionOf(List()[static_cast<std::size_t>(line)], letter) == 0) continue;
        found = line;
        break;
    }
    if (found < 0) {
        // No block holds the letter: nothing stays open to edit.
        ShowEntryField(false);
        return;
    }

    const std::string& text = List()[static_cast<std::size_t>(found)];
    p_.Grid.SetCurrentLine(found);
    std::string value;
    shared::WordReader reader;
    reader.WordText(letter[0], text, value);
    entry = letter + value;
    ShowCurrentLine();
    panel.IsoBlock = text;
    editor.ClearIsoEditLines();
    panel.IsoBlockBackup = panel.IsoBlock;
    editor.ShowIsoLine(panel.IsoBlock);
    iso.IsoWordIndex = IsoEditor::IsoWordIndexOfLetter(letter[0], panel.IsoBlock);
    editor.PlaceIsoEntryCursor();
    ShowEntryField(true);
    iso.IsoBlockReview = true;
    // The word under the cursor takes the value keys at once, as after
    // the left and right keys.
    panel.DialogueOpen = true;
    panel.EditingStoredBlock = false;
    TakeCursorWordState();
}

// --- left -------------------------------------------------------------------------------

void IsoCursorKeys::ISOLeftArrowClick() {
    if (!CursorKeyStart()) return;
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.DialogueKind == shared::kDialogueProgramDirectory) return dialogue_.ButtonEntClick(K::ISOLeftArrow);
    if (p_.GraphicsMenuShown) {
        GraphicsScreen& graphics = p_.Around.Graphics();
        graphics.ArrowKey(GraphicsArrow::Left);
        if (graphics.GraphicsMenuItem() == kGraphicsThreePlanes) return;
    }
    if (!Lit(Lamp::LedEdit) || panel.DialogueKind == shared::kDialogueGoto) return;
    if (BlockOpen()) return LeftInBlock();
    if (!HasLine(CurrentLine())) return Refuse();

    // The line opens with the cursor on its last word.
    IsoEditState& iso = Iso();
    IsoEditor editor = Editor();
    iso.IsoBlockReview = true;
    panel.EditingStoredBlock = false;
    panel.DialogueOpen = true;
    panel.DialogueStep = 1;
    panel.IsoBlock = List()[static_cast<std::size_t>(CurrentLine())];
    iso.IsoWordIndex = 0;
    editor.FindWordPosition(panel.IsoBlock);
    iso.IsoWordIndex = iso.IsoWordsCounted;
    RedrawBlock();
    editor.PlaceIsoEntryCursor();
    ShowEntryField(true);
    TakeCursorWordState();
    ShowCurrentLine();
    // A machining cycle's block is entered at its last parameter.
    if (iso_.ResumeIsoCycleDialogue()) return;
    editor.PlaceIsoEntryCursor();
    if (iso_.IsIsoDialogueWord(panel.IsoBlock)) iso_.ButtonEntISO(K::ISOLeftArrow);
}

void IsoCursorKeys::LeftInBlock() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoScreenState& screen = IsoScreen();
    IsoEditor editor = Editor();
    std::string& entry = Entry();
    if (CurrentLine() == 0 && iso.IsoWordIndex == 2 && entry != "G70" && entry != "G71")
        return p_.Grid.ShowCrtError(kMsgIsoStartBlockUnits);
    if (iso.CycleDialogueActive) {
        // The dialogue steps back through the parameters; from the first
        // (of a stored block) the cursor goes back to the cycle word.
        const int first = iso.IsoBlockReview ? 3 : 2;
        if (panel.DialogueStep >= first) return iso_.ButtonEntISO(K::ISOLeftArrow);
        editor.CommitIsoEntry();
        iso.IsoWordIndex = 2;
        iso.CycleDialogueActive = false;
        p_.Around.ClearPrompt();
        panel.DialogueStep = 1;
        editor.PlaceIsoEntryCursor();
        TakeCursorWordState();
        panel.EditingStoredBlock = false;
        return;
    }
    if (iso.IsoWordIndex >= 2) {
        // A bare letter is no word to leave behind (the homing block's
        // axis letters are words of their own).
        if (entry.size() == 1 && !screen.PendingZeroVisible && panel.DialogueKind != kBareAxisLetter)
            return Refuse();
        if (screen.PendingZeroVisible) {
            entry += "0";
            screen.PendingZeroVisible = false;
        }
        WriteTwoDigitG(entry);
        p_.Around.ClearPrompt();
        editor.ReplaceIsoWord();
        panel.EditingStoredBlock = false;
        --iso.IsoWordIndex;
        panel.DialogueStep = 1;
        editor.PlaceIsoEntryCursor();
        TakeCursorWordState();
        if (iso_.IsIsoDialogueWord(panel.IsoBlock)) iso_.ButtonEntISO(K::ISOLeftArrow);
        return;
    }

    // Left of the block number the block is closed.
    iso.CycleDialogueActive = false;
    if (editor.IsoBlockNumberUsedTwice(entry)) return p_.Grid.ShowCrtError(kMsgIsoNumberUsed);
    editor.ReplaceIsoWord();
    iso.IsoBlockOk = true;
    const int line = CurrentLine();
    const bool emptyLine = !HasLine(line) || List()[static_cast<std::size_t>(line)].empty();
    if (emptyLine || !iso.IsoBlockReview) return editor.DeleteIsoBlock();
    screen.PendingZeroVisible = false;
    editor.StoreIsoBlock();
    if (line == 0) editor.AppendIsoEndBlock();
}

// --- right ------------------------------------------------------------------------------

void IsoCursorKeys::ISORightArrowClick() {
    if (!CursorKeyStart()) return;
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (p_.GraphicsMenuShown) {
        GraphicsScreen& graphics = p_.Around.Graphics();
        graphics.ArrowKey(GraphicsArrow::Right);
        if (graphics.GraphicsMenuItem() == kGraphicsThreePlanes) return;
    }
    if (InHandModes()) {
        if (BlockOpen()) {
            Refuse();
        } else {
            // The block typed to be run is thrown away.
            panel.IsoBlock.clear();
            RedrawBlock();
        }
    }
    if (panel.DialogueKind == shared::kDialogueProgramDirectory) {
        p_.State.DirectoryLeftColumn = false;
        return p_.Keys.Run(K::PgmNrButton, K::ISORightArrow);
    }
    if (!Lit(Lamp::LedEdit) || panel.DialogueKind == shared::kDialogueGoto) return;
    if (Iso().CycleDialogueActive) return iso_.ButtonEntISO(K::ISORightArrow);
    if (BlockOpen()) return RightInBlock();

    // A "%" line other than the start line is the end block: it repeats
    // the start line and is not edited itself.
    const int line = CurrentLine();
    if (!HasLine(line)) return Refuse();
    if (line != 0 && shared::PositionOf(List()[static_cast<std::size_t>(line)], "%") != 0) return Refuse();
    OpenCurrentLine();
}

void IsoCursorKeys::OpenCurrentLine() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.DialogueOpen = true;
    Iso().IsoBlockReview = true;
    panel.EditingStoredBlock = false;
    panel.DialogueStep = 1;
    panel.IsoBlock = List()[static_cast<std::size_t>(CurrentLine())];
    RedrawBlock();
    Editor().PlaceIsoEntryCursor();
    ShowEntryField(true);
    TakeCursorWordState();
    ShowCurrentLine();
}

void IsoCursorKeys::RightInBlock() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoEditor editor = Editor();
    WriteTwoDigitG(Entry());
    editor.CheckIsoEntry();
    // A failed check keeps the cursor on the word (the message says why).
    if (!iso.IsoBlockOk) return;
    if (iso_.StartIsoCycleDialogue()) return;
    p_.Around.ClearPrompt();
    if (iso_.IsIsoDialogueWord(Entry())) iso_.ButtonEntISO(K::ISORightArrow);
    editor.ReplaceIsoWord();
    panel.EditingStoredBlock = false;
    ++iso.IsoWordIndex;
    panel.DialogueStep = 1;
    editor.PlaceIsoEntryCursor();
    if (iso.IsoCursorOnWord) return TakeCursorWordState();
    // Past the last word the block is stored.
    const int line = CurrentLine();
    editor.StoreIsoBlock();
    if (line == 0) editor.AppendIsoEndBlock();
}

// --- binding ------------------------------------------------------------------------------

void IsoCursorKeys::Bind() {
    KeyDispatcher& keys = p_.Keys;
    keys.Bind(K::ISOUpArrow, [this](PanelKey) { ISOUpArrowClick(); });
    keys.Bind(K::ISODownArrow, [this](PanelKey) { ISODownArrowClick(); });
    keys.Bind(K::ISOLeftArrow, [this](PanelKey) { ISOLeftArrowClick(); });
    keys.Bind(K::ISORightArrow, [this](PanelKey) { ISORightArrowClick(); });
    keys.Bind(K::ISODel, [this](PanelKey) { ISODelClick(); });
}

void IsoCursorKeys::Unbind() {
    for (const K key : {K::ISOUpArrow, K::ISODownArrow, K::ISOLeftArrow, K::ISORightArrow, K::ISODel})
        p_.Keys.Bind(key, nullptr);
}

}  // namespace trunovo::heidenhain
