// The hole patterns of siemens_drill_cycles.h.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "interpreter/siemens/siemens_cycle_calls.h"
#include "interpreter/siemens/siemens_cycle_fields.h"
#include "interpreter/siemens/siemens_drill_cycles.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

// Far more holes than a pattern on any billet has: a mistyped count ends
// there instead of filling the queue.
constexpr int kMostPatternHoles = 9'999;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A pattern: hole k of Count lies at Start + the polar offset of
// (Distance + k * Step) at Angle, or, on a circle, of Radius at
// Angle + k * AngleStep.
struct HolePattern {
    double X0 = 0, Y0 = 0;
    double Angle = 0, AngleStep = 0;  // degrees
    double Distance = 0, Step = 0;
    int Count = 1;

    Point2 Hole(int k) const {
        const double along = Distance + k * Step;
        const double angle = Radians(Angle + k * AngleStep);
        return {static_cast<float>(X0 + along * std::cos(angle)), static_cast<float>(Y0 + along * std::sin(angle))};
    }
};

double DistanceTo(const Point3& from, Point2 to) {
    return std::hypot(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
}

// P1 and P2 of either pattern: left out, the tool's position.
void ReadPatternStart(InterpreterContext& c, const std::string& x, const std::string& y, HolePattern& pattern) {
    const Point3& at = c.State.ToolPosition;
    pattern.X0 = FieldGiven(x) ? FieldValue(c, x) : at.X;
    pattern.Y0 = FieldGiven(y) ? FieldValue(c, y) : at.Y;
}

// Every hole, from the end nearer the tool (from the last hole when both
// are as near): the tool goes there at the height it stands, as the last
// move went, and the stored drilling cycle drills.
void DrillPattern(InterpreterContext& c, const HolePattern& pattern) {
    InterpreterState& s = c.State;
    const int count = std::min(pattern.Count, kMostPatternHoles);
    if (count < 1) return;
    const bool fromLast = DistanceTo(s.ToolPosition, pattern.Hole(0)) >= DistanceTo(s.ToolPosition, pattern.Hole(count - 1));
    for (int i = 0; i < count && !s.RunAborted; ++i) {
        const Point2 hole = pattern.Hole(fromLast ? count - 1 - i : i);
        s.ToolPosition.X = hole.X;
        s.ToolPosition.Y = hole.Y;
        c.QueueLinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
        s.PreviousPosition = s.ToolPosition;
        s.BlockStartPoint = s.ToolPosition;
        RunModalCycle(c);
    }
}

}  // namespace

void GenerateHoles1(InterpreterContext& c) {
    const TSiemensHoles1& r = c.State.Holes1;
    HolePattern row;
    ReadPatternStart(c, r.P[0], r.P[1], row);
    row.Angle = FieldValue(c, r.P[2]);
    row.Distance = FieldValue(c, r.P[3]);
    row.Step = FieldValue(c, r.P[4]);
    row.Count = FieldCount(c, r.P[5], 1);
    DrillPattern(c, row);
}

void GenerateHoles2(InterpreterContext& c) {
    const TSiemensHoles2& r = c.State.Holes2;
    HolePattern circle;
    ReadPatternStart(c, r.P[0], r.P[1], circle);
    circle.Distance = FieldValue(c, r.P[2]);
    circle.Angle = FieldValue(c, r.P[3]);
    circle.AngleStep = FieldValue(c, r.P[4]);
    circle.Count = FieldCount(c, r.P[5], 1);
    DrillPattern(c, circle);
}

}  // namespace trunovo::interpreter
