#include "interpreter/heidenhain/heidenhain_iso_moves.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "interpreter/heidenhain/heidenhain_polar_moves.h"
#include "interpreter/heidenhain/heidenhain_pole_check.h"
#include "interpreter/moves/arc_centre_from_radius.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/compensate_corner.h"
#include "interpreter/moves/move_tangent_angle.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

using shared::IsOneOf;

constexpr float kIsoRadiansPerDegree = shared::kPi / 180;

// A word found before any comment; the block's G90/G91 before its letter
// decides whether it is absolute, and that stays the block's mode.
std::optional<float> IsoWord(InterpreterContext& c, char letter, const std::string& line) {
    const std::optional<float> value = ReadWord(c.Words, letter, line);
    if (value) c.State.AbsoluteMode = IsAbsoluteWord(letter, line, c.State.AbsoluteMode);
    return value;
}

// I, J and K set the pole and the centre of a following arc at once; as
// the block runs, they are this run's pole.
void ReadIsoPole(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    const auto i = IsoWord(c, 'I', line);
    if (i) s.ArcCentre.X = s.PolePoint.X = ResolveXStore(s, s.AbsoluteMode, *i);
    const auto j = IsoWord(c, 'J', line);
    if (j) s.ArcCentre.Y = s.PolePoint.Y = ResolveY(s, s.AbsoluteMode, *j);
    const auto k = IsoWord(c, 'K', line);
    if (k) s.ArcCentre.Z = s.PolePoint.Z = ResolveZAlt(s, c.Host.Tools(), s.AbsoluteMode, *k);
    if (!lookAhead && (i || j || k)) s.PoleSetInRun = 1;
}

// The polar angle of the H word (incremental: turned on from the angle of
// the last programmed point about the pole; see IncrementalPolarBase).
bool ReadIsoPolarAngle(InterpreterContext& c, const std::string& line, float startAngle) {
    InterpreterState& s = c.State;
    const std::optional<float> h = IsoWord(c, 'H', line);
    if (!h) return false;
    s.PolarAngle = *h * kIsoRadiansPerDegree + (s.AbsoluteMode ? 0 : startAngle);
    return true;
}

void ShowNoLastArc(InterpreterContext& c) { c.Control.ShowMessagePaused(c.Messages.Text(kMsgNoLastArc)); }

// G15 and G05 turn the way the last G02/G03 (G12/G13) arc turned. With no
// arc before them there is no way to turn: after the message the block goes
// to its end point as a straight feed move. (It used to keep a motion code
// no move is made of, which lost the block's move and, read ahead, the
// move before it too.)
void TakeArcDirection(InterpreterContext& c, const std::string& code, bool lookAhead) {
    InterpreterState& s = c.State;
    if (code == "G02" || code == "G03") {
        s.BlockMotionCode = s.LastArcCode = code;
    } else if (s.LastArcCode.empty()) {
        // Shown when the block runs, not again while it is read ahead.
        if (!lookAhead) ShowNoLastArc(c);
        s.BlockMotionCode = "G01";
        s.RapidMove = 0;
    } else {
        s.BlockMotionCode = s.LastArcCode;
    }
}

// G12, G13, G15, G16: an arc about the pole to the angle H, in the working
// plane's pair of axes (X toward Y; Z toward X or Y in the XZ and YZ planes).
void DecodeIsoPolarArc(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    const std::string& modal = s.ModalMotionCode;
    SetMoveTangentAngle(s);
    if (modal == "G12") TakeArcDirection(c, "G02", lookAhead);
    if (modal == "G13") TakeArcDirection(c, "G03", lookAhead);
    if (modal == "G15") TakeArcDirection(c, "", lookAhead);
    // The block's own I and J are kept as its programmed point.
    const Point3 programmed = s.ProgrammedPosition;
    if (const auto i = IsoWord(c, 'I', line)) s.PolePoint.X = ResolveX(s, s.AbsoluteMode, *i);
    if (const auto j = IsoWord(c, 'J', line)) s.PolePoint.Y = ResolveYStore(s, s.AbsoluteMode, *j);
    if (const auto k = IsoWord(c, 'K', line)) s.PolePoint.Z = ResolveZ(s, c.Host.Tools(), s.AbsoluteMode, *k);

    const PolarArcStart arc = MeasurePolarArc(s, s.BlockStartPoint);
    s.ArcRadius = arc.Radius;
    const bool planeXY = s.PlaneXY || !(s.PlaneXZ || s.PlaneYZ);
    const bool turned = ReadIsoPolarAngle(c, line, IncrementalPolarBase(s, planeXY, programmed));
    // A Z word in the XY plane makes the arc a helix. (It used to be passed
    // over, and the arc stayed flat.)
    if (const auto z = planeXY ? IsoWord(c, 'Z', line) : std::nullopt) {
        s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), s.AbsoluteMode, *z);
        s.AxisWordSeen.Z = 1;
    }
    PlacePolarArcEnd(c, arc.Radius, s.PolarAngle, turned);
    s.ArcCentre = s.PolePoint;
    if (modal == "G16")
        ComputeTangentArc(s, s.BlockStartPoint.X, s.BlockStartPoint.Y, s.ToolPosition.X, s.ToolPosition.Y);
}

// G10, G11: a straight move to the polar radius R and angle H about the
// pole, always in X and Y. A looked-ahead block keeps an incremental R to
// itself: the radius grows when the block runs.
void DecodeIsoPolarLine(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    s.BlockMotionCode = s.ModalMotionCode == "G10" ? "G00" : "G01";
    float radius = s.PolarRadius;
    bool moved = false;
    if (const auto r = IsoWord(c, 'R', line)) {
        radius = s.AbsoluteMode ? *r : radius + *r;
        if (s.AbsoluteMode || !lookAhead) s.PolarRadius = radius;
        moved = true;
    }
    const Point3 programmed = s.ProgrammedPosition;
    if (const auto i = IsoWord(c, 'I', line)) s.PolePoint.X = ResolveX(s, s.AbsoluteMode, *i);
    if (const auto j = IsoWord(c, 'J', line)) s.PolePoint.Y = ResolveYStore(s, s.AbsoluteMode, *j);
    if (ReadIsoPolarAngle(c, line, IncrementalPolarBase(s, true, programmed))) moved = true;
    s.ToolPosition.X = ResolveX(s, true, s.LastPolePoint.X + radius * std::cos(s.PolarAngle));
    s.ToolPosition.Y = ResolveYStore(s, true, s.LastPolePoint.Y + radius * std::sin(s.PolarAngle));
    // Marked in the look-ahead too, so that a compensated look-ahead stops
    // at the polar move instead of walking past it.
    if (moved) s.AxisWordSeen.X = 1;
}

void ApplyIsoFeed(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    const std::optional<std::string> text = ReadWordText(c.Words, 'F', line);
    if (!text) return;
    const float feed = shared::ToSingle(shared::ParseLeadingNumber(*text, false).Value);
    if (feed == s.FeedRate) return;
    s.FeedRate = feed;
    c.Commands.AddFeedChange(std::string_view(*text));
}

// G43 carries a single-axis move on by the cutter's radius, G44 stops it
// short by as much; the sense of the move is judged once, from the end as
// programmed. The programmed position moves along, so that the next
// incremental word starts from the compensated point.
void CompensateIsoParaxial(InterpreterContext& c, float& end, float start, float& programmed) {
    const InterpreterState& s = c.State;
    if (!s.ParaxialPlus && !s.ParaxialMinus) return;
    const float r = c.Host.Values().CutterRadius;
    const bool forward = end >= start;
    const float shift = (s.ParaxialPlus != 0) == forward ? r : -r;
    end += shift;
    programmed += shift;
}

// One of the plane's axis words: the end point in that axis (the start's
// without the word). An incremental step is scaled here and returned for the
// rotation; an absolute end point is scaled by the transform when the move
// is replayed, and returns no step.
using IsoAxisResolver = float (*)(shared::CoordinateState&, bool, float);
struct IsoAxis {
    char Letter;
    float Scale;
    IsoAxisResolver Resolve;
    float& Tool;
    float Start;
    std::uint8_t& Seen;
    std::uint8_t& CompStartNo;
};

std::optional<float> ReadIsoAxis(InterpreterContext& c, const std::string& line, const IsoAxis& axis, float& step) {
    InterpreterState& s = c.State;
    step = 0;
    const std::optional<float> value = IsoWord(c, axis.Letter, line);
    if (!value) {
        axis.Tool = axis.Start;
        return value;
    }
    const float programmed = s.AbsoluteMode ? *value : *value * axis.Scale;
    axis.Tool = axis.Resolve(s, s.AbsoluteMode, programmed);
    axis.Seen = 1;
    if (axis.Tool == axis.Start && s.CompStartBlock) axis.CompStartNo = 1;
    if (!s.AbsoluteMode) step = programmed;
    return value;
}

void DecodeIsoCartesianEnd(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    s.BlockMotionCode = s.ModalMotionCode;
    float dx = 0, dy = 0;
    const std::optional<float> x = ReadIsoAxis(
        c, line, {'X', s.ScaleX, ResolveX, s.ToolPosition.X, s.BlockStartPoint.X, s.AxisWordSeen.X, s.CompStartNoX},
        dx);
    const std::optional<float> y = ReadIsoAxis(
        c, line,
        {'Y', s.ScaleY, ResolveYStore, s.ToolPosition.Y, s.BlockStartPoint.Y, s.AxisWordSeen.Y, s.CompStartNoY}, dy);
    // An incremental step is turned by the rotation here; an absolute end
    // point is turned by the transform.
    if (!s.AbsoluteMode && s.RotationAngle != 0) {
        const float length = std::hypot(dx, dy);
        const float angle = s.RotationAngle * kIsoRadiansPerDegree + DirectionFromPole(0, 0, dx, dy);
        s.ToolPosition.X = s.BlockStartPoint.X + length * std::cos(angle);
        s.ToolPosition.Y = s.BlockStartPoint.Y + length * std::sin(angle);
    }
    if (s.SingleAxisBlock) {
        if (x) {
            s.SingleAxisXBlock = 1;
            CompensateIsoParaxial(c, s.ToolPosition.X, s.BlockStartPoint.X, s.ProgrammedPosition.X);
        }
        if (y) {
            s.SingleAxisYBlock = 1;
            CompensateIsoParaxial(c, s.ToolPosition.Y, s.BlockStartPoint.Y, s.ProgrammedPosition.Y);
        }
    }
    if (const auto z = IsoWord(c, 'Z', line)) {
        s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), s.AbsoluteMode, *z);
        s.AxisWordSeen.Z = 1;
    } else {
        s.ToolPosition.Z = s.BlockStartPoint.Z;
    }
}

void DecodeIsoArcWords(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    const std::string modal = s.ModalMotionCode;
    SetMoveTangentAngle(s);
    if (modal == "G02" || modal == "G03") TakeArcDirection(c, modal, lookAhead);
    if (modal == "G05") TakeArcDirection(c, "", lookAhead);
    if (modal == "G06")
        ComputeTangentArc(s, s.BlockStartPoint.X, s.BlockStartPoint.Y, s.ToolPosition.X, s.ToolPosition.Y);
    if (ReadWord(c.Words, 'R', line)) {
        SetArcCentreFromRadius(c, line);
        s.AxisWordSeen.X = 1;
    }
}

}  // namespace

void DecodeIsoOrdinaryBlock(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    ReadIsoPole(c, line, lookAhead);
    if (!lookAhead && RefuseIsoMoveWithoutPole(c, line)) return;
    if (IsOneOf(s.ModalMotionCode, {"G12", "G13", "G15", "G16"})) DecodeIsoPolarArc(c, line, lookAhead);
    if (s.ModalMotionCode == "G10" || s.ModalMotionCode == "G11") DecodeIsoPolarLine(c, line, lookAhead);
    // The F of G72 is the scale factor and that of G04 the dwell: neither
    // is a feed. (Read as the feed, a G72 F2 block slowed the cut to 2.)
    const bool fIsFeed = !shared::Contains(line, "G72") && !shared::Contains(line, "G04") && !s.DwellBlock;
    if (!lookAhead && fIsFeed) ApplyIsoFeed(c, line);
    if (IsOneOf(s.ModalMotionCode, {"G00", "G01", "G02", "G03", "G05", "G06"})) DecodeIsoCartesianEnd(c, line);
    if (IsOneOf(s.ModalMotionCode, {"G02", "G03", "G05", "G06"})) DecodeIsoArcWords(c, line, lookAhead);
}

}  // namespace trunovo::interpreter
