#include "panels/heidenhain/dialogue/entry_field.h"

#include <algorithm>

#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

void LcdPanelChange(shared::HeidenhainPanelState& panel, const PanelLamps& lamps, const std::string& text) {
    panel.LcdPanel = text;
    std::replace(panel.LcdPanel.begin(), panel.LcdPanel.end(), ',', '.');
    // MANUAL and MDI, and HAND WHEEL outside its jog increment's entry,
    // leave the prompt line's panel its own text.
    const bool own = lamps.Lit(Lamp::LedManual) || lamps.Lit(Lamp::LedMdi) ||
                     (lamps.Lit(Lamp::LedIncJog) && panel.DialogueKind != shared::kDialogueJogIncrement);
    if (!own) panel.LcdPanel155 = panel.LcdPanel;
}

}  // namespace trunovo::heidenhain
