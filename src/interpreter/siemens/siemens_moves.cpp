#include "interpreter/siemens/siemens_moves.h"

#include <cmath>
#include <optional>

#include "interpreter/moves/arc_centre_from_radius.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/g_code_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/line_geometry.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr float kRadiansPerDegree = shared::kPi / 180;
// The rewritten CIP block's numbers, and the radius an "AR=" arc is given.
constexpr shared::NumberStyle kCipNumber{3};
constexpr shared::NumberStyle kOpeningAngleRadius{2};
// "ANG=" lines are crossed as stretches this long either side of their point.
constexpr float kAngleLineReach = 1000;

bool IsUpperLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// "CT" standing as a word of its own ("G03 CT X20", "G03CTX20", "... CT"),
// not inside one such as "RECT".
bool HoldsTangentWord(std::string_view text) {
    for (std::size_t at = text.find("CT"); at != std::string_view::npos; at = text.find("CT", at + 1))
        if (at == 0 || !IsUpperLetter(text[at - 1])) return true;
    return false;
}

Point2 StartInProgram(const InterpreterState& s) { return {s.ProgrammedPosition.X, s.ProgrammedPosition.Y}; }

// The programmed point of a machine X, Y.
void KeepProgrammedPoint(InterpreterState& s, Point2 machine) {
    s.ProgrammedPosition.X = machine.X - s.DatumShift.X - s.WorkDatum.X;
    s.ProgrammedPosition.Y = machine.Y - s.DatumShift.Y - s.WorkDatum.Y;
}

Point2 Towards(Point2 p, float angle, float distance) {
    return {p.X + distance * std::cos(angle), p.Y + distance * std::sin(angle)};
}

// Where the line through p at the angle crosses the line from q1 to q2;
// nothing for lines that do not cross.
std::optional<Point2> CrossingOfLines(Point2 p, float angle, Point2 q1, Point2 q2) {
    const shared::LineIntersection crossing =
        shared::IntersectLines(Towards(p, angle, -kAngleLineReach), Towards(p, angle, kAngleLineReach), q1, q2);
    if (crossing.LinesParallel) return std::nullopt;
    return crossing.LineCrossing;
}

std::optional<float> AngleWord(InterpreterContext& c, std::string_view block) {
    const std::optional<float> degrees = KeyedValue(c, "ANG=", block);
    if (!degrees) return std::nullopt;
    return *degrees * kRadiansPerDegree;
}

void ResolveZOfMove(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    if (const std::optional<float> z = ReadWord(c.Words, 'Z', block)) {
        s.AbsoluteMode = IsAbsoluteWord('Z', block, s.AbsoluteMode);
        s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), s.AbsoluteMode != 0, *z);
        s.AxisWordSeen.Z = 1;
    } else {
        s.ToolPosition.Z = s.BlockStartPoint.Z;
    }
}

// Polar from the pole (the local shift): "RP=" the radius, "AP=" the angle
// in degrees; incremental values add to the last ones (the angle to the
// direction of the start point seen from the pole).
void ResolvePolarMove(InterpreterContext& c, const std::string& block, Point2 start) {
    InterpreterState& s = c.State;
    if (const std::optional<float> r = KeyedValue(c, "RP=", block)) {
        s.PolarRadius = s.AbsoluteMode ? *r : s.PolarRadius + *r;
        s.AxisWordSeen.X = 1;
    }
    if (const std::optional<float> a = KeyedValue(c, "AP=", block)) {
        const float from = s.AbsoluteMode ? 0 : shared::VectorAngle(s.LocalShift.X, s.LocalShift.Y, start.X, start.Y);
        s.PolarAngle = *a * kRadiansPerDegree + from;
        s.AxisWordSeen.X = 1;
    }
    s.ToolPosition.X = ResolveX(s, true, s.LocalShift.X + s.PolarRadius * std::cos(s.PolarAngle));
    s.ToolPosition.Y = ResolveYStore(s, true, s.LocalShift.Y + s.PolarRadius * std::sin(s.PolarAngle));
    if (s.CompStartBlock) s.CompStartNoY = 1;
}

// A line given by two lines' angles: it ends where it crosses the next
// line, which runs through that line's X and Y at that line's "ANG=".
void ResolveAnglePair(InterpreterContext& c, float angle, int line, Point2 start) {
    InterpreterState& s = c.State;
    const std::string next = shared::UpperAscii(StripComment(c.ProgramLine(line + 1), c.Host.Control()));
    const Point2 through{ReadWord(c.Words, 'X', next).value_or(start.X), ReadWord(c.Words, 'Y', next).value_or(start.Y)};
    if (const std::optional<float> nextAngle = AngleWord(c, next)) s.AngPairAngle = *nextAngle;
    const std::optional<Point2> end =
        CrossingOfLines(start, angle, Towards(through, s.AngPairAngle, -kAngleLineReach),
                        Towards(through, s.AngPairAngle, kAngleLineReach));
    if (!end) return;
    s.ToolPosition.X = ResolveX(s, true, end->X);
    s.ToolPosition.Y = ResolveYStore(s, true, end->Y);
    s.AxisWordSeen.X = s.AxisWordSeen.Y = 1;
}

// X and Y of a line, each with its own G90/G91; a word left out keeps the
// start's value unless the block holds a keyed word. With one of the two
// words, "ANG=" gives the other where the line from the start crosses it.
void ResolveLineWords(InterpreterContext& c, const std::string& block, int line, Point2 start) {
    InterpreterState& s = c.State;
    const std::optional<float> x = ReadWord(c.Words, 'X', block);
    const std::optional<float> y = ReadWord(c.Words, 'Y', block);
    const bool keyed = shared::Contains(block, '=');
    const std::optional<float> angle = AngleWord(c, block);
    if (x) {
        s.AbsoluteMode = IsAbsoluteWord('X', block, s.AbsoluteMode);
        s.ToolPosition.X = ResolveX(s, s.AbsoluteMode, *x);
        s.AxisWordSeen.X = 1;
        const float endX = s.ProgrammedPosition.X;
        if (!y && angle) {
            if (const auto end = CrossingOfLines(start, *angle, {endX, -kAngleLineReach}, {endX, kAngleLineReach})) {
                s.ToolPosition.Y = ResolveYStore(s, true, end->Y);
                s.AxisWordSeen.Y = 1;
            }
        }
    } else if (!keyed) {
        s.ToolPosition.X = s.BlockStartPoint.X;
        if (s.CompStartBlock) s.CompStartNoX = 1;
    }
    if (y) {
        s.AbsoluteMode = IsAbsoluteWord('Y', block, s.AbsoluteMode);
        s.ToolPosition.Y = ResolveYStore(s, s.AbsoluteMode, *y);
        s.AxisWordSeen.Y = 1;
        const float endY = s.ProgrammedPosition.Y;
        if (!x && angle) {
            if (const auto end = CrossingOfLines(start, *angle, {-kAngleLineReach, endY}, {kAngleLineReach, endY})) {
                s.ToolPosition.X = ResolveX(s, true, end->X);
                s.AxisWordSeen.X = 1;
            }
        }
    } else if (!keyed) {
        s.ToolPosition.Y = s.BlockStartPoint.Y;
        if (s.CompStartBlock) s.CompStartNoY = 1;
    }
    if (!s.AxisWordSeen.X && !s.AxisWordSeen.Y && angle) ResolveAnglePair(c, *angle, line, start);
}

// The corner words of a G00 or G01 block: "RND=" rounds and "CHF=" or
// "CHR=" chamfers the corner at its end; "RNDM=" rounds every corner from
// here on ("RNDM=0" stops it).
void ReadCornerWords(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    const std::string cleaned = shared::CleanText(block);
    s.CornerRoundGiven = shared::Contains(cleaned, "RND=") ? 1 : 0;
    s.ChamferLegGiven = shared::Contains(cleaned, "CHR=") ? 1 : 0;
    s.ChamferGiven = shared::Contains(cleaned, "CHF=") ? 1 : 0;
    if (const std::optional<float> radius = KeyedValue(c, "RNDM=", block)) {
        s.ModalRoundingActive = *radius != 0 ? 1 : 0;
        if (*radius != 0) s.ModalRoundingRadius = *radius;
    }
}

// The arc's end on the pole: "AP=" the angle, "RP=" (or the last polar
// radius) the radius; the pole is its centre.
void ResolvePolarArc(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    if (const std::optional<float> r = KeyedValue(c, "RP=", block)) s.PolarRadius = *r;
    if (const std::optional<float> a = KeyedValue(c, "AP=", block)) s.PolarAngle = *a * kRadiansPerDegree;
    s.ArcRadius = s.PolarRadius;
    const Point2 pole = s.LocalShift;
    s.ToolPosition.X = ResolveX(s, true, pole.X + s.ArcRadius * std::cos(s.PolarAngle));
    s.ToolPosition.Y = ResolveYStore(s, true, pole.Y + s.ArcRadius * std::sin(s.PolarAngle));
    s.PolePoint.X = ResolveXStore(s, true, pole.X);
    s.PolePoint.Y = ResolveY(s, true, pole.Y);
    s.PolePoint.Z = ResolveZAlt(s, c.Host.Tools(), true, s.ProgrammedPosition.Z);
    s.AxisWordSeen.X = s.AxisWordSeen.Y = 1;
    ResolveZOfMove(c, block);
}

// The end of an arc given by its centre and "AR=": the start turned about
// the centre by the opening angle, anticlockwise for G03 and clockwise for
// G02. (G02 used to turn anticlockwise too, so that it ran the rest of the
// circle.)
void ResolveOpeningAngleFromCentre(InterpreterContext& c, float degrees) {
    InterpreterState& s = c.State;
    const Point3& centre = s.PolePoint;
    const Point3& start = s.BlockStartPoint;
    const float from = shared::VectorAngle(centre.X, centre.Y, start.X, start.Y);
    const float turn = (s.BlockMotionCode == "G02" ? -degrees : degrees) * kRadiansPerDegree;
    s.ArcRadius = shared::PointDistance(centre.X, centre.Y, start.X, start.Y);
    s.ToolPosition.X = centre.X + s.ArcRadius * std::cos(from + turn);
    s.ToolPosition.Y = centre.Y + s.ArcRadius * std::sin(from + turn);
    s.ToolPosition.Z = start.Z;
    KeepProgrammedPoint(s, {s.ToolPosition.X, s.ToolPosition.Y});
}

// CT: the arc that leaves the end of the move before along the direction
// it ended in. It turns the way the end point lies from that direction,
// whichever of G02 and G03 the block names. (The block's G code used to
// decide, so that a CT whose code turned the other way left the move
// before with a kink and ran round the rest of the circle.) An end point
// on the tangent's line is reached by a straight line.
void ResolveTangentArc(InterpreterContext& c) {
    InterpreterState& s = c.State;
    shared::PlaneGeometry g;
    const Point2 from = s.CtTangentPoint;
    const float direction = s.CtTangentDirection;
    if (!g.TangentArcCentre(from.X, from.Y, s.ToolPosition.X, s.ToolPosition.Y, direction)) {
        s.BlockMotionCode = "G01";
        return;
    }
    s.PolePoint.X = g.ArcCentre.X;
    s.PolePoint.Y = g.ArcCentre.Y;
    const float side = std::cos(direction) * (s.ToolPosition.Y - from.Y) - std::sin(direction) * (s.ToolPosition.X - from.X);
    s.BlockMotionCode = side > 0 ? "G03" : "G02";
}

// "AR=" with an end point: the radius of the arc of that opening angle over
// the chord, appended as "CR=" (negative beyond a half circle, so that the
// longer arc is taken; it used to be the shorter one whatever the angle).
void AppendOpeningAngleRadius(InterpreterContext& c, std::string& block, float degrees) {
    InterpreterState& s = c.State;
    const float halfChord =
        shared::PointDistance(s.BlockStartPoint.X, s.BlockStartPoint.Y, s.ToolPosition.X, s.ToolPosition.Y) / 2;
    const float radius = std::fabs(halfChord / std::sin(degrees * kRadiansPerDegree / 2));
    if (!std::isfinite(radius)) return;
    s.ArcRadius = radius;
    block += "CR=" + kOpeningAngleRadius.Fixed(std::fabs(degrees) > 180 ? -radius : radius);
}

// The end point and centre of an arc given by words: I, J, K (the centre
// from the start, a word left out counting 0), then X, Y, Z or "AR=".
void ResolveArcWords(InterpreterContext& c, std::string& block, int line) {
    InterpreterState& s = c.State;
    const std::optional<float> i = ReadWord(c.Words, 'I', block);
    const std::optional<float> j = ReadWord(c.Words, 'J', block);
    const std::optional<float> k = ReadWord(c.Words, 'K', block);
    s.PolePoint.X = ResolveXStore(s, true, s.ProgrammedPosition.X + i.value_or(0));
    s.PolePoint.Y = ResolveY(s, true, s.ProgrammedPosition.Y + j.value_or(0));
    s.PolePoint.Z = ResolveZAlt(s, c.Host.Tools(), true, s.ProgrammedPosition.Z + k.value_or(0));
    if (i) s.AxisWordSeen.X = 1;
    if (j) s.AxisWordSeen.Y = 1;
    if (k) s.AxisWordSeen.Z = 1;
    const std::optional<float> opening = KeyedValue(c, "AR=", block);
    if (i && j && opening) {
        ResolveOpeningAngleFromCentre(c, *opening);
        return;
    }
    ResolveLineWords(c, block, line, StartInProgram(s));
    ResolveZOfMove(c, block);
    if (HoldsTangentWord(shared::CleanText(block)))
        ResolveTangentArc(c);
    else if (opening)
        AppendOpeningAngleRadius(c, block, *opening);
}

// The end tangent of the block just decoded: along its chord, or for an
// arc at right angles to the radius at its end.
float EndDirection(const InterpreterState& s) {
    const Point3& a = s.BlockStartPoint;
    const Point3& e = s.ToolPosition;
    const Point3& centre = s.ArcCentre;
    const float radial = shared::VectorAngle(centre.X, centre.Y, e.X, e.Y);
    if (s.BlockMotionCode == "G02") return shared::NormaliseAngle(radial - shared::kPi / 2);
    if (s.BlockMotionCode == "G03") return shared::NormaliseAngle(radial + shared::kPi / 2);
    return shared::VectorAngle(a.X, a.Y, e.X, e.Y);
}

}  // namespace

bool IsCipBlock(const InterpreterContext& c, std::string_view block) {
    if (shared::Contains(block, "CIP")) return true;
    if (!c.State.CipMode || shared::Contains(block, 'G')) return false;
    // A block without an intermediate point is no circle: its other words
    // act as in any block. (Every block without a G word used to be taken
    // for a CIP and lose its words, an M30 or an S among them.)
    const std::string cleaned = shared::CleanText(block);
    return shared::Contains(cleaned, "I1=") || shared::Contains(cleaned, "J1=");
}

std::string RewriteCipBlock(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    const Point3 programmed = s.ProgrammedPosition;
    const std::optional<float> x = ReadWord(c.Words, 'X', block);
    const std::optional<float> y = ReadWord(c.Words, 'Y', block);
    // The intermediate point is resolved without moving the programmed
    // position, so that in G91 both points count from the start.
    const Point2 middle{ResolveXStore(s, s.AbsoluteMode, KeyedValue(c, "I1=", block).value_or(0)),
                        ResolveY(s, s.AbsoluteMode, KeyedValue(c, "J1=", block).value_or(0))};
    if (x) s.ToolPosition.X = ResolveX(s, s.AbsoluteMode, *x);
    if (y) s.ToolPosition.Y = ResolveYStore(s, s.AbsoluteMode, *y);
    // The rewritten block resolves its X and Y again from the start.
    s.ProgrammedPosition = programmed;
    s.CipMode = s.CipBlock = 1;

    const Point2 a{s.BlockStartPoint.X, s.BlockStartPoint.Y};
    const Point2 e{s.ToolPosition.X, s.ToolPosition.Y};
    const float radius = shared::CircumRadius(a.X, a.Y, middle.X, middle.Y, e.X, e.Y);
    s.ArcRadius = radius;
    s.ArcCentreKnown = 0;
    const float turn = (middle.X - a.X) * (e.Y - a.Y) - (middle.Y - a.Y) * (e.X - a.X);
    std::string words;
    if (x) words += " X" + kCipNumber.Fixed(*x);
    if (y) words += "Y" + kCipNumber.Fixed(*y);
    if (turn == 0) return "G01" + words;
    // The arc through the middle point passes more than a half circle when
    // the chord is seen from that point at less than a right angle.
    const bool longArc = (a.X - middle.X) * (e.X - middle.X) + (a.Y - middle.Y) * (e.Y - middle.Y) > 0;
    // The path turns right (clockwise) where the middle point lies to the
    // left of the chord.
    return (turn < 0 ? "G02" : "G03") + words + "CR=" + kCipNumber.Fixed(longArc ? -radius : radius);
}

void ApplyPoleWords(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    const std::string code = s.ModalMotionCode;
    s.BlockCycleCode = code;
    const auto base = [&s, &code]() -> Point2 {
        if (code == "G110") return StartInProgram(s);
        if (code == "G112") return s.PolarPole;
        return {0, 0};
    };
    // The pole has a record of its own. (It used to be kept as the centre
    // of rotation, so that a ROT after a G111 turned about the pole.)
    if (shared::Contains(block, '=')) {
        const std::optional<float> angle = KeyedValue(c, "AP=", block);
        const std::optional<float> radius = KeyedValue(c, "RP=", block);
        if (angle && radius) s.PolarPole = Towards(base(), *angle * kRadiansPerDegree, *radius);
    }
    if (const std::optional<float> x = ReadWord(c.Words, 'X', block)) s.PolarPole.X = base().X + *x;
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', block)) s.PolarPole.Y = base().Y + *y;
    s.LocalShift = s.PolarPole;
    if (const std::optional<float> z = ReadWord(c.Words, 'Z', block))
        ResolveZ(s, c.Host.Tools(), s.AbsoluteMode != 0, *z);
}

void ResolveSiemensStraightMove(InterpreterContext& c, const std::string& block, int line) {
    InterpreterState& s = c.State;
    const std::string code = s.ModalMotionCode;
    s.BlockMotionCode = code == "G28" || IsDrillingCode(code) ? "G00" : code;
    // The pole is the origin of polar moves.
    s.LocalShift = s.PolarPole;
    const Point2 start = StartInProgram(s);
    const std::string cleaned = shared::CleanText(block);
    if (shared::Contains(cleaned, "AP=") || shared::Contains(cleaned, "RP="))
        ResolvePolarMove(c, block, start);
    else
        ResolveLineWords(c, block, line, start);
    const bool line01 = code == "G00" || code == "G01";
    if (line01 || code == "G28") ResolveZOfMove(c, block);
    if (line01 && !s.LookAheadRunning && !shared::Contains(block, "G68")) ReadCornerWords(c, block);
}

void ResolveSiemensArc(InterpreterContext& c, std::string& block, int line) {
    InterpreterState& s = c.State;
    // A helix's turns only matter to the move queued, which a block read
    // ahead never is.
    if (!s.LookAheadRunning) {
        if (const std::optional<float> turns = KeyedValue(c, "TURN=", c.Editor.Line(line))) {
            s.HelixTurns = shared::RoundHalfEven(*turns);
            s.HelixMode = 1;
        }
    }
    s.BlockMotionCode = s.ModalMotionCode;
    if (shared::Contains(shared::CleanText(block), "AP="))
        ResolvePolarArc(c, block);
    else
        ResolveArcWords(c, block, line);
    s.ArcCentre = s.PolePoint;
    if (shared::Contains(block, "CR=")) {
        SetArcCentreFromCR(c, block);
        s.AxisWordSeen.X = 1;
    }
}

void PrepareTangentArc(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const std::string next =
        shared::UpperAscii(StripComment(shared::CleanText(c.ProgramLine(line + 1)), c.Host.Control()));
    if (!HoldsTangentWord(next)) return;
    const Point3& a = s.BlockStartPoint;
    const Point3& e = s.ToolPosition;
    s.CtTangentPoint = {e.X, e.Y};
    // A block that did not move in the plane leaves the direction as it was.
    if (a.X != e.X || a.Y != e.Y) s.CtTangentDirection = EndDirection(s);
}

}  // namespace trunovo::interpreter
