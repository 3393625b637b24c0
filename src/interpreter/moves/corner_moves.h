#pragma once
// Corners built between a block's move and the next one: a chamfer, or a
// rounding arc tangent to both legs. The block runs from Start to its corner
// Point, the next move from Point to End; the corner's moves are recorded
// (RecordedMoves) in place of the two legs: a line to the corner's first
// point on the first leg, the chamfer or arc to its second point on the
// second leg, and a line on to End. They keep the Z given and the present
// ArcCentre (the rounding arc its own centre).
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

struct CornerLegs {
    Point2 Start, Point, End;
    float Z = 0;
};

// Both legs have a length.
bool CornerHasLegs(const CornerLegs& corner);

// The chamfer's points lie the distance from the corner along each leg.
void RecordChamferedCorner(InterpreterContext& c, const CornerLegs& corner, float distance);

// The rounding of the programmed radius, times ScaleX and, with
// compensation on, at least the tool's radius (CornerRoundValue). The arc
// turns anticlockwise where the path turns left, the other way round under
// one mirrored axis. False, with nothing recorded, when no arc fits: legs in
// line (straight on or doubling back) or no positive radius.
bool RecordRoundedCorner(InterpreterContext& c, const CornerLegs& corner, float programmedRadius);

}  // namespace trunovo::interpreter
