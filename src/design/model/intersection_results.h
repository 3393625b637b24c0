#pragma once
// The intersection kernel's mode and results. Every caller sets the mode
// before it calls the kernel and reads the results right after the call; a
// later call overwrites them, and a call that finds its input unusable (a
// line of no length) leaves them as they were.
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

// How solutions are chosen; the flags are set together by every caller.
struct IntersectionMode {
    // Every solution of the infinite line or the full circle, unchecked.
    bool UnboundedIntersect = false;
    // Solutions on both entities, one at an entity's end point preferred.
    bool TrimIntersect = false;
    // Lines run on past their ends; circle solutions must lie on the arc.
    bool ExtendIntersect = false;
};

struct IntersectionResults {
    IntersectionMode Mode;

    int IntersectionCount = 0;
    shared::Point2 IntersectionPoint1, IntersectionPoint2;
    // shared::intersection_status: 2 one point, 3 two, 4 none, 5 no line;
    // the offset chain writes 100.
    int IntersectionStatus = 0;
    // The solution kept is (within DrawingTolerance in X and in Y) the start
    // or end point of the first or the second entity.
    bool AtEndOfFirst = false, AtEndOfSecond = false;

    // The crossing of two infinite lines.
    shared::Point2 LineCrossing;
    bool LinesParallel = false;
    // The crossing lies at or beyond the first line's end.
    bool CrossingBeyondEnd = false;
    bool GeometryFound = false;

    // The last pair classified were both circles or circular pockets.
    bool BothCircles = false;

    // While the extreme-point routines of the shapes probe the drawing they
    // expect lines that miss or run parallel; messages 419 and 427 would
    // only interrupt them.
    bool SuppressMessages = false;
};

}  // namespace trunovo::design
