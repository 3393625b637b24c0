// The ISO keypad's DEL: the graphics screen closed, the block typed to be
// run thrown away, a program line deleted, or with a block open the word
// under the cursor (a G word that leads on to a dialogue together with its
// words) or the whole block.
#include "panels/heidenhain/iso/iso_cursor_keys.h"

#include <algorithm>

#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_positions.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

}  // namespace

std::string DeleteG99Parameters(const std::string& block) {
    const int g99 = shared::PositionOf(block, "G99");
    if (g99 == 0) return block;
    const std::size_t start = static_cast<std::size_t>(g99) + 2;
    bool passedR = false;
    std::size_t end = start;
    for (; end < block.size(); ++end) {
        const char c = block[end];
        if (passedR && (IsIsoCapital(c) || c == '*')) break;
        if (c == 'R') passedR = true;
    }
    // A block still being typed ends with its R word (or before it): the
    // words go up to its end.
    return block.substr(0, start) + block.substr(end);
}

void IsoCursorKeys::ISODelClick() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (p_.GraphicsMenuShown) {
        dialogue_.StopGraphicsRun();
        p_.Around.CloseHeidenhainGraphics();
        return;
    }
    if (InHandModes()) {
        if (panel.DialogueKind != shared::kDialogueDatumEntry && !panel.DialogueOpen && panel.IsoBlock.empty())
            return Refuse();
        p_.Around.ClearPrompt();
        shared::ResetCrtScreen(panel);
        // The next block opens on its first word again.
        Iso().IsoWordIndex = 1;
        return;
    }
    if (panel.DialogueKind == shared::kDialogueProgramDirectory || panel.DialogueKind == shared::kDialogueGoto)
        return iso_.ButtonEntISO(K::ISODel);
    if (!Lit(Lamp::LedEdit) || panel.DialogueKind == shared::kDialogueExtTransfer) return Refuse();

    const int line = CurrentLine();
    const bool percentLine = HasLine(line) && shared::PositionOf(List()[static_cast<std::size_t>(line)], "%") != 0;
    if (percentLine && LineCount() == 1) return;
    if (BlockOpen()) return DeleteInBlock();

    // The start line and the end block stay; the cursor moves up all the
    // same.
    if (percentLine)
        Refuse();
    else if (HasLine(line))
        List().erase(List().begin() + line);
    if (line > 0) p_.Grid.SetCurrentLine(line - 1);
    ShowCurrentLine();
}

void IsoCursorKeys::DeleteInBlock() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoEditor editor = Editor();
    const bool stored = iso.IsoBlockReview;
    if (stored && (iso.IsoWordIndex == 1 || iso.CycleDialogueActive)) return Refuse();

    // The recognisers name the dialogue they find; DEL only asks.
    const int dialogueType = iso.IsoDialogueType;
    const bool cycleWord = iso_.IsIsoMachiningCycle(Entry());
    iso.IsoDialogueType = dialogueType;
    if (cycleWord && stored) return DeleteWholeBlock();
    if (iso.CycleDialogueActive) return iso_.ButtonEntISO(K::ISODel);

    const bool blockLeadsOn = iso_.IsIsoDialogueWord(panel.IsoBlock);
    iso.IsoDialogueType = dialogueType;
    const bool entryLeadsOn = iso_.IsoWordToDialogueType(Entry());
    iso.IsoDialogueType = dialogueType;
    // A word a G word leads on to goes only with its G word; a tool
    // definition's radius neither.
    if (stored && ((blockLeadsOn && !entryLeadsOn) || panel.DialogueKind == kIsoWordR)) return Refuse();

    const auto deleteCursorWord = [&] {
        panel.IsoBlock = shared::DeleteAtPosition(panel.IsoBlock, panel.DialogueStep, static_cast<int>(Entry().size()));
    };
    const auto cleanAndPlace = [&] {
        panel.IsoBlock = shared::CleanProgramLine(shared::CleanText(panel.IsoBlock), true);
        panel.IsoBlockBackup = panel.IsoBlock;
        RedrawBlock();
        editor.PlaceIsoEntryCursor();
    };
    const bool dialogueWord = iso_.IsIsoDialogueWord(Entry());
    iso.IsoDialogueType = dialogueType;
    if (dialogueWord) {
        // The words the G word leads on to go first; the G word follows.
        if (shared::PositionOf(panel.IsoBlock, "G99") != 0)
            panel.IsoBlock = DeleteG99Parameters(panel.IsoBlock);
        else
            deleteCursorWord();
        cleanAndPlace();
    }
    deleteCursorWord();
    cleanAndPlace();

    const bool onWord = iso.IsoCursorOnWord;
    if (!onWord && stored && iso.IsoWordIndex > 2) return editor.StoreIsoBlock();
    if (!onWord && stored) return DeleteWholeBlock();
    if ((cycleWord && stored) || (iso.IsoWordIndex == 1 && !stored)) return DeleteWholeBlock();
    if (!onWord) {
        // The last word of a new block went: the word before it is open
        // for typing again.
        --iso.IsoWordIndex;
        RedrawBlock();
        editor.PlaceIsoEntryCursor();
        const std::string& entry = Entry();
        if (!entry.empty() && panel.IsoBlock.find(entry) != std::string::npos) {
            panel.IsoBlock.erase(panel.IsoBlock.size() - std::min(entry.size(), panel.IsoBlock.size()));
            panel.IsoBlockBackup = panel.IsoBlock;
            panel.EditingStoredBlock = true;
        }
    }
    TakeCursorWordState();
}

void IsoCursorKeys::DeleteWholeBlock() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    const int line = CurrentLine();
    if (HasLine(line)) List().erase(List().begin() + line);
    panel.IsoBlock.clear();
    panel.IsoBlockBackup.clear();
    iso.IsoWordIndex = 1;
    panel.DialogueStep = -1;
    IsoScreen().PendingZeroVisible = false;
    ShowEntryField(false);
    ShowCurrentLine();
    panel.DialogueOpen = false;
    panel.EditingStoredBlock = false;
    iso.CycleDialogueActive = false;
    iso.IsoBlockReview = false;
    // No word of the block is left to take the value keys.
    panel.DialogueKind = -1;
    iso.IsoDialogueType = kIsoDialogueNone;
}

}  // namespace trunovo::heidenhain
