/*
 * Supplies the two arguments of a linked jog, the controller's axis number and the target
 * position.
 */
#include "panels/fanuc/machine/link_jog_limit.h"

#include <string>

namespace trunovo::fanuc {

int LinkAxisOf(int axis, bool turningMode) {
    if (axis == 2) return turningMode ? 1 : 2;
    return axis;
}

float LinkJogLimit(const shared::MachineSettings& settings, int axis, int direction) {
    const shared::NumberSetting* min = &settings.EditMinX;
    const shared::NumberSetting* max = &settings.EditMaxX;
    const shared::NumberSetting* sign = &settings.MotionOnX;
    if (axis == 1) {
        min = &settings.EditMinY;
        max = &settings.EditMaxY;
        sign = &settings.MotionOnY;
    } else if (axis == 2) {
        min = &settings.EditMinZ;
        max = &settings.EditMaxZ;
        sign = &settings.MotionOnZ;
    }
    const bool reversed = *sign == "-1";
    // With a motion sign of "1", direction -1 gives the maximum; with "-1" it gives the minimum. A
    // direction of 0 counts as plus.
    const bool towardsMax = direction < 0 ? !reversed : reversed;
    return (towardsMax ? max : min)->Number();
}

}  // namespace trunovo::fanuc
