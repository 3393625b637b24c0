#include "interpreter/heidenhain/heidenhain_polar_moves.h"

#include <cmath>
#include <optional>

#include "interpreter/heidenhain/heidenhain_move_words.h"
#include "interpreter/heidenhain/heidenhain_tangent_check.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/compensate_corner.h"
#include "interpreter/moves/move_tangent_angle.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

using shared::Contains;

constexpr float kRadiansPerDegree = shared::kPi / 180;

// The polar angle of the line's PA word (IPA: turned on from the angle of
// the last programmed point); nothing without one. (IPA used to turn on
// from where the tool stood, so after a rounding it took the rounding's
// end as its base and missed its corner.)
std::optional<float> PolarAngleWord(InterpreterContext& c, const std::string& line, bool planeXY) {
    const std::optional<float> degrees = ReadWord(c.Words, 'A', line);
    if (!degrees) return std::nullopt;
    const float angle = *degrees * kRadiansPerDegree;
    const InterpreterState& s = c.State;
    return Contains(line, "IPA") ? IncrementalPolarBase(s, planeXY, s.ProgrammedPosition) + angle : angle;
}

bool WorksInPlaneXY(const InterpreterState& s) { return s.PlaneXY || !(s.PlaneXZ || s.PlaneYZ); }

// The direction from the pole to the point in the working plane's pair of
// axes: X toward Y, in the XZ and YZ planes Z toward X or Y.
PolarArcStart MeasureAboutPole(const InterpreterState& s, bool planeXY, const Point3& pole, const Point3& point) {
    const float poleA = planeXY ? pole.X : pole.Z;
    const float poleB = planeXY ? pole.Y : s.PlaneXZ ? pole.X : pole.Y;
    const float pointA = planeXY ? point.X : point.Z;
    const float pointB = planeXY ? point.Y : s.PlaneXZ ? point.X : point.Y;
    return {shared::PointDistance(poleA, poleB, pointA, pointB), DirectionFromPole(poleA, poleB, pointA, pointB)};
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
    const std::optional<float> given = PolarAngleWord(c, line, WorksInPlaneXY(s));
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
    return MeasureAboutPole(s, WorksInPlaneXY(s), s.PolePoint, start);
}

float IncrementalPolarBase(const InterpreterState& s, bool planeXY, const Point3& programmed) {
    return MeasureAboutPole(s, planeXY, s.LastPolePoint, programmed).StartAngle;
}

void PlacePolarArcEnd(InterpreterContext& c, float radius, float angle, bool turned) {
    InterpreterState& s = c.State;
    const Point3& programmedPole = s.LastPolePoint;
    const bool xy = WorksInPlaneXY(s);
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
    if (Contains(line, "PA")) angle = PolarAngleWord(c, line, true).value_or(angle);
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
    // A Z word makes the arc a helix: Z runs from the start to the word's
    // level along the arc. (CP used to read no Z word and stayed flat.)
    ResolveHelixDepth(c, line);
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
    if (!lookAhead && RefuseTangentArcAlongTangent(c, line)) return;
    ComputeTangentArc(s, s.BlockStartPoint.X, s.BlockStartPoint.Y, s.ToolPosition.X, s.ToolPosition.Y);
}

}  // namespace trunovo::interpreter
