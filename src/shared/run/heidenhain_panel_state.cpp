/*
 * Resets the screen and entry fields of the panel record. ResetCrtScreen works through the other
 * three functions: it brings back the saved prompt, empties the entry lines and then closes the
 * dialogue.
 */
#include "shared/run/heidenhain_panel_state.h"

namespace trunovo::shared {

void ShowPrompt1(HeidenhainPanelState& panel, const std::string& text) {
    panel.Prompt1 = text;
    panel.SavedPrompt = text;
    panel.ErrorPanelVisible = false;
    panel.CrtErrorShown = false;
}

void ClearCrtLinePanels(HeidenhainPanelState& panel) {
    for (std::string& line : panel.CrtLinePanels) line.clear();
    panel.EditLinea.clear();
    panel.EditLineb.clear();
}

void ClearIsoEditLines(HeidenhainPanelState& panel) {
    const std::size_t count = panel.LedEdit ? panel.IsoEditLines.size() : 2;
    for (std::size_t i = 0; i < count; ++i) panel.IsoEditLines[i].clear();
}

void ResetCrtScreen(HeidenhainPanelState& panel) {
    // The prompt is rewritten only when an error is up; ShowPrompt1 then clears both error flags
    // as well.
    if (panel.CrtErrorShown) ShowPrompt1(panel, panel.SavedPrompt);

    panel.IsoLcdPanelVisible = false;
    panel.IsoBlock.clear();
    panel.IsoBlockBackup.clear();
    ClearCrtLinePanels(panel);
    ClearIsoEditLines(panel);

    panel.EditingStoredBlock = false;
    panel.CycleRowInserted = false;
    panel.ChoosingCycle = false;
    panel.DialogueOpen = false;
    panel.DialogueKind = 0;
    panel.DialogueStep = -1;

    // While the MDI lamp is lit the edit lines keep their visibility, although their texts were
    // emptied above.
    if (!panel.LedMdi) {
        panel.EditLineaVisible = false;
        panel.EditLinebVisible = false;
    }
    panel.LcdPanel155Visible = false;
}

}  // namespace trunovo::shared
