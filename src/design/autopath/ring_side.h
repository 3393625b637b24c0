#pragma once
// Which side of a closed profile its inside lies on, from the profile's
// own geometry: the automatic tool paths cut a pocket inside and an
// outline outside whatever side marker the shape was tagged under.
#include <optional>

#include "design/model/design_model.h"

namespace trunovo::design {

// The area the lines and arcs of the group headed by head enclose, walked
// from the head the way the head runs: positive when that walk goes
// anticlockwise, negative clockwise. Nothing when the members do not close
// into one ring end to end (within the join tolerance), as an open
// profile or a single circle does not.
std::optional<double> ClosedRingArea(const DesignModel& model, int head);

}  // namespace trunovo::design
