/*
 * Mills groups of elongated holes and slots spaced by a fixed angle about a centre. The entry
 * functions read the text fields of a cycle record, refuse a call that cannot be cut before
 * anything is queued, and hand a filled plan to a coroutine through StartCycle. The coroutine
 * drives the moves in the cycle's own frame and yields after each depth step, so its position
 * carries over between runner calls. The two slot entries share one record and one generator, and
 * differ in the outline cut and in how the slot's start and length are measured.
 */
#include "interpreter/siemens/siemens_slot_cycles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/siemens/siemens_cycle_fields.h"
#include "interpreter/siemens/siemens_cycle_moves.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

using shared::kPi;
constexpr float kQuarterTurn = kPi / 2;

// Far more holes or slots than a circle on any billet has.
constexpr int kMostSlotsOnACircle = 9'999;

// Caps the count from above only: a zero or negative field passes through, and the loops over k
// then cut nothing.
int SlotCount(InterpreterContext& c, const std::string& field) {
    return std::min(shared::RoundHalfEven(FieldValue(c, field)), kMostSlotsOnACircle);
}

float Distance(Point2 a, Point2 b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// --- LONGHOLE ------------------------------------------------------------

struct SiemensLongHoles {
    CycleFrame Frame;
    float Retract = 0, Reference = 0, Safety = 0;
    // Both are positive distances downwards, unlike Reference, which is a height.
    float Step = 0, Depth = 0;  // depth step and depth below the reference plane
    int Count = 0;
    float Length = 0, Radius = 0, StartAngle = 0, IndexAngle = 0;  // angles in degrees
    float R = 0;
    std::string FirstFeed, Feed;
};

// Each hole a runner call a depth step: in at the end nearer the tool,
// down a step, along to the other end, down, back, until the depth.
CyclePasses SiemensLongHolePasses(InterpreterContext& c, SiemensLongHoles h) {
    // The plan is taken by value so that the coroutine owns its copy; a reference to the caller's
    // local would dangle once the caller returned. The context is held by reference and must
    // outlive the cycle.
    const Point2 o = h.Frame.Centre;
    CycleFrameMoves m(c, h.Frame, o);
    m.Rapid(true);
    m.ZTo(h.Retract);
    m.MoveTo(Polar(o, h.Radius, CycleRadians(h.StartAngle)));
    m.Rapid(false);
    TakeFeed(c, h.FirstFeed);
    for (int k = 0; k < h.Count; ++k) {
        const float angle = CycleRadians(h.StartAngle + static_cast<float>(k) * h.IndexAngle);
        m.Rapid(true);
        m.ZTo(h.Reference + h.Safety);
        // Radius and Length measure the finished hole, so the cutter's centre stays one cutter
        // radius inside each end. With Radius 20, Length 30 and R 4 the centre runs from 24 to 46
        // and the hole spans 20 to 50.
        const Point2 inner = Polar(o, h.Radius + h.R, angle);
        const Point2 outer = Polar(inner, h.Length - 2 * h.R, angle);
        // Read before the sideways move, so the choice of end depends on where the previous hole
        // finished. At equal distances the outer end is taken.
        const Point2 at{m.X(), m.Y()};
        Point2 from = Distance(at, inner) >= Distance(at, outer) ? outer : inner;
        Point2 to = Distance(at, inner) >= Distance(at, outer) ? inner : outer;
        m.MoveTo(from);
        m.Rapid(false);
        float depth = 0;
        m.ZTo(h.Reference - depth);
        do {
            // The clamp makes the last step land exactly on the depth, which is also what ends the
            // loop. Step 4 and depth 10 give 4, 8 and 10. The body runs at least once, and the
            // step must be above 0, which GenerateLongHole checks.
            depth = std::min(depth + h.Step, h.Depth);
            m.ZTo(h.Reference - depth);
            TakeFeed(c, h.Feed);
            m.MoveTo(to);
            // The next step plunges where this stroke ended, so no return move is needed; after an
            // odd number of strokes the tool is at the end opposite its entry.
            std::swap(from, to);
            co_yield kPassQueued;
        } while (depth < h.Depth);
        m.Rapid(true);
        m.ZTo(h.Reference + h.Safety);
    }
    // Reached only after the last yield, since the local frame has to stay on while passes remain.
    // The next block then starts from where the cycle left the tool.
    c.State.CycleLocalMode = 0;
    c.State.BlockStartPoint = c.State.ToolPosition;
}

// --- SLOT1 and SLOT2 -------------------------------------------------------

struct SiemensSlots {
    bool AlongArc = false;  // SLOT2
    CycleFrame Frame;
    float Retract = 0, Reference = 0, Safety = 0;  // a, b, c
    float R = 0;
    // 0 roughs and then finishes each slot, 1 only roughs, 2 only finishes.
    int Type = 0;
    int Count = 0;
    float Length = 0, Width = 0, Radius = 0;  // SLOT2: Length is the slot's angle
    float StartAngle = 0, IndexAngle = 0;
    // Left on each side wall by roughing; 0 when only finishing.
    float Allowance = 0;
    DepthPassPlan Roughing, Finishing;
    bool Clockwise = false;  // P17 "2"
    std::string DepthFeed, PlaneFeed;
};

// The outline of a straight slot from T to G (their round ends' centres)
// at h either side of its axis at angle `ok`, back to T.
void CutRadialSlot(CycleFrameMoves& m, Point2 T, Point2 G, float h, float ok, bool clockwise) {
    // Picks the side cut first. With ok = 0 and h = 5, counterclockwise starts 5 below T, runs to
    // G, turns through -90 to 90 degrees, returns 5 above the axis and closes round T; clockwise
    // mirrors this. A negative radius given to Polar means the opposite side.
    const float side = clockwise ? 1.0f : -1.0f;
    const float left = ok + kQuarterTurn;
    m.MoveTo(Polar(T, side * h, left));
    m.MoveTo(Polar(G, side * h, left));
    if (!clockwise) {
        m.Arc(G, ok - kQuarterTurn, ok + kQuarterTurn, h, Polar(G, h, left));
        m.MoveTo(Polar(T, h, left));
        m.Arc(T, ok + kQuarterTurn, ok + 3 * kQuarterTurn, h, Polar(T, -h, left));
    } else {
        m.Arc(G, ok + kQuarterTurn, ok - kQuarterTurn, h, Polar(G, -h, left));
        m.MoveTo(Polar(T, -h, left));
        m.Arc(T, ok - kQuarterTurn, ok - 3 * kQuarterTurn, h, Polar(T, h, left));
    }
    m.MoveTo(T);
}

// The outline of a slot along the circle of radius `radius` from angle ok
// over lambda, its ends rounded with radius h, back to T.
void CutArcSlot(CycleFrameMoves& m, Point2 o, float radius, float ok, float lambda, float h, bool clockwise) {
    // T and U are the centres of the round ends, so lambda spans centre to centre and the ends
    // reach beyond it. With radius 40 and h 3 the sides lie at 43 and 37; counterclockwise goes
    // out along 43 and back along 37, clockwise the reverse.
    const Point2 T = Polar(o, radius, ok);
    const float end = ok + lambda;
    const Point2 U = Polar(o, radius, end);
    const float outer = radius + h, inner = radius - h;
    const float first = clockwise ? inner : outer;
    const float second = clockwise ? outer : inner;
    m.MoveTo(Polar(o, first, ok));
    m.Arc(o, ok, end, first, Polar(o, first, end));
    if (!clockwise) m.Arc(U, end, end + kPi, h, Polar(o, second, end));
    else m.Arc(U, end + kPi, end, h, Polar(o, second, end));
    m.Arc(o, end, ok, second, Polar(o, second, ok));
    if (!clockwise) m.Arc(T, ok + kPi, ok + 2 * kPi, h, Polar(o, first, ok));
    else m.Arc(T, ok, ok - kPi, h, Polar(o, first, ok));
    m.MoveTo(T);
}

// Over the first slot down to the reference plane; then every slot, each
// once or (complete machining) roughed with the wall allowance and the
// roughing infeed and finished at full width with the finishing infeed;
// each pass in depth steps, a runner call a step.
CyclePasses SiemensSlotPasses(InterpreterContext& c, SiemensSlots p) {
    const Point2 o = p.Frame.Centre;
    CycleFrameMoves m(c, p.Frame, o);
    // A straight slot's Radius is measured to its near edge, so its end centre lies half a width
    // further out; an arc slot's centre line is the circle itself. The lambda refers to p in the
    // coroutine's frame, which lives across yields.
    const auto axisStart = [&p, o](float ok) {
        return Polar(o, p.AlongArc ? p.Radius : p.Radius + p.Width / 2, ok);
    };
    m.Rapid(true);
    m.ZTo(p.Retract);
    m.MoveTo(axisStart(CycleRadians(p.StartAngle)));
    m.Rapid(false);
    TakeFeed(c, p.DepthFeed);
    m.ZTo(p.Reference + p.Safety);
    m.ZTo(p.Reference);
    const int passesPerSlot = p.Type == 0 ? 2 : 1;
    for (int k = 0; k < p.Count; ++k) {
        const float ok = CycleRadians(p.StartAngle + static_cast<float>(k) * p.IndexAngle);
        const Point2 T = axisStart(ok);
        for (int pass = 0; pass < passesPerSlot; ++pass) {
            const bool finishing = p.Type == 2 || pass == 1;
            const float allowance = finishing ? 0 : p.Allowance;
            const DepthPassPlan& steps = finishing ? p.Finishing : p.Roughing;
            // Offset of the cutter's centre from the slot's axis. Width 12, R 4 and allowance 0.5
            // give 1.5 for roughing and 2 for finishing.
            const float h = (p.Width - 2 * (p.R + allowance)) / 2;
            m.Rapid(true);
            m.ZTo(p.Reference);
            m.Rapid(false);
            m.MoveTo(T);
            for (int j = 1; j <= steps.Count; ++j) {
                m.ZTo(p.Reference - steps.DepthOf(j));
                TakeFeed(c, p.PlaneFeed);
                if (p.AlongArc) {
                    CutArcSlot(m, o, p.Radius, ok, CycleRadians(p.Length), h, p.Clockwise);
                    // Both outlines close at T, so each plunge is made there. The arc slot comes
                    // up to the reference plane between steps, while the straight slot goes deeper
                    // from the depth just cut.
                    m.ZTo(p.Reference);
                } else {
                    // Centre of the far round end: Radius 20, Length 30 and Width 10 put T at 25
                    // and G at 45, so the slot spans 20 to 50.
                    const Point2 G = Polar(o, p.Radius + p.Length - p.Width / 2, ok);
                    CutRadialSlot(m, T, G, h, ok, p.Clockwise);
                }
                co_yield kPassQueued;
            }
            m.Rapid(true);
            m.ZTo(p.Reference + p.Safety);
        }
    }
    c.State.CycleLocalMode = 0;
    c.State.BlockStartPoint = c.State.ToolPosition;
}

void GenerateSlot(InterpreterContext& c, int machiningType, bool alongArc) {
    InterpreterState& s = c.State;
    // Indices count from 0, so P[16] is the field called P17.
    const TSiemensSlot1Cycle& r = s.Slot;
    SiemensSlots p;
    p.AlongArc = alongArc;
    p.Type = machiningType;
    p.R = c.Host.Values().CutterRadius;
    p.Retract = FieldValue(c, r.P[0]);
    p.Reference = FieldValue(c, r.P[1]);
    p.Safety = FieldValue(c, r.P[2]);
    p.Width = FieldValue(c, r.P[7]);
    p.Allowance = machiningType == 2 ? 0 : FieldValue(c, r.P[17]);
    // Room left for the cutter's centre across the slot. Exactly 0 is accepted: the outline then
    // collapses to a stroke out and back along the axis.
    const float toolWidth = p.Width - 2 * (p.R + p.Allowance);
    if (p.Retract == p.Reference && FieldGiven(r.P[4])) {
        ShowCycleMessage(c, kMsgRetractEqualsReference);
        return;
    }
    if (!FieldGiven(r.P[3]) && !FieldGiven(r.P[4])) {
        ShowCycleMessage(c, kMsgNoFinalDepth);
        return;
    }
    if (toolWidth < 0) {
        ShowCycleMessage(c, kMsgCutterWiderThanStock);
        return;
    }
    if (!(p.R > 0)) {
        ShowCycleMessage(c, kMsgCycleToolDoesNotFit);
        return;
    }
    // The relative depth P[4] wins when both are given. Otherwise the absolute floor is converted:
    // Reference 2 and floor -8 give 10.
    const float depth = FieldGiven(r.P[4]) ? FieldValue(c, r.P[4]) : p.Reference - FieldValue(c, r.P[3]);
    // Both plans must exist to pass the check below, so a type that uses one infeed feeds it to
    // both plans; an unusable value in the other field then cannot refuse the call.
    const std::optional<DepthPassPlan> roughing =
        PlanDepthPasses(depth, FieldValue(c, machiningType == 2 ? r.P[19] : r.P[15]));
    const std::optional<DepthPassPlan> finishing =
        machiningType == 1 ? roughing : PlanDepthPasses(depth, FieldValue(c, r.P[19]));
    if (!roughing || !finishing) {
        ShowCycleMessage(c, kMsgCycleOutOfRange);
        return;
    }
    p.Roughing = *roughing;
    p.Finishing = *finishing;
    p.Frame.Centre = TransformPointXY(s, c.Cycle, FieldValue(c, r.P[8]), FieldValue(c, r.P[9]));
    p.Count = SlotCount(c, r.P[5]);
    p.Length = FieldValue(c, r.P[6]);
    p.Radius = FieldValue(c, r.P[10]);
    p.StartAngle = FieldValue(c, r.P[11]);
    p.IndexAngle = FieldValue(c, r.P[12]);
    p.DepthFeed = r.P[13];
    p.PlaneFeed = r.P[14];
    p.Clockwise = r.P[16] == "2";
    // Side of a square about the centre that holds the slots at any angle. An arc slot adds its
    // width, because its Length is an angle and not a distance.
    const float reach = 2 * (std::fabs(p.Radius) + (alongArc ? p.Width : std::fabs(p.Length)));
    if (RefuseUpwardCycle(c, depth) || RefuseCycleBeyondTravel(c, reach, reach, depth)) return;
    StartCycle(c, SiemensSlotPasses(c, std::move(p)));
}

}  // namespace

void GenerateLongHole(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const TSiemensLongHoleCycle& r = s.LongHole;
    SiemensLongHoles h;
    h.R = c.Host.Values().CutterRadius;
    h.Retract = FieldValue(c, r.P[0]);
    h.Reference = FieldValue(c, r.P[1]);
    h.Safety = FieldValue(c, r.P[2]);
    h.Step = FieldValue(c, r.P[3]);
    h.Depth = FieldValue(c, r.P[4]);
    h.Count = SlotCount(c, r.P[5]);
    h.Length = FieldValue(c, r.P[6]);
    h.Frame.Centre = TransformPointXY(s, c.Cycle, FieldValue(c, r.P[7]), FieldValue(c, r.P[8]));
    h.Radius = FieldValue(c, r.P[9]);
    h.StartAngle = FieldValue(c, r.P[10]);
    h.IndexAngle = FieldValue(c, r.P[11]);
    h.FirstFeed = r.P[12];
    h.Feed = r.P[13];
    // The negated comparison also refuses a NaN radius.
    if (!(h.R > 0)) {
        ShowCycleMessage(c, kMsgCycleToolDoesNotFit);
        return;
    }
    // A depth step of nothing never reaches the depth.
    if (!(h.Step > 0) || !(h.Depth / h.Step <= kMostSiemensCyclePasses)) {
        // The step is tested before the division, so the quotient is only formed with a positive
        // divisor; its limit bounds the strokes per hole.
        ShowCycleMessage(c, kMsgCycleOutOfRange);
        return;
    }
    const float reach = 2 * (std::fabs(h.Radius) + std::fabs(h.Length));
    if (RefuseUpwardCycle(c, h.Depth) || RefuseCycleBeyondTravel(c, reach, reach, h.Depth)) return;
    StartCycle(c, SiemensLongHolePasses(c, std::move(h)));
}

void GenerateSlot1(InterpreterContext& c, int machiningType) { GenerateSlot(c, machiningType, false); }
void GenerateSlot2(InterpreterContext& c, int machiningType) { GenerateSlot(c, machiningType, true); }

}  // namespace trunovo::interpreter
