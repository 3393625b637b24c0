#pragma once
// What the pocket and slot cycles share: their moves, their depth passes,
// the feeds of each caller, the tool check and the unit scale of the
// Heidenhain rectangle and slot.
#include "interpreter/state/interpreter_state.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Who runs a pocket: the Heidenhain cycle call, or the Fanuc pocket macro
// in its first (roughing and finishing, P0 and G65) or second (P1) variant.
enum class PocketCaller { Heidenhain, FirstMacro, SecondMacro };

// Bounds no real pocket comes near; a step too small to add to a ring or a
// depth ends there instead.
inline constexpr int kMostPocketRings = 100'000;
inline constexpr int kMostDepthPasses = 10'000;

// A straight move there, at rapid or at the feed in force; ToolPosition
// becomes the point.
void QueueCycleMove(InterpreterContext& c, bool rapid, const Point3& to);

// The infeed feed and the milling feed of the caller. The Heidenhain cycle
// takes the form's pecking feed and milling feed; the macros set their own
// and queue "FEED CHANGE" when the feed changes.
void SetInfeedFeed(InterpreterContext& c, PocketCaller caller);
void SetMillingFeed(InterpreterContext& c, PocketCaller caller);

// The cutter (CutterRadius) fits: a radius above 0 whose diameter is no
// larger than either size. A tool without a radius would step out by
// nothing and never finish.
bool ToolFits(float cutterRadius, float firstSize, float secondSize);

// How far the floor lies below the level the passes start from: the
// Heidenhain depth is negative downwards from the set-up clearance; a
// macro's floor Z lies below its R level.
float CycleDepthBelowClearance(const InterpreterContext& c, bool heidenhain);

// Message 125; the rectangles add the cutter's radius.
void ShowToolDoesNotFit(InterpreterContext& c, bool withRadius, float cutterRadius);

// The depths of the passes below the clearance level: the first infeed,
// then one increment (the first infeed) deeper each time, never beyond the
// total, which the last pass reaches. A first infeed of 0, or one reaching
// the total, cuts the total in one pass. A step that would get no deeper
// (an infeed against the depth, or too small to add) ends the passes.
class DepthPasses {
public:
    // limitToMagnitude: a step beyond the total stops at |total| (the first
    // circular macro) rather than at the total.
    DepthPasses(float first, float total, bool limitToMagnitude = false);
    // The depth of the next pass; false when the passes are done.
    bool Next(float& depth);

private:
    float depth_;
    float total_;
    float increment_;
    bool limitToMagnitude_;
    int passes_ = 0;
    bool done_ = false;
};

// The Heidenhain rectangle and slot scale their sizes instead of their
// points: while active, both factors are 1 and take the X factor back
// however the routine ends. Inactive, the scale stays as it is.
class UnitScaleWhileCutting {
public:
    UnitScaleWhileCutting(InterpreterState& s, bool active) : s_(s), factor_(s.ScaleX), active_(active) {
        if (active_) s.ScaleX = s.ScaleY = 1;
    }
    ~UnitScaleWhileCutting() {
        if (active_) s_.ScaleX = s_.ScaleY = factor_;
    }
    UnitScaleWhileCutting(const UnitScaleWhileCutting&) = delete;
    UnitScaleWhileCutting& operator=(const UnitScaleWhileCutting&) = delete;
    // The form's two side lengths, scaled by the X factor while active.
    Point2 Sides(const shared::CycleDefinition& form) const;

private:
    InterpreterState& s_;
    float factor_;
    bool active_;
};

// The point the caller moved to (the previous point), the centre or start
// of the cut; the tool stands over it.
Point3 StandOverStart(InterpreterState& s);

}  // namespace trunovo::interpreter
