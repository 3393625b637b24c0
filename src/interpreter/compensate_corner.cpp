/*
 * Turns the current move into a queued line or arc, shifted in the working plane by the offsets
 * kept in the state. CompensateCorner settles the offsets and the radius first, lets one of two
 * helpers queue the move, then carries the end offset over as the next move's start. The fillet
 * and arc-increment routines queue nothing and only update the state.
 */
#include "interpreter/compensate_corner.h"

#include <cmath>

#include "interpreter/arc_geometry.h"
#include "interpreter/interpreter_context.h"
#include "shared/plane_geometry.h"

namespace trunovo::interpreter {

namespace {

constexpr float kPi = shared::kPi;
constexpr float kTwoPi = shared::kTwoPi;

// The point plus the offset on the working plane's two axes.
Point2 OffsetInPlane(const InterpreterState& s, const Point3& p, const Point3& offset) {
    const Point2 a = PlaneCoordinates(s, p);
    const Point2 b = PlaneCoordinates(s, offset);
    return {a.X + b.X, a.Y + b.Y};
}

// The coordinate outside the working plane keeps its value from p, so a line still ends at its
// programmed third coordinate.
Point3 WithPlaneCoordinates(const InterpreterState& s, Point3 p, Point2 plane) {
    if (s.PlaneXZ) {
        p.X = plane.X;
        p.Z = plane.Y;
    } else if (s.PlaneYZ) {
        p.Y = plane.X;
        p.Z = plane.Y;
    } else {
        p.X = plane.X;
        p.Y = plane.Y;
    }
    return p;
}

void QueueLine(InterpreterContext& c) {
    const InterpreterState& s = c.State;
    const Point3 to = WithPlaneCoordinates(s, s.ToolPosition, OffsetInPlane(s, s.ToolPosition, s.CompOffset));
    c.QueueLinearMove(true, to.X, to.Y, to.Z);
}

void QueueArc(InterpreterContext& c, float radius) {
    InterpreterState& s = c.State;
    const bool clockwise = s.ArcClockwise != 0;
    // The tool runs outside a clockwise arc on the left, inside it on the
    // right; without compensation r is a trace and the arc keeps its size.
    const bool grows = (s.CutterCompLeft && clockwise) || (s.CutterCompRight && !clockwise);
    // The state's own ArcRadius is changed, not a copy, and serves as both start and end radius of
    // the queued arc.
    s.ArcRadius += grows ? radius : -radius;

    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentreKnown = s.ArcCentreKnown != 0;
    const Point2 centre = PlaneCoordinates(s, s.ArcCentre);
    const Point2 start = OffsetInPlane(s, s.PreviousPosition, s.CompStartOffset);
    const Point2 end = OffsetInPlane(s, s.ToolPosition, s.CompOffset);
    g.ArcEndAngles(clockwise, centre.X, centre.Y, start.X, start.Y, end.X, end.Y);
    c.InterpolateArc(s.ArcClockwise, 0, g.ArcStartAngle, g.ArcEndAngle, s.ArcRadius, s.ArcRadius,
                     ThirdCoordinate(s, s.ToolPosition));
}

}  // namespace

void CompensateCorner(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const bool compensating = s.CutterCompActive != 0;
    // Cleared before queuing, since both helpers add these offsets to the programmed points.
    if (!compensating) {
        s.CompOffset = {};
        s.CompStartOffset = {};
    }
    const float radius = compensating ? s.ToolRadius : kUncompensatedRadius;
    if (s.MoveIsArc)
        QueueArc(c, radius);
    else
        QueueLine(c);
    s.CompStartOffset = s.CompOffset;
    s.CompKeepX = s.CompStartNoX && s.LookaheadIsArc;
    s.CompKeepY = s.CompStartNoY && s.LookaheadIsArc;
}

// Example: angles 0 and 3π/2 with radius 5. The first becomes 2π, the legs enclose π/2 and the
// bisector is 7π/4. The distance is 5 / sin(π/4), about 7.07, and the offset about (5, -5).
bool ComputeFilletBisector(InterpreterState& s, float radius) {
    float& a = s.FilletAngleA;
    float& b = s.FilletAngleB;
    if (b - a >= kPi) a += kTwoPi;
    if (a - b > kPi) b += kTwoPi;
    const float angle = std::fabs(a - b);
    const float halfSine = std::sin(angle / 2);
    // Legs in the same direction give a zero sine and are refused before the division. Written as
    // a negated condition, the test also refuses NaN angles.
    if (!(angle > 0 && angle <= kPi && halfSine != 0)) return false;
    s.FilletBisector = a >= b ? a - angle / 2 : a + angle / 2;
    s.FilletDistance = radius / halfSine;
    s.FilletOffset = {s.FilletDistance * std::cos(s.FilletBisector), s.FilletDistance * std::sin(s.FilletBisector)};
    return true;
}

void AddArcIncrement(InterpreterState& s, float startX, float startZ) {
    const float i = s.ArcCentre.X;
    const float k = s.ArcCentre.Z;
    s.ArcRadius = std::sqrt(i * i + k * k);
    s.ArcCentre.X = i + startX;
    s.ArcCentre.Z = k + startZ;
}

}  // namespace trunovo::interpreter
