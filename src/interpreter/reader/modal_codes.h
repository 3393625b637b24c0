#pragma once
// The modal codes a Fanuc panel shows in its MDI mode.
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "shared/machine/control_type.h"

namespace trunovo::interpreter {

// While a panel is shown, writes the selected Fanuc control's display: the
// 0M's list lines and the 21i-M's label show the motion (G00/G01), G90/G91,
// G98/G99, the drilling cycle (G81 to G87, else G80), G41/G42/G40 and
// G95/G94; the 0T's lines and the 21i-T's label show the motion, G99/G98
// (feed per revolution or minute), G96/G97 and the cycle. Nothing changes
// for a hidden panel or another control.
void ShowModalCodes(const InterpreterState& s, const shared::ControlSelection& control, bool panelShown,
                    ModalCodeDisplay& display);

}  // namespace trunovo::interpreter
