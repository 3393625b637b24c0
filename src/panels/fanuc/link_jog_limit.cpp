/*
 * Picks the travel limit setting a jog runs towards, and renumbers the axis for turning.
 */
#include "panels/fanuc/link_jog_limit.h"

#include <string>

namespace trunovo::fanuc {

int LinkAxisOf(int axis, bool turningMode) {
    if (axis == 2) return turningMode ? 1 : 2;
    return axis;
}

float LinkJogLimit(const shared::MachineSettings& settings, int axis, int direction) {
    // An axis other than 1 or 2 keeps these X settings.
    const std::string* min = &settings.EditMinX;
    const std::string* max = &settings.EditMaxX;
    const std::string* sign = &settings.MotionOnX;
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
    // Unless the sign is exactly "-1", a negative direction takes the maximum; zero counts as
    // positive.
    const bool towardsMax = direction < 0 ? !reversed : reversed;
    return shared::SettingNumber(towardsMax ? *max : *min);
}

}  // namespace trunovo::fanuc
