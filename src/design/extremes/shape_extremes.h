#pragma once
// The extreme points of the listed profile, from which every area pass and
// the part model start, by which the tool designer sizes a shape and the
// view fits the drawing. Each listed entity keeps its own extremes in
// PassEnds; the profile's are left in model.Extremes.
//
// Arcs are measured through the intersection kernel: a short temporary line
// from the arc's centre is crossed with the arc (and removed again), so the
// kernel's mode is ExtendIntersect alone while they run, and the probe's
// expected misses raise no message 419 or 427. The mode and the message
// switch are put back afterwards.
#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// Leftmost and rightmost points: ProfileMinX and ProfileMaxX with the Y at
// which they occur; of equal extremes the first listed wins.
void MachineShapeInside3d(DesignModel& model);
// Topmost and bottommost points: ProfileMaxY and ProfileMinY with their X.
// The messages are those of Extend, which stay unshown here.
void MachineShapeOutside3d(DesignModel& model, const shared::MessageTable& messages);

}  // namespace trunovo::design
