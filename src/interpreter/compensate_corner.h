#pragma once
// Where every milling move reaches the move queue: CompensateCorner queues
// the current move (previous to present ToolPosition, an arc when
// MoveIsArc) as the tool centre runs it. This holds the path without
// compensation, which is the programmed path; the offset construction at
// corners with compensation on is added to it by the compensation work, and
// until then a compensated move also runs on its programmed path.
//
// Also the small corner routines the decoders share.
#include "interpreter/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The arc radius a move would get when compensation is off: the programmed
// radius less this (a trace of the tool-radius arithmetic).
inline constexpr float kUncompensatedRadius = 0.00001f;

// Queues the current move: a line to the end point, or the arc about
// ArcCentre through ArcEndAngles and InterpolateArc, ending at the plane's
// third coordinate of the end point. Keeps CompOffset and CompStartOffset
// (zero without compensation) and CompKeepX, CompKeepY for the next call.
void CompensateCorner(InterpreterContext& c);

// The fillet of a corner whose legs leave it in the directions FilletAngleA
// and FilletAngleB (radians): brings the two into one turn of each other
// (stored back), then FilletBisector, FilletDistance (corner to fillet
// centre) and FilletOffset (the centre less the corner). Only when the legs
// make an angle above 0 and up to a half turn; otherwise the three keep
// their values and the result is false.
bool ComputeFilletBisector(InterpreterState& s, float radius);

// A turning arc given by I and K (in ArcCentre X and Z): ArcRadius := the
// length of (I, K), then the centre := (I + startX, K + startZ).
void AddArcIncrement(InterpreterState& s, float startX, float startZ);

}  // namespace trunovo::interpreter
