#include "interpreter/heidenhain/heidenhain_corners.h"

#include <algorithm>
#include <cmath>

#include "interpreter/moves/compensate_corner.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

float LegDirection(Point2 from, Point2 to) {
    shared::PlaneGeometry g;
    g.LineAngle(from.X, from.Y, to.X, to.Y);
    return g.LineAngleResult;
}

float LegLength(Point2 from, Point2 to) { return shared::PointDistance(from.X, from.Y, to.X, to.Y); }

Point2 Towards(Point2 from, float direction, float distance) {
    return {from.X + distance * std::cos(direction), from.Y + distance * std::sin(direction)};
}

// The direction a quarter turn to the left of the given one, or to the right.
float Beside(float direction, bool left) { return left ? direction + shared::kHalfPi : direction - shared::kHalfPi; }

// Every corner move keeps the height at which the block before it ended;
// the lines carry the arc centre as it stands, so the arc and what follows
// it carry the arc's centre.
class CornerMoves {
public:
    explicit CornerMoves(InterpreterState& s) : s_(s), z_(s.PreviousPosition.Z) {}

    void Line(Point2 to) { RecordContourMove(s_, "G01", {to.X, to.Y, z_}, s_.ArcCentre); }
    void Arc(const char* code, Point2 to, Point2 centre) {
        s_.ArcCentre.X = centre.X;
        s_.ArcCentre.Y = centre.Y;
        RecordContourMove(s_, code, {to.X, to.Y, z_}, s_.ArcCentre);
    }

private:
    InterpreterState& s_;
    float z_;
};

void PassCornerLine(InterpreterState& s) { ++s.CurrentLine; }

// A leg of no length has no direction to build a corner on: the path runs
// through the corner point unchanged.
void RecordSharpCorner(InterpreterState& s, const ConversationalCorner& k) {
    CornerMoves moves(s);
    moves.Line(k.Corner);
    PassCornerLine(s);
    moves.Line(k.End);
}

bool HasBothLegs(const ConversationalCorner& k) {
    return LegLength(k.Start, k.Corner) > 0 && LegLength(k.Corner, k.End) > 0;
}

void RecordChamferCorner(InterpreterContext& c, const std::string& line, const ConversationalCorner& k) {
    RecordChamferOfLength(c, c.Words.WordValue('L', line) * c.State.ScaleX, k);
}

}  // namespace

void RecordChamferOfLength(InterpreterContext& c, float length, const ConversationalCorner& k) {
    InterpreterState& s = c.State;
    s.CornerRoundValue = length;
    if (!HasBothLegs(k)) {
        RecordSharpCorner(s, k);
        return;
    }
    CornerMoves moves(s);
    moves.Line(Towards(k.Start, LegDirection(k.Start, k.Corner), LegLength(k.Start, k.Corner) - length));
    PassCornerLine(s);
    moves.Line(Towards(k.Corner, LegDirection(k.Corner, k.End), length));
    moves.Line(k.End);
}

namespace {

float RoundingRadius(InterpreterContext& c, const std::string& line) {
    std::string value;
    c.Words.ValueAfterPrefix("RNDR", shared::CleanText(line), value);
    if (!c.Words.WordFound) return 0;
    return shared::ToSingle(shared::ParseLeadingNumber(value, false).Value) * c.State.ScaleX;
}

void RecordRoundingCorner(InterpreterContext& c, const std::string& line, const ConversationalCorner& k) {
    InterpreterState& s = c.State;
    const bool compensatedAtCorner = s.Snapshot.Machine.CutterCompActive != 0;
    const bool compensatedAfter = s.CutterCompActive != 0;
    const bool leaving = compensatedAtCorner && !compensatedAfter;
    const bool approaching = !compensatedAtCorner && compensatedAfter;

    float radius = RoundingRadius(c, line);
    // A rounding on the way onto the contour smaller than the tool is left
    // out; one on the contour smaller than the tool grows to the tool.
    if (approaching && radius < s.ToolRadius) radius = 0;
    if (!leaving && !approaching && compensatedAtCorner && radius < s.ToolRadius) radius = s.ToolRadius;
    const RoundingKind kind = leaving ? RoundingKind::Departure
                              : approaching ? RoundingKind::Approach
                                            : RoundingKind::Fillet;
    RecordRoundingOfKind(c, radius, kind, k);
}

}  // namespace

void RecordRoundingOfKind(InterpreterContext& c, float radius, RoundingKind kind, const ConversationalCorner& k) {
    InterpreterState& s = c.State;
    const bool leaving = kind == RoundingKind::Departure;
    const bool approaching = kind == RoundingKind::Approach;
    s.CornerRoundValue = radius;
    if (!HasBothLegs(k)) {
        RecordSharpCorner(s, k);
        return;
    }

    // The directions back along the first leg and on along the second,
    // brought within a half turn of each other: the path turns left when
    // the way back lies at the larger angle.
    s.FilletAngleA = LegDirection(k.Corner, k.Start);
    s.FilletAngleB = LegDirection(k.Corner, k.End);
    const bool fillet = ComputeFilletBisector(s, radius);
    const float back = s.FilletAngleA, on = s.FilletAngleB;
    const bool leftTurn = back > on;
    // One mirrored axis runs the arc the other way round. (The legs used to
    // be compared as first measured, so that a corner whose legs straddle
    // angle 0 was rounded the wrong way; and a right turn kept G02 under
    // one mirror.)
    const bool oneMirror = c.Cycle.MirrorOnX != c.Cycle.MirrorOnY;
    const char* code = leftTurn != oneMirror ? "G03" : "G02";
    const float firstLeg = LegDirection(k.Start, k.Corner);
    const float secondLeg = LegDirection(k.Corner, k.End);
    CornerMoves moves(s);

    if (leaving) {
        // Off the contour: an arc that leaves the corner along the first
        // leg, then straight to the end.
        const Point2 centre = Towards(k.Corner, Beside(firstLeg, leftTurn), radius);
        const Point2 arcEnd = Towards(centre, Beside(secondLeg, back < on), radius);
        moves.Line(k.Corner);
        PassCornerLine(s);
        if (radius > 0) moves.Arc(code, arcEnd, centre);
        moves.Line(k.End);
        return;
    }
    if (approaching) {
        // Onto the contour: an arc that ends at the corner along the second
        // leg, run with compensation already on.
        const Point2 centre = Towards(k.Corner, Beside(secondLeg, leftTurn), radius);
        const Point2 arcStart = Towards(centre, Beside(firstLeg, back < on), radius);
        if (s.CutterCompActive) s.Snapshot.Machine.CutterCompActive = 1;
        moves.Line(arcStart);
        PassCornerLine(s);
        if (radius > 0) moves.Arc(code, k.Corner, centre);
        moves.Line(k.End);
        return;
    }
    // A fillet tangent to both legs. Legs that run on straight or turn back
    // have none, and a rounding of no radius is the corner itself.
    if (!fillet || !(radius > 0)) {
        RecordSharpCorner(s, k);
        return;
    }
    const float tangent = std::sqrt(std::max(0.0f, s.FilletDistance * s.FilletDistance - radius * radius));
    moves.Line(Towards(k.Start, firstLeg, LegLength(k.Start, k.Corner) - tangent));
    PassCornerLine(s);
    moves.Arc(code, Towards(k.Corner, secondLeg, tangent),
              {k.Corner.X + s.FilletOffset.X, k.Corner.Y + s.FilletOffset.Y});
    moves.Line(k.End);
}

ConversationalCorner BeginCorner(InterpreterState& s) {
    ConversationalCorner corner;
    corner.Start = {s.BlockStartPoint.X, s.BlockStartPoint.Y};
    corner.Corner = {s.ToolPosition.X, s.ToolPosition.Y};
    s.BlockStartPoint = s.ToolPosition;
    return corner;
}

void RecordConversationalCorner(InterpreterContext& c, const std::string& cornerLine, int cornerClass,
                                const ConversationalCorner& corner) {
    if (cornerClass == shared::kLineChamfer) RecordChamferCorner(c, cornerLine, corner);
    else RecordRoundingCorner(c, cornerLine, corner);
}

}  // namespace trunovo::interpreter
