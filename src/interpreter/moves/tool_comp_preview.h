#pragma once
// The look-ahead of cutter compensation during a replay: the recorded move
// after the one being replayed, as the tool will run it.
#include <string>

#include "interpreter/state/interpreter_state.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Reads RecordedMoves at CurrentMoveIndex (the move after the current one)
// with ParseToolCompLine. Nothing on a lathe.
void StepToolCompPreview(InterpreterContext& c);
void StepToolCompPreview(InterpreterState& s, const shared::CycleDefinition& cycle, bool turningMode);

// One recorded move through the transforms into PreviewPoint and
// PreviewCentre; sets LookaheadIsArc, LookaheadArcClockwise and, when the
// next move's start direction is known, LookaheadStartDirection and
// LookaheadKnown: the direction along a straight move, or toward the next
// arc's centre. A next move that stays put in the XY plane tells nothing; in
// the XZ and YZ planes it is known and the angle keeps its value. A line
// marked as the end of compensation sets LookaheadEndsCompensation and
// LookaheadKnown and nothing else. A move without a code keeps the last
// move's kind.
void ParseToolCompMove(const RecordedMove& move, InterpreterState& s, const shared::CycleDefinition& cycle);
// The same for a move's text line (see RecordedMoveLine).
void ParseToolCompLine(const std::string& line, InterpreterState& s, const shared::CycleDefinition& cycle);

}  // namespace trunovo::interpreter
