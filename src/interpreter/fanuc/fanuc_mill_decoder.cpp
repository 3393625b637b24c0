#include "interpreter/fanuc/fanuc_mill_decoder.h"

#include <climits>
#include <cmath>
#include <optional>

#include "interpreter/cycles/drill_cycle_words.h"
#include "interpreter/cycles/drill_cycles.h"
#include "interpreter/cycles/pocket_macro.h"
#include "interpreter/fanuc/fanuc_block_words.h"
#include "interpreter/fanuc/fanuc_corners.h"
#include "interpreter/fanuc/mill_block_words.h"
#include "interpreter/moves/arc_centre_from_radius.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/g_code_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/reader/subprogram_look_ahead.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/jog_and_limits.h"
#include "shared/geometry/line_geometry.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

using shared::AxisFlags;
using shared::ControlType;
using shared::MachineState;

constexpr float kDegreesToRadians = shared::kPi / 180;

using Resolver = float (*)(shared::CoordinateState&, bool, float);

bool IsCycleCode(std::string_view code) { return IsDrillingCode(code) || code == "G05"; }
bool IsStraightCode(std::string_view code) { return code == "G00" || code == "G01"; }

// A block without its comment, its letters in upper case: every word is
// read alike whatever its case. (Lower-case G and M words used to be passed
// over while lower-case X, Y, Z and F were read, so "g1 z-1 f100" went into
// the material at rapid.)
std::string BlockText(const InterpreterContext& c, std::string_view line) {
    // Upper-cased where it stands: every block the run and its look-ahead
    // read comes through here, and a second copy of each cost as much as
    // the change of case.
    std::string text = StripComment(line, c.Host.Control());
    for (char& letter : text) letter = shared::UpperAscii(letter);
    return text;
}

std::string StrippedLine(const InterpreterContext& c, int index) { return BlockText(c, c.ProgramLine(index)); }

// Block delete: without a panel "/" blocks and "[" set-up directives are
// skipped; with one, "/" blocks while the mill panels' block-delete key is
// shown.
bool SkippedByBlockDelete(const InterpreterContext& c, const std::string& block) {
    const HostSwitches& switches = c.Host.Switches();
    const bool slash = HasBlockDeleteMark(block);
    if (!switches.ShowMdiPanel1) return slash || block.find('[') != std::string::npos;
    return slash && switches.BlockDelet1Visible;
}

// G54 with the machine's datum option: the words are the datum shift.
void ApplyWorkShift(InterpreterContext& c, const std::string& block, const std::string& modalBefore) {
    InterpreterState& s = c.State;
    const auto shift = [&](char letter, float& target) {
        const std::optional<float> value = ReadWord(c.Words, letter, block);
        if (!value) return;
        target = IsAbsoluteWord(letter, block, s.AbsoluteMode) ? *value : target + *value;
    };
    shift('X', s.DatumShift.X);
    shift('Y', s.DatumShift.Y);
    shift('Z', s.DatumShift.Z);
    EndShiftBlock(s, modalBefore);
    s.MoveWordSeen = 1;
}

// G92 with the machine's datum option: the point where the tool stands
// takes the programmed values, so the shift is what lies between the two.
// (Z used to add its word where X and Y take theirs away, which moved the
// Z zero the wrong way.)
void ApplyPresetShift(InterpreterContext& c, const std::string& block, const std::string& modalBefore) {
    InterpreterState& s = c.State;
    const Point3& at = s.BlockStartPoint;
    if (const std::optional<float> x = ReadWord(c.Words, 'X', block)) s.DatumShift.X = at.X - s.WorkDatum.X - *x;
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', block)) s.DatumShift.Y = at.Y - s.WorkDatum.Y - *y;
    if (const std::optional<float> z = ReadWord(c.Words, 'Z', block))
        s.DatumShift.Z = at.Z - s.WorkDatum.Z - shared::ToolLengthOffset(s, c.Host.Tools()) - *z;
    EndShiftBlock(s, modalBefore);
    s.MoveWordSeen = 1;
}

// X or Y of a move: resolved into ToolPosition, or the block's start kept.
// A straight move counts the axis as moved only when its value changes.
void ResolvePlaneWord(InterpreterContext& c, const std::string& block, char letter, float Point3::*axis,
                      Resolver resolve, std::uint8_t AxisFlags::*seen, std::uint8_t MachineState::*noWordAtStart) {
    InterpreterState& s = c.State;
    s.AbsoluteMode = IsAbsoluteWord(letter, block, s.AbsoluteMode);
    if (const std::optional<float> value = ReadWord(c.Words, letter, block)) {
        s.ToolPosition.*axis = resolve(s, s.AbsoluteMode, *value);
        if (!IsStraightCode(s.ModalMotionCode) || s.ToolPosition.*axis != s.BlockStartPoint.*axis)
            s.AxisWordSeen.*seen = 1;
    } else {
        s.ToolPosition.*axis = s.BlockStartPoint.*axis;
        if (s.CompStartBlock) s.*noWordAtStart = 1;
    }
}

void ResolveXYWords(InterpreterContext& c, const std::string& block) {
    ResolvePlaneWord(c, block, 'X', &Point3::X, &ResolveX, &AxisFlags::X, &MachineState::CompStartNoX);
    ResolvePlaneWord(c, block, 'Y', &Point3::Y, &ResolveYStore, &AxisFlags::Y, &MachineState::CompStartNoY);
}

void ResolveZWord(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    if (const std::optional<float> z = ReadWord(c.Words, 'Z', block)) {
        s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), IsAbsoluteWord('Z', block, s.AbsoluteMode) != 0, *z);
        s.AxisWordSeen.Z = 1;
    } else {
        s.ToolPosition.Z = s.BlockStartPoint.Z;
    }
}

// 21i-M G16: X is the radius and Y the angle (degrees) about the local
// shift's origin; an incremental angle adds to the direction of the start.
void ResolvePolarWords(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    const std::optional<float> radius = ReadWord(c.Words, 'X', block);
    const std::optional<float> angle = ReadWord(c.Words, 'Y', block);
    if (radius) s.PolarRadius = IsAbsoluteWord('X', block, s.AbsoluteMode) ? *radius : s.PolarRadius + *radius;
    if (angle) {
        const float start = shared::VectorAngle(s.LocalShift.X, s.LocalShift.Y, s.ProgrammedPosition.X,
                                                s.ProgrammedPosition.Y);
        const float turn = *angle * kDegreesToRadians;
        s.PolarAngle = IsAbsoluteWord('Y', block, s.AbsoluteMode) ? turn : start + turn;
    }
    if (radius || angle) {
        s.ToolPosition.X = ResolveX(s, true, s.LocalShift.X + s.PolarRadius * std::cos(s.PolarAngle));
        s.ToolPosition.Y = ResolveYStore(s, true, s.LocalShift.Y + s.PolarRadius * std::sin(s.PolarAngle));
        s.AxisWordSeen.X = 1;
    } else {
        s.ToolPosition.X = s.BlockStartPoint.X;
        s.ToolPosition.Y = s.BlockStartPoint.Y;
    }
    if (s.CompStartBlock) s.CompStartNoY = 1;
}

void ResolveStraightMove(InterpreterContext& c, const std::string& block, const std::string& code) {
    InterpreterState& s = c.State;
    s.BlockMotionCode = code == "G28" || IsCycleCode(code) ? "G00" : code;
    if (s.PolarMode) ResolvePolarWords(c, block);
    else ResolveXYWords(c, block);
    if (IsStraightCode(code) || code == "G28") ResolveZWord(c, block);
    if (c.Host.Control().Is(ControlType::Fanuc21iM) && !s.LookAheadRunning && IsStraightCode(code)) {
        s.CornerRoundGiven = ReadWord(c.Words, 'R', block) ? 1 : 0;
        s.ChamferGiven = ReadWord(c.Words, 'C', block) ? 1 : 0;
    }
}

void ResolveArc(InterpreterContext& c, const std::string& block, const std::string& code) {
    InterpreterState& s = c.State;
    // A helix's turns only matter to the move queued, which a block read
    // ahead never is.
    if (!s.LookAheadRunning) {
        if (const std::optional<float> turns = ReadWord(c.Words, 'B', c.Editor.Line(s.CurrentLine))) {
            s.HelixTurns = shared::RoundHalfEven(*turns);
            s.HelixMode = 1;
        }
    }
    s.BlockMotionCode = code;
    const std::optional<float> i = ReadWord(c.Words, 'I', block);
    const std::optional<float> j = ReadWord(c.Words, 'J', block);
    const std::optional<float> k = ReadWord(c.Words, 'K', block);
    if (i) s.AxisWordSeen.X = 1;
    if (j) s.AxisWordSeen.Y = 1;
    if (k) s.AxisWordSeen.Z = 1;
    // The centre from the start point, before the end point moves it.
    s.PolePoint.X = ResolveXStore(s, true, s.ProgrammedPosition.X + i.value_or(0));
    s.PolePoint.Y = ResolveY(s, true, s.ProgrammedPosition.Y + j.value_or(0));
    s.PolePoint.Z = ResolveZAlt(s, c.Host.Tools(), true, s.ProgrammedPosition.Z + k.value_or(0));
    ResolveXYWords(c, block);
    ResolveZWord(c, block);
    s.ArcCentre = s.PolePoint;
    if (ReadWord(c.Words, 'R', block)) {
        SetArcCentreFromRadius(c, block);
        s.AxisWordSeen.X = 1;
    }
}

void ResolveAxisWords(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    const std::string code = s.ModalMotionCode;
    // The axis words of a G68 or G51 block are the frame's centre: the tool
    // stays where the block starts.
    if (s.FrameWordsBlock) {
        s.ToolPosition = s.BlockStartPoint;
        return;
    }
    // A cycle block repeated 0 times (K0, L0) keeps the cycle's words and
    // neither positions nor drills; one repeated more often than the
    // control takes is refused before it positions.
    if (IsDrillingCode(code)) {
        const std::optional<float> repeats = ReadRepeatCount(c, block);
        const int count = repeats ? shared::RoundHalfEven(*repeats) : 1;
        if (count <= 0 || count > kMostCycleRepeats) {
            s.ToolPosition = s.BlockStartPoint;
            return;
        }
    }
    if (IsStraightCode(code) || code == "G28" || IsCycleCode(code))
        ResolveStraightMove(c, block, code);
    else if (code == "G02" || code == "G03")
        ResolveArc(c, block, code);
    ReverseArcForOneMirror(s, c.Cycle);
}

// Compensation needs the next move; so does a 21i-M corner, which would
// otherwise be built toward no next move at all. (The corners used to be
// looked ahead for only with compensation on; without it they were built
// toward angle 0.)
bool LooksAhead(const InterpreterContext& c) {
    const InterpreterState& s = c.State;
    const bool corner = s.CornerRoundGiven || s.ChamferGiven;
    if (!s.CutterCompActive && !corner) return false;
    if (!MovedInPlane(s, s.Snapshot.Machine.AxisWordSeen)) return false;
    if (s.PlaneXY) return s.CurrentLine < static_cast<int>(c.Run.ProgramLines.size()) - 1;
    return !corner;
}

bool LookAheadFoundMove(const InterpreterState& s, bool forCompensation) {
    if (MovedInPlane(s, s.AxisWordSeen)) return true;
    if (s.PlaneXY && (s.CompCancelBlock || s.CompStartBlock)) return true;
    if (forCompensation && !s.CutterCompActive) return true;
    return s.ToolCallSeen || s.LookAheadEndSeen || s.StopAllQueued;
}

// Decodes the blocks after the current one, in the order the run will
// decode them (into called programs and back out of them), until one moves
// in the plane; the state then ends where that move ends. Every block up to
// the program's last is looked at. (The last two blocks used to be left
// out, so that a corner or an offset just before the end was built blind.
// After a call or a return the look-ahead used to stop at the first block
// that moved X or Y, whatever the plane, and after a second call or return
// on its way it read on as if there had been none.)
void LookAhead(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (!LooksAhead(c)) return;
    s.LookAheadRunning = 1;
    s.LookAheadEndSeen = 0;
    const bool forCompensation = s.CutterCompActive != 0;
    const int from = s.CurrentLine < INT_MAX ? s.CurrentLine + 1 : s.CurrentLine;
    LookAheadPath path(c, from);
    while (const std::string* line = path.Next()) {
        const std::string next = BlockText(c, *line);
        // A pocket macro's moves are its own.
        if (IsPocketMacroCall(c, next)) break;
        DecodeFanucMillBlock(c, next);
        if (LookAheadFoundMove(s, forCompensation)) break;
        // A block that block delete skips calls and returns no more than
        // it moves.
        path.Follow(SkippedByBlockDelete(c, next) ? std::string_view() : std::string_view(next));
    }
    s.LookAheadRunning = 0;
}


}  // namespace

bool IsPocketMacroCall(InterpreterContext& c, std::string_view block) {
    const std::optional<float> g = ReadWord(c.Words, 'G', block);
    if (!g) return false;
    const std::string code = GCodeText(shared::RoundHalfEven(*g));
    return code == "G172" || code == "G174" || code == "G170" || code == "G65";
}

void DecodeFanucMillBlock(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    s.CompStartNoX = s.CompStartNoY = s.CompStartBlock = 0;
    s.FrameWordsBlock = 0;
    if (SkippedByBlockDelete(c, block)) return;
    const std::string modalBefore = s.ModalMotionCode;
    ApplyGWords(c, block, ApplyGCodeWord);
    // A cancel read ahead only ends the look-ahead; a dwell block moves
    // nothing.
    if ((s.CompCancelBlock && s.LookAheadRunning) || s.DwellBlock) return;
    ApplyFeedWord(c, block);
    ApplySpindleWord(c, block);
    ApplyToolWord(c, block);
    const bool datumOption = c.Host.Values().UseG54Datum != 0;
    if (s.ModalMotionCode == "G52") {
        ApplyLocalShift(c, block, modalBefore);
    } else if (s.ModalMotionCode == "G54" && datumOption) {
        ApplyWorkShift(c, block, modalBefore);
    } else if (s.ModalMotionCode == "G92" && datumOption) {
        ApplyPresetShift(c, block, modalBefore);
    } else {
        ApplyMWords(c, block);
        ResolveAxisWords(c, block);
    }
}

bool RecordFanucMillBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.PocketMacroP901 = s.PocketMacroP9023 = 0;
    s.CornerRoundGiven = s.ChamferGiven = 0;
    s.AxisWordSeen = {};
    s.ToolCallSeen = 0;
    s.CompCancelBlock = 0;
    const std::string block = StrippedLine(c, s.CurrentLine);
    // The pocket and slot macros run their moves themselves.
    if (IsPocketMacroCall(c, block)) {
        RunPocketMacro(c, block, c.ProgramLine(s.CurrentLine < INT_MAX ? s.CurrentLine + 1 : s.CurrentLine));
        return false;
    }

    s.LookAheadRunning = 0;
    DecodeFanucMillBlock(c, block);
    s.RunBlockSetsFrame = s.FrameWordsBlock;
    const Point2 start{s.BlockStartPoint.X, s.BlockStartPoint.Y};
    s.BlockStartPoint = s.ToolPosition;
    shared::SaveMachineState(s, c.Cycle, s.Snapshot);
    s.AxisWordSeen = {};
    LookAhead(c);

    if ((s.ChamferGiven || s.CornerRoundGiven) && RecordCornerMoves(c, block, start)) return true;
    RecordBlockMoves(c, block);
    return true;
}

void ReplayFanucMillBlock(InterpreterContext& c) {
    shared::RestoreMachineState(c.State.Snapshot, c.State, c.Cycle);
    if (!ReplayRecordedMoves(c) || c.State.RunAborted) return;
    // Only a drilling cycle reads the block again: no copy for the others.
    if (IsDrillingCode(c.State.ModalMotionCode) && !c.State.RunBlockSetsFrame) DrillProgrammedHoles(c, StrippedLine(c, c.State.CurrentLine));
}

void DecodeFanucMillFamily(InterpreterContext& c) {
    if (RecordFanucMillBlock(c)) ReplayFanucMillBlock(c);
}

}  // namespace trunovo::interpreter
