/*
 * Queues straight cutting moves, puts the caller's feed in force, and works out sizes and depths
 * for pocket cutting. Moves and feeds share the interpreter state: a macro feed clears RapidMove
 * and updates FeedRate, then the next queued move sets RapidMove again for itself. DepthPasses
 * keeps its own progress, so each cut needs a fresh object.
 */
#include "interpreter/cycles/pocket_moves.h"

#include <cmath>
#include <string>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/reader/feed_change.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgToolDoesNotFit = 125;

void SetMacroFeed(InterpreterContext& c, float feed) {
    InterpreterState& s = c.State;
    s.RapidMove = 0;
    // An unchanged feed queues nothing, so the second macro, with one feed for infeed and milling,
    // announces it at most once per pocket.
    if (feed == s.FeedRate) return;
    s.FeedRate = feed;
    EmitFeedChange(c);
}

}  // namespace

void QueueCycleMove(InterpreterContext& c, bool rapid, const Point3& to) {
    InterpreterState& s = c.State;
    s.RapidMove = rapid ? 1 : 0;
    s.ToolPosition = to;
    c.QueueLinearMove(true, to.X, to.Y, to.Z);
}

void SetInfeedFeed(InterpreterContext& c, PocketCaller caller) {
    const InterpreterState& s = c.State;
    switch (caller) {
        case PocketCaller::Heidenhain:
            ReadPeckingFeed(c);
            c.State.RapidMove = 0;
            break;
        case PocketCaller::FirstMacro: SetMacroFeed(c, s.PocketPlungeFeed); break;
        case PocketCaller::SecondMacro: SetMacroFeed(c, s.PocketFeed); break;
    }
}

void SetMillingFeed(InterpreterContext& c, PocketCaller caller) {
    const InterpreterState& s = c.State;
    switch (caller) {
        case PocketCaller::Heidenhain: ReadCycleFeed(c); break;
        case PocketCaller::FirstMacro: SetMacroFeed(c, s.PocketMillFeed); break;
        case PocketCaller::SecondMacro: SetMacroFeed(c, s.PocketFeed); break;
    }
}

bool ToolFits(float cutterRadius, float firstSize, float secondSize) {
    const float diameter = 2 * cutterRadius;
    // Equality passes: radius 5 fits a side of 10. Signs of the sizes are ignored.
    return cutterRadius > 0 && !(diameter > std::fabs(firstSize)) && !(diameter > std::fabs(secondSize));
}

float CycleDepthBelowClearance(const InterpreterContext& c, bool heidenhain) {
    const float floor = FormValue(c.Cycle.TotalHoleDepth);
    // Positive means downwards: R 2 with floor -10 gives 12, a Heidenhain depth of -10 gives 10.
    return heidenhain ? -floor : FormValue(c.Cycle.SetUpClearance) - floor;
}

void ShowToolDoesNotFit(InterpreterContext& c, bool withRadius, float cutterRadius) {
    std::string text = c.Messages.Text(kMsgToolDoesNotFit);
    if (withRadius) text += "Tool Radius = " + c.Numbers.Aligned(cutterRadius);
    c.Control.ShowMessagePaused(text);
}

Point2 UnitScaleWhileCutting::Sides(const shared::CycleDefinition& form) const {
    // factor_ was saved before the constructor set the scales to 1.
    const float factor = active_ ? factor_ : 1.0f;
    return {FormValue(form.FirstSideLength) * factor, FormValue(form.SecondSideLength) * factor};
}

Point3 StandOverStart(InterpreterState& s) {
    s.ToolPosition.X = s.PreviousPosition.X;
    s.ToolPosition.Y = s.PreviousPosition.Y;
    // ToolPosition keeps its own Z; the returned point carries the previous one.
    return s.PreviousPosition;
}

// First 3 and total 10 give 3, 6, 9, 10; first 12 gives 10 alone.
DepthPasses::DepthPasses(float first, float total, bool limitToMagnitude)
    : depth_(first == 0 || std::fabs(first) >= std::fabs(total) ? total : first),
      total_(total),
      increment_(depth_),
      limitToMagnitude_(limitToMagnitude) {}

bool DepthPasses::Next(float& depth) {
    if (done_) return false;
    if (passes_ > 0) {
        // Magnitudes are compared because a limited step can end at +10 for a total of -10.
        if (std::fabs(depth_) == std::fabs(total_)) {
            done_ = true;
            return false;
        }
        float next = depth_ + increment_;
        if (std::fabs(next) > std::fabs(total_)) next = limitToMagnitude_ ? std::fabs(total_) : total_;
        // The last permitted pass jumps straight to the total.
        if (passes_ + 1 >= kMostDepthPasses) next = total_;
        // Negated so that a NaN depth also ends the passes.
        if (!(std::fabs(next) > std::fabs(depth_))) {
            done_ = true;
            return false;
        }
        depth_ = next;
    }
    ++passes_;
    depth = depth_;
    return true;
}

}  // namespace trunovo::interpreter
