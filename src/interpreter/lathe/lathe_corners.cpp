#include "interpreter/lathe/lathe_corners.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/moves/arc_geometry.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/compensate_corner.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgCornerCannotBeMade = 126;

struct CornerLetters {
    char Z, W, X, U;    // the move words
    char Radius, Chamfer;  // the corner words
};

constexpr CornerLetters kFanucCornerLetters{'Z', 'W', 'X', 'U', 'R', 'C'};

CornerLetters CodedCornerLetters(const TLathrixcodes& codes) {
    return {codes.ZLetter, codes.WLetter, codes.XLetter, codes.ULetter, codes.CornerRadiusLetter,
            codes.CornerChamferLetter};
}

float Distance(PointXZ a, PointXZ b) { return shared::PointDistance(a.Z, a.X, b.Z, b.X); }

// The point at the distance from `from` toward `to` (which differ).
PointXZ TowardBy(PointXZ from, PointXZ to, float distance) {
    const float fraction = distance / Distance(from, to);
    return {from.X + (to.X - from.X) * fraction, from.Z + (to.Z - from.Z) * fraction};
}

// Where a block's move words put the tool: Z, else W from the tool's Z; X,
// else U from the tool's X; each axis without a word keeps the tool's.
PointXZ ResolveCornerPoint(InterpreterContext& c, const std::string& block, const CornerLetters& letters) {
    InterpreterState& s = c.State;
    const shared::ToolTable& tools = c.Host.Tools();
    PointXZ point = LathePoint(s.ToolPosition);
    if (const std::optional<float> z = ReadWord(c.Words, letters.Z, block))
        point.Z = ResolveLatheZ(s, tools, *z);
    else if (const std::optional<float> w = ReadWord(c.Words, letters.W, block))
        point.Z = ResolveLatheW(s, *w);
    if (const std::optional<float> x = ReadWord(c.Words, letters.X, block))
        point.X = ResolveLatheX(s, tools, *x);
    else if (const std::optional<float> u = ReadWord(c.Words, letters.U, block))
        point.X = ResolveLatheU(s, *u);
    return point;
}

struct Corner {
    PointXZ Start, Point, End;  // S, C, E
    float Radius = 0;
    bool Rounded = false;  // a radius; a chamfer otherwise
    bool Clockwise = false;
};

// The corner's legs both have length and turn at the corner; the tangent
// length of its fillet then.
std::optional<float> TangentLength(InterpreterState& s, const Corner& k) {
    if (!(Distance(k.Start, k.Point) > 0) || !(Distance(k.Point, k.End) > 0)) return std::nullopt;
    // Directions measured with Z as the first coordinate and X the second.
    shared::PlaneGeometry g;
    g.LineAngle(k.Point.Z, k.Point.X, k.Start.Z, k.Start.X);
    s.FilletAngleA = g.LineAngleResult;
    g.LineAngle(k.Point.Z, k.Point.X, k.End.Z, k.End.X);
    s.FilletAngleB = g.LineAngleResult;
    if (!ComputeFilletBisector(s, k.Radius)) return std::nullopt;
    const float d = s.FilletDistance;
    const float tangent = std::sqrt(std::fmax(0.0f, d * d - k.Radius * k.Radius));
    if (!std::isfinite(tangent)) return std::nullopt;
    return tangent;
}

bool OutOfReach(const Corner& k) {
    return std::fabs(k.Start.Z - k.End.Z) < k.Radius || std::fabs(k.Start.X - k.End.X) < k.Radius;
}

// Left out: the block ends at its corner point.
void LeaveOutCorner(InterpreterContext& c, const Corner& k, const std::string& blockText) {
    SetLathePoint(c.State.ToolPosition, k.Point);
    c.Control.ShowMessagePaused(c.Messages.Text(kMsgCornerCannotBeMade) + "  " + blockText);
}

void RoundCorner(InterpreterContext& c, int line, const CornerLetters& letters, bool reachCheck) {
    InterpreterState& s = c.State;
    const shared::ControlSelection& control = c.Host.Control();
    const std::string& blockText = c.ProgramLine(line);
    const std::string block = StripComment(blockText, control);
    const std::string next = StripComment(c.ProgramLine(line < INT_MAX ? line + 1 : line), control);

    Corner k;
    k.Start = LathePoint(s.PreviousPosition);
    k.Point = ResolveCornerPoint(c, block, letters);
    SetLathePoint(s.ToolPosition, k.Point);
    k.End = ResolveCornerPoint(c, next, letters);
    SetLathePoint(s.ToolPosition, k.End);

    const std::optional<float> radius = ReadWord(c.Words, letters.Radius, block);
    const std::optional<float> chamfer = radius ? std::nullopt : ReadWord(c.Words, letters.Chamfer, block);
    k.Rounded = radius.has_value();
    k.Radius = std::fabs(radius ? *radius : chamfer.value_or(0.0f));
    k.Clockwise = radius && *radius < 0;
    // A zero corner is no corner.
    if (!(k.Radius > 0)) {
        SetLathePoint(s.ToolPosition, k.Point);
        return;
    }
    const std::optional<float> tangent = TangentLength(s, k);
    if ((reachCheck && OutOfReach(k)) || !tangent) {
        LeaveOutCorner(c, k, blockText);
        return;
    }

    const PointXZ first = TowardBy(k.Start, k.Point, Distance(k.Start, k.Point) - *tangent);
    const PointXZ second = TowardBy(k.Point, k.End, *tangent);
    s.ArcClockwise = k.Clockwise ? 1 : 0;
    QueueLatheMove(c, first);
    SetLathePoint(s.PreviousPosition, first);
    s.ArcCentreKnown = 0;
    s.ArcRadius = k.Radius;
    SetLathePoint(s.ToolPosition, second);
    if (k.Rounded) {
        const ArcAngles arc = UpdateArcGeometry(c);
        if (!ArcEndsOnCircle(c, arc.StartRadius, arc.EndRadius, "   ")) return;
        c.InterpolateArc(s.ArcClockwise, 0, arc.StartAngle, arc.EndAngle, k.Radius, k.Radius, s.ToolPosition.Y);
    }
    QueueLatheMove(c, second);
    SetLathePoint(s.PreviousPosition, second);
    // The corner has queued the block's moves: the runner's move of the
    // block would only repeat the last point.
    s.AxisWordSeen = {};
    s.MoveWordSeen = 0;

    s.CornerBasePending = 1;
    s.CornerBaseLine = line < INT_MAX ? line + 1 : line;
    s.CornerBase = k.Point;
}

}  // namespace

void RoundLatheCorner(InterpreterContext& c, int line) { RoundCorner(c, line, kFanucCornerLetters, true); }

void RoundLatheCornerCoded(InterpreterContext& c, int line) {
    RoundCorner(c, line, CodedCornerLetters(c.State.TurnCodes), false);
}

}  // namespace trunovo::interpreter
