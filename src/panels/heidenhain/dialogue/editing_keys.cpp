#include "panels/heidenhain/dialogue/editing_keys.h"

#include "panels/heidenhain/dialogue/cycle_table.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/keys/mode_keys.h"
#include "shared/run/jog_step.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

// The dialogues that open no program row of their own: cancelling them
// leaves the program as it is.
bool OpensNoRow(int kind) {
    return kind == kDialogueGoto || kind == kDialogueExtTransfer || kind == kDialogueProgramDirectory ||
           kind == kLineBeginPgm;
}

}  // namespace

bool EditingKeys::Is145() const { return p_.Around.Dialect() == ControlType::Heidenhain145; }
bool EditingKeys::IsIso() const { return p_.Around.Dialect() == ControlType::HeidenHainISO1; }

bool EditingKeys::FollowsProgram() const {
    return Lit(Lamp::LedEdit) || Lit(Lamp::LedRun) || Lit(Lamp::LedSingleBlock);
}

std::string EditingKeys::RowCell(int row, int cell) const {
    const HeidenhainGridRow* r = p_.Grid.Row(row);
    if (r == nullptr || cell < 0 || cell >= interpreter::kHeidenhainGridCells) return {};
    return (*r)[static_cast<std::size_t>(cell)];
}

// --- DOWN and UP --------------------------------------------------------------------------

void EditingKeys::ButtonDownArrowClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    if (p_.GraphicsMenuShown) return GraphicsArrowKey(sender);
    if (!FollowsProgram()) return;
    if (panel.DialogueKind == kDialogueProgramDirectory) {
        ++p_.State.DirectoryRow;
        // PGM NR lists the directory again and brings the cursor back to
        // its first row past the last.
        p_.Keys.Run(K::PgmNrButton, sender);
        return;
    }
    // The field after the current one holds a word in the row: the next
    // block of the same kind is taken up at that field.
    if (panel.DialogueStep > 0 && !panel.ChoosingCycle &&
        !RowCell(CurrentLine(), panel.DialogueStep + 1).empty())
        return JumpToBlockOfKind(sender, +1);
    if (panel.ChoosingCycle) {
        int& cycle = p_.State.CycleNumber;
        cycle = cycle >= kLastCycle ? (Is145() ? kFirstCycle : 1) : cycle + 1;
        dialogue_.ShowCyclePrompt();
    } else if (panel.DialogueOpen) {
        // Nothing moves: redrawing the rows would empty the block being
        // entered.
        return;
    } else if (Is145()) {
        SetCurrentLine(CurrentLine() >= kLastProgramRow ? 0 : CurrentLine() + 1);
    } else {
        const int next = CurrentLine() + 1;
        // ISO keeps its program in its own list, one block a line.
        const bool pastEnd = IsIso() ? next >= static_cast<int>(p_.Grid.State().IsoList.size())
                                     : next > kLastProgramRow || p_.Grid.IsEmptyCrtRow(next);
        SetCurrentLine(CurrentLine() >= kLastProgramRow || pastEnd ? 0 : next);
    }
    ShowCurrentLine();
}

void EditingKeys::ButtonUpArrowClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    if (p_.GraphicsMenuShown) return GraphicsArrowKey(sender);
    if (!FollowsProgram()) return;
    if (panel.DialogueKind == kDialogueProgramDirectory) {
        --p_.State.DirectoryRow;
        p_.Keys.Run(K::PgmNrButton, sender);
        return;
    }
    if (panel.DialogueStep >= 1 && !panel.ChoosingCycle) return JumpToBlockOfKind(sender, -1);
    if (panel.ChoosingCycle) {
        if (p_.State.CycleNumber > kFirstCycle) --p_.State.CycleNumber;
        dialogue_.ShowCyclePrompt();
        return;
    }
    if (panel.DialogueOpen) return;
    if (CurrentLine() > 0) {
        SetCurrentLine(CurrentLine() - 1);
    } else if (Is145()) {
        SetCurrentLine(kLastProgramRow);
    } else if (IsIso()) {
        const int lines = static_cast<int>(p_.Grid.State().IsoList.size());
        SetCurrentLine(lines > 0 ? lines - 1 : 0);
    } else {
        // The last row of the program: the one before the first empty row.
        int last = kLastProgramRow;
        for (int row = 0; row <= kLastProgramRow; ++row) {
            if (p_.Grid.IsEmptyCrtRow(row)) {
                last = row > 0 ? row - 1 : 0;
                break;
            }
        }
        SetCurrentLine(last);
    }
    ShowCurrentLine();
}

void EditingKeys::JumpToBlockOfKind(PanelKey sender, int direction) {
    HeidenhainPanelState& panel = p_.Panel;
    const int kind = panel.DialogueKind;
    // Back up to row 1: row 0 holds the program's header.
    const int last = direction > 0 ? kLastProgramRow : 1;
    for (int row = CurrentLine() + direction; direction > 0 ? row <= last : row >= last; row += direction) {
        p_.Grid.ClassifyCrtRow(row);
        if (panel.DialogueKind != kind) continue;
        SetCurrentLine(row);
        ShowCurrentLine();
        p_.Grid.CopyRowToBuffer(row);
        --panel.DialogueStep;
        dialogue_.ButtonEntClick(sender);
        break;
    }
    panel.DialogueKind = kind;
}

// --- RIGHT and LEFT ----------------------------------------------------------------------------

void EditingKeys::ButtonRightArrowClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    // On the graphics screen the EDIT lamp is dark: nothing below acts.
    // With the three planes chosen RIGHT only moves the cut plane.
    if (p_.GraphicsMenuShown) {
        GraphicsArrowKey(sender);
        if (p_.Around.Graphics().GraphicsMenuItem() == kGraphicsThreePlanes) return;
    }
    if (panel.DialogueKind == kDialogueProgramDirectory) {
        p_.State.DirectoryLeftColumn = false;
        p_.Keys.Run(K::PgmNrButton, sender);
        return;
    }
    if (!Lit(Lamp::LedEdit)) return;
    if (panel.DialogueStep != -1) return dialogue_.ButtonEntClick(sender);

    // No dialogue: the current row opened for change by its kind.
    PanelKey handed = sender;
    p_.Grid.ClassifyCrtRow(CurrentLine());
    switch (panel.DialogueKind) {
    case kLineEndPgm: panel.DialogueKind = -1; return;
    case kLineUnknown: p_.Around.ShowPlainMessage(p_.Around.MessageText(kMsgBlockNotEditable)); return;
    case kLineBlkForm:
        if (RowCell(CurrentLine(), 1).find("0.2") != std::string::npos) {
            p_.Screen.ShowPrompt(p_.Around.MessageText(kMsgBlkFormMaxPoint));
            p_.Grid.State().Buffer[0] = " " + std::to_string(CurrentLine());
            panel.DialogueStep = 5;
            dialogue_.LcdPanelChange("");
            p_.State.HighestStep = 5;
        } else {
            panel.DialogueStep = 0;
        }
        handed = K::ButtonEnt155;
        break;
    case kLineCyclDef: {
        const FeedWordParts parts = SplitFeedWord(RowCell(CurrentLine(), 1));
        p_.State.CycleNumber = parts.CycleNumber;
        // The name row n.0 is not a parameter and cannot be changed.
        if (parts.DialogueStep == 0) {
            panel.DialogueStep = -1;
            return;
        }
        panel.DialogueOpen = panel.ChoosingCycle = panel.CycleRowInserted = true;
        panel.DialogueStep = StepOfStoredRow(parts.CycleNumber, parts.DialogueStep);
        handed = K::ButtonEnt155;
        break;
    }
    default: panel.DialogueStep = 0; break;
    }
    panel.EditingStoredBlock = true;
    panel.DialogueOpen = true;
    panel.EditLineaVisible = panel.EditLinebVisible = true;
    p_.Grid.CopyRowToBuffer(CurrentLine());
    dialogue_.ButtonEntClick(handed);
}

void EditingKeys::ButtonLeftArrowClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    if (panel.DialogueKind == kDialogueProgramDirectory) return dialogue_.ButtonEntClick(sender);
    if (p_.GraphicsMenuShown) return GraphicsArrowKey(sender);
    if (panel.DialogueKind == kLineCyclDef && panel.DialogueOpen) {
        if (!panel.EditingStoredBlock) {
            DeleteNewRow();
            return CloseDialogue();
        }
        // A stored row is written back by the cycle step itself.
        dialogue_.ButtonEntClick(sender);
    }
    const bool leaving = panel.DialogueOpen && (panel.DialogueStep == 0 || panel.DialogueStep == 1 ||
                                                (panel.DialogueKind == kLineBlkForm && panel.DialogueStep == 5));
    if (leaving) {
        if (panel.EditingStoredBlock) {
            dialogue_.ButtonEntClick(sender);
            p_.Grid.CopyBufferToRow(CurrentLine());
        } else {
            DeleteNewRow();
        }
        return CloseDialogue();
    }
    if (panel.DialogueOpen && panel.DialogueStep > 0) {
        // The earlier field asked again.
        panel.DialogueStep -= 2;
        dialogue_.ButtonEntClick(sender);
    }
}

void EditingKeys::DeleteNewRow() {
    p_.Grid.DeleteGridRow(CurrentLine());
    if (CurrentLine() > 0) SetCurrentLine(CurrentLine() - 1);
}

void EditingKeys::CloseDialogue() {
    HeidenhainPanelState& panel = p_.Panel;
    ShowCurrentLine();
    p_.Around.ClearPrompt();
    p_.Grid.ClearEntryBuffer();
    p_.Around.HighlightEntryField(0);
    panel.ChoosingCycle = false;
    panel.DialogueOpen = false;
    panel.DialogueStep = -1;
    ResetCrtScreen(panel);
}

// --- DEL ----------------------------------------------------------------------------------------

void EditingKeys::ButtonDelClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    if (p_.GraphicsMenuShown) {
        p_.Keys.Run(K::ButtonStop, sender);
        p_.Around.CloseHeidenhainGraphics();
        return;
    }
    if (!Lit(Lamp::LedEdit)) {
        // Outside EDIT DEL takes back what was typed.
        p_.Around.ClearPrompt();
        p_.Grid.ClearEntryBuffer();
        p_.Around.HighlightEntryField(0);
        p_.Screen.ShowPrompt1(panel.SavedPrompt);
        ResetCrtScreen(panel);
        dialogue_.LcdPanelChange("");
        if (!Lit(Lamp::LedIncJog)) return;
        // HAND WHEEL: the jog increment's entry is ready again.
        p_.Screen.ShowPrompt1(p_.Around.MessageText(kMsgHandWheelTitle));
        panel.DialogueKind = kDialogueJogIncrement;
        JogRequest& jog = p_.Machine.Jog();
        SetJogIncrementFromStep(jog, p_.Numbers, [this](const std::string& text) { p_.Machine.ShowJogIncValue(text); });
        p_.Screen.ShowPrompt(p_.Around.MessageText(kMsgJogIncrementPrompt));
        if (p_.Screen.IncJogTableChecked()) dialogue_.LcdPanelChange(std::to_string(jog.JogStepIndex));
        return;
    }
    if (panel.DialogueKind == kDialogueProgramDirectory) return dialogue_.ButtonEntClick(sender);
    if (panel.DialogueOpen) {
        // The block is cancelled.
        panel.DialogueStep = -1;
        if (!panel.EditingStoredBlock) {
            p_.Screen.ShowCrtLinePanels();
            // GOTO and EXT opened no row: the current one is the program's.
            if (!OpensNoRow(panel.DialogueKind)) DeleteNewRow();
            ShowCurrentLine();
            p_.Screen.ShowPrompt1(panel.SavedPrompt);
        }
        p_.Grid.ClearEntryBuffer();
        p_.Around.HighlightEntryField(0);
        p_.Around.ClearPrompt();
        panel.ChoosingCycle = false;
        ResetCrtScreen(panel);
        dialogue_.LcdPanelChange("");
        return;
    }
    // No dialogue: the current row goes, but never the program's frame.
    p_.Grid.ClassifyCrtRow(CurrentLine());
    if (panel.DialogueKind == kLineBeginPgm || panel.DialogueKind == kLineEndPgm) return;
    p_.Grid.DeleteGridRow(CurrentLine());
    if (CurrentLine() > 1) SetCurrentLine(CurrentLine() - 1);
    ShowCurrentLine();
}

// --- INSERT ----------------------------------------------------------------------------------------

void EditingKeys::ButtonInsertClick(PanelKey sender) {
    // The last lit axis lamp of X, Y, Z names the axis.
    const bool k145 = Is145();
    const Lamp lamps[] = {k145 ? Lamp::Xled : Lamp::Xled155, k145 ? Lamp::Yled : Lamp::Yled155,
                          k145 ? Lamp::Zled : Lamp::Zled155};
    int axis = -1;
    for (int i = 0; i < 3; ++i)
        if (Lit(lamps[i])) axis = i;
    if (k145) {
        // The 145 only takes the read-out into the entry field.
        if (axis >= 0) dialogue_.LcdPanelChange(p_.Machine.Readout145(axis));
        return;
    }
    if (axis >= 0) dialogue_.LcdPanelChange(p_.Machine.PositionText(axis));
    dialogue_.ButtonEntClick(sender);
}

// --- binding ----------------------------------------------------------------------------------------------

void EditingKeys::Bind() {
    KeyDispatcher& keys = p_.Keys;
    for (const K key : {K::ButtonDownArrow, K::ButtonDownArrow155})
        keys.Bind(key, [this](PanelKey sender) { ButtonDownArrowClick(sender); });
    for (const K key : {K::ButtonUpArrow, K::ButtonUpArrow155})
        keys.Bind(key, [this](PanelKey sender) { ButtonUpArrowClick(sender); });
    for (const K key : {K::ButtonRightArrow, K::ButtonRightArrow155})
        keys.Bind(key, [this](PanelKey sender) { ButtonRightArrowClick(sender); });
    for (const K key : {K::ButtonLeftArrow, K::ButtonLeftArrow155})
        keys.Bind(key, [this](PanelKey sender) { ButtonLeftArrowClick(sender); });
    for (const K key : {K::ButtonDel, K::ButtonDel155})
        keys.Bind(key, [this](PanelKey sender) { ButtonDelClick(sender); });
    for (const K key : {K::ButtonInsert, K::ButtonInsert155, K::SpeedButton36})
        keys.Bind(key, [this](PanelKey sender) { ButtonInsertClick(sender); });
    keys.Bind(K::SpeedButton16, [this](PanelKey) { dialogue_.SpeedButton16Click(); });
}

void EditingKeys::Unbind() {
    for (const K key : {K::ButtonDownArrow, K::ButtonDownArrow155, K::ButtonUpArrow, K::ButtonUpArrow155,
                        K::ButtonRightArrow, K::ButtonRightArrow155, K::ButtonLeftArrow, K::ButtonLeftArrow155,
                        K::ButtonDel, K::ButtonDel155, K::ButtonInsert, K::ButtonInsert155, K::SpeedButton36,
                        K::SpeedButton16})
        p_.Keys.Bind(key, nullptr);
}

}  // namespace trunovo::heidenhain
