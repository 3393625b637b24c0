/*
 * Splits a cycle's depth into passes and turns its local points into queued moves. A straight XY
 * move sets the frame in the shared interpreter state, resolves and transforms the point, and
 * queues what ToolPosition then holds. Z moves change only ToolPosition.Z and reuse the X and Y
 * already there. Beside it, local_ follows the programmed point, so a caller can keep one
 * coordinate while changing the other. FinishAt comes last, since it switches the local mode off.
 */
#include "interpreter/siemens/siemens_cycle_moves.h"

#include <cmath>
#include <numbers>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

std::optional<DepthPassPlan> PlanDepthPasses(float depth, float largestInfeed) {
    DepthPassPlan plan;
    plan.Total = depth;
    // Tested before the infeed itself, so a depth of 0 with an infeed of 0 is one pass of depth 0,
    // not a refusal.
    if (largestInfeed >= depth) {
        plan.PassDepth = depth;
        return plan;
    }
    // An infeed of nothing never reaches the depth; nor does one that is
    // not a number.
    if (!(largestInfeed > 0)) return std::nullopt;
    const float q = depth / largestInfeed;
    // Must precede the rounding to int, which a huge quotient could overflow; the negated form
    // also refuses NaN.
    if (!(q <= static_cast<float>(kMostSiemensCyclePasses))) return std::nullopt;
    const int rounded = shared::RoundHalfEven(q);
    // Depth 10 with infeed 4 gives q = 2.5, rounded to 2, so 3 passes of about 3.33. Depth 11
    // gives 2.75, rounded to 3, so 4 passes of 2.75.
    plan.Count = q == std::trunc(q) ? rounded : rounded + 1;
    plan.PassDepth = depth / static_cast<float>(plan.Count);
    return plan;
}

float CycleRadians(float degrees) {
    return static_cast<float>(static_cast<double>(degrees) * std::numbers::pi / 180.0);
}

Point2 Polar(Point2 from, float distance, float radians) {
    return {from.X + distance * std::cos(radians), from.Y + distance * std::sin(radians)};
}

CycleFrameMoves::CycleFrameMoves(InterpreterContext& c, const CycleFrame& frame, Point2 start)
    : c_(c), frame_(frame), local_(start) {}

void CycleFrameMoves::EnterFrame() {
    InterpreterState& s = c_.State;
    s.CycleLocalMode = 1;
    s.CycleCentre = frame_.Centre;
    s.CycleAngle = frame_.AngleDegrees;
}

void CycleFrameMoves::Queue() {
    InterpreterState& s = c_.State;
    c_.QueueLinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    // Arcs take their Z change from the previous point: a flat arc starts
    // at the Z the last move ended at.
    s.PreviousPosition = s.ToolPosition;
}

void CycleFrameMoves::Rapid(bool rapid) { c_.State.RapidMove = rapid ? 1 : 0; }

void CycleFrameMoves::MoveTo(float x, float y) {
    InterpreterState& s = c_.State;
    EnterFrame();
    s.ToolPosition.X = ResolveX(s, true, x);
    s.ToolPosition.Y = ResolveYStore(s, true, y);
    TransformTarget(s, c_.Cycle, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    // The local point kept is the programmed one: the resolved point would
    // take the work datum twice when the next move resolves it again.
    local_ = {x, y};
    Queue();
}

float CycleFrameMoves::MachineZ(float programmedZ) {
    InterpreterState& s = c_.State;
    return ResolveZ(s, c_.Host.Tools(), true, programmedZ);
}

void CycleFrameMoves::SetZ(float programmedZ) { c_.State.ToolPosition.Z = MachineZ(programmedZ); }

void CycleFrameMoves::ZTo(float programmedZ) {
    SetZ(programmedZ);
    Queue();
}

// Skips ResolveZ because the value is already resolved; a programmed Z belongs in ZTo.
void CycleFrameMoves::ZToMachine(float z) {
    c_.State.ToolPosition.Z = z;
    Queue();
}

void CycleFrameMoves::ArcTo(float fromRadians, float toRadians, float radius) {
    InterpreterState& s = c_.State;
    const float theta = CycleRadians(frame_.AngleDegrees);
    const float from = theta + fromRadians;
    const float to = theta + toRadians;
    // Both angles take the same theta, so the direction follows the caller's order: 0 to pi in a
    // frame of 90 degrees runs from pi/2 to 3pi/2 with flag 0.
    c_.InterpolateArc(from >= to ? 1 : 0, 0, from, to, radius, radius, s.ToolPosition.Z);
}

void CycleFrameMoves::Arc(Point2 centre, float fromRadians, float toRadians, float radius, Point2 end) {
    InterpreterState& s = c_.State;
    EnterFrame();
    // The centre first: the end point is what ProgrammedPosition keeps.
    const float px = ResolveX(s, true, centre.X);
    const float py = ResolveYStore(s, true, centre.Y);
    TransformCentre(s, c_.Cycle, px, py, s.ToolPosition.Z);
    s.ToolPosition.X = ResolveX(s, true, end.X);
    s.ToolPosition.Y = ResolveYStore(s, true, end.Y);
    TransformTarget(s, c_.Cycle, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    local_ = end;
    ArcTo(fromRadians, toRadians, radius);
    s.PreviousPosition = s.ToolPosition;
}

// Unlike Arc, this sets neither ToolPosition, PreviousPosition nor local_, so X() and Y() still
// give the point before the arc.
void CycleFrameMoves::ArcLeavingPosition(Point2 centre, float fromRadians, float toRadians, float radius) {
    InterpreterState& s = c_.State;
    EnterFrame();
    const float px = ResolveX(s, true, centre.X);
    const float py = ResolveYStore(s, true, centre.Y);
    TransformCentre(s, c_.Cycle, px, py, s.ToolPosition.Z);
    ArcTo(fromRadians, toRadians, radius);
}

void CycleFrameMoves::Helix(Point2 centre, float fromRadians, float radius, int turns, float programmedZ, Point2 end) {
    InterpreterState& s = c_.State;
    // The previous point keeps the Z the helix starts from.
    SetZ(programmedZ);
    s.HelixTurns = turns;
    s.HelixMode = 1;
    // Equal angles select direction flag 1 in ArcTo. The helix fields are set for this call alone,
    // so a later Arc finds them cleared.
    Arc(centre, fromRadians, fromRadians, radius, end);
    s.HelixMode = 0;
    s.HelixTurns = 0;
}

void CycleFrameMoves::FinishAt(float programmedZ) {
    InterpreterState& s = c_.State;
    Rapid(true);
    ZTo(programmedZ);
    s.CycleLocalMode = 0;
    s.BlockStartPoint = s.ToolPosition;
}

}  // namespace trunovo::interpreter
