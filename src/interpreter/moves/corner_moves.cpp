#include "interpreter/moves/corner_moves.h"

#include <algorithm>
#include <cmath>

#include "interpreter/moves/compensate_corner.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/line_geometry.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::interpreter {

namespace {

float LegLength(Point2 a, Point2 b) { return shared::PointDistance(a.X, a.Y, b.X, b.Y); }

// The point at the distance from `from` toward `to` (which differ).
Point2 Along(Point2 from, Point2 to, float distance) {
    const float length = LegLength(from, to);
    return {from.X + (to.X - from.X) * distance / length, from.Y + (to.Y - from.Y) * distance / length};
}

void RecordLine(InterpreterState& s, const CornerLegs& corner, Point2 to) {
    RecordContourMove(s, "G01", {to.X, to.Y, corner.Z}, s.ArcCentre);
}

}  // namespace

bool CornerHasLegs(const CornerLegs& corner) {
    return LegLength(corner.Start, corner.Point) > 0 && LegLength(corner.Point, corner.End) > 0;
}

void RecordChamferedCorner(InterpreterContext& c, const CornerLegs& k, float distance) {
    InterpreterState& s = c.State;
    s.CompStartNoX = s.CompStartNoY = 0;
    RecordLine(s, k, Along(k.Start, k.Point, LegLength(k.Start, k.Point) - distance));
    RecordLine(s, k, Along(k.Point, k.End, distance));
    RecordLine(s, k, k.End);
}

bool RecordRoundedCorner(InterpreterContext& c, const CornerLegs& k, float programmedRadius) {
    InterpreterState& s = c.State;
    float radius = programmedRadius * s.ScaleX;
    if (s.CutterCompActive) radius = std::max(radius, s.ToolRadius);
    if (!(radius > 0)) return false;
    s.FilletAngleA = shared::VectorAngle(k.Point.X, k.Point.Y, k.Start.X, k.Start.Y);
    s.FilletAngleB = shared::VectorAngle(k.Point.X, k.Point.Y, k.End.X, k.End.Y);
    if (!ComputeFilletBisector(s, radius)) return false;
    const float tangent = std::sqrt(std::max(0.0f, s.FilletDistance * s.FilletDistance - radius * radius));
    if (!(tangent > 0)) return false;

    s.CornerRoundValue = radius;
    s.CompStartNoX = s.CompStartNoY = 0;
    s.ArcCentre.X = k.Point.X + s.FilletOffset.X;
    s.ArcCentre.Y = k.Point.Y + s.FilletOffset.Y;
    // The legs' directions as the fillet compared them, within a turn of
    // each other: the path turns left (anticlockwise) when the way back
    // lies at the larger angle. One mirrored axis turns the sense round.
    // (Compared as first measured, a corner whose legs straddle angle 0
    // was rounded the wrong way.)
    const bool leftTurn = s.FilletAngleA > s.FilletAngleB;
    const bool oneMirror = c.Cycle.MirrorOnX != c.Cycle.MirrorOnY;
    const Point2 arcEnd = Along(k.Point, k.End, tangent);
    RecordLine(s, k, Along(k.Start, k.Point, LegLength(k.Start, k.Point) - tangent));
    RecordContourMove(s, leftTurn != oneMirror ? "G03" : "G02", {arcEnd.X, arcEnd.Y, k.Z}, s.ArcCentre);
    RecordLine(s, k, k.End);
    return true;
}

}  // namespace trunovo::interpreter
