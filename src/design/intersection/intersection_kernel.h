#pragma once
// The intersection kernel of the design window: crossings of two lines, of a
// line with a circle or arc, and of two circles, each filtered by the mode
// in the model's IntersectionResults; the classification of two consecutive
// entities; and the corner join that makes one entity end where it meets the
// next. Fillet, chamfer, offset, the shape extremes, the area rows and the
// trim, divide and extend commands are built on it.
//
// Every routine leaves its answer in model.Intersection; entity numbers are
// 1 to EntityCount.
#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The kernel's lines (linear and fast traverses) and its round entities
// (arcs, circular pockets, circles).
bool IsStraightType(int type);
bool IsRoundType(int type);

// Sets the three mode flags at once.
void SetIntersectMode(DesignModel& model, bool unbounded, bool trim, bool extend);

// Crossing of the infinite line A (a1 to a2) with the infinite line B into
// LineCrossing, GeometryFound, LinesParallel and CrossingBeyondEnd; the
// status becomes 2 or 4 except for parallel lines, which leave it.
void IntersectLines(DesignModel& model, shared::Point2 a1, shared::Point2 a2, shared::Point2 b1,
                    shared::Point2 b2);

// Crossing of the lines of entities a and b. Unless ExtendIntersect the
// crossing must lie on both segments. Found: count 1, the crossing as point
// 1, status 2, and under TrimIntersect the end flags; not found: status 4
// with count and points as they were. Parallel lines under ExtendIntersect
// give one solution at a's end.
void IntersectEntityLines(DesignModel& model, int a, int b);

// The line p1 → p2 (of line entity a) with the circle of centre c and radius
// r (of circle or arc entity b). Up to two points, the one first met going
// from p1 to p2 as point 2; a line that misses or touches the circle within
// DrawingTolerance of its radius touches it at the foot of the perpendicular.
// Then the mode chooses: UnboundedIntersect keeps all; TrimIntersect prefers
// an end point of b, then of a, and else keeps points on both entities;
// ExtendIntersect keeps points on b's arc. p1 = p2: status 5, nothing else
// changes.
void IntersectEntities(DesignModel& model, int a, int b, shared::Point2 p1, shared::Point2 p2, shared::Point2 c,
                       float r);

// The circles of entities a and b (their own centres and radii) crossed by
// the plane geometry's IntersectCircles, filtered by the mode, into the
// results: count, points, status 2, 3 or 4, and, unless UnboundedIntersect,
// the end flags.
void IntersectEntityCircles(DesignModel& model, int a, int b);

// Codes of ClassifyEntityPair.
namespace entity_pair {
inline constexpr int PointPoint = 0;
inline constexpr int LineLine = 1;
inline constexpr int LinePoint = 2;
inline constexpr int LineArc = 3;
inline constexpr int PointArc = 4;
inline constexpr int ArcArc = 5;
inline constexpr int ArcLine = 6;
inline constexpr int ArcPoint = 7;
// A pair no caller joins.
inline constexpr int None = -1;
}  // namespace entity_pair

// The code of a pair of consecutive entities by their types (lines 0 and 1,
// arcs 2, 3, 5 and 16, point 6); BothCircles when both are 5 or 16.
int ClassifyEntityPair(DesignModel& model, int first, int second);

// Makes a end where it meets b: at the lines' crossing, or at the crossing
// with b's circle nearest the choice rules, and unless keepSecond b starts
// there. The mode becomes ExtendIntersect with UnboundedIntersect. A pair
// that does not meet is left as it was.
void JoinEntityCorner(DesignModel& model, int a, int b, bool keepSecond);

// Line (or point) a run on to target b with the mode the caller set. A line
// target: count 1 and point 1 at the crossing when it lies between b's
// ends, else count 0; a is not changed. An arc or circle target: a's end
// moves to the crossing ahead of it (within π/4 of its direction); with
// none ahead, message 419 (unless suppressed) and count 0.
void ExtendLineToEntity(DesignModel& model, const shared::MessageTable& messages, int a, int b);

// Whether the way from a's start to p is within π/4 of a's own direction.
bool PointsTowards(const DesignModel& model, int a, shared::Point2 p);

// p is entity n's start or end point within DrawingTolerance in X and Y.
bool IsEndPointOf(const DesignModel& model, int n, shared::Point2 p);

// On the extent of entity n: arcs by their sweep, circles and pockets
// always, anything else never.
bool LiesOnArcExtent(const DesignModel& model, int n, shared::Point2 p);

}  // namespace trunovo::design
