#pragma once
// Where every milling move reaches the move queue: CompensateCorner queues
// the current move (previous to present ToolPosition, an arc when
// MoveIsArc) as the tool centre runs it. With compensation off that is the
// programmed path. With G41/G42 (RL/RR) the path is offset by the tool
// radius to the programmed side, using one move of look-ahead: an inside
// corner ends where the two offset paths cross, an outside corner (or a
// reversal) is run round the programmed corner point on an arc of the tool
// radius, and an arc grows or shrinks by the radius. Start and cancel need
// no moves of their own: the offset carried from move to move is zero while
// compensation is off.
//
// Also the small corner routines the decoders share.
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The working radius with compensation off: every uncompensated arc loses
// this much radius (a trace of the tool-radius arithmetic).
inline constexpr float kUncompensatedRadius = 0.00001f;

// Queues the current move from the move-type step's values (MoveIsArc,
// MoveArcClockwise, ArcCentre, ArcRadius, MoveBackDirection, MoveEndAngle)
// and the look-ahead's (LookaheadKnown, LookaheadIsArc,
// LookaheadArcClockwise, LookaheadStartDirection): a line or arc to the
// programmed end point plus CompOffset, and at an outside corner the arc
// round it. Leaves CompOffset, CompStartOffset (the next move's start),
// CompKeepX, CompKeepY, the corner values and ThisAngle; at a corner it
// rewrites ArcRadius, ArcCentre, ArcClockwise and ArcCentreKnown.
void CompensateCorner(InterpreterContext& c);

// The corner between the current move and the next: MoveBackDirection (back
// along the current move) and LookaheadStartDirection (forward along the
// next) are brought within a half turn of each other (stored back), then
// CornerAngle is the angle between the legs (π for a straight continuation,
// 0 for a reversal) and CornerBisector the direction between them. With
// compensation on, a corner whose outside lies on the tool's side gets half
// a turn added to both, so they describe the side the tool runs on. In a
// mirrored plane frame (PlaneFrameMirrored) the tool's side turns over.
void ComputeCornerAngle(InterpreterState& s, bool frameMirrored = false);

// The fillet of a corner whose legs leave it in the directions FilletAngleA
// and FilletAngleB (radians): brings the two into one turn of each other
// (stored back), then FilletBisector, FilletDistance (corner to fillet
// centre) and FilletOffset (the centre less the corner). Only when the legs
// make an angle above 0 and up to a half turn; otherwise the three keep
// their values and the result is false.
bool ComputeFilletBisector(InterpreterState& s, float radius);

// The arc that leaves the start point along MoveTangentAngle and ends at the
// end point (a tangential arc block): ArcClockwise, ArcRadius, ArcCentre X
// and Y, and BlockMotionCode "G02" or "G03". MoveTangentAngle is kept one
// turn up when the chord lies a half turn or more above it, and an angle of
// exactly 0 becomes a full turn. A chord along an axis, and a chord along
// the tangent itself (no arc of finite radius reaches the end), take half
// the chord as the radius.
void ComputeTangentArc(InterpreterState& s, float startX, float startY, float endX, float endY);

// A turning arc given by I and K (in ArcCentre X and Z): ArcRadius := the
// length of (I, K), then the centre := (I + startX, K + startZ).
void AddArcIncrement(InterpreterState& s, float startX, float startZ);

}  // namespace trunovo::interpreter
