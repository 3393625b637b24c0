// The ISO keypad's address keys and the blocks they open: a letter key
// commits the word typed and opens a word of its letter; with no block
// open it first opens one after the current line (the N key) and types
// its number, ten above the block it follows. The axis keys start their
// words the same way, and END stores the block.
#include <cmath>
#include <string_view>

#include "panels/heidenhain/iso/iso_dialogue.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_positions.h"
#include "shared/text/number_text.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

constexpr std::string_view kEndBlockNumber = "9999";
constexpr int kBlockNumberBlanks = 5;
constexpr int kAxisWordBlanks = 10;

// The directory, EXT and GOTO take no address words.
bool IsoProgramDialogueOpen(int kind) {
    return kind == shared::kDialogueProgramDirectory || kind == shared::kDialogueExtTransfer ||
           kind == shared::kDialogueGoto;
}

// The line holds the word as one of its blank-separated words.
bool HoldsIsoWord(const std::string& line, const std::string& word) {
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        if (line.compare(at, end - at, word) == 0) return true;
        at = end + 1;
    }
    return false;
}

float IsoBlockNumberOf(const std::string& line) {
    shared::WordReader reader;
    const float value = reader.WordValue('N', line);
    return reader.WordFound ? value : 0.0f;
}

}  // namespace

bool IsoDialogue::InProgramEntryModes() const {
    return Lit(Lamp::LedEdit) || Lit(Lamp::LedMdi) || Lit(Lamp::LedManual) || Lit(Lamp::LedIncJog);
}

// --- the letter keys ----------------------------------------------------------------------

void IsoDialogue::IsoAddressKey(char letter, int state, int width) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    if (IsoProgramDialogueOpen(panel.DialogueKind)) return Refuse();
    if (!InProgramEntryModes() || !IsIso()) return;
    AutoNumberIsoBlock();
    const std::string entry = Entry();
    if (panel.DialogueStep == -1 || entry.size() <= 1) return;
    IsoEditor editor = Editor();
    if (iso.IsoWordIndex == 1 && editor.IsoBlockNumberUsedTwice(entry))
        return p_.Grid.ShowCrtError(kMsgIsoNumberUsed);
    if (Lit(Lamp::LedEdit)) {
        // The start line takes no further words; a cycle's parameters and
        // the words a G word leads on to are not typed over by a letter.
        if (p_.Grid.CurrentLine() == 0 || iso.CycleDialogueActive) return Refuse();
        if (iso.IsoBlockReview && (IsIsoMachiningCycle(entry) || IsIsoDialogueWord(entry))) return Refuse();
    }
    if (IsIsoMachiningCycle(entry) && !iso.IsoBlockReview) return ISOEntClick();
    panel.DialogueKind = state;
    editor.StartIsoWord(letter, std::string(static_cast<std::size_t>(width), ' '));
}

void IsoDialogue::SpeedButton44Click() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    if (!InProgramEntryModes()) return;
    if (IsoProgramDialogueOpen(panel.DialogueKind) || panel.DialogueKind == shared::kDialogueDatumEntry) return Refuse();
    const bool edit = Lit(Lamp::LedEdit);
    IsoEditor editor = Editor();

    if (panel.DialogueStep == -1) {
        // No block follows the end block.
        if (edit && shared::PositionOf(ListLine(p_.Grid.CurrentLine()), kEndBlockNumber) != 0) return;
        panel.DialogueOpen = true;
        iso.IsoBlockReview = false;
        if (edit) {
            // The new block's own line, after the current one; outside EDIT
            // the block is typed to be run, not stored.
            std::vector<std::string>& list = p_.Grid.State().IsoList;
            const int at = std::clamp(p_.Grid.CurrentLine() + 1, 0, static_cast<int>(list.size()));
            list.insert(list.begin() + at, std::string());
            p_.Grid.SetCurrentLine(at);
        }
        panel.EditingStoredBlock = false;
        panel.IsoBlock = "N";
        panel.IsoBlockBackup.clear();
        iso.IsoWordIndex = 1;
        panel.DialogueStep = 1;
        editor.ClearIsoEditLines();
        panel.DialogueKind = kIsoWordN;
        IsoScreenState& screen = IsoScreen();
        screen.EntryText = "N";
        screen.EntryLine = 0;
        screen.EntryColumn = 1;
        screen.EntryWidth = kBlockNumberBlanks;
        screen.PendingZeroVisible = false;
        panel.IsoLcdPanelVisible = true;
        screen.EditPanelVisible = true;
        p_.Around.ShowCurrentLine(p_.Grid.CurrentLine());
        return;
    }

    const std::string entry = Entry();
    if (entry.size() <= 1) return;
    if (iso.IsoWordIndex == 1 && editor.IsoBlockNumberUsedTwice(entry))
        return p_.Grid.ShowCrtError(kMsgIsoNumberUsed);
    if (p_.Grid.CurrentLine() == 0 || iso.CycleDialogueActive) return Refuse();
    if (IsIsoMachiningCycle(entry)) {
        if (iso.IsoBlockReview) return Refuse();
        return ISOEntClick();
    }
    if (iso.IsoBlockReview && IsIsoDialogueWord(entry)) return ISOEntClick();
    panel.DialogueKind = kIsoWordN;
    editor.StartIsoWord('N', std::string(kBlockNumberBlanks, ' '));
}

void IsoDialogue::AutoNumberIsoBlock() {
    if (p_.Panel.DialogueStep != -1) return;
    const int current = p_.Grid.CurrentLine();
    const std::string here = ListLine(current);
    if (shared::PositionOf(here, kEndBlockNumber) != 0) return;
    const std::string next = ListLine(current + 1);
    SpeedButton44Click();
    // The N key may have refused (a datum being entered): nothing is
    // typed into another dialogue.
    if (p_.Panel.DialogueStep == -1 || p_.Panel.DialogueKind != kIsoWordN) return;

    const float d = IsoBlockNumberOf(here);
    const float e = IsoBlockNumberOf(next);
    std::string number;
    if (d == 0.0f && e == 0.0f)
        number = "10";
    else if (d + 10.0f < e)
        number = std::to_string(shared::RoundHalfEven(static_cast<double>(d + 10.0f)));
    // Otherwise no number fits between the two: the block waits with its
    // bare N.
    for (const char c : number) {
        p_.Keys.SetDigitChar(c);
        dialogue_.ButtonEntClick(K::Button1);
    }
}

// --- the axis keys ------------------------------------------------------------------------

void IsoDialogue::StartIsoAxisWord(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    const bool x = sender == K::Xbutton || sender == K::ButtonX155;
    const bool z = sender == K::Zbutton || sender == K::ButtonZ155;
    const char letter = x ? 'X' : z ? 'Z' : 'Y';
    const bool edit = Lit(Lamp::LedEdit);
    const bool applies = (edit && (z || panel.DialogueKind != shared::kDialogueProgramDirectory)) || Lit(Lamp::LedMdi);
    if (!IsIso() || !applies) return;

    if (panel.DialogueStep == -1) AutoNumberIsoBlock();
    const std::string entry = Entry();
    const bool acts = (panel.DialogueStep != -1 && entry.size() > 1) ||
                      panel.DialogueKind == shared::kDialogueIsoAxisAfterG28 || iso.CycleDialogueActive;
    if (!acts) return;
    IsoEditor editor = Editor();
    if (iso.IsoWordIndex == 1 && editor.IsoBlockNumberUsedTwice(entry))
        return p_.Grid.ShowCrtError(kMsgIsoNumberUsed);
    if (edit) {
        if (p_.Grid.CurrentLine() == 0) return Refuse();
        if (iso.IsoBlockReview && (IsIsoMachiningCycle(entry) || IsIsoDialogueWord(entry))) return Refuse();
        if (x && panel.ChoosingCycle) return Refuse();
    }
    if (IsIsoMachiningCycle(entry) && !iso.IsoBlockReview) return ISOEntClick();
    if (IsIsoDialogueWord(entry) && !iso.IsoBlockReview) return ISOEntClick();
    if (shared::PositionOf(panel.IsoBlock, "G28") != 0 || entry == "G28") {
        // G28 names the axes to send home: letters without values.
        panel.DialogueKind = shared::kDialogueIsoAxisAfterG28;
        return editor.StartIsoWord(letter, " ");
    }
    if (iso.CycleDialogueActive) {
        // Only the pocket and slot cycles' plane parameters take an axis
        // letter.
        const bool planeStep = (iso.IsoDialogueType == 3 || iso.IsoDialogueType == 4) &&
                               (panel.DialogueStep == 6 || panel.DialogueStep == 7);
        if (!planeStep) return Refuse();
        return IsoCycleAxisLetter(sender);
    }
    panel.DialogueKind = kIsoWordX + (x ? 0 : z ? 2 : 1);
    editor.StartIsoWord(letter, std::string(kAxisWordBlanks, ' '));
}

// --- END ------------------------------------------------------------------------------------

void IsoDialogue::EndIsoBlock() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoScreenState& screen = IsoScreen();
    const bool edit = Lit(Lamp::LedEdit);
    const int current = p_.Grid.CurrentLine();
    std::string& entry = Entry();
    IsoEditor editor = Editor();

    if (edit && current == 0 && iso.IsoWordIndex == 2 && entry != "G70" && entry != "G71")
        return p_.Grid.ShowCrtError(kMsgIsoStartBlockUnits);
    if (iso.CycleDialogueActive || (IsIsoDialogueWord(entry) && !iso.IsoBlockReview)) {
        if (iso.IsoBlockReview) {
            editor.CommitIsoEntry();
            return editor.StoreIsoBlockText();
        }
        if ((entry.size() < 2 && IsIsoDialogueWord(entry)) || (entry.empty() && iso.CycleDialogueActive))
            return Refuse();
        // The G word leads on to its next word rather than ending the block.
        return ButtonEntISO(K::EndButton);
    }
    if (entry.size() == 1 && !screen.PendingZeroVisible) return Refuse();
    if (screen.PendingZeroVisible) {
        entry += "0";
        screen.PendingZeroVisible = false;
    }
    if (entry.size() == 2 && entry[0] == 'G' && entry[1] >= '0' && entry[1] <= '9')
        entry = std::string("G0") + entry[1];
    if (panel.DialogueKind == kIsoWordLabelCall && entry != "L0") {
        // A label is set once in a program.
        const std::vector<std::string>& list = p_.Grid.State().IsoList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (static_cast<int>(i) == current) continue;
            if (shared::PositionOf(list[i], "G98") != 0 && HoldsIsoWord(list[i], entry)) {
                p_.Grid.ShowCrtError(kMsgIsoLabelUsed);
                entry = "L";
                return;
            }
        }
    }
    if (entry.size() > 1) editor.ReplaceIsoWord();
    editor.StoreIsoBlock();
    if (edit && current == 0) editor.AppendIsoEndBlock();
}

bool IsoDialogue::IsoReviewRefuses() { return IsIso() && Iso().IsoBlockReview && IsIsoMachiningCycle(Entry()); }

}  // namespace trunovo::heidenhain
