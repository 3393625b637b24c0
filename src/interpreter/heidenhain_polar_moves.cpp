#include "interpreter/heidenhain_polar_moves.h"

#include <cmath>
#include <optional>

#include "interpreter/block_words.h"
#include "interpreter/compensate_corner.h"
#include "interpreter/coordinate_resolution.h"
#include "interpreter/heidenhain_move_words.h"
#include "interpreter/interpreter_context.h"
#include "interpreter/move_tangent_angle.h"
#include "shared/plane_geometry.h"
#include "shared/text_tests.h"

namespace trunovo::interpreter {

namespace {

using shared::Contains;

constexpr float kRadiansPerDegree = shared::kPi / 180;

// The polar angle of the line's PA word (IPA: turned on from the start
// point's angle); nothing without one.
std::optional<float> PolarAngleWord(InterpreterContext& c, const std::string& line, float startAngle) {
    const std::optional<float> degrees = ReadWord(c.Words, 'A', line);
    if (!degrees) return std::nullopt;
    const float angle = *degrees * kRadiansPerDegree;
    return Contains(line, "IPA") ? startAngle + angle : angle;
}

// The end of an arc about the pole: on the circle through the start point,
// at the polar angle, in the working plane's pair of axes (X toward Y; in
// the XZ and YZ planes Z toward X or Y). Without an A word the last polar
// angle holds and the block counts as no move.
void ResolvePolarArcEnd(InterpreterContext& c, const std::string& line, const Point3& start, bool lookAhead) {
    InterpreterState& s = c.State;
    const PolarArcStart arc = MeasurePolarArc(s, start);
    s.ArcRadius = arc.Radius;
    float angle = s.PolarAngle;
    const std::optional<float> given = PolarAngleWord(c, line, arc.StartAngle);
    if (given) {
        s.AbsoluteMode = Contains(line, "IPA") ? 0 : 1;
        angle = *given;
    }
    PlacePolarArcEnd(c, arc.Radius, angle, given.has_value());
    if (!lookAhead) s.PolarAngle = angle;
}

}  // namespace

float DirectionFromPole(float poleX, float poleY, float x, float y) {
    shared::PlaneGeometry g;
    g.LineAngle(poleX, poleY, x, y);
    return g.LineAngleResult;
}

PolarArcStart MeasurePolarArc(const InterpreterState& s, const Point3& start) {
    const Point3& pole = s.PolePoint;
    const bool xy = s.PlaneXY || !(s.PlaneXZ || s.PlaneYZ);
    // The plane's first axis, then its second.
    const float poleA = xy ? pole.X : pole.Z;
    const float poleB = xy ? pole.Y : s.PlaneXZ ? pole.X : pole.Y;
    const float startA = xy ? start.X : start.Z;
    const float startB = xy ? start.Y : s.PlaneXZ ? start.X : start.Y;
    return {shared::PointDistance(poleA, poleB, startA, startB), DirectionFromPole(poleA, poleB, startA, startB)};
}

void PlacePolarArcEnd(InterpreterContext& c, float radius, float angle, bool turned) {
    InterpreterState& s = c.State;
    const Point3& programmedPole = s.LastPolePoint;
    const bool xy = s.PlaneXY || !(s.PlaneXZ || s.PlaneYZ);
    const float alongA = radius * std::cos(angle);
    const float alongB = radius * std::sin(angle);
    if (xy) {
        s.ToolPosition.X = ResolveX(s, true, programmedPole.X + alongA);
        s.ToolPosition.Y = ResolveYStore(s, true, programmedPole.Y + alongB);
    } else {
        s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), true, programmedPole.Z + alongA);
        if (s.PlaneXZ) s.ToolPosition.X = ResolveX(s, true, programmedPole.X + alongB);
        else s.ToolPosition.Y = ResolveYStore(s, true, programmedPole.Y + alongB);
    }
    if (!turned) return;
    if (s.PlaneYZ) s.AxisWordSeen.Y = 1;
    else s.AxisWordSeen.X = 1;
}

void ExecutePolarLine(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    s.ModalMotionCode = "G01";
    ApplyCompensationWords(c, line);
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    ShowHeidenhainMWord(c, line);

    float radius = s.PolarRadius;
    if (Contains(line, "PR")) {
        if (const std::optional<float> r = ReadWord(c.Words, 'R', line)) {
            radius = Contains(line, "IPR") ? radius + *r : *r;
            s.ArcRadius = radius;
        }
    }
    float angle = s.PolarAngle;
    if (Contains(line, "PA")) {
        const float start = DirectionFromPole(s.PolePoint.X, s.PolePoint.Y, s.BlockStartPoint.X, s.BlockStartPoint.Y);
        angle = PolarAngleWord(c, line, start).value_or(angle);
    }
    // A polar line works in X and Y whatever the plane.
    s.ToolPosition.X = ResolveX(s, true, s.LastPolePoint.X + radius * std::cos(angle));
    s.ToolPosition.Y = ResolveYStore(s, true, s.LastPolePoint.Y + radius * std::sin(angle));
    s.AxisWordSeen.X = 1;
    if (!lookAhead) {
        s.PolarRadius = radius;
        s.PolarAngle = angle;
    }
    s.BlockMotionCode = s.ModalMotionCode;
}

void ExecutePolarCircle(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    ApplyDirectionWord(c, line);
    ApplyCompensationWords(c, line);
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    ShowHeidenhainMWord(c, line);
    s.ArcCentre = s.PolePoint;
    // CP reads no third axis: it is an arc in the plane.
    const Point3 start = s.PlaneXY ? s.BlockStartPoint : s.PreviousPosition;
    ResolvePolarArcEnd(c, line, start, lookAhead);
    s.BlockMotionCode = s.ModalMotionCode;
}

void ExecutePolarTangentArc(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    SetMoveTangentAngle(s);
    ApplyCompensationWords(c, line);
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    // The end lies on the circle about the pole through the start point; a
    // PR word is not read.
    const Point3 start = s.BlockStartPoint;
    ResolvePolarArcEnd(c, line, start, lookAhead);
    ComputeTangentArc(s, s.BlockStartPoint.X, s.BlockStartPoint.Y, s.ToolPosition.X, s.ToolPosition.Y);
}

}  // namespace trunovo::interpreter
