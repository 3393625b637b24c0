// The value of the ISO word being typed. Each word state takes its own
// keys and length: whole numbers (N, G, M, D, T, F, %) take digits only;
// unsigned values (S, the dwell) also a decimal comma; signed values (the
// axes, I, J, K, R, L, H, P, the scale factor) also +/-, their sign
// written after the letter. A key a word does not take, a key beyond its
// longest length and a second comma are ignored without a message. A word
// of a stored block under the cursor is opened for typing by its first
// value key: the old word is blanked out of the block and the new value
// typed in its place.
#include <string_view>

#include "panels/heidenhain/iso/iso_dialogue.h"
#include "shared/text/text_positions.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

enum class WordClass { Whole, Unsigned, Signed };

struct WordRule {
    WordClass Class;
    // The longest entry, letter (and sign) included; also the blanks the
    // word's field takes in the block.
    std::size_t Longest;
};

WordRule RuleOf(int state) {
    switch (state) {
    case kIsoWordN: return {WordClass::Whole, 5};
    case kIsoWordD:
    case kIsoWordG:
    case kIsoWordM: return {WordClass::Whole, 3};
    case kIsoWordF: return {WordClass::Whole, 6};
    case kIsoWordT:
    case kIsoWordLabelCall: return {WordClass::Whole, 4};
    case kIsoWordPercent: return {WordClass::Whole, 8};
    case kIsoWordS:
    case kIsoWordDwell: return {WordClass::Unsigned, 10};
    default: return {WordClass::Signed, 10};
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void IsoDialogue::IsoWordValueEntry(PanelKey key) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoScreenState& screen = IsoScreen();
    DialogueState& state = p_.State;
    std::string& entry = Entry();
    const WordRule rule = RuleOf(panel.DialogueKind);
    const bool isSigned = rule.Class == WordClass::Signed;
    // Every key is taken or ignored here: the character is used up.
    const char typed = p_.Keys.DigitChar();
    p_.Keys.SetDigitChar(' ');

    const bool characterKey = key == K::Button1 || key == K::ButtonPoint;
    const bool digit = characterKey && IsDigit(typed);
    const bool comma = characterKey && typed == ',';
    const bool ce = key == K::CEbutton || key == K::ButtonCe155;
    const bool sign = key == K::ButtonPlusMinus;
    const bool takes = digit || ce || (comma && rule.Class != WordClass::Whole) || (sign && isSigned);
    if (!takes || entry.empty()) return;

    const char letter = entry.front();
    const std::string signText = state.SignToggle ? "+" : "-";
    // Letter and sign, or the letter alone.
    const std::string head = std::string(1, letter) + (isSigned ? signText : "");
    screen.PendingZeroColumn = isSigned ? 2 : 1;
    IsoEditor editor = Editor();

    if (sign) {
        if (!panel.EditingStoredBlock) {
            // The sign of the word in the block flips; the entry field
            // shows the word again with it.
            FlipIsoSignAt(panel.IsoBlock, panel.DialogueStep + 1);
            editor.ClearIsoEditLines();
            editor.ShowIsoLine(panel.IsoBlock);
            editor.PlaceIsoEntryCursor();
        } else if (entry.size() > 1) {
            entry[1] = signText[0];
        }
        // With the letter alone the sign is written with the first digit.
        return;
    }

    if (!panel.EditingStoredBlock) {
        // The word under the cursor is replaced: its old sign is kept, the
        // word blanked out of the block, and the field laid over it.
        if (isSigned) state.SignToggle = entry.find('+') != std::string::npos;
        const std::string blanks(rule.Longest, ' ');
        const int p = panel.DialogueStep;
        panel.IsoBlock = shared::DeleteAtPosition(panel.IsoBlock, p, static_cast<int>(entry.size()));
        panel.IsoBlockBackup = panel.IsoBlock;
        panel.IsoBlock = shared::InsertAtPosition(panel.IsoBlock, std::string(1, letter) + blanks, p);
        editor.ClearIsoEditLines();
        editor.ShowIsoLine(panel.IsoBlock);
        screen.EntryWidth = static_cast<int>(blanks.size());
        const std::string openHead = std::string(1, letter) + (isSigned ? (state.SignToggle ? "+" : "-") : "");
        if (digit)
            entry = openHead + typed;
        else if (comma)
            entry = openHead + "0,";
        else
            entry = openHead;
        screen.PendingZeroVisible = ce;
        panel.EditingStoredBlock = true;
        return;
    }

    if (!ce && entry.size() >= rule.Longest) return;
    if (comma && entry.find(',') != std::string::npos) return;
    if (ce) {
        entry = head;
        screen.PendingZeroVisible = true;
        return;
    }
    if (isSigned && entry.size() == 1) entry += signText;
    // A value begins "0," rather than ",".
    if (comma && entry.size() == (isSigned ? 2u : 1u)) entry += '0';
    entry += typed;
    screen.PendingZeroVisible = false;
}

}  // namespace trunovo::heidenhain
