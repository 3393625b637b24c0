#include "interpreter/siemens/siemens_mill_decoder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/moves/corner_moves.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/reader/subprogram_look_ahead.h"
#include "interpreter/siemens/siemens_block_words.h"
#include "interpreter/siemens/siemens_cycle_calls.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

// CHR= is the chamfer's leg; CHF= is taken this many times shorter.
const float kChamferLegFactor = std::sqrt(2.0f);

// The block as the control reads it: a keyword, a cycle's name or a label
// in lower case is the one in upper case ("cycle81(", "mcall", "rnd=").
std::string SiemensBlockAt(const InterpreterContext& c, int index) {
    return shared::UpperAscii(StripComment(c.ProgramLine(index), c.Host.Control()));
}

// No line past the running text is read, nor past the last line of the
// program that runs (a called file's own).
int LastReadableLine(const InterpreterContext& c) {
    return std::min(c.State.LastLineIndex, static_cast<int>(c.Run.ProgramLines.size()) - 1);
}

bool EndOfRunSeen(const InterpreterState& s) { return s.ToolCallSeen || s.LookAheadEndSeen || s.StopAllQueued; }

// A line read ahead that shows where the path goes next, or after which
// nothing more is to be learnt. Without compensation that is the first
// line.
bool EndsLookAhead(const InterpreterState& s) {
    return s.AxisWordSeen.X || s.AxisWordSeen.Y || s.CompCancelBlock || s.CompStartBlock || !s.CutterCompActive ||
           EndOfRunSeen(s);
}

// The lines from `from` on, one after the other, as the run will decode
// them after a label call or return, up to the first that moves in the
// plane (the first of all without compensation).
void ReadAheadFrom(InterpreterContext& c, int from) {
    const InterpreterState& s = c.State;
    const int last = LastReadableLine(c);
    for (int line = std::max(from, 0); line <= last; ++line) {
        DecodeSiemensBlockWords(c, SiemensBlockAt(c, line), line);
        if (s.AxisWordSeen.X || s.AxisWordSeen.Y || !s.CutterCompActive || EndOfRunSeen(s)) return;
    }
}

// The line the run goes on at after an M2 (the line's text from it) that
// ends the open label section: the label's line again while repeats are
// left, else the line after the call. Nothing when no section is open.
std::optional<int> LineAfterSectionEnd(InterpreterContext& c, const std::string& line, std::size_t at) {
    if (!OpenCallAt(c.State.SubprogramStack)) return std::nullopt;
    const std::optional<LookAheadPlace> place =
        LookAheadSubprogramReturn(c, std::string_view(line).substr(at), c.Run.ProgramLines);
    if (!place || place->File) return std::nullopt;
    return place->Line;
}

// The look-ahead in the XY plane after a block that moved X or Y: the
// lines after it are decoded until one shows the next move, into a label
// section it calls and back out of a section it ends. ToolPosition then
// holds where that move ends; without a move ahead it is where the block
// ends. (The last two lines of the program used to be left out, so that a
// corner or an offset just before the end was built toward no next move.)
void LookAheadInPlane(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const shared::AxisFlags& seen = s.Snapshot.Machine.AxisWordSeen;
    if (!s.PlaneXY || !(seen.X || seen.Y)) return;
    if (s.CurrentLine >= static_cast<int>(c.Run.ProgramLines.size()) - 1) return;
    s.LookAheadRunning = 1;
    s.LookAheadEndSeen = 0;
    const int last = LastReadableLine(c);
    for (int line = s.CurrentLine + 1; line <= last; ++line) {
        const std::string next = SiemensBlockAt(c, line);
        // A pocket macro's moves are its own.
        if (IsPocketMacroCall(c, next)) break;
        DecodeSiemensBlockWords(c, next, line);
        if (!IsIgnoredSiemensBlock(next)) {
            if (MatchLabelCall(c, next)) {
                ReadAheadFrom(c, s.LabelLine + 1);
                break;
            }
            if (const std::optional<std::size_t> end = FindMCode(c, next, "M02")) {
                if (const std::optional<int> from = LineAfterSectionEnd(c, next, *end)) ReadAheadFrom(c, *from);
                break;
            }
        }
        if (EndsLookAhead(s)) break;
    }
    s.LookAheadRunning = 0;
}

// Both the block's move and the move after it are straight: a corner
// between an arc and another move is not built (the arc would be cut as
// its chord), the corner is left sharp.
bool CornerBetweenLines(const InterpreterState& s) {
    const auto straight = [](const std::string& code) { return code == "G00" || code == "G01"; };
    return straight(s.Snapshot.Machine.BlockMotionCode) && straight(s.BlockMotionCode);
}

// The chamfer: CHF= the distance from the corner along each leg, CHR= that
// times the square root of 2 (in place of CHF=), times the scale, and no
// longer than either leg.
void RecordChamfer(InterpreterContext& c, const std::string& block, const CornerLegs& corner) {
    InterpreterState& s = c.State;
    float distance = s.ChamferLegGiven ? KeyedValue(c, "CHR=", block).value_or(0) * kChamferLegFactor
                                       : KeyedValue(c, "CHF=", block).value_or(0);
    distance *= s.ScaleX;
    s.CornerRoundValue = distance;
    const float first = shared::PointDistance(corner.Start.X, corner.Start.Y, corner.Point.X, corner.Point.Y);
    const float second = shared::PointDistance(corner.Point.X, corner.Point.Y, corner.End.X, corner.End.Y);
    RecordChamferedCorner(c, corner, std::min({distance, first, second}));
}

// The corner at the block's end (a chamfer, or a rounding of RND= or of the
// modal RNDM= radius), or else the block's own move and the move ahead.
void RecordSiemensMoves(InterpreterContext& c, const std::string& block, Point2 start) {
    InterpreterState& s = c.State;
    const shared::MachineState& kept = s.Snapshot.Machine;
    const CornerLegs corner{start, {kept.ToolPosition.X, kept.ToolPosition.Y}, {s.ToolPosition.X, s.ToolPosition.Y},
                            s.PreviousPosition.Z};
    const bool chamfer = s.ChamferGiven || s.ChamferLegGiven;
    const bool rounding = s.CornerRoundGiven || s.ModalRoundingActive;
    if ((chamfer || rounding) && CornerBetweenLines(s) && CornerHasLegs(corner)) {
        if (chamfer) {
            RecordChamfer(c, block, corner);
            return;
        }
        const float radius =
            s.ModalRoundingActive ? s.ModalRoundingRadius : KeyedValue(c, "RND=", block).value_or(0);
        if (RecordRoundedCorner(c, corner, radius)) return;
    }
    RecordBlockMoves(c, block);
}

bool MovedInModalCycle(const InterpreterState& s) {
    return (s.AxisWordSeen.X || s.AxisWordSeen.Y) && shared::IsOneOf(s.ModalMotionCode, {"G00", "G01", "G02", "G03"});
}

}  // namespace

bool RecordSiemensMillBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.PocketMacroP901 = s.PocketMacroP9023 = 0;
    s.CornerRoundGiven = s.ChamferGiven = s.ChamferLegGiven = 0;
    s.AxisWordSeen = {};
    s.ToolCallSeen = 0;
    s.CompCancelBlock = 0;
    const std::string block = SiemensBlockAt(c, s.CurrentLine);
    // A cycle call is run by the cycle calls alone: no look-ahead,
    // recording or replay.
    if (IsSiemensCycleCall(c, block)) {
        ExpandSiemensCycle(c, block);
        return false;
    }

    s.LookAheadRunning = 0;
    DecodeSiemensBlockWords(c, block, s.CurrentLine);
    const Point2 start{s.BlockStartPoint.X, s.BlockStartPoint.Y};
    s.BlockStartPoint = s.ToolPosition;
    shared::SaveMachineState(s, c.Cycle, s.Snapshot);
    s.AxisWordSeen = {};
    LookAheadInPlane(c);
    RecordSiemensMoves(c, block, start);
    return true;
}

void ReplaySiemensMillBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    shared::RestoreMachineState(s.Snapshot, s, c.Cycle);
    if (!ReplayRecordedMoves(c) || s.RunAborted) return;
    if (s.ModalCallActive && MovedInModalCycle(s)) RunModalCycle(c);
}

void DecodeSiemensMillBlock(InterpreterContext& c) {
    if (RecordSiemensMillBlock(c)) ReplaySiemensMillBlock(c);
}

}  // namespace trunovo::interpreter
