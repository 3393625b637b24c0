#pragma once
// The move-type steps: the current move (previous to present ToolPosition)
// is told to cutter compensation as a line or an arc, which queues it.
#include <string_view>

#include "interpreter/state/interpreter_state.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The step of every replay of recorded moves, by BlockMotionCode: G00, G01
// and G28 are lines, G02 and G03 arcs about ArcCentre; the next recorded
// move is previewed first. Nothing moves without an axis flag, and nothing
// at all happens when the last word scan met a comment. Clears
// MoveWordSeen and the single-axis flags; the axis flags stay.
void ApplyBlockMoveType(InterpreterContext& c);

// The step of the turning decoders, by ModalMotionCode, with no look-ahead:
// an arc given by I and K (ArcByCentre) gets its centre from the start
// point first. Clears MoveWordSeen, the axis flags and the single-axis
// flags.
void ApplyMoveType(InterpreterContext& c);

// G02 or G03.
bool IsArcCode(std::string_view code);

// Whether the flags show a move in the working plane (X or Y in XY, X or Z
// in XZ, Y or Z in YZ).
bool MovedInPlane(const InterpreterState& s, const shared::AxisFlags& seen);

// A mirror image in one axis alone runs every arc the other way round:
// G02 and G03 are exchanged in BlockMotionCode.
void ReverseArcForOneMirror(InterpreterState& s, const shared::CycleDefinition& cycle);

}  // namespace trunovo::interpreter
