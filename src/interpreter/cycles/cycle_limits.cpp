#include "interpreter/cycles/cycle_limits.h"

#include <algorithm>
#include <cmath>

#include "interpreter/state/current_line_display.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

// A size that is no number at all (an infinity, a NaN from the form) is
// beyond any travel.
bool Beyond(float size, float travel) { return travel > 0 && !(std::fabs(size) <= travel); }

}  // namespace

void RefuseCycle(InterpreterContext& c, int message) {
    // A move of the cycle was refused already: one message is enough.
    if (c.State.RunAborted) return;
    c.Control.ShowMessagePaused(c.Messages.Text(message));
    ShowCurrentLine(c, c.State.CurrentLine);
    c.Control.ResetButtonClick(false);
}

bool RefuseUpwardCycle(InterpreterContext& c, float depthBelowStart) {
    if (depthBelowStart >= 0) return false;
    RefuseCycle(c, kMsgCycleDepthWrongSide);
    return true;
}

bool RefuseCycleBeyondTravel(InterpreterContext& c, float firstSize, float secondSize, float depth) {
    const Point3& travel = c.Host.Values().TravelRanges;
    // Turned by the cycle rotation a side may lie along either axis.
    const float plane = std::max(travel.X, travel.Y);
    if (!Beyond(firstSize, plane) && !Beyond(secondSize, plane) && !Beyond(depth, travel.Z)) return false;
    RefuseCycle(c, kMsgCycleBeyondTravel);
    return true;
}

bool RefuseTinyStepOver(InterpreterContext& c, float stepOverPercent) {
    if (stepOverPercent >= kLeastStepOverPercent) return false;
    RefuseCycle(c, kMsgStepOverTooSmall);
    return true;
}

bool RefuseStuckCycle(InterpreterContext& c, bool stuck) {
    if (!stuck) return false;
    RefuseCycle(c, kMsgCycleMakesNoProgress);
    return true;
}

bool RefusePassesOverLimit(InterpreterContext& c, double passes, int limit) {
    if (passes <= static_cast<double>(limit)) return false;
    RefuseCycle(c, kMsgCyclePassesOverLimit);
    return true;
}

}  // namespace trunovo::interpreter
