// GOTO in the ISO dialect: the ISO keypad's GOTO asks for a block number,
// digits type it, ENT makes the first block with that N word the current
// line (0 the start line) and DEL gives up. The line-number GOTO that the
// conversational dialects open is taken here too.
#include "interpreter/state/current_line_display.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/iso/iso_dialogue.h"
#include "shared/settings/number_setting.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

// Typed digits naming block 0: "0", "00" ...
bool NamesBlockZero(const std::string& digits) {
    return !digits.empty() && digits.find_first_not_of('0') == std::string::npos;
}

}  // namespace

void IsoDialogue::ISOGotoClick() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (!Lit(Lamp::LedEdit) && !Lit(Lamp::LedSingleBlock) && !Lit(Lamp::LedRun)) return;
    const int kind = panel.DialogueKind;
    if (kind == shared::kDialogueProgramDirectory || kind == shared::kDialogueExtTransfer || panel.DialogueOpen ||
        p_.GraphicsMenuShown)
        return Refuse();
    panel.DialogueStep = 0;
    dialogue_.LcdPanelChange("");
    panel.DialogueKind = shared::kDialogueGoto;
    panel.DialogueOpen = true;
    ShowPrompt(kMsgGotoNumber);
    panel.LcdPanel155Visible = true;
}

void IsoDialogue::IsoGotoStep(PanelKey key) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    ProgramGrid& grid = p_.Grid;
    if (IsAnyDel(key)) {
        panel.DialogueKind = -1;
        p_.Around.ClearPrompt();
        dialogue_.LcdPanelChange("");
        panel.DialogueStep = -1;
        panel.DialogueOpen = false;
        return;
    }
    if (key == PanelKey::Button1) return dialogue_.LcdPanelChange(panel.LcdPanel + p_.Keys.DigitChar());
    if (!IsAnyEnt(key)) return;

    const std::string typed = panel.LcdPanel;
    bool found = true;
    if (NamesBlockZero(typed)) {
        grid.SetCurrentLine(0);
    } else if (!typed.empty()) {
        // The N word as written: "0030" finds N0030, not N30. No match
        // leaves the current line where it is, and says so.
        const std::vector<std::string>& list = grid.State().IsoList;
        shared::WordReader words;
        std::string number;
        found = false;
        for (std::size_t i = 0; i < list.size() && !found; ++i) {
            if (!words.WordText('N', list[i], number) || number != typed) continue;
            grid.SetCurrentLine(static_cast<int>(i));
            found = true;
        }
    }
    dialogue_.LcdPanelChange("");
    p_.Around.ClearPrompt();
    p_.Around.ShowCurrentLine(grid.CurrentLine());
    shared::ResetCrtScreen(panel);
    if (!found) grid.ShowCrtError(kMsgRowNotInProgram);
}

void IsoDialogue::LineNumberGotoStep() {
    ProgramGrid& grid = p_.Grid;
    const std::optional<int> line = shared::SettingInteger(p_.Panel.LcdPanel);
    if (line && *line > 0 && *line < interpreter::kHeidenhainGridRows) grid.SetCurrentLine(*line);
    p_.Around.ShowCurrentLine(grid.CurrentLine());
}

}  // namespace trunovo::heidenhain
