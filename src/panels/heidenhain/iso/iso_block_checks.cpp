// The ISO editor's word states and the checks made before an entry is
// taken and before a block is stored.
#include "panels/heidenhain/iso/iso_editor.h"

#include <string_view>

#include "shared/text/text_positions.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

bool BlockHolds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The block number's text, as written (010 and 10 differ); empty when the
// text has no N value.
std::string BlockNumberText(const std::string& text) {
    shared::WordReader reader;
    std::string number;
    return reader.WordText('N', text, number) ? number : std::string();
}

// The letters that may stand only once in a block. G, L, N and P may
// repeat (several G codes, label and parameter words).
constexpr std::string_view kSingleLetters = "XYZIJKHRSTFDM";

}  // namespace

int IsoEditor::IsoWordStateForLetter() const {
    const IsoScreenState& screen = p_.Grid.State().IsoScreen;
    if (screen.EntryText.empty()) return kIsoWordNone;
    const std::string& block = p_.Panel.IsoBlock;
    const bool homing = BlockHolds(block, "G28");
    switch (screen.EntryText.front()) {
        case 'N': return kIsoWordN;
        case 'X': return homing ? kIsoWordHomeAxis : kIsoWordX;
        case 'Y': return homing ? kIsoWordHomeAxis : kIsoWordY;
        case 'Z': return homing ? kIsoWordHomeAxis : kIsoWordZ;
        case 'I': return kIsoWordI;
        case 'K': return kIsoWordK;
        case 'J': return kIsoWordJ;
        case 'R': return kIsoWordR;
        case 'D': return kIsoWordD;
        case 'G': return kIsoWordG;
        case 'M': return kIsoWordM;
        case 'L': return BlockHolds(block, "G98") ? kIsoWordLabelCall : kIsoWordL;
        case 'F': return kIsoWordF;
        case 'S': return kIsoWordS;
        case 'T': return kIsoWordT;
        case 'H': return kIsoWordH;
        case '%': return kIsoWordPercent;
        case 'P': return kIsoWordP;
        default: return kIsoWordNone;
    }
}

int IsoEditor::IsoWordIndexOfLetter(char letter, const std::string& text) {
    int count = 0;
    for (const char c : text) {
        if (IsIsoCapital(c)) ++count;
        if (c == letter) return count;
    }
    return -1;
}

bool IsoEditor::IsoLetterTwice(const std::string& text, char letter) {
    const std::size_t first = text.find(letter);
    return first != std::string::npos && text.find(letter, first + 1) != std::string::npos;
}

bool IsoEditor::IsoBlockNumberUsedTwice(const std::string& entry) const {
    // Outside EDIT the block is run, not stored: its number clashes with
    // nothing.
    if (!InEdit()) return false;
    const std::string number = BlockNumberText(entry);
    if (number.empty()) return false;
    // The line being edited holds the block's old number (or nothing, for
    // a new block); any other line with the number is a clash.
    const std::vector<std::string>& list = p_.Grid.State().IsoList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != CurrentLine() && BlockNumberText(list[i]) == number) return true;
    return false;
}

bool IsoEditor::IsoNoLetterAfterCursor(const std::string& text) const {
    for (const char c : shared::TextFromPosition(text, p_.Panel.DialogueStep + 1))
        if (IsIsoCapital(c)) return false;
    return true;
}

void IsoEditor::Refuse(int message) {
    State().IsoBlockOk = false;
    p_.Grid.ShowCrtError(message);
}

void IsoEditor::CheckIsoEntry() {
    IsoEditState& s = State();
    IsoScreenState& screen = Screen();
    s.IsoBlockOk = true;
    if (s.IsoWordIndex == 2 && CurrentLine() == 0 && screen.EntryText != "G70" && screen.EntryText != "G71") {
        p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgIsoUnitsWord));
        s.IsoBlockOk = false;
        return;
    }
    if (screen.EntryText.size() == 1 && !screen.PendingZeroVisible) return Refuse(kMsgKeyNonFunctional);
    if (screen.PendingZeroVisible) {
        screen.EntryText += "0";
        screen.PendingZeroVisible = false;
    }
    if (s.IsoWordIndex == 1 && IsoBlockNumberUsedTwice(screen.EntryText)) return Refuse(kMsgIsoNumberUsed);
    // A new block grows with the address keys, not the right arrow.
    if (!s.IsoBlockReview && IsoNoLetterAfterCursor(p_.Panel.IsoBlock)) Refuse(kMsgKeyNonFunctional);
}

void IsoEditor::CheckIsoBlock() {
    IsoEditState& s = State();
    const std::string& block = p_.Panel.IsoBlock;
    s.IsoBlockError = kIsoNoError;
    // The start line and the end block are numbered by their "%".
    if (!BlockHolds(block, "%") && BlockNumberText(block).empty()) {
        s.IsoBlockError = p_.Around.MessageText(kMsgIsoUnnumbered);
        s.IsoBlockOk = false;
        return;
    }
    for (const char letter : kSingleLetters) {
        if (IsoLetterTwice(block, letter)) {
            s.IsoBlockError = p_.Around.MessageText(kMsgIsoLetterTwice);
            s.IsoBlockOk = false;
            return;
        }
    }
    s.IsoBlockOk = true;
}

}  // namespace trunovo::heidenhain
