#include "interpreter/moves/recorded_moves.h"

#include <cmath>

#include "interpreter/moves/arc_geometry.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/jog_and_limits.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/number_parse.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter {

namespace {

// Seven decimals keep a recorded point exact to the float it came from.
constexpr shared::NumberStyle kRecordedValue{7};

bool IsRecordedCode(std::string_view code) {
    return code == "G00" || code == "G01" || code == "G02" || code == "G03";
}

// From 2^23 on a float has no fraction: its text is exact.
constexpr float kNoFraction = 8388608.0f;
constexpr double kRecordedScale = 1e7;

// The value a reader of its recorded text gets. A float times 10^7 is exact
// in a double, so rounding that product rounds the exact value half to
// even as the text does, and the quotient is the correctly rounded reading
// of those digits. Values the text writes in full, and those that are no
// numbers, go through the text itself.
float RecordedValue(float value) {
    if (std::isfinite(value) && std::fabs(value) < kNoFraction)
        return shared::ToSingle(std::nearbyint(static_cast<double>(value) * kRecordedScale) / kRecordedScale);
    std::string text = "X";
    kRecordedValue.AppendAligned(text, value);
    shared::WordReader words;
    return words.WordValue('X', text);
}

Point3 RecordedPoint(const Point3& p) { return {RecordedValue(p.X), RecordedValue(p.Y), RecordedValue(p.Z)}; }


using TargetTransform = void (*)(InterpreterState&, const CycleDefinition&, float, float, float);

// A move of one axis alone, from where the queue stands: no transform and
// no compensation take part.
void QueueOneAxis(InterpreterContext& c, float Point3::*axis, float value) {
    InterpreterState& s = c.State;
    s.ToolPosition.*axis = value;
    s.BlockStartPoint.*axis = value;
    Point3 to = c.Motion.LastQueuedPosition();
    to.*axis = value;
    c.QueueLinearMove(true, to.X, to.Y, to.Z);
    s.PreviousPosition.*axis = value;
}

// The radius from the centre to the move's start in the working plane. In
// the XY plane the end must lie on the same circle; false after the run was
// reset for an arc that does not close.
bool TakeArcRadius(InterpreterContext& c, std::string_view separator) {
    InterpreterState& s = c.State;
    const Point3& from = s.PreviousPosition;
    const Point3& centre = s.ArcCentre;
    if (s.PlaneXZ) {
        s.ArcRadius = shared::PointDistance(centre.X, centre.Z, from.X, from.Z);
        return true;
    }
    if (s.PlaneYZ) {
        s.ArcRadius = shared::PointDistance(centre.Y, centre.Z, from.Y, from.Z);
        return true;
    }
    s.ArcRadius = shared::PointDistance(centre.X, centre.Y, from.X, from.Y);
    const float endRadius = shared::PointDistance(centre.X, centre.Y, s.ToolPosition.X, s.ToolPosition.Y);
    return ArcEndsOnCircle(c, s.ArcRadius, endRadius, separator);
}

// One recorded move; false when the run was reset.
bool ReplayMove(InterpreterContext& c, const RecordedMove& move, TargetTransform transform,
                std::string_view separator) {
    InterpreterState& s = c.State;
    // The reader's flags stand as after reading a word of the move: found,
    // with no comment before it. The move-type step looks at them, and the
    // block read ahead may have left a comment seen (a cycle call's bracket).
    c.Words.WordFound = true;
    c.Words.CommentSeen = false;
    const shared::AxisFlags& seen = s.AxisWordSeen;
    const bool movedX = seen.X != 0, movedY = seen.Y != 0, movedZ = seen.Z != 0;
    if (s.PlaneXY && !movedX && !movedY) {
        QueueOneAxis(c, &Point3::Z, move.End.Z);
        return true;
    }
    if (s.PlaneXZ && !movedX && !movedZ) {
        QueueOneAxis(c, &Point3::Y, move.End.Y);
        return true;
    }
    if (!(movedY || movedZ || !s.PlaneYZ)) {
        QueueOneAxis(c, &Point3::X, move.End.X);
        return true;
    }
    s.BlockMotionCode = move.Code;
    const Point3 end = move.End;
    const Point3 centre = move.Centre;
    s.ToolPosition = end;
    s.ArcCentre = centre;
    s.BlockStartPoint = end;
    transform(s, c.Cycle, end.X, end.Y, end.Z);
    TransformCentre(s, c.Cycle, centre.X, centre.Y, centre.Z);
    if (IsArcCode(s.BlockMotionCode) && !TakeArcRadius(c, separator)) return false;
    ApplyBlockMoveType(c);
    s.PreviousPosition = s.ToolPosition;
    return !s.RunAborted;
}

bool Replay(InterpreterContext& c, TargetTransform transform, std::string_view separator) {
    InterpreterState& s = c.State;
    // The list stays whole while it is replayed: the move-type step reads
    // the move after the current one from it. Nothing may be left over
    // after a reset.
    const std::vector<RecordedMove>& moves = s.RecordedMoves;
    bool completed = true;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        s.CurrentMoveIndex = static_cast<int>(i) + 1;
        if (!ReplayMove(c, moves[i], transform, separator)) {
            completed = false;
            break;
        }
    }
    s.RecordedMoves.clear();
    return completed;
}

}  // namespace

std::string RecordedMoveLine(const std::string& code, const Point3& end, const Point3& centre) {
    // The code, then six words of a letter and at least eight characters:
    // room for them all at once.
    constexpr std::size_t kWordRoom = 6 * 10;
    std::string line;
    line.reserve(code.size() + kWordRoom);
    line += code;
    const auto add = [&line](char letter, float value) {
        line += letter;
        kRecordedValue.AppendAligned(line, value);
    };
    add('X', end.X);
    add('Y', end.Y);
    add('Z', end.Z);
    add('I', centre.X);
    add('J', centre.Y);
    add('K', centre.Z);
    return line;
}

std::string RecordedMoveLine(const RecordedMove& move) {
    std::string line = RecordedMoveLine(move.Code, move.End, move.Centre);
    if (move.EndsCompensation) line += kCompensationEndMark;
    return line;
}

std::vector<std::string> RecordedMoveLines(const std::vector<RecordedMove>& moves) {
    std::vector<std::string> lines;
    lines.reserve(moves.size());
    for (const RecordedMove& move : moves) lines.push_back(RecordedMoveLine(move));
    return lines;
}

RecordedMove RecordedMoveOf(const std::string& code, const Point3& end, const Point3& centre) {
    return {code, RecordedPoint(end), RecordedPoint(centre)};
}

RecordedMove ReadRecordedMoveLine(std::string_view line) {
    RecordedMove move;
    std::size_t first = std::string_view::npos;
    for (const std::string_view code : {"G00", "G01", "G02", "G03"}) {
        const std::size_t at = line.find(code);
        if (at < first) {
            first = at;
            move.Code = code;
        }
    }
    shared::WordReader words;
    float v[6];
    words.WordValues("XYZIJK", line, v);
    move.End = {v[0], v[1], v[2]};
    move.Centre = {v[3], v[4], v[5]};
    move.EndsCompensation = line.ends_with(kCompensationEndMark);
    return move;
}

void RecordContourMove(InterpreterState& s, const std::string& code, const Point3& end, const Point3& centre) {
    if (IsRecordedCode(code)) s.RecordedMoves.push_back(RecordedMoveOf(code, end, centre));
}

void RecordMoveAhead(InterpreterState& s) {
    const std::size_t before = s.RecordedMoves.size();
    RecordContourMove(s, s.BlockMotionCode, s.ToolPosition, s.ArcCentre);
    const bool ended = s.Snapshot.Machine.CutterCompActive && !s.CutterCompActive;
    if (ended && s.RecordedMoves.size() > before) s.RecordedMoves.back().EndsCompensation = true;
}

void RecordBlockMoves(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    shared::MachineState& kept = s.Snapshot.Machine;
    const shared::AxisFlags& seen = kept.AxisWordSeen;
    if (!(seen.X || seen.Y || seen.Z)) return;
    RecordContourMove(s, kept.BlockMotionCode, kept.ToolPosition, kept.ArcCentre);
    if (kept.ModalMotionCode == "G28") {
        s.ToolPosition = kept.ToolPosition;
        SetReferencePosition(c, block);
        RecordContourMove(s, "G00", s.ToolPosition, s.ArcCentre);
        s.ModalMotionCode = kept.ModalMotionCode = kept.BlockMotionCode = "G00";
        kept.RapidMove = 1;
    }
    RecordMoveAhead(s);
}

bool ReplayRecordedMoves(InterpreterContext& c, std::string_view arcCheckSeparator) {
    return Replay(c, &TransformTarget, arcCheckSeparator);
}

bool ReplayRecordedMovesAbsOnly(InterpreterContext& c) {
    return Replay(c, &TransformTargetAbsOnly, kFanucArcCheckSeparator);
}

}  // namespace trunovo::interpreter
