/*
 * Measures the corner between consecutive profile entities and supplies the small geometric steps
 * that the fillet and offset code build on. CheckProfileClosed sets the flag that ProfileEntities
 * reads, so it has to run first. For each corner ComputeCornerTangents stores two directions in
 * model.Corners, and ComputeCornerBisector turns them into an angle and a bisector, so the two
 * must run in that order for the same pair. The remaining functions classify types or work on
 * plain points, apart from RecomputeEntity, which refreshes an entity after its ends were moved.
 */
#include "design/corners/corner_values.h"

#include <cmath>

#include "design/entities/derived_values.h"
#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"
#include "shared/geometry/line_geometry.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::design {

std::vector<int> ListedEntities(const DesignModel& model) {
    std::vector<int> numbers;
    for (int i = 0; i < model.ToolpathList.Count(); ++i) {
        const int n = model.ToolpathList.NumberAt(i);
        if (model.Entities.IsEntity(n)) numbers.push_back(n);
    }
    return numbers;
}

// Call once per command: each call with ClosedProfile set lengthens ToolpathList by another line.
// A single listed entity comes back paired with itself, a pair FilletCorner skips.
std::vector<int> ProfileEntities(DesignModel& model) {
    std::vector<int> listed = ListedEntities(model);
    if (model.Corners.ClosedProfile && !listed.empty()) {
        model.ToolpathList.Add(listed.front());
        listed.push_back(listed.front());
    }
    return listed;
}

int ToolpathItemAt(const DesignModel& model, int i) { return model.ToolpathList.NumberAt(i); }

void CheckProfileClosed(DesignModel& model) {
    const std::vector<int> listed = ListedEntities(model);
    CornerValues& c = model.Corners;
    // Cleared before the early return, so an empty list does not keep the result of an earlier
    // profile.
    c.ClosedProfile = false;
    if (listed.empty()) return;
    const TGeom& first = model.Geom(listed.front());
    const TGeom& last = model.Geom(listed.back());
    c.ClosedProfile = shared::SameWithin(first.StartX, last.EndX, model.JoinTolerance) &&
                      shared::SameWithin(first.StartY, last.EndY, model.JoinTolerance);
}

void ComputeCornerTangents(DesignModel& model, int a, int b) {
    CornerValues& c = model.Corners;
    const TGeom& ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    if (IsStraightType(ga.GeomType)) {
        c.IncomingBackAngle = shared::VectorAngle(ga.EndX, ga.EndY, ga.StartX, ga.StartY);
    } else if (IsRoundType(ga.GeomType)) {
        // Back along the arc is a quarter turn from the radius at its end.
        const float phi = shared::VectorAngle(ga.CentreX, ga.CentreY, ga.EndX, ga.EndY);
        // A clockwise arc about (0,0) ending at (1,0) has phi 0 and travels downwards there, so
        // its way back points up, at π/2.
        c.IncomingBackAngle = shared::NormaliseAngle(TurnsClockwise(ga.GeomType) ? phi + shared::kHalfPi
                                                                                 : phi - shared::kHalfPi);
    }
    if (IsStraightType(gb.GeomType)) {
        // Measured from a's end rather than b's own start, so both directions leave from one
        // corner point even if the entities join with a small gap.
        c.OutgoingAngle = shared::VectorAngle(ga.EndX, ga.EndY, gb.EndX, gb.EndY);
    } else if (IsRoundType(gb.GeomType)) {
        const float psi = shared::VectorAngle(gb.CentreX, gb.CentreY, ga.EndX, ga.EndY);
        c.OutgoingAngle = shared::NormaliseAngle(TurnsClockwise(gb.GeomType) ? psi - shared::kHalfPi
                                                                             : psi + shared::kHalfPi);
    }
}

void ComputeCornerBisector(DesignModel& model) {
    CornerValues& c = model.Corners;
    float back = c.IncomingBackAngle;
    float on = c.OutgoingAngle;
    // Brings the two directions within half a turn of each other across the 0/2π jump: back 0 and
    // on 3π/2 become 2π and 3π/2, an angle of π/2 instead of 3π/2.
    if (on - back >= shared::kPi) back += shared::kTwoPi;
    if (back - on >= shared::kPi) on += shared::kTwoPi;
    float angle = std::fabs(back - on);
    float bisector = back >= on ? back - angle / 2 : back + angle / 2;
    const bool left = model.ToolCompGroup == 0;
    const bool halfTurn = std::fabs(angle - shared::kPi) <= model.DrawingTolerance;
    // With left compensation, a line to the right followed by one going up has back π and on π/2:
    // no flip, angle π/2, bisector 3π/4. If the second goes down, on is 3π/2 and the flip gives
    // angle 3π/2 and bisector π/4. The offset code takes an angle above π as convex.
    const bool turn = (back > on && !left) || (back < on && left) ||
                      (((back > on && left) || (back < on && !left)) && halfTurn);
    if (turn) {
        // The same corner seen from the other side: the rest of the full
        // turn, and the bisector pointing the other way.
        angle = shared::kTwoPi - angle;
        bisector += shared::kPi;
    }
    c.CornerAngle = angle;
    c.CornerBisector = shared::NormaliseAngle(bisector);
    // Ten times coarser than the test JoinOffsetCornerA makes itself; JoinOffsetCornerB relies on
    // this flag.
    c.StraightCorner = IsStraightAngle(angle, 10 * model.DrawingTolerance);
}

bool IsStraightAngle(float angle, float tolerance) {
    return std::fabs(angle) <= tolerance || std::fabs(angle - shared::kPi) <= tolerance ||
           std::fabs(angle - shared::kTwoPi) <= tolerance;
}

void RecomputeEntity(DesignModel& model, int n) {
    const int type = model.Geom(n).GeomType;
    if (IsRoundType(type))
        UpdateArcValues(model, n);
    else if (type != geom_type::Point)
        UpdateGeomDerived(model, n);
}

bool TurnsClockwise(int type) { return type == geom_type::ClockwiseArc || type == geom_type::CircularPocket; }

// A circular pocket counts here and as clockwise, while a plain circle counts only here and so is
// handled as anticlockwise.
bool IsWholeCircle(int type) { return type == geom_type::CircularPocket || type == geom_type::Circle; }

float LineDirection(const TGeom& g) {
    if (g.StartX == g.EndX && g.StartY == g.EndY) return g.StartAngle;
    return shared::VectorAngle(g.StartX, g.StartY, g.EndX, g.EndY);
}

shared::Point2 PointAlong(shared::Point2 p, float direction, float d) {
    return {static_cast<float>(p.X + static_cast<double>(d) * std::cos(direction)),
            static_cast<float>(p.Y + static_cast<double>(d) * std::sin(direction))};
}

// Direction 0 gives (0,1) on the left and (0,-1) on the right.
shared::Point2 LineNormal(const TGeom& g, bool left) {
    const double theta = LineDirection(g);
    const double sign = left ? 1.0 : -1.0;
    return {static_cast<float>(-sign * std::sin(theta)), static_cast<float>(sign * std::cos(theta))};
}

// A negative d goes against the normal, which is how the fillets get from their centre back to the
// touching point on the line.
shared::Point2 Offset(shared::Point2 p, shared::Point2 normal, float d) {
    return {p.X + d * normal.X, p.Y + d * normal.Y};
}

shared::Point2 TowardsOnCircle(shared::Point2 centre, float radius, shared::Point2 p) {
    const double dx = static_cast<double>(p.X) - centre.X;
    const double dy = static_cast<double>(p.Y) - centre.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // With p on the centre there is no direction to follow, so the point at angle 0 is taken
    // instead of dividing by zero.
    if (!(length > 0)) return {centre.X + radius, centre.Y};
    return {static_cast<float>(centre.X + radius * dx / length), static_cast<float>(centre.Y + radius * dy / length)};
}

float Distance(shared::Point2 p, shared::Point2 q) { return shared::PointDistance(p.X, p.Y, q.X, q.Y); }

}  // namespace trunovo::design
