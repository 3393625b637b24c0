#pragma once
// What the circle intersection needs to know about the drawing it serves. The
// design window implements this over its entity table; tests use a fake.
#include "shared/geometry/geometry_types.h"

namespace trunovo::shared {

// One drawing entity as the arc tests see it. Type uses the entity_type
// numbers of line_geometry.h.
struct GeometryEntity {
    int Type = -1;
    Point2 Start, End, Centre;
    float Radius = 0;
};

// How the design window wants crossings filtered.
struct IntersectionModes {
    // Keep every crossing of the full circles, unchecked.
    bool AcceptEveryCrossing = false;
    // Prefer a crossing that lies on an entity's end point.
    bool MatchEnds = false;
    // A fillet is being built; it wants crossings, not end points.
    bool Fillet = false;
};

class GeometryDrawing {
public:
    virtual ~GeometryDrawing() = default;
    // The entity with this number; a number the drawing does not hold gives
    // the default record (type -1), which no crossing lies on.
    virtual GeometryEntity Entity(int number) const = 0;
    virtual IntersectionModes Modes() const = 0;
};

}  // namespace trunovo::shared
