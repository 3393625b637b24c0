#include "interpreter/moves/compensate_corner.h"

#include <cmath>

#include "interpreter/moves/arc_geometry.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr float kPi = shared::kPi;
constexpr float kHalfPi = shared::kHalfPi;
constexpr float kTwoPi = shared::kTwoPi;
// An outside corner this close to a full turn is a straight continuation
// whose float noise put it on the outside.
constexpr float kNearlyFullTurn = kTwoPi - 0.001f;
// The link window's angle text, and the text through which the corner
// normals are rounded (both are read as they are written).
constexpr shared::NumberStyle kAngleText{6};
constexpr shared::NumberStyle kNormalText{2};

// The point plus the offset on the working plane's two axes.
Point2 OffsetInPlane(const InterpreterState& s, const Point3& p, const Point3& offset) {
    const Point2 a = PlaneCoordinates(s, p);
    const Point2 b = PlaneCoordinates(s, offset);
    return {a.X + b.X, a.Y + b.Y};
}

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

// The point offset in the plane, its third coordinate as it stands.
Point3 OffsetPoint(const InterpreterState& s, const Point3& p, const Point3& offset) {
    return WithPlaneCoordinates(s, p, OffsetInPlane(s, p, offset));
}

// CompOffset in the plane := length along the direction. An offset that is
// not a finite number (a corner too sharp for the float range, or a
// direction from points beyond it) leaves the offset as it was, as a corner
// with no crossing does.
void SetPlaneOffset(InterpreterState& s, float length, float direction) {
    const Point2 offset{length * std::cos(direction), length * std::sin(direction)};
    if (!std::isfinite(offset.X) || !std::isfinite(offset.Y)) return;
    s.CompOffset = WithPlaneCoordinates(s, s.CompOffset, offset);
}

// The corrections every new offset gets, in this order. A single-axis block
// keeps the start's offset on the axis it does not move; without a next move
// there is no corner to build toward, so the end keeps the start's offset;
// a start block missing X (Y), and the arc after it, keep the X (Y) offset
// of the start.
void ApplyOffsetFixUps(InterpreterState& s) {
    Point3& offset = s.CompOffset;
    const Point3& start = s.CompStartOffset;
    if (!s.CutterCompActive)
        offset = {};
    else if (s.SingleAxisXBlock)
        offset.Y = start.Y;
    else if (s.SingleAxisYBlock)
        offset.X = start.X;
    if (!s.LookaheadKnown) offset = start;
    if ((s.CompStartNoX && s.CompStartBlock) || (s.CompKeepX && s.MoveIsArc)) offset.X = start.X;
    if ((s.CompStartNoY && s.CompStartBlock) || (s.CompKeepY && s.MoveIsArc)) offset.Y = start.Y;
}

// The side the tool runs on in the plane's own frame: G41's left is the
// frame's right where the frame is the plane seen from behind.
struct ToolSide {
    bool Left = false;
    bool Right = false;
};

ToolSide SideInFrame(const InterpreterState& s, bool frameMirrored) {
    const bool left = s.CutterCompLeft != 0;
    const bool right = s.CutterCompRight != 0;
    return frameMirrored ? ToolSide{right, left} : ToolSide{left, right};
}

// The tool runs outside a clockwise arc on the left and outside an
// anticlockwise one on the right.
void OffsetArcRadius(InterpreterState& s, ToolSide side, float radius) {
    const bool clockwise = s.ArcClockwise != 0;
    const bool outside = (side.Left && clockwise) || (side.Right && !clockwise);
    s.ArcRadius += outside ? radius : -radius;
}

// The offset end point no longer lies on the offset circle about the
// programmed centre when the corner pulled it in: the arc is laid through
// its two offset ends with the new radius instead.
void RecentreArc(InterpreterState& s) {
    s.ArcCentreKnown = 0;
    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentre = s.ArcCentre;
    const Point3 from = OffsetPoint(s, s.PreviousPosition, s.CompStartOffset);
    const Point3 to = OffsetPoint(s, s.ToolPosition, s.CompOffset);
    g.ArcCentreFromChordInPlane(s.ArcClockwise != 0, std::fabs(s.ArcRadius), from.X, from.Y, from.Z, to.X, to.Y,
                                to.Z);
    s.ArcCentre = g.ArcCentre;
    s.ArcCentreKnown = 1;
}

void QueueLine(InterpreterContext& c) {
    const InterpreterState& s = c.State;
    const Point3 to = OffsetPoint(s, s.ToolPosition, s.CompOffset);
    c.QueueLinearMove(true, to.X, to.Y, to.Z);
}

// The arc about ArcCentre from the offset start to the offset end, at the
// (already offset) ArcRadius.
void QueueArc(InterpreterContext& c) {
    const InterpreterState& s = c.State;
    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentreKnown = s.ArcCentreKnown != 0;
    const Point2 centre = PlaneCoordinates(s, s.ArcCentre);
    const Point2 start = OffsetInPlane(s, s.PreviousPosition, s.CompStartOffset);
    const Point2 end = ArcEndInPlane(start, OffsetInPlane(s, s.ToolPosition, s.CompOffset));
    g.ArcEndAngles(s.ArcClockwise != 0, centre.X, centre.Y, start.X, start.Y, end.X, end.Y);
    c.InterpolateArc(s.ArcClockwise, 0, g.ArcStartAngle, g.ArcEndAngle, s.ArcRadius, s.ArcRadius,
                     ThirdCoordinate(s, s.ToolPosition));
}

void ShowCornerAngle(InterpreterState& s) {
    // The angles were made with the single-precision π, so the degrees are
    // taken with the same π: a right angle shows as 90.000000.
    const double degrees = static_cast<double>(s.CornerAngle) * 180.0 / static_cast<double>(kPi);
    if (std::isfinite(degrees)) s.ThisAngle = kAngleText.Aligned(degrees);
}

float RoundedNormal(float angle) { return shared::SettingNumber(kNormalText.Aligned(angle)); }

// Inside corner or straight continuation: the current move ends where its
// offset path meets the next one's, on the bisector.
void QueueToCrossing(InterpreterContext& c, ToolSide side, float radius) {
    InterpreterState& s = c.State;
    const float halfSine = std::sin(s.CornerAngle / 2);
    if (halfSine != 0) {
        const float distance = radius / halfSine;
        if (std::isfinite(distance)) {
            s.CornerDistance = distance;
            SetPlaneOffset(s, distance, s.CornerBisector);
        }
    }
    ApplyOffsetFixUps(s);
    if (!s.MoveIsArc) {
        QueueLine(c);
        return;
    }
    OffsetArcRadius(s, side, radius);
    if (s.CornerDistance > radius && s.CutterCompActive) RecentreArc(s);
    QueueArc(c);
}

// Outside corner, reversal or single-axis block: the current move ends on
// its own normal, and the tool is taken round the programmed corner point
// to the next move's normal.
void QueueRoundCorner(InterpreterContext& c, ToolSide side, float radius) {
    InterpreterState& s = c.State;
    const bool left = side.Left;
    const float delta = (kTwoPi - s.CornerAngle) / 2;
    float endNormal = std::fabs(left ? s.CornerBisector + delta : s.CornerBisector - delta);
    float nextNormal = std::fabs(left ? s.CornerBisector - delta : s.CornerBisector + delta);
    SetPlaneOffset(s, radius, endNormal);
    ApplyOffsetFixUps(s);
    if (s.MoveIsArc) {
        OffsetArcRadius(s, side, radius);
        QueueArc(c);
    } else {
        QueueLine(c);
    }
    // Directions from outside the float range make no corner.
    if (!std::isfinite(endNormal) || !std::isfinite(nextNormal)) return;

    // Whether the tool goes round a corner at all is judged on normals of
    // two decimals; the arc itself turns between the exact normals, from
    // where this move ended to where the next one starts. (Turned between
    // the rounded ones, a quarter turn came out as 89.954 degrees: the
    // machine link's controller ended its arc off the path.)
    s.CornerBisector = RoundedNormal(s.CornerBisector);
    if (RoundedNormal(endNormal) == s.CornerBisector || !s.LookaheadKnown || s.CompKeepX || s.CompKeepY) return;

    const Point2 corner = PlaneCoordinates(s, s.ToolPosition);
    s.ArcCentre = s.ToolPosition;
    s.ArcRadius = radius;
    s.ArcClockwise = left ? 1 : 0;
    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentreKnown = s.ArcCentreKnown != 0;
    g.ArcEndAngles(left, corner.X, corner.Y, corner.X + radius * std::cos(endNormal),
                   corner.Y + radius * std::sin(endNormal), corner.X + radius * std::cos(nextNormal),
                   corner.Y + radius * std::sin(nextNormal));
    // A single-axis block goes round no corner, but the next move still
    // starts on its own normal. Without compensation the arc would have the
    // trace radius, which the motion steps never queue; it is not handed
    // on, so every sink sees the same path.
    if (!s.SingleAxisBlock && s.CutterCompActive)
        c.InterpolateArc(s.ArcClockwise, 0, g.ArcStartAngle, g.ArcEndAngle, radius, radius,
                         ThirdCoordinate(s, s.ToolPosition));
    SetPlaneOffset(s, radius, nextNormal);
    ApplyOffsetFixUps(s);
}

}  // namespace

void ComputeCornerAngle(InterpreterState& s, bool frameMirrored) {
    float& back = s.MoveBackDirection;
    float& next = s.LookaheadStartDirection;
    if (next - back >= kPi) back += kTwoPi;
    if (back - next > kPi) next += kTwoPi;
    const float angle = std::fabs(back - next);
    s.CornerAngle = angle;
    s.CornerBisector = back >= next ? back - angle / 2 : back + angle / 2;
    const ToolSide side = SideInFrame(s, frameMirrored);
    const bool outsideOnToolSide = (back < next && side.Left) || (back > next && side.Right);
    if (s.CutterCompActive && outsideOnToolSide) {
        s.CornerAngle += kPi;
        s.CornerBisector += kPi;
    }
}

void CompensateCorner(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const bool compensating = s.CutterCompActive != 0;
    if (!compensating) {
        s.CompOffset = {};
        s.CompStartOffset = {};
    }
    const float radius = compensating ? s.ToolRadius : kUncompensatedRadius;
    // The corner is measured between tangents: back along an arc from its
    // end, forward along the next arc from its start.
    if (s.MoveIsArc) s.MoveBackDirection = s.MoveEndAngle + (s.MoveArcClockwise ? kHalfPi : -kHalfPi);
    if (s.LookaheadIsArc) s.LookaheadStartDirection += s.LookaheadArcClockwise ? kHalfPi : -kHalfPi;
    // Before the block that ends compensation the move ends on its normal,
    // as a straight continuation ends. (The cancel block used to be read
    // ahead as no move at all, so the end kept the start's offset and ran
    // past its corner along the wall.)
    if (s.LookaheadEndsCompensation) s.LookaheadStartDirection = s.MoveBackDirection + kPi;
    const bool mirrored = PlaneFrameMirrored(s, c.Host.TurningMode());
    ComputeCornerAngle(s, mirrored);
    ShowCornerAngle(s);
    if (s.CornerAngle >= kNearlyFullTurn) s.CornerAngle = kPi;

    const ToolSide side = SideInFrame(s, mirrored);
    if (s.CornerAngle > 0 && s.CornerAngle <= kPi && !s.SingleAxisBlock)
        QueueToCrossing(c, side, radius);
    else
        QueueRoundCorner(c, side, radius);

    s.CompStartOffset = s.CompOffset;
    s.CompKeepX = s.CompStartNoX && s.LookaheadIsArc;
    s.CompKeepY = s.CompStartNoY && s.LookaheadIsArc;
}

bool ComputeFilletBisector(InterpreterState& s, float radius) {
    float& a = s.FilletAngleA;
    float& b = s.FilletAngleB;
    if (b - a >= kPi) a += kTwoPi;
    if (a - b > kPi) b += kTwoPi;
    const float angle = std::fabs(a - b);
    const float halfSine = std::sin(angle / 2);
    if (!(angle > 0 && angle <= kPi && halfSine != 0)) return false;
    s.FilletBisector = a >= b ? a - angle / 2 : a + angle / 2;
    s.FilletDistance = radius / halfSine;
    s.FilletOffset = {s.FilletDistance * std::cos(s.FilletBisector), s.FilletDistance * std::sin(s.FilletBisector)};
    return true;
}

void ComputeTangentArc(InterpreterState& s, float startX, float startY, float endX, float endY) {
    float& tangent = s.MoveTangentAngle;
    if (tangent == 0) tangent = kTwoPi;
    const float halfX = std::fabs(endX - startX) / 2;
    const float halfY = std::fabs(endY - startY) / 2;
    shared::PlaneGeometry g;
    g.LineAngle(startX, startY, endX, endY);
    const float chord = g.LineAngleResult;
    // Compared within a half turn of each other: the end lies to the right
    // of the tangent for a clockwise arc.
    float chordCompared = chord;
    if (chord - tangent >= kPi) tangent += kTwoPi;
    if (tangent - chordCompared > kPi) chordCompared += kTwoPi;
    const bool clockwise = chordCompared < tangent;
    s.ArcClockwise = clockwise ? 1 : 0;

    const float halfChord = std::sqrt(halfX * halfX + halfY * halfY);
    float radius = halfChord;
    if (halfX != 0 && halfY != 0) {
        const float across = std::fabs(std::sin(std::fabs(chord - tangent)));
        const float r = halfChord / across;
        if (across != 0 && std::isfinite(r)) radius = r;
    }
    s.ArcRadius = radius;
    const float normal = clockwise ? tangent - kHalfPi : tangent + kHalfPi;
    s.ArcCentre.X = startX + radius * std::cos(normal);
    s.ArcCentre.Y = startY + radius * std::sin(normal);
    s.BlockMotionCode = clockwise ? "G02" : "G03";
}

void AddArcIncrement(InterpreterState& s, float startX, float startZ) {
    const float i = s.ArcCentre.X;
    const float k = s.ArcCentre.Z;
    s.ArcRadius = std::sqrt(i * i + k * k);
    s.ArcCentre.X = i + startX;
    s.ArcCentre.Z = k + startZ;
}

}  // namespace trunovo::interpreter
