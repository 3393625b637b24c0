#pragma once
// Parking and placing the simulated tool: the tool goes to a point, the next
// move starts 0.02 above it, and a short feed move down to the point is
// queued so that the view draws the tool there; then the read-outs follow.
// Nothing happens while the machine link drives a real machine.
#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

// The tool at the far end of the travel ranges: on a lathe X through the
// lathe resolution and Z either through it (with "Auto Tool Offsets", above
// the billet) or the range itself; on a mill through the absolute
// resolutions, Z above the billet. The datum shift is taken off X and Z.
// billetZSize is the billet's extent along Z (length on a lathe, else depth).
void UpdateToolPosition(MachineTypeContext& c, CoordinateState& coordinates, float billetZSize);

// The tool at a given point, resolved as a programmed point (lathe: X and Z
// through the lathe resolutions, Y as given; mill: all three absolute).
void SetToolPosition(float z, float y, float x, MachineTypeContext& c, CoordinateState& coordinates);

}  // namespace trunovo::shared
