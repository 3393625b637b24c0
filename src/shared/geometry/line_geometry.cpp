/*
 * Measures the direction between points, tests whether a point's direction falls in an arc's
 * sweep, and crosses two infinite lines, with no shared state. The arc test compares degrees
 * obtained through VectorAngle, so distance from the centre plays no part. The line crossing uses
 * no angles.
 */
#include "shared/geometry/line_geometry.h"

#include <cmath>
#include <numbers>

namespace trunovo::shared {

float VectorAngle(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (dx == 0) return dy > 0 ? kHalfPi : 4.712389f;
    double angle = std::atan(static_cast<double>(dy) / dx);
    // atan covers only the right half-plane, so this restores the quadrant: (-1, -1) gives π/4,
    // then 5π/4.
    if (dx < 0)
        angle += std::numbers::pi;
    else if (dy < 0)
        angle += 2 * std::numbers::pi;
    auto result = static_cast<float>(angle);
    // A direction a hair below the first axis would round up to 2π as a
    // float; it is the first axis itself.
    if (result >= kTwoPi) result = 0;
    return result;
}

namespace {

float DegreesSeenFrom(Point2 centre, Point2 p) { return VectorAngle(centre.X, centre.Y, p.X, p.Y) * 180.0f / kPi; }

}  // namespace

bool IsAngleWithinArc(int entityType, Point2 t, Point2 centre, Point2 start, Point2 end) {
    const float a = DegreesSeenFrom(centre, t);
    const float s = DegreesSeenFrom(centre, start);
    const float e = DegreesSeenFrom(centre, end);
    switch (entityType) {
        case entity_type::ClockwiseArc:
        case entity_type::CircularPocket:
            if (s > e) return e <= a && a <= s;
            // The clockwise sweep passes the first axis here: s = 30, e = 300 accepts 0 to 30 and
            // 300 to 360.
            return (0 <= a && a <= s) || (e <= a && a <= 360);
        case entity_type::AnticlockwiseArc:
        case entity_type::Circle:
            if (s < e) return s < a && a < e;
            return (0 <= a && a <= e) || (s <= a && a <= 360);
        default:
            return false;
    }
}

LineIntersection IntersectLines(Point2 a1, Point2 a2, Point2 b1, Point2 b2) {
    LineIntersection r;
    const float bx = b2.X - b1.X;
    const float by = b2.Y - b1.Y;
    const float ax = a2.X - a1.X;
    const float ay = a2.Y - a1.Y;
    const float det = by * ax - bx * ay;
    if (det == 0) {
        r.GeometryFound = true;
        r.LinesParallel = true;
        r.LineCrossing = a2;
        return r;
    }
    // t is the fraction of the way from a1 to a2: (0,0)-(4,0) against (2,-1)-(2,1) gives 4 / 8 =
    // 0.5, crossing at (2,0).
    const float t = (bx * (a1.Y - b1.Y) - by * (a1.X - b1.X)) / det;
    r.LineCrossing = {a1.X + t * ax, a1.Y + t * ay};
    r.GeometryFound = t != 0;
    r.IntersectionStatus = r.GeometryFound ? intersection_status::OnePoint : intersection_status::None;
    r.CrossingBeyondEnd = t >= 1;
    return r;
}

}  // namespace trunovo::shared
