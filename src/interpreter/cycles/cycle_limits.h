#pragma once
// What a cycle may not be asked to do: go up where it should go into the
// part, exceed the machine's travel, or step over by a sliver of the tool.
// Such a cycle would cut nothing that is meant, or run for hours: it shows
// its message and RESET ends the run before it queues anything.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMsgCycleDepthWrongSide = 735;
inline constexpr int kMsgCycleBeyondTravel = 736;
inline constexpr int kMsgStepOverTooSmall = 737;
inline constexpr int kMsgCycleMakesNoProgress = 763;
inline constexpr int kMsgCyclePassesOverLimit = 764;

// The smallest step-over of a pocket macro, in percent of the cutter
// radius. Real step-overs are tens of percent; below this a pocket of a
// metre would take tens of thousands of rings a pass.
inline constexpr float kLeastStepOverPercent = 10;

// Each returns true when it has refused the cycle (message and RESET).
// depthBelowStart: how far the cycle's bottom lies below the level it
// starts its infeeds from (the R level, the clearance level); below 0 it
// lies above it.
bool RefuseUpwardCycle(InterpreterContext& c, float depthBelowStart);
// The cycle's extent in the plane and its depth against the machine's
// travel. An axis whose travel the machine file leaves at 0 is not checked.
bool RefuseCycleBeyondTravel(InterpreterContext& c, float firstSize, float secondSize, float depth);
bool RefuseTinyStepOver(InterpreterContext& c, float stepOverPercent);
// A cycle whose values leave it nothing to advance by (no lead, no depth, a
// step of 0): repeated it would run without end or cut nothing meant.
bool RefuseStuckCycle(InterpreterContext& c, bool stuck);
// More passes than the limit (the message names it): such a cycle would
// hold the run for hours.
bool RefusePassesOverLimit(InterpreterContext& c, double passes, int limit);
// The refusal itself: the message, the current line shown, RESET.
void RefuseCycle(InterpreterContext& c, int message);

}  // namespace trunovo::interpreter
