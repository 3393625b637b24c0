/*
 * Answers yes-or-no questions about directions, distances and angles for code that must choose
 * between two points. The two candidates are PickTestP and PickTestQ in the model, so the caller
 * sets both before asking; nothing here changes the model.
 */
#include "design/model/pick_tests.h"

#include <cmath>

#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

namespace {
float CityBlockDistance(shared::Point2 a, shared::Point2 b) { return std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y); }

float DegreesFromCentre(shared::Point2 centre, shared::Point2 p) {
    return shared::VectorAngle(centre.X, centre.Y, p.X, p.Y) * 180.0f / shared::kPi;
}
}  // namespace

bool AreAnglesClose(const DesignModel& model, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                    float y4) {
    const float first = shared::VectorAngle(x1, y1, x2, y2);
    const float second = shared::VectorAngle(x3, y3, x4, y4);
    // The difference is in radians and is not reduced by a full turn.
    return std::fabs(first - second) < model.DrawingTolerance;
}

bool IsPointBetween(const DesignModel& model, shared::Point2 a, shared::Point2 b, shared::Point2 c) {
    const float ab = shared::PointDistance(a.X, a.Y, b.X, b.Y);
    const float ac = shared::PointDistance(a.X, a.Y, c.X, c.Y);
    const float bc = shared::PointDistance(b.X, b.Y, c.X, c.Y);
    // With B–C 10 long, a point 4 from B and 6 from C passes, and one 12 from B and 2 from C
    // fails. A point off the line can pass too, which is why the caller must know that A lies on
    // it.
    const auto notLonger = [&](float d) { return d <= bc || model.SameWithinTolerance(d, bc); };
    return notLonger(ab) && notLonger(ac);
}

bool IsPickNearerStart(const DesignModel& model, int n) {
    const shared::Point2 end = model.Geom(n).End();
    return CityBlockDistance(model.PickTestP, end) < CityBlockDistance(model.PickTestQ, end);
}

bool IsPickNearerStartForTrim(const DesignModel& model, int n) { return IsPickNearerStart(model, n); }

bool IsPickNearerArcStart(const DesignModel& model, int n) {
    const TGeom& arc = model.Geom(n);
    const float start = DegreesFromCentre(arc.Centre(), arc.Start());
    const float p = DegreesFromCentre(arc.Centre(), model.PickTestP);
    const float q = DegreesFromCentre(arc.Centre(), model.PickTestQ);
    // With the start at 30 degrees, P at 50 and Q at 80, 20 is less than 50 and P wins; a tie
    // gives false.
    return std::fabs(p - start) < std::fabs(q - start);
}

}  // namespace trunovo::design
