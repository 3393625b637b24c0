// The axis keys X, Y and Z: each selects its axis (lamps, the letter
// inverted, the jog axis, the sign of a new field) and then, by the lit
// mode lamp, opens the datum entry (MANUAL), a single-axis L block (EDIT)
// or an MDI move (MDI), or takes part in the open dialogue as a field key.
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

struct AxisOfKey {
    int Index;
    const char* Letter;
    Lamp Standard, K155;
};

AxisOfKey AxisOf(PanelKey key) {
    if (key == K::Ybutton || key == K::ButtonY155) return {1, "Y", Lamp::Yled, Lamp::Yled155};
    if (key == K::Zbutton || key == K::ButtonZ155) return {2, "Z", Lamp::Zled, Lamp::Zled155};
    return {0, "X", Lamp::Xled, Lamp::Xled155};
}

}  // namespace

void BlockDialogue::AxisKeyClick(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const AxisOfKey axis = AxisOf(sender);
    p_.State.SignToggle = true;
    p_.JogAxisIndex = axis.Index;
    p_.Lamps.ClearAxisLeds();
    p_.Lamps.Set(axis.Standard, true);
    p_.Lamps.Set(axis.K155, true);
    p_.State.AxisLetter = axis.Letter;
    p_.Screen.HighlightSelectedAxis();
    // The graphics screen covers the panel's: no dialogue opens behind it.
    if (p_.GraphicsMenuShown) return;

    const bool iso = IsIso();
    const bool directory = panel.DialogueKind == shared::kDialogueProgramDirectory;
    if (Lit(Lamp::LedManual) && !panel.DialogueOpen && panel.IsoEditLines[0].empty())
        StartDatumEntry(sender);
    else if (Lit(Lamp::LedManual))
        Refuse();

    if (Lit(Lamp::LedEdit) && !directory && !panel.DialogueOpen && !iso) {
        // A single-axis L block in a new row after the current one.
        panel.DialogueOpen = true;
        p_.Grid.ClearEntryBuffer();
        if (!OpenNewRow()) {
            panel.DialogueOpen = false;
            return;
        }
        panel.DialogueKind = shared::kLineSingleAxisX + axis.Index;
        panel.DialogueStep = 0;
        SetEntry("");
        p_.State.HighestStep = 0;
        ButtonEntClick(sender);
    } else if (panel.DialogueOpen && !directory && !iso) {
        ButtonEntClick(sender);
    }

    if (Lit(Lamp::LedMdi) && !panel.DialogueOpen && !iso) {
        // An MDI move: the block has no step 0 and no program row.
        panel.DialogueKind = shared::kDialogueMdiBlock;
        panel.DialogueOpen = true;
        p_.Grid.ClearEntryBuffer();
        panel.DialogueStep = 1;
        if (axis.Index != 1) SetEntry("");
        ShowPrompt(kMsgNominalPosition);
        Cell(2) = axis.Letter;
        Highlight(axis.Index == 2 ? 2 : 0);
        ButtonEntClick(sender);
    }

    if (iso) StartIsoAxisWord(sender);
}

void BlockDialogue::StartDatumEntry(PanelKey) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.EditLineaVisible = panel.EditLinebVisible = false;
    p_.Screen.ShowPrompt(p_.Around.MessageText(kMsgDatumSet) + "  " + p_.State.AxisLetter + "=");
    panel.DialogueKind = shared::kDialogueDatumEntry;
    // The value is typed into the prompt line's own panel.
    panel.LcdPanel155Visible = true;
    panel.LcdPanel.clear();
    panel.LcdPanel155.clear();
    Cell(3).clear();
}

}  // namespace trunovo::heidenhain
