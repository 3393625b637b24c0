#pragma once
// The standard keypad's entry field LcdPanel as every key writes it: a
// comma that reaches it becomes a point at once, and the 155 screen's entry
// panel on the prompt line shows the same text where it stands for the
// same entry.
#include <string>

#include "panels/heidenhain/keys/panel_lamps.h"
#include "shared/run/heidenhain_panel_state.h"

namespace trunovo::heidenhain {

void LcdPanelChange(shared::HeidenhainPanelState& panel, const PanelLamps& lamps, const std::string& text);

}  // namespace trunovo::heidenhain
