#include "interpreter/heidenhain/heidenhain_iso_runner.h"

#include <climits>
#include <optional>
#include <string>

#include "interpreter/heidenhain/heidenhain_corners.h"
#include "interpreter/heidenhain/heidenhain_cycle_call.h"
#include "interpreter/heidenhain/heidenhain_helix_turns.h"
#include "interpreter/heidenhain/heidenhain_iso_labels.h"
#include "interpreter/heidenhain/heidenhain_iso_line.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

using shared::Contains;

int IsoLineAfter(int line, int step = 1) { return line <= INT_MAX - step ? line + step : INT_MAX; }

// The line is copied: decoding may change the program's lines.
void DecodeIsoLineAt(InterpreterContext& c, int line, bool lookAhead) {
    const std::string text = c.ProgramLine(line);
    DecodeIsoLine(c, text, lookAhead);
}

bool IsCornerLine(const std::string& line) {
    return Contains(line, "G24") || Contains(line, "G25") || Contains(line, "G26") || Contains(line, "G27");
}

// Under compensation the read-ahead goes on to the next block that moves in
// X or Y; it also ends where compensation starts or ends or a tool is
// called. Without compensation it reads one block.
bool EndsIsoLookAhead(const InterpreterState& s) {
    return s.AxisWordSeen.X || s.AxisWordSeen.Y || s.CompCancelBlock || s.CompStartBlock || s.ToolChangePending ||
           s.ToolCallSeen || !s.CutterCompActive;
}

bool EndsIsoWalk(const InterpreterState& s, int line) {
    return EndsIsoLookAhead(s) || s.StopAllQueued || s.CycleCallPending || line >= s.LastLineIndex;
}

// A block that will be refused when it runs (a Q parameter, another
// control's words, a newer cycle) stops the run before it is read ahead
// for a corner or under compensation, so that no corner or compensated
// end of the blocks before it is cut toward it. True when stopped.
bool RefuseIsoBlockAhead(InterpreterContext& c, int line) {
    if (EndOfProgramQueued(c)) return false;
    const std::string text = c.ProgramLine(line);
    const int message = IsoRefusalMessage(StripComment(text, c.Host.Control()));
    if (message == 0) return false;
    RefuseBlockAt(c, message, text, line);
    return true;
}

// A called section is read ahead from the line after its mark, on the same
// terms; the walk ends there, at the latest at the program's last line.
void LookAheadIsoSection(InterpreterContext& c, int mark) {
    for (int line = IsoLineAfter(mark);; line = IsoLineAfter(line)) {
        if (c.State.CutterCompActive && RefuseIsoBlockAhead(c, line)) return;
        DecodeIsoLineAt(c, line, true);
        if (EndsIsoWalk(c.State, line)) return;
    }
}

void LookAheadIsoBlocks(InterpreterContext& c, int first) {
    InterpreterState& s = c.State;
    // The walk ends at the program's last line whatever the lines hold.
    for (int i = 1;; ++i) {
        const int line = IsoLineAfter(first, i);
        if (s.CutterCompActive && RefuseIsoBlockAhead(c, line)) return;
        DecodeIsoLineAt(c, line, true);
        // A call is followed into its section. The call of a label that no
        // mark carries moves nothing; the walk reads on after it.
        if (s.IsoLineKind == kIsoLabelCallLine) {
            if (const std::optional<int> mark = LookAheadIsoLabelCall(c, c.ProgramLine(line))) {
                LookAheadIsoSection(c, *mark);
                return;
            }
        }
        if (EndsIsoWalk(s, line)) return;
    }
}

void RecordIsoCorner(InterpreterContext& c, int first) {
    InterpreterState& s = c.State;
    s.AxisWordSeen = {};
    DecodeIsoLineAt(c, first, false);
    if (s.RunAborted) return;
    s.CompStartNoX = s.CompStartNoY = 0;
    shared::SaveMachineState(s, c.Cycle, s.Snapshot);
    s.AxisWordSeen = {};

    ConversationalCorner corner = BeginCorner(s);
    const std::string cornerLine = c.ProgramLine(IsoLineAfter(first));
    if (RefuseIsoBlockAhead(c, IsoLineAfter(first, 2))) return;
    DecodeIsoLineAt(c, IsoLineAfter(first, 2), true);
    corner.End = {s.ToolPosition.X, s.ToolPosition.Y};

    const float radius = c.Words.WordValue('R', cornerLine) * s.ScaleX;
    // On the way onto or off the contour, a rounding smaller than the tool
    // is left out.
    const bool tooSmall = radius < s.ToolRadius && s.CutterCompActive;
    if (Contains(cornerLine, "G27")) {
        RecordRoundingOfKind(c, tooSmall ? 0 : radius, RoundingKind::Departure, corner);
    } else if (Contains(cornerLine, "G26")) {
        RecordRoundingOfKind(c, tooSmall ? 0 : radius, RoundingKind::Approach, corner);
    } else if (Contains(cornerLine, "G25")) {
        RecordRoundingOfKind(c, radius, RoundingKind::Fillet, corner);
    } else {
        RecordChamferOfLength(c, radius, corner);
    }
}

void RecordIsoBlock(InterpreterContext& c, int first) {
    InterpreterState& s = c.State;
    const Point3 start = s.BlockStartPoint;
    const bool absoluteBefore = s.AbsoluteMode != 0;
    s.AxisWordSeen = {};
    DecodeIsoLineAt(c, first, false);
    // A refused block ends the run where it stands.
    if (s.RunAborted) return;
    const std::string line = c.ProgramLine(first);
    const float sweep = IsoPolarSweep(c, line, absoluteBefore);
    if (ExceedsHelixTurns(sweep)) {
        RefuseBlock(c, kMsgTooManyHelixTurns, line);
        return;
    }
    // The kept state starts the next block where this one ends.
    s.BlockStartPoint = s.ToolPosition;
    shared::SaveMachineState(s, c.Cycle, s.Snapshot);
    s.AxisWordSeen = {};
    const shared::MachineState& kept = s.Snapshot.Machine;
    const shared::AxisFlags& moved = kept.AxisWordSeen;
    if (MovedInPlane(s, moved)) LookAheadIsoBlocks(c, first);
    if (s.RunAborted || !(moved.X || moved.Y || moved.Z)) return;
    RecordWholeHelixTurns(s, start, sweep);
    RecordContourMove(s, kept.BlockMotionCode, kept.ToolPosition, kept.ArcCentre);
    RecordMoveAhead(s);
}

}  // namespace

void RecordHeidenhainIsoBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.CompCancelBlock = 0;
    const int first = s.CurrentLine;
    if (IsCornerLine(c.ProgramLine(IsoLineAfter(first)))) RecordIsoCorner(c, first);
    else RecordIsoBlock(c, first);
}

void ReplayHeidenhainIsoBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    // A block refused as it ran recorded nothing, and RESET has put the
    // state where the machine stands: there is nothing to put back.
    if (s.RunAborted) {
        s.RecordedMoves.clear();
        return;
    }
    shared::RestoreMachineState(s.Snapshot, s, c.Cycle);
    if (!s.RecordedMoves.empty() && !ReplayRecordedMovesAbsOnly(c)) return;
    if (s.RunAborted) return;
    CallModalCycle(c);
    if (!s.CycleCallPending) return;
    s.CycleCallPending = 0;
    RunHeidenhainCycleCall(c);
}

void DecodeHeidenhainIsoBlock(InterpreterContext& c) {
    RecordHeidenhainIsoBlock(c);
    ReplayHeidenhainIsoBlock(c);
}

}  // namespace trunovo::interpreter
