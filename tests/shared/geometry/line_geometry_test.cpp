#include "shared/geometry/line_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trunovo::shared {
namespace {

constexpr float kLineNear = 1e-5f;

TEST(VectorAngle, StaysBelowAFullTurnJustUnderTheFirstAxis) {
    // atan of a tiny negative slope plus 2π rounds to 2π as a float.
    const float a = VectorAngle(0, 0, 1, -1e-30f);
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, kTwoPi);
}

TEST(IsAngleWithinArc, FollowsEachArcTypesSweepAndEndRule) {
    const Point2 c{0, 0};
    const Point2 at0{10, 0}, at45{7, 7}, at90{0, 10}, at180{-10, 0}, at270{0, -10}, at315{7, -7};
    struct Case {
        const char* what;
        int type;
        Point2 start, end, t;
        bool within;
    } cases[] = {
        // Clockwise 90° down to 0°: both ends belong to the arc.
        {"cw inside", entity_type::ClockwiseArc, at90, at0, at45, true},
        {"cw start", entity_type::ClockwiseArc, at90, at0, at90, true},
        {"cw end", entity_type::ClockwiseArc, at90, at0, at0, true},
        {"cw outside", entity_type::ClockwiseArc, at90, at0, at180, false},
        // Clockwise from 0° round through 315° to 270°: crosses the first axis.
        {"cw wrap inside", entity_type::ClockwiseArc, at0, at270, at315, true},
        {"cw wrap outside", entity_type::ClockwiseArc, at0, at270, at90, false},
        // Anticlockwise 0° up to 90°: the ends themselves are excluded.
        {"acw inside", entity_type::AnticlockwiseArc, at0, at90, at45, true},
        {"acw start", entity_type::AnticlockwiseArc, at0, at90, at0, false},
        {"acw end", entity_type::AnticlockwiseArc, at0, at90, at90, false},
        {"acw outside", entity_type::AnticlockwiseArc, at0, at90, at180, false},
        // Anticlockwise 270° through 0° to 90°.
        {"acw wrap inside", entity_type::AnticlockwiseArc, at270, at90, at315, true},
        {"acw wrap outside", entity_type::AnticlockwiseArc, at270, at90, at180, false},
        {"acw wrap end", entity_type::AnticlockwiseArc, at270, at90, at90, true},
        // Closed shapes start and end at one point and take every direction.
        {"pocket", entity_type::CircularPocket, at0, at0, at180, true},
        {"circle", entity_type::Circle, at0, at0, at270, true},
        {"line", 0, at90, at0, at45, false},
    };
    for (const auto& k : cases) EXPECT_EQ(IsAngleWithinArc(k.type, k.t, c, k.start, k.end), k.within) << k.what;
}

TEST(IntersectLines, ReportsCrossingParallelAndTheCornerCase) {
    constexpr int kOne = intersection_status::OnePoint;
    constexpr int kNone = intersection_status::None;
    struct Case {
        const char* what;
        Point2 a1, a2, b1, b2;
        Point2 crossing;
        bool found, parallel, beyond;
        std::optional<int> status;
    } cases[] = {
        {"crossing inside A", {0, 0}, {10, 0}, {5, -5}, {5, 5}, {5, 0}, true, false, false, kOne},
        {"crossing past A2", {0, 0}, {2, 0}, {5, -5}, {5, 5}, {5, 0}, true, false, true, kOne},
        {"crossing on A2", {0, 0}, {5, 0}, {5, -5}, {5, 5}, {5, 0}, true, false, true, kOne},
        {"crossing before A1", {0, 0}, {10, 0}, {-3, 1}, {-3, 4}, {-3, 0}, true, false, false, kOne},
        // The corner itself: found is cleared so callers add no new point.
        {"crossing on A1", {0, 0}, {10, 0}, {0, -5}, {0, 5}, {0, 0}, false, false, false, kNone},
        // Parallel lines report A2 and leave the caller's status alone.
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, {10, 0}, true, true, false, std::nullopt},
        {"degenerate B", {0, 0}, {10, 10}, {3, 3}, {3, 3}, {10, 10}, true, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const LineIntersection r = IntersectLines(c.a1, c.a2, c.b1, c.b2);
        EXPECT_NEAR(r.LineCrossing.X, c.crossing.X, kLineNear) << c.what;
        EXPECT_NEAR(r.LineCrossing.Y, c.crossing.Y, kLineNear) << c.what;
        EXPECT_EQ(r.GeometryFound, c.found) << c.what;
        EXPECT_EQ(r.LinesParallel, c.parallel) << c.what;
        EXPECT_EQ(r.CrossingBeyondEnd, c.beyond) << c.what;
        EXPECT_EQ(r.IntersectionStatus, c.status) << c.what;
    }
}

}  // namespace
}  // namespace trunovo::shared
