#pragma once
// Where a continuous jog sends a linked machine: to one end of the axis's
// travel, chosen by the jog's direction and the axis's motion sign.
#include "shared/machine/machine_settings.h"

namespace trunovo::fanuc {

// The controller's axis number: X 0, Y 1, Z 1 on a lathe (it has no Y)
// and 2 on a mill.
int LinkAxisOf(int axis, bool turningMode);

// A minus jog runs to the maximum and a plus jog to the minimum, unless the
// axis's motion sign reads exactly "-1", which turns the machine's sense
// round. Limits that are not numbers read as 0.
float LinkJogLimit(const shared::MachineSettings& settings, int axis, int direction);

}  // namespace trunovo::fanuc
