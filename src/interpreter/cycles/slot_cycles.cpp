// The slot routines of pocket_cycles.h.
#include <cmath>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/cycles/pocket_cycles.h"
#include "interpreter/cycles/pocket_moves.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

// Slots take the form's feeds whoever calls them.
void InfeedFeed(InterpreterContext& c) {
    ReadPeckingFeed(c);
    c.State.RapidMove = 0;
}

// A depth limited to the total.
float AtMost(float depth, float total) { return std::fabs(depth) > std::fabs(total) ? total : depth; }

// What a slot cuts, fixed before its first pass.
struct SlotPlan {
    bool Heidenhain = false;
    Point3 Start;
    float Width = 0;   // the finishing contour's, less the cutter
    float Travel = 0;  // of the strokes along the slot
    float Sign = 1;
    bool AlongX = false;
};

// A point of the slot: an offset from the start (x, y as the slot runs
// along X) turned and mirrored as the cycle settings say (the Heidenhain
// slot's sizes are scaled already).
Point3 SlotPoint(InterpreterContext& c, const SlotPlan& plan, const Point2& offset, float z) {
    InterpreterState& s = c.State;
    const UnitScaleWhileCutting unitScale(s, plan.Heidenhain);
    const Point2 v = TransformVectorXY(s, c.Cycle, offset.X, offset.Y);
    return {plan.Start.X + v.X, plan.Start.Y + v.Y, z};
}

// The far end of the strokes.
Point2 FarEnd(const SlotPlan& plan) {
    const float distance = plan.Sign * plan.Travel;
    return plan.AlongX ? Point2{distance, 0} : Point2{0, distance};
}

// Strokes of the slot's travel, plunging at alternate ends, a depth pass a
// pass; then the finishing contour round the strokes at the last depth.
CyclePasses SlotPasses(InterpreterContext& c, SlotPlan plan) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const Point3 start = plan.Start;
    // The Heidenhain slot measures from the set-up clearance above the
    // start. The macro's R is a clearance level and its Z the floor, as the
    // pocket macros take them. (The macro slot used to be measured from R
    // above wherever the tool stood, which cut it in the air when the tool
    // came from a safe height.)
    const float pecking = FormValue(form.PeckingDepth);
    const float clearance = FormValue(form.SetUpClearance);
    float total = -FormValue(form.TotalHoleDepth);
    float first = plan.Heidenhain ? -pecking : std::fabs(pecking);
    float top = start.Z + clearance;
    const float programmedZ = s.ProgrammedPosition.Z;
    if (!plan.Heidenhain) {
        if (first == 0 || std::fabs(first) >= std::fabs(total)) first = total;
        total += clearance;
        top = ResolveZ(s, c.Host.Tools(), true, clearance);
    }
    if (first == 0 || std::fabs(first) >= std::fabs(total)) first = total;
    const float increment = first;

    QueueCycleMove(c, true, {start.X, start.Y, top});
    float depth = first;
    float far = depth;
    for (int n = 0; n < kMostDepthPasses; ++n) {
        InfeedFeed(c);
        QueueCycleMove(c, false, {start.X, start.Y, top - depth});
        ReadCycleFeed(c);
        QueueCycleMove(c, false, SlotPoint(c, plan, FarEnd(plan), top - depth));
        // The far end plunges a pecking depth further, measured from the
        // same clearance level as the near end.
        far = AtMost(depth + std::fabs(pecking), total);
        InfeedFeed(c);
        QueueCycleMove(c, false, SlotPoint(c, plan, FarEnd(plan), top - far));
        ReadCycleFeed(c);
        QueueCycleMove(c, false, {start.X, start.Y, top - far});
        if (std::fabs(far) == std::fabs(total)) break;
        const float next = AtMost(increment + far, total);
        if (!(std::fabs(next) > std::fabs(depth))) break;
        depth = next;
        co_yield kPassQueued;
    }

    // The finishing contour round the strokes, at the last depth.
    const float z = top - far;
    const float side = plan.Sign * plan.Width / 2;
    const float reach = plan.Sign * (plan.Travel + plan.Width / 2);
    const Point2 alongXContour[] = {{-side, 0}, {-side, -side}, {reach, -side}, {reach, side}, {-side, side}, {-side, 0}};
    const Point2 alongYContour[] = {{0, -side}, {side, -side}, {side, reach}, {-side, reach}, {-side, -side}, {0, -side}};
    ReadCycleFeed(c);
    const Point2(&contour)[6] = plan.AlongX ? alongXContour : alongYContour;
    for (const Point2& corner : contour) QueueCycleMove(c, false, SlotPoint(c, plan, corner, z));
    QueueCycleMove(c, false, {start.X, start.Y, z});
    QueueCycleMove(c, true, start);
    s.ProgrammedPosition.Z = programmedZ;
}

// The slot is cut from its start, the centre of its near end's rounding:
// strokes of length g along the slot, plunging at alternate ends, then a
// finishing contour w wider than the strokes.
void RunSlot(InterpreterContext& c, bool heidenhain) {
    InterpreterState& s = c.State;
    const float r = c.Host.Values().CutterRadius;
    SlotPlan plan;
    plan.Heidenhain = heidenhain;
    plan.Start = StandOverStart(s);
    const auto [a, b] = UnitScaleWhileCutting(s, heidenhain).Sides(c.Cycle);
    if (!ToolFits(r, a, b)) {
        ShowToolDoesNotFit(c, false, r);
        return;
    }
    const float diameter = 2 * r;
    const bool longerInX = std::fabs(a) >= std::fabs(b);
    plan.Width = (longerInX ? std::fabs(b) : std::fabs(a)) - diameter;
    plan.Travel = (longerInX ? std::fabs(a) : std::fabs(b)) - diameter - plan.Width;
    plan.Sign = (longerInX ? a : b) >= 0 ? 1.0f : -1.0f;
    // A square slot runs along Y, where its travel is 0.
    plan.AlongX = std::fabs(a) > std::fabs(b);
    if (r > plan.Travel) return;
    const float depth = CycleDepthBelowClearance(c, heidenhain);
    if (RefuseUpwardCycle(c, depth) || RefuseCycleBeyondTravel(c, a, b, depth)) return;
    StartCycle(c, SlotPasses(c, plan));
}

}  // namespace

void RunSlotCycle(InterpreterContext& c) { RunSlot(c, true); }
void RunSlotMacro(InterpreterContext& c) { RunSlot(c, false); }

}  // namespace trunovo::interpreter
