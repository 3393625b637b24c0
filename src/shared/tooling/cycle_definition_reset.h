#pragma once
// A program run starts from an empty cycle definition: the values a cycle
// takes are set again by the program's own cycle definitions.
#include "shared/machine/machine_state.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::shared {

// Clears the pending cycle call and the panel's dialogue, sets the repeat
// count to 1, empties the definition's values and unchecks the mirrors. The
// cycle's name, direction, hole count, centres, rotation and M code stay:
// the readers of an empty value keep what the interpreter already holds.
void ResetCycleDefinition(CycleDefinition& cycle, MachineState& machine, int& repeatCount,
                          HeidenhainPanelState& panel);

}  // namespace trunovo::shared
