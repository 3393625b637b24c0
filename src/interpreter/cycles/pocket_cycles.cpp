#include "interpreter/cycles/pocket_cycles.h"

#include <cmath>
#include <cstdint>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/cycles/pocket_moves.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

// The level the passes are measured from and how deep they go.
struct PocketLevels {
    float Clearance = 0;  // a machine Z
    float First = 0;      // the first infeed below the clearance level
    float Total = 0;
    bool LimitToMagnitude = false;
};

// The Heidenhain cycle measures from the set-up clearance above the start.
// The macros clear from their R level (an absolute Z) down to the floor Z:
// the total is the floor's depth below the R level less the floor
// allowance; the second variant cuts it in one pass.
PocketLevels LevelsFor(InterpreterContext& c, PocketCaller caller, bool circular) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float clearance = FormValue(form.SetUpClearance);
    const float floor = FormValue(form.TotalHoleDepth);
    PocketLevels levels;
    if (caller == PocketCaller::Heidenhain) {
        levels.Clearance = s.PreviousPosition.Z + clearance;
        levels.First = -FormValue(form.PeckingDepth);
        levels.Total = -floor;
        return levels;
    }
    if (caller == PocketCaller::FirstMacro) {
        levels.First = std::fabs(FormValue(form.PeckingDepth));
        levels.Total = -floor;
        if (levels.First == 0 || std::fabs(levels.First) >= std::fabs(levels.Total)) levels.First = levels.Total;
        levels.Total += clearance - s.PocketFloorAllowance;
        levels.LimitToMagnitude = circular;
    } else {
        levels.Total = -floor + clearance;
        levels.First = levels.Total;
    }
    levels.Clearance = ResolveZ(s, c.Host.Tools(), true, clearance);
    s.PreviousPosition.Z = levels.Clearance;
    return levels;
}

float StepFor(const InterpreterState& s, PocketCaller caller, float cutterRadius) {
    return caller == PocketCaller::Heidenhain ? cutterRadius : cutterRadius * s.PocketStepOver / 100;
}

// What a pocket cuts, fixed before its first pass.
struct PocketPlan {
    PocketCaller Caller = PocketCaller::Heidenhain;
    bool Circular = false;
    Point3 Start;
    float Step = 0;    // from one ring to the next
    float Reach = 0;   // rings while a ring leaves more than this
    float Finish = 0;  // the finishing ring
    float Fx = 1, Fy = 1;
    bool Anticlockwise = true;  // circles
    float Sense = 1;            // rectangles: +1 anticlockwise
    bool UnitScale = false;     // the Heidenhain rectangle scales its sides, not its points
};

// One ring of a circular pocket: out to the ring's start on the X axis,
// then two half-ellipses about the centre.
void CutEllipseRing(InterpreterContext& c, const PocketPlan& plan, const Point3& centre, float ring) {
    InterpreterState& s = c.State;
    QueueCycleMove(c, false, {centre.X + ring, centre.Y, centre.Z});
    // A ring is flat: its halves start where the move out to it ended. (The
    // previous point used to be the one the cycle started from, so the
    // simulation cut every ring as a helix down from the starting height.)
    const Point3 cycleStart = s.PreviousPosition;
    s.PreviousPosition = s.ToolPosition;
    const float from = plan.Anticlockwise ? 0.0f : shared::kTwoPi;
    const float to = plan.Anticlockwise ? shared::kTwoPi : 0.0f;
    const std::uint8_t clockwise = plan.Anticlockwise ? 0 : 1;
    // The arcs are about the pocket's centre, whatever ran between passes.
    s.ArcCentre.X = plan.Start.X;
    s.ArcCentre.Y = plan.Start.Y;
    c.InterpolateArc(clockwise, 0, from, shared::kPi, ring * plan.Fx, ring * plan.Fy, centre.Z);
    c.InterpolateArc(clockwise, 0, shared::kPi, to, ring * plan.Fx, ring * plan.Fy, centre.Z);
    s.PreviousPosition = cycleStart;
    s.ToolPosition = {centre.X + ring * plan.Fx, centre.Y, centre.Z};
}

// One ring of a rectangular pocket: six moves about the centre, starting
// and ending half-way up the right-hand side.
void CutRectRing(InterpreterContext& c, const PocketPlan& plan, const Point3& centre, float ring) {
    InterpreterState& s = c.State;
    const UnitScaleWhileCutting unitScale(s, plan.UnitScale);
    const float hx = ring * plan.Fx, hy = ring * plan.Fy * plan.Sense;
    const Point2 corners[] = {{hx, 0}, {hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}, {hx, 0}};
    for (const Point2& corner : corners) {
        const Point2 v = TransformVectorXY(s, c.Cycle, corner.X, corner.Y);
        QueueCycleMove(c, false, {centre.X + v.X, centre.Y + v.Y, centre.Z});
    }
}

void CutRing(InterpreterContext& c, const PocketPlan& plan, const Point3& centre, float ring) {
    if (plan.Circular) {
        CutEllipseRing(c, plan, centre, ring);
        return;
    }
    CutRectRing(c, plan, centre, ring);
    // The Heidenhain cycle goes back to the centre between rings; the
    // macros step straight out to the next one.
    if (plan.Caller == PocketCaller::Heidenhain) QueueCycleMove(c, false, centre);
}

// The passes of a pocket about its centre: down from the clearance level
// at the infeed feed, the level's rings at the milling feed (a ring a
// pass: one step, two steps ... out while a ring leaves more than a cutter
// radius to the wall), the finishing ring, back to the centre; at the end
// up to where the tool started, which is where the programmed Z is again,
// whatever the R level had made of it.
CyclePasses PocketPasses(InterpreterContext& c, PocketPlan plan) {
    const float programmedZ = c.State.ProgrammedPosition.Z;
    const PocketLevels levels = LevelsFor(c, plan.Caller, plan.Circular);
    const Point3 start = plan.Start;
    QueueCycleMove(c, true, {start.X, start.Y, levels.Clearance});
    DepthPasses passes(levels.First, levels.Total, levels.LimitToMagnitude);
    for (float depth = 0; passes.Next(depth);) {
        const Point3 centre{start.X, start.Y, levels.Clearance - depth};
        SetInfeedFeed(c, plan.Caller);
        QueueCycleMove(c, false, centre);
        SetMillingFeed(c, plan.Caller);
        float ring = plan.Step;
        for (int n = 0; n < kMostPocketRings && plan.Step > 0 && plan.Reach > ring; ++n) {
            CutRing(c, plan, centre, ring);
            co_yield kPassQueued;
            const float next = ring + plan.Step;
            if (!(next > ring)) break;
            ring = next;
        }
        if (plan.Circular) CutEllipseRing(c, plan, centre, plan.Finish);
        else CutRectRing(c, plan, centre, plan.Finish);
        QueueCycleMove(c, false, centre);
        co_yield kPassQueued;
    }
    QueueCycleMove(c, true, start);
    c.State.ProgrammedPosition.Z = programmedZ;
}

// The sizes less the first macro's side allowance; false, with message
// 125, when the cutter does not fit them.
bool SizesFit(InterpreterContext& c, PocketCaller caller, float cutterRadius, float& a, float& b, bool showRadius) {
    if (caller == PocketCaller::FirstMacro) {
        a -= c.State.PocketSideAllowance;
        b -= c.State.PocketSideAllowance;
    }
    if (ToolFits(cutterRadius, a, b)) return true;
    ShowToolDoesNotFit(c, showRadius, cutterRadius);
    return false;
}

// A pocket upwards, one larger than the machine, or one stepped over by a
// sliver of the tool is refused before it queues anything.
bool RefusePocket(InterpreterContext& c, PocketCaller caller, float a, float b) {
    const float depth = CycleDepthBelowClearance(c, caller == PocketCaller::Heidenhain);
    if (RefuseUpwardCycle(c, depth) || RefuseCycleBeyondTravel(c, a, b, depth)) return true;
    return caller != PocketCaller::Heidenhain && RefuseTinyStepOver(c, c.State.PocketStepOver);
}

// A ring factor; a pocket as wide as the tool has no room for rings at all.
float Ratio(float part, float whole) { return whole == 0 ? 0.0f : part / whole; }

void RunCircularPocket(InterpreterContext& c, PocketCaller caller) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float r = c.Host.Values().CutterRadius;
    PocketPlan plan;
    plan.Caller = caller;
    plan.Circular = true;
    plan.Start = StandOverStart(s);
    s.ArcCentre.X = plan.Start.X;
    s.ArcCentre.Y = plan.Start.Y;
    float a = 2 * FormValue(form.FirstSideLength) * s.ScaleX;
    float b = 2 * FormValue(form.SecondSideLength) * s.ScaleX;
    if (!SizesFit(c, caller, r, a, b, false) || RefusePocket(c, caller, a, b)) return;
    // The rings keep the pocket's proportions about its larger half-size.
    const bool wide = a >= b;
    plan.Reach = (wide ? a : b) / 2 - r;
    plan.Finish = a / 2 - r;
    plan.Fx = wide ? 1.0f : a / b;
    plan.Fy = wide ? b / a : 1.0f;
    plan.Anticlockwise = form.Direction == 1;
    plan.Step = StepFor(s, caller, r);
    StartCycle(c, PocketPasses(c, plan));
}

void RunRectPocket(InterpreterContext& c, PocketCaller caller) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float r = c.Host.Values().CutterRadius;
    PocketPlan plan;
    plan.Caller = caller;
    plan.Start = StandOverStart(s);
    plan.UnitScale = caller == PocketCaller::Heidenhain;
    auto [a, b] = UnitScaleWhileCutting(s, plan.UnitScale).Sides(form);
    if (caller != PocketCaller::Heidenhain) c.Commands.AddNewSpindleSpeed(s.PocketSpindleSpeed);
    if (!SizesFit(c, caller, r, a, b, true) || RefusePocket(c, caller, a, b)) return;
    // The factors make the last ring touch all four walls.
    const bool wide = a >= b;
    plan.Reach = plan.Finish = (wide ? a : b) / 2 - r;
    plan.Fx = wide ? 1.0f : Ratio(a / 2 - r, b / 2 - r);
    plan.Fy = wide ? Ratio(b / 2 - r, a / 2 - r) : 1.0f;
    plan.Sense = form.Direction == 1 ? 1.0f : -1.0f;
    plan.Step = StepFor(s, caller, r);
    StartCycle(c, PocketPasses(c, plan));
}

}  // namespace

void RunCircularPocketCycle(InterpreterContext& c) { RunCircularPocket(c, PocketCaller::Heidenhain); }
void RunCircularPocketMacro(InterpreterContext& c) { RunCircularPocket(c, PocketCaller::FirstMacro); }
void RunCircularPocketMacro2(InterpreterContext& c) { RunCircularPocket(c, PocketCaller::SecondMacro); }

void RunRectPocketCycle(InterpreterContext& c) { RunRectPocket(c, PocketCaller::Heidenhain); }
void RunRectPocketMacro(InterpreterContext& c) { RunRectPocket(c, PocketCaller::FirstMacro); }
void RunRectPocketMacro2(InterpreterContext& c) { RunRectPocket(c, PocketCaller::SecondMacro); }

}  // namespace trunovo::interpreter
