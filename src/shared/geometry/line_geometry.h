#pragma once
// Line crossings and arc extents of the drawing. They live here rather than in
// the design window because the interpreters' cycle code and the plane
// geometry need them too.
#include <optional>

#include "shared/geometry/geometry_types.h"

namespace trunovo::shared {

// Drawing entity types that the arc tests know.
namespace entity_type {
inline constexpr int ClockwiseArc = 2;
inline constexpr int AnticlockwiseArc = 3;
inline constexpr int CircularPocket = 5;
inline constexpr int Circle = 16;
}  // namespace entity_type

// Values of the design window's intersection status.
namespace intersection_status {
inline constexpr int OnePoint = 2;
inline constexpr int TwoPoints = 3;
inline constexpr int None = 4;
inline constexpr int NoLine = 5;
}  // namespace intersection_status

// Direction from point 1 to point 2 in radians, in [0, 2π); a zero vector
// gives 3π/2.
float VectorAngle(float x1, float y1, float x2, float y2);

// Whether the direction of t seen from the centre lies within the sweep of an
// arc of the given entity type running from start to end, compared as
// degrees from 0 to 360. An anticlockwise arc that stays clear of the first axis
// excludes its ends; every other sweep includes them. A pocket or circle
// whose start equals its end accepts every direction; any other entity type
// (lines, points) accepts none.
bool IsAngleWithinArc(int entityType, Point2 t, Point2 centre, Point2 start, Point2 end);

struct LineIntersection {
    Point2 LineCrossing;
    // Set for a usable crossing; clear when the crossing falls exactly on a1,
    // which the callers treat as "the corner itself, no new point".
    bool GeometryFound = false;
    bool LinesParallel = false;
    // The crossing lies at or beyond a2 along line A.
    bool CrossingBeyondEnd = false;
    // intersection_status::OnePoint or None; empty for parallel lines, where
    // the caller's own status stands.
    std::optional<int> IntersectionStatus;
};

// Crossing of the infinite line A (a1 to a2) with the infinite line B (through
// b1 and b2), worked in single precision. Parallel or degenerate lines report
// a2 as the crossing and count as found.
LineIntersection IntersectLines(Point2 a1, Point2 a2, Point2 b1, Point2 b2);

}  // namespace trunovo::shared
