#pragma once
// The small geometric questions the trim, corner and offset code asks while
// it chooses between two solutions.
#include "design/model/design_model.h"

namespace trunovo::design {

// The directions 1→2 and 3→4 differ by less than DrawingTolerance.
bool AreAnglesClose(const DesignModel& model, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                    float y4);
// For a point A known to lie on the line through B and C: whether it lies
// on the segment B–C, that is whether neither A–B nor A–C is longer than
// B–C (equal within DrawingTolerance counts as not longer).
bool IsPointBetween(const DesignModel& model, shared::Point2 a, shared::Point2 b, shared::Point2 c);
// PickTestP is strictly nearer than PickTestQ, by city-block distance, to
// the end point of entity n.
bool IsPickNearerStart(const DesignModel& model, int n);
// The same test under the name the trim code uses.
bool IsPickNearerStartForTrim(const DesignModel& model, int n);
// For an arc n: seen from its centre, PickTestP lies at a smaller angle
// from the start point than PickTestQ does (degrees, without wrap-round).
bool IsPickNearerArcStart(const DesignModel& model, int n);

}  // namespace trunovo::design
