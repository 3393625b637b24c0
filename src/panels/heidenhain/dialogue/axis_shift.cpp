#include "panels/heidenhain/dialogue/axis_shift.h"

#include <array>

namespace trunovo::heidenhain {

namespace {

float& DatumOf(shared::CoordinateState& s, int axis) {
    return axis == 0 ? s.WorkDatum.X : (axis == 1 ? s.WorkDatum.Y : s.WorkDatum.Z);
}

shared::NumberSetting& ShiftBoxOf(shared::MachineSettings& settings, int axis) {
    return axis == 0 ? settings.EditXaxisShift : (axis == 1 ? settings.EditYaxisShift : settings.EditZaxisShift);
}

}  // namespace

void ShowAxisShift(const std::string& entry, const PanelLamps& lamps, AxisShiftParts& parts) {
    if (entry.empty()) return;
    const std::optional<float> value = services::ParseWholeNumber(entry);
    constexpr std::array<Lamp, 3> kAxisLamps = {Lamp::Xled, Lamp::Yled, Lamp::Zled};
    for (int axis = 0; axis < 3; ++axis) {
        if (!lamps.Lit(kAxisLamps[static_cast<std::size_t>(axis)])) continue;
        // A touched diameter that is no number leaves this axis alone:
        // taking the typed value off the old datum would move it.
        if (!services::SetDatumFromPosition(parts.State, axis, parts.How)) continue;
        if (parts.UseDatumDisplay) parts.UseDatumDisplay();
        float& datum = DatumOf(parts.State, axis);
        if (value) datum -= *value;
        ShiftBoxOf(parts.Settings, axis) = parts.Numbers.Aligned(datum);
    }
    if (parts.ShowPositions) parts.ShowPositions();
}

}  // namespace trunovo::heidenhain
