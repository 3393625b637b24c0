// The CYCL DEF dialogue: the cycle chosen (the arrows, GOTO n ENT or the
// cycle shown), its name row n.0 written straight into the grid, then one
// parameter row after the other, each inserted below the last when its
// first key comes and stored when its last field is committed. Cycle 8
// takes axis keys instead of a field.
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

// The row shown after a row: row 0 after the last one.
int RowAfter(int row) { return row >= kLastProgramRow ? 0 : row + 1; }

bool IsCyclDefKey(PanelKey key) { return key == K::ButtonCyclDef || key == K::ButtonCycleDef155; }

bool IsMirrorAxisKey(PanelKey key) {
    return key == K::ButtonX155 || key == K::ButtonY155 || key == K::ButtonZ155 || key == K::ButtonEnt;
}

}  // namespace

void BlockDialogue::CycleDefinitionStep(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const int step = panel.DialogueStep;
    if (step < 0) return;
    if (step == 0) {
        // Opened, or back from GOTO's choice: the cycle is chosen next.
        if (IsCyclDefKey(sender)) ShowCyclePrompt();
        panel.DialogueOpen = true;
        panel.ChoosingCycle = true;
        Highlight(0);
        panel.DialogueStep = 1;
        return;
    }
    if (step == 1) return WriteCycleNameRow();
    const int cycle = p_.State.CycleNumber;
    // The 145 stores the last row at the key after its last field.
    if (Is145() && step == CycleStoreStep145(cycle)) {
        if (cycle == kMirrorCycle) return StoreMirrorRow();
        return StoreBlockAndClose();
    }
    if (cycle == kMirrorCycle) return MirrorAxesStep(sender);
    if (const CycleStep* row = FindCycleStep(cycle, step, Is145())) CycleRowStep(sender, *row);
}

int BlockDialogue::LineShownAfterCycleRow(int line) const { return Is145() ? line : RowAfter(line); }

void BlockDialogue::ShowRowsAroundCycleRow(int line) {
    p_.Around.ShowCurrentLine(LineShownAfterCycleRow(line));
    // The 145 shows the rows after the one just written below its edit
    // lines; the row being entered goes in above them at its first key, so
    // they are numbered as they will stand, not twice the entered row's.
    if (Is145()) p_.Screen.NumberLinesBelowEntry(line + 2);
}

void BlockDialogue::WriteCycleNameRow() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.ChoosingCycle = false;
    panel.CycleRowInserted = false;
    const int cycle = p_.State.CycleNumber;
    const std::optional<int> name = CycleNameMessage(cycle);
    // Cycle 6 has nothing to define: the dialogue waits where it is.
    if (cycle == kCycleWithoutRows || !name) return;
    const int line = p_.Grid.CurrentLine();
    HeidenhainGridRow* row = p_.Grid.Row(line);
    if (row == nullptr) return;
    (*row)[1] = CycleRowWord(cycle, 0);
    p_.Grid.PutCycleTextInGrid(p_.Around.MessageText(*name));
    // The 355 names tapping by a text of its own.
    if (cycle == kTappingCycle && Is355()) (*row)[2] = p_.Around.MessageText(kMsgTapping355);
    // The display is redrawn before the buffer is set up: redrawing
    // empties it.
    ShowRowsAroundCycleRow(line);
    if (const CycleStep* first = FirstStepOfRow(cycle, 1)) {
        PrepareCycleRow(*first, line + 1);
        panel.DialogueStep = 2;
        SetEntry("");
        ShowPrompt(first->Prompt);
    } else {
        // The mirror image's one row asks for axis keys.
        Cell(0) = " " + std::to_string(line + 1);
        Cell(1) = CycleRowWord(cycle, 1);
        panel.DialogueStep = 2;
        SetEntry("");
        ShowPrompt(kMsgMirrorFirstAxis);
    }
    Highlight(3);
}

void BlockDialogue::PrepareCycleRow(const CycleStep& first, int line) {
    Cell(0) = " " + std::to_string(line);
    Cell(1) = CycleRowWord(first.Cycle, first.Row);
    if (first.Keyword != 0) Cell(2) = p_.Around.MessageText(first.Keyword);
    if (first.StartsWithF) Cell(3) = "F";
}

void BlockDialogue::CycleRowStep(PanelKey sender, const CycleStep& s) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    ProgramGrid& grid = p_.Grid;
    const CycleStep* first = FirstStepOfRow(s.Cycle, s.Row);
    const bool secondField = first != nullptr && first->Step != s.Step;
    if (!panel.CycleRowInserted && !secondField) {
        // The row's first key: an empty row after the last one written.
        const int line = grid.CurrentLine() + 1;
        if (line > kLastProgramRow) return Refuse();
        if (!grid.InsertOrClearRow(line, false)) return;
        grid.SetCurrentLine(line);
        grid.InsertOrClearRow(line, true);
        panel.CycleRowInserted = true;
        Cell(0) = " " + std::to_string(line);
        HeidenhainGridRow& row = *grid.Row(line);
        row[1] = CycleRowWord(s.Cycle, s.Row);
        // The pockets' feed rows (not the pecking one) start with their F;
        // the 145's slot row has the pockets' direction field too.
        if (s.StartsWithF && s.Cycle != 1) {
            row[3] = "F";
            if (s.Cycle == 4 || s.Cycle == 5 || (s.Cycle == 3 && Is145())) Highlight(3);
        }
    }
    if (s.Reshown != 0) ShowPrompt(s.Reshown);

    const std::string axis = p_.State.AxisLetter;
    const auto letter = [&](const char* text) {
        return std::string(text) == kCycleAxisLetter ? axis : std::string(text);
    };
    SortEntry(sender, FieldRequestOf(s.Cell, letter(s.Letter), letter(s.Next), s.Flags, s.NextPrompt, s.NextCell,
                                     s.NextStep));

    // A stored row being changed is written back by the arrows, except
    // where they move on to the row's second field. (A last field's
    // commit may have written it already and closed the dialogue.)
    if (!s.ArrowKeepsRow && panel.EditingStoredBlock && panel.DialogueOpen &&
        (IsLeftArrow(sender) || IsRightArrow(sender))) {
        grid.FinishBlockEntry();
        return;
    }
    // The row's last field committed: the row is stored and the next one
    // set up in the buffer.
    const CycleStep* next = FindCycleStep(s.Cycle, s.NextStep, Is145());
    if (panel.DialogueStep != s.NextStep || s.NextStep == s.Step || panel.EditingStoredBlock || !panel.DialogueOpen ||
        next == nullptr || next->Row == s.Row)
        return;
    grid.StoreBlockRow();
    ShowRowsAroundCycleRow(grid.CurrentLine());
    PrepareCycleRow(*next, grid.CurrentLine() + 1);
    Highlight(3);
    ShowPrompt(next->Prompt);
}

// Cycle 8: each of three keys moves on; an axis key (or the standard
// keypad's ENT, which takes the last axis) adds its axis to the row.
void BlockDialogue::MirrorAxesStep(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const int step = panel.DialogueStep;
    if (step < 2 || step > 4) return;
    if (IsMirrorAxisKey(sender)) Cell(2) += " " + p_.State.AxisLetter;
    if (step == 2) {
        panel.DialogueStep = 3;
        ShowPrompt(kMsgMirrorSecondAxis);
        return;
    }
    if (step == 3) {
        panel.DialogueStep = 4;
        SetEntry("");
        ShowPrompt(kMsgMirrorThirdAxis);
        Highlight(3);
        return;
    }
    panel.DialogueStep = kMirrorStoreStep;
    SetEntry("");
    if (Is145()) {
        // The 145 stores the row at the next key.
        ShowPrompt(kMsgBlockComplete);
        Highlight(0);
        return;
    }
    StoreMirrorRow();
}

void BlockDialogue::StoreMirrorRow() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    ProgramGrid& grid = p_.Grid;
    if (!panel.EditingStoredBlock) {
        // A new row after the name row receives it.
        const int line = grid.CurrentLine() + 1;
        if (line > kLastProgramRow) return Refuse();
        if (!grid.InsertOrClearRow(line, false)) return;
        grid.SetCurrentLine(line);
        grid.InsertOrClearRow(line, true);
    }
    grid.FinishBlockEntry();
}

}  // namespace trunovo::heidenhain
