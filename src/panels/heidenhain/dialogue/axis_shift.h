#pragma once
// The datum set from the panel's entry field: every axis whose lamp is lit
// takes its work datum from where the tool stands, less the value typed,
// so that the tool then reads as that value on the lit axes. The value is
// written into the settings' axis-shift box of the axis, as the Fanuc
// panels' DATUM key does.
#include <functional>
#include <string>

#include "panels/heidenhain/keys/panel_lamps.h"
#include "services/run/datum_from_position.h"
#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"

namespace trunovo::heidenhain {

struct AxisShiftParts {
    shared::CoordinateState& State;
    shared::MachineSettings& Settings;
    const shared::NumberStyle& Numbers;
    // How a datum is taken from the position (lathe, automatic offsets,
    // the touched diameter's question).
    services::DatumFromPosition How;
    // The read-outs show positions from the work datum from now on.
    std::function<void()> UseDatumDisplay;
    // The read-outs shown again from the tool's position.
    std::function<void()> ShowPositions;
};

// ShowAxisShift with the entry field's text: nothing for an empty entry; a
// text that is no number leaves each lit axis at the datum its position
// gave; an axis whose datum could not be taken (a lathe's touched diameter
// answered with no number) keeps its datum.
void ShowAxisShift(const std::string& entry, const PanelLamps& lamps, AxisShiftParts& parts);

}  // namespace trunovo::heidenhain
