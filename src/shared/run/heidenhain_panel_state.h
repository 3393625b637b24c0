#pragma once
// The part of the Heidenhain panel's state that the shared services touch:
// the dialogue being entered, the entry panels and lines of the screen, and
// the lamps they depend on. The panel window shows this record; the panel's
// own subsystem adds the rest of its state beside it.
#include <array>
#include <cstdint>
#include <string>

namespace trunovo::shared {

struct HeidenhainPanelState {
    // Lamps (lit = the key's mode is on).
    bool LedEdit = false;
    bool LedMdi = false;
    // The run is the one block typed outside EDIT (MDI, MANUAL, HAND
    // WHEEL) that Cycle Start made the editor's only line: not a program,
    // so it has no end block to reach.
    bool EnteredBlockRun = false;
    // The standard keypad's INCH lamp: a BEGIN PGM or END PGM line read
    // into the panel lights it for INCH and puts it out for MM.
    bool LedInch = false;
    // Cutter compensation of the last move block run or read ahead: RL
    // lights the left lamp, RR the right one, R0 puts both out.
    bool LedRLeft = false;
    bool LedRright = false;

    // Dialogue: its kind is a line class (see heidenhain_line_class.h) or
    // one of the panel's own entry kinds; -1 for none.
    int DialogueKind = -1;
    int DialogueStep = -1;
    std::uint8_t ProgramDirectoryFlag = 0;

    // Entry flags.
    bool DialogueOpen = false;
    bool EditingStoredBlock = false;  // the ISO editor's entry is open
    bool CycleRowInserted = false;
    bool ChoosingCycle = false;

    // Prompt line and error panel: showing a prompt hides the error.
    std::string Prompt1;
    std::string SavedPrompt;
    bool CrtErrorShown = false;
    bool ErrorPanelVisible = false;

    // The ISO line being entered, its copy, and its entry panel.
    std::string IsoBlock;
    std::string IsoBlockBackup;
    bool IsoLcdPanelVisible = false;
    // The standard keypad's entry field, which the conversational dialogue
    // types into (with points, never commas), and the 155 screen's entry
    // panel on the prompt line, which mirrors it.
    std::string LcdPanel;
    std::string LcdPanel155;
    bool LcdPanel155Visible = false;

    // The screen's four line pairs ("a" and "b" halves), and the two edit lines.
    std::array<std::string, 8> CrtLinePanels;
    std::string EditLinea, EditLineb;
    bool EditLineaVisible = false, EditLinebVisible = false;
    // ISO edit lines A to D; C and D are used in EDIT mode only.
    std::array<std::string, 4> IsoEditLines;
    // The last M code handled by any dialect, as the G and M code window
    // shows it.
    std::string McodeEdit;
};

// Shows the text on the first prompt line and remembers it; hides the error.
void ShowPrompt1(HeidenhainPanelState& panel, const std::string& text);
// Empties the line panels and the edit lines' texts.
void ClearCrtLinePanels(HeidenhainPanelState& panel);
// Empties ISO edit lines A and B, and C and D in EDIT mode.
void ClearIsoEditLines(HeidenhainPanelState& panel);
// Cancels the entry in progress.
void ResetCrtScreen(HeidenhainPanelState& panel);

}  // namespace trunovo::shared
