#include "shared/geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "shared/geometry/line_geometry.h"

namespace trunovo::shared {

namespace {

// Below this sine of the angle between two directions they count as one line:
// the circle through such points, or the arc touching such a line, would lie
// further away than a float coordinate can say anything useful about.
constexpr double kCollinearSine = 1e-6;

// Intermediate work is done in double; results go back into float fields. A
// value beyond the float range becomes an infinity rather than undefined.
float Single(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Centre of the shorter arc of the given radius that starts at s and whose
// half chord is h; a radius under the half chord gives the chord's middle.
Point2 ShortArcCentre(bool clockwise, float radius, float s1, float s2, float h1, float h2) {
    const double half = std::sqrt(static_cast<double>(h1) * h1 + static_cast<double>(h2) * h2);
    double rise = 0;
    if (half < radius) rise = std::sqrt(static_cast<double>(radius) * radius - half * half);
    const float toward = QuarterTurnAngle(clockwise, DirectionOfVector(h1, h2));
    return {Single(static_cast<double>(s1) + h1 + rise * std::cos(toward)),
            Single(static_cast<double>(s2) + h2 + rise * std::sin(toward))};
}

bool LiesOn(Point2 p, const GeometryEntity& e) {
    switch (e.Type) {
        case entity_type::ClockwiseArc:
        case entity_type::AnticlockwiseArc:
            return IsAngleWithinArc(e.Type, p, e.Centre, e.Start, e.End);
        case entity_type::CircularPocket:
        case entity_type::Circle:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool SameWithin(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

float PointDistance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return Single(std::sqrt(dx * dx + dy * dy));
}

float NormaliseAngle(float angle) {
    if (!std::isfinite(angle)) return 0;
    float a = angle;
    // Stepping by 2π would never move a very large angle; cut it down first so
    // the loops below run only a few times.
    if (std::fabs(a) > 64 * kTwoPi) a = std::fmod(a, kTwoPi);
    while (a < 0) a += kTwoPi;
    while (a >= kTwoPi) a -= kTwoPi;
    return a;
}

float DirectionOfVector(float dx, float dy) {
    if (dx == 0) return dy >= 0 ? kHalfPi : 4.712389f;
    double a = std::atan(static_cast<double>(dy) / dx);
    if (dx < 0) a += std::numbers::pi;
    return NormaliseAngle(static_cast<float>(a));
}

float QuarterTurnAngle(bool clockwise, float angle) {
    return NormaliseAngle(clockwise ? angle - kHalfPi : angle + kHalfPi);
}

float CircumRadius(float x1, float y1, float x2, float y2, float x3, float y3) {
    const double a = PointDistance(x1, y1, x2, y2);
    const double b = PointDistance(x2, y2, x3, y3);
    const double c = PointDistance(x3, y3, x1, y1);
    // Four times the area from the cross product: Heron's formula goes
    // negative under the square root for points nearly in a line.
    const double ux = static_cast<double>(x2) - x1, uy = static_cast<double>(y2) - y1;
    const double vx = static_cast<double>(x3) - x1, vy = static_cast<double>(y3) - y1;
    const double k = 2 * std::fabs(ux * vy - uy * vx);
    float r;
    if (k > 0)
        r = Single(a * b * c / k);
    else if (x2 != x1)
        r = std::fabs(x2 - x1) / 2;
    else if (y2 != y1)
        r = std::fabs(y2 - y1) / 2;
    else
        r = 10;
    return std::isnan(r) ? 10.0f : r;
}

bool PlaneGeometry::SameWithinTolerance(float a, float b) const { return SameWithin(a, b, DrawingAccuracy); }

void PlaneGeometry::LineAngle(float x1, float y1, float x2, float y2) { LineAngleResult = VectorAngle(x1, y1, x2, y2); }

void PlaneGeometry::ArcEndAngles(bool clockwise, float centreX, float centreY, float startX, float startY, float endX,
                                 float endY) {
    ArcStartRadius = PointDistance(centreX, centreY, startX, startY);
    ArcEndRadius = PointDistance(centreX, centreY, endX, endY);
    float start = VectorAngle(centreX, centreY, startX, startY);
    float end = VectorAngle(centreX, centreY, endX, endY);
    if (clockwise) {
        if (end >= start) start += kTwoPi;
    } else if (ArcCentreKnown ? start >= end : start > end) {
        // Only a centre given by I, J, K makes coinciding ends a full circle;
        // a radius-programmed arc with equal ends has no sweep.
        end += kTwoPi;
    }
    ArcStartAngle = start;
    ArcEndAngle = end;
}

void PlaneGeometry::ArcCentreFromChordInPlane(bool clockwise, float radius, float x1, float y1, float z1, float x2,
                                              float y2, float z2) {
    if (ArcCentreKnown) return;
    const float hx = (x2 - x1) / 2;
    const float hy = (y2 - y1) / 2;
    const float hz = (z2 - z1) / 2;
    if (Plane.XY) {
        const Point2 c = ShortArcCentre(clockwise, radius, x1, y1, hx, hy);
        ArcCentre.X = c.X;
        ArcCentre.Y = c.Y;
    } else if (Plane.XZ) {
        const Point2 c = ShortArcCentre(clockwise, radius, x1, z1, hx, hz);
        ArcCentre.X = c.X;
        ArcCentre.Z = c.Y;
    } else if (Plane.YZ) {
        const Point2 c = ShortArcCentre(clockwise, radius, y1, z1, hy, hz);
        ArcCentre.Y = c.X;
        ArcCentre.Z = c.Y;
    }
}

void PlaneGeometry::ArcCentreFromChord(bool clockwise, float radius, float x1, float y1, float /*z1*/, float x2,
                                       float y2, float /*z2*/) {
    if (ArcCentreKnown) return;
    const Point2 c = ShortArcCentre(clockwise, radius, x1, y1, (x2 - x1) / 2, (y2 - y1) / 2);
    ArcCentre.X = c.X;
    ArcCentre.Y = c.Y;
}

bool PlaneGeometry::CircleCentreFrom3Points(float x1, float y1, float x2, float y2, float x3, float y3) {
    // Relative to P1, so that the crossing of the chords' perpendicular
    // bisectors needs no slopes and vertical or level chords are ordinary.
    const double ax = static_cast<double>(x2) - x1, ay = static_cast<double>(y2) - y1;
    const double bx = static_cast<double>(x3) - x1, by = static_cast<double>(y3) - y1;
    const double cross = ax * by - ay * bx;
    const double aa = ax * ax + ay * ay;
    const double bb = bx * bx + by * by;
    if (!(std::fabs(cross) > kCollinearSine * std::sqrt(aa * bb))) return false;
    const double d = 2 * cross;
    const float cx = Single(x1 + (by * aa - ay * bb) / d);
    const float cy = Single(y1 + (ax * bb - bx * aa) / d);
    if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
    ArcCentre.X = cx;
    ArcCentre.Y = cy;
    return true;
}

void PlaneGeometry::CommonTangentPoints(float x1, float y1, float r1, float x2, float y2, float r2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double l = d > 0 ? (static_cast<double>(r1) - r2) / d : 0;
    const double m = 1 - l * l;
    // With one centre on the other there is no line of centres to be tangent
    // along, whatever the radii.
    if (!(d > 0) || !std::isfinite(d) || !(m >= 0)) {
        TangentPointA = {};
        TangentPointB = {};
        IntersectionFound = false;
        return;
    }
    const double root = std::sqrt(m);
    const double nx = (l * dx + root * dy) / d;
    const double ny = (l * dy - root * dx) / d;
    TangentPointA = {Single(x1 + r1 * nx), Single(y1 + r1 * ny)};
    TangentPointB = {Single(x2 + r2 * nx), Single(y2 + r2 * ny)};
}

void PlaneGeometry::TurnPointAbout(float px, float py, float cx, float cy) {
    RotationCentre.X = cx;
    RotationCentre.Y = cy;
    const double dist = PointDistance(px, py, cx, cy);
    const double towardCentre = VectorAngle(px - cx, py - cy, 0, 0);
    const double turn = RotationAngle * std::numbers::pi / 180 + towardCentre;
    RotatedPoint = {Single(cx + dist * std::cos(turn)), Single(cy + dist * std::sin(turn))};
}

void PlaneGeometry::IntersectCircles(int first, int second, float x1, float y1, float r1, float x2, float y2,
                                     float r2) {
    IntersectionTouching = false;
    IntersectionFound = true;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double a1 = std::fabs(r1);
    const double a2 = std::fabs(r2);
    const float touch = 10 * DrawingAccuracy;
    const bool usable = d > 0 && std::isfinite(d) && std::isfinite(a1) && std::isfinite(a2);
    const bool external = usable && SameWithin(Single(d), Single(a1 + a2), touch);
    const bool internal = usable && SameWithin(Single(d), Single(std::fabs(a1 - a2)), touch);
    // Concentric circles never cross, and identical ones have no single
    // crossing to report.
    if (!usable || (!external && !internal && (d - a2 > a1 || a1 > d + a2 || a1 + d < a2))) {
        IntersectionKind = kNoCrossing;
        IntersectionFound = false;
        IntersectionCount = 0;
    } else {
        const double ex = dx / d;
        const double ey = dy / d;
        if (external || internal) {
            // The touching point lies toward the second centre, unless the
            // first circle sits inside the second and touches it from within.
            const double along = (!external && a1 < a2) ? -a1 : a1;
            IntersectionTouching = true;
            IntersectionKind = kTouching;
            IntersectionCount = 1;
            IntersectionPoint1 = {Single(x1 + along * ex), Single(y1 + along * ey)};
        } else {
            const double along = (a1 * a1 - a2 * a2 + d * d) / (2 * d);
            const double across = std::sqrt(std::max(0.0, a1 * a1 - along * along));
            // The first crossing lies to the left of the way from C1 to C2.
            IntersectionKind = kTwoCrossings;
            IntersectionCount = 2;
            IntersectionPoint1 = {Single(x1 + along * ex - across * ey), Single(y1 + along * ey + across * ex)};
            IntersectionPoint2 = {Single(x1 + along * ex + across * ey), Single(y1 + along * ey - across * ex)};
        }
    }
    FilterCrossings(first, second);
}

void PlaneGeometry::FilterCrossings(int first, int second) {
    IntersectionAtEndOfFirst = false;
    IntersectionAtEndOfSecond = false;
    if (Drawing == nullptr) return;
    const IntersectionModes modes = Drawing->Modes();
    if (modes.AcceptEveryCrossing) return;
    const GeometryEntity a = Drawing->Entity(first);
    const GeometryEntity b = Drawing->Entity(second);

    if (modes.MatchEnds && !modes.Fillet) {
        const auto samePoint = [this](Point2 p, Point2 q) {
            return SameWithinTolerance(p.X, q.X) && SameWithinTolerance(p.Y, q.Y);
        };
        const auto preferEnd = [&](const GeometryEntity& e, bool& atEnd) {
            const auto isEnd = [&](Point2 p) { return samePoint(p, e.Start) || samePoint(p, e.End); };
            if (IntersectionCount == 2 && isEnd(IntersectionPoint2)) {
                IntersectionPoint1 = IntersectionPoint2;
                IntersectionCount = 1;
                atEnd = true;
            }
            if (IntersectionCount > 0 && isEnd(IntersectionPoint1)) {
                IntersectionCount = 1;
                atEnd = true;
            }
        };
        preferEnd(b, IntersectionAtEndOfSecond);
        preferEnd(a, IntersectionAtEndOfFirst);
    }
    if (IntersectionCount != 1 && IntersectionCount != 2) return;

    // A crossing at an entity's end stands as it is; otherwise keep only the
    // crossings that lie on both entities.
    if (!IntersectionAtEndOfFirst && !IntersectionAtEndOfSecond) {
        const auto onBoth = [&](Point2 p) { return LiesOn(p, a) && LiesOn(p, b); };
        const bool on1 = onBoth(IntersectionPoint1);
        const bool on2 = IntersectionCount == 2 && onBoth(IntersectionPoint2);
        if (on1 && on2) {
            // both kept
        } else if (on2) {
            IntersectionPoint1 = IntersectionPoint2;
            IntersectionCount = 1;
        } else if (on1) {
            IntersectionCount = 1;
        } else {
            IntersectionCount = 0;
        }
    }
    if (IntersectionCount == 0) IntersectionKind = kNoCrossing;
}

bool PlaneGeometry::TangentArcCentre(float px, float py, float qx, float qy, float direction) {
    const double normal = static_cast<double>(direction) + std::numbers::pi / 2;
    const double nx = std::cos(normal);
    const double ny = std::sin(normal);
    const double qpx = static_cast<double>(qx) - px;
    const double qpy = static_cast<double>(qy) - py;
    // Q on the tangent line (or on P itself) has no arc; the two lines below
    // would then be parallel, or so nearly that the crossing is noise.
    const double offset = qpx * nx + qpy * ny;
    if (!(std::fabs(offset) > kCollinearSine * std::sqrt(qpx * qpx + qpy * qpy))) return false;

    const Point2 p{px, py};
    const Point2 n{Single(1000 * nx), Single(1000 * ny)};
    const float chord = VectorAngle(px, py, qx, qy);
    const double halfChord = PointDistance(px, py, qx, qy) / 2.0;
    const Point2 middle{Single(px + halfChord * std::cos(chord)), Single(py + halfChord * std::sin(chord))};
    const double across = static_cast<double>(chord) + std::numbers::pi / 2;
    const Point2 b{Single(1000 * std::cos(across)), Single(1000 * std::sin(across))};
    const LineIntersection crossing =
        IntersectLines({p.X - n.X, p.Y - n.Y}, {p.X + n.X, p.Y + n.Y}, {middle.X - b.X, middle.Y - b.Y},
                       {middle.X + b.X, middle.Y + b.Y});
    if (crossing.LinesParallel) return false;
    ArcCentre.X = crossing.LineCrossing.X;
    ArcCentre.Y = crossing.LineCrossing.Y;
    return true;
}

}  // namespace trunovo::shared
