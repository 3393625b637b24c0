#include "interpreter/heidenhain/heidenhain_runner.h"

#include <climits>
#include <string>

#include "interpreter/heidenhain/heidenhain_block_executor.h"
#include "interpreter/heidenhain/heidenhain_corners.h"
#include "interpreter/heidenhain/heidenhain_cycle_call.h"
#include "interpreter/heidenhain/heidenhain_helix_turns.h"
#include "interpreter/heidenhain/heidenhain_m_codes.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/reader/subprogram_look_ahead.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::interpreter {

namespace {

int LineAfter(int line) { return line < INT_MAX ? line + 1 : line; }

int ClassOfLine(const InterpreterContext& c, int line) { return ClassifyHeidenhainBlock(c, c.ProgramLine(line)); }

// The line is copied: a block may load another program in its place.
void ExecuteLine(InterpreterContext& c, int line, bool lookAhead) {
    const std::string text = c.ProgramLine(line);
    ExecuteHeidenhainBlock(c, text, lookAhead);
}

// Every M word of the line, left to right, up to a comment: a word in a
// comment is no word. (Each "M" of the whole line used to be read, so an
// M30 in a comment ended the program.) A program's name and a structure
// line hold no M words.
void ApplyBlockMWords(InterpreterContext& c, int line) {
    const std::string text = StripComment(c.ProgramLine(line), c.Host.Control());
    if (NamesAProgram(ClassOfLine(c, line)) || IsStructureLine(text)) return;
    const std::string_view words(text);
    for (std::size_t at = words.find('M'); at != std::string_view::npos; at = words.find('M', at + 1))
        ApplyHeidenhainMCode(c, words.substr(at));
}

// A block that will be refused when it runs stops the run before it is
// read ahead for a corner or under compensation: read ahead, it would give
// the block before it the corner or the compensated end it leads to, cut
// before the run stops. (A rounding was cut toward "L X+Q1 Y+50" read with
// Q1 as 0.) Without either, the block before it is cut as written and the
// run stops when the refused block runs. True when stopped.
bool RefuseBlockAhead(InterpreterContext& c, int line) {
    if (EndOfProgramQueued(c)) return false;
    const std::string text = c.ProgramLine(line);
    const int message = HeidenhainRefusalOf(c, text);
    if (message == 0) return false;
    RefuseBlockAt(c, message, text, line);
    return true;
}

// Reads the block after the current one ahead. A CALL LBL leads to the
// first block after its label; a label that no LBL line carries leads
// nowhere, so the block after the call is read. Exactly one block is read.
void LookAheadOneBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    int line = LineAfter(s.CurrentLine);
    if (ClassOfLine(c, line) == shared::kLineCallLabel) {
        s.LabelLine = line;
        LookAheadLabelCall(c, line);
        line = LineAfter(s.LabelLine);
    }
    if (s.CutterCompActive && RefuseBlockAhead(c, line)) return;
    ExecuteLine(c, line, true);
}

// The block and the one after its rounding or chamfer line; the M words of
// the block are not acted on.
void RecordCornerBlock(InterpreterContext& c, int first, int cornerClass) {
    InterpreterState& s = c.State;
    s.AxisWordSeen = {};
    ExecuteLine(c, first, false);
    if (s.RunAborted) return;
    shared::SaveMachineState(s, c.Cycle, s.Snapshot);
    s.AxisWordSeen = {};
    ConversationalCorner corner = BeginCorner(s);
    const int cornerLine = LineAfter(first);
    if (RefuseBlockAhead(c, LineAfter(cornerLine))) return;
    ExecuteLine(c, LineAfter(cornerLine), true);
    corner.End = {s.ToolPosition.X, s.ToolPosition.Y};
    RecordConversationalCorner(c, c.ProgramLine(cornerLine), cornerClass, corner);
}

void RecordPlainBlock(InterpreterContext& c, int first) {
    InterpreterState& s = c.State;
    const Point3 start = s.BlockStartPoint;
    s.AxisWordSeen = {};
    ExecuteLine(c, first, false);
    // A pole and the block it serves run together.
    if (!s.RunAborted && ClassOfLine(c, first) == shared::kLinePole) {
        s.CurrentLine = LineAfter(s.CurrentLine);
        ExecuteLine(c, s.CurrentLine, false);
    }
    // A refused block ends the run where it stands.
    if (s.RunAborted) return;
    const float sweep = ConversationalPolarSweep(c, c.ProgramLine(s.CurrentLine), ClassOfLine(c, s.CurrentLine));
    ApplyBlockMWords(c, s.CurrentLine);

    shared::SaveMachineState(s, c.Cycle, s.Snapshot);
    s.AxisWordSeen = {};
    s.BlockStartPoint = s.ToolPosition;
    const shared::MachineState& kept = s.Snapshot.Machine;
    const shared::AxisFlags& moved = kept.AxisWordSeen;
    if (MovedInPlane(s, moved)) LookAheadOneBlock(c);
    if (s.RunAborted || !(moved.X || moved.Y || moved.Z)) return;
    RecordWholeHelixTurns(s, start, sweep);
    RecordContourMove(s, kept.BlockMotionCode, kept.ToolPosition, kept.ArcCentre);
    RecordMoveAhead(s);
}

void RunPendingCycleCall(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (!s.CycleCallPending) return;
    s.CycleCallPending = 0;
    RunHeidenhainCycleCall(c);
}

}  // namespace

void RecordHeidenhainBlock(InterpreterContext& c) {
    const int first = c.State.CurrentLine;
    const int nextClass = ClassOfLine(c, LineAfter(first));
    if (nextClass == shared::kLineRounding || nextClass == shared::kLineChamfer)
        RecordCornerBlock(c, first, nextClass);
    else
        RecordPlainBlock(c, first);
}

void ReplayHeidenhainBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    // A block refused as it ran recorded nothing, and RESET has put the
    // state where the machine stands: there is nothing to put back.
    if (s.RunAborted) {
        s.RecordedMoves.clear();
        return;
    }
    shared::RestoreMachineState(s.Snapshot, s, c.Cycle);
    if (s.RecordedMoves.empty()) ApplyBlockMoveType(c);
    else if (!ReplayRecordedMoves(c, kHeidenhainArcCheckSeparator)) return;
    if (s.RunAborted) return;
    CallModalCycle(c);
    RunPendingCycleCall(c);
}

void DecodeHeidenhainBlock(InterpreterContext& c) {
    RecordHeidenhainBlock(c);
    ReplayHeidenhainBlock(c);
}

}  // namespace trunovo::interpreter
