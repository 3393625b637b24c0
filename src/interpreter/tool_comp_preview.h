#pragma once
// The look-ahead of cutter compensation during a replay: the recorded move
// after the one being replayed, as the tool will run it.
namespace trunovo::interpreter {

struct InterpreterContext;

// Reads RecordedMoves at CurrentMoveIndex (the move after the current one)
// through the transforms into PreviewPoint and PreviewCentre, and sets
// LookaheadKnown, LookaheadIsArc, LookaheadArcClockwise and
// LookaheadStartDirection: the direction from the current end point to the
// next end point, or toward the next arc's centre. In the XY plane a next
// straight move that changes neither X nor Y leaves LookaheadKnown clear.
// Nothing on a lathe.
void StepToolCompPreview(InterpreterContext& c);

}  // namespace trunovo::interpreter
