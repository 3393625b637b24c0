// The slot routines of pocket_cycles.h.
#include <cmath>

#include "interpreter/coordinate_resolution.h"
#include "interpreter/coordinate_transform.h"
#include "interpreter/cycle_form_readers.h"
#include "interpreter/interpreter_context.h"
#include "interpreter/pocket_cycles.h"
#include "interpreter/pocket_moves.h"

namespace trunovo::interpreter {

namespace {

// Slots take the form's feeds whoever calls them.
void InfeedFeed(InterpreterContext& c) {
    ReadPeckingFeed(c);
    c.State.RapidMove = 0;
}

// A depth limited to the total.
float AtMost(float depth, float total) { return std::fabs(depth) > std::fabs(total) ? total : depth; }

// The slot is cut from its start, the centre of its near end's rounding:
// strokes of length g along the slot, plunging at alternate ends, then a
// finishing contour w wider than the strokes.
void RunSlot(InterpreterContext& c, bool heidenhain) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float r = c.Host.Values().CutterRadius;
    const Point3 start = StandOverStart(s);
    const UnitScaleWhileCutting unitScale(s, heidenhain);
    const auto [a, b] = unitScale.Sides(form);
    if (!ToolFits(r, a, b)) {
        ShowToolDoesNotFit(c, false, r);
        return;
    }
    const float diameter = 2 * r;
    const bool longerInX = std::fabs(a) >= std::fabs(b);
    const float width = (longerInX ? std::fabs(b) : std::fabs(a)) - diameter;
    const float travel = (longerInX ? std::fabs(a) : std::fabs(b)) - diameter - width;
    const float sign = (longerInX ? a : b) >= 0 ? 1.0f : -1.0f;
    // A square slot runs along Y, where its travel is 0.
    const bool alongX = std::fabs(a) > std::fabs(b);
    if (r > travel) return;

    // The Heidenhain slot measures from the set-up clearance above the
    // start. The macro's R is a clearance level and its Z the floor, as the
    // pocket macros take them. (The macro slot used to be measured from R
    // above wherever the tool stood, which cut it in the air when the tool
    // came from a safe height.)
    const float pecking = FormValue(form.PeckingDepth);
    const float clearance = FormValue(form.SetUpClearance);
    float total = -FormValue(form.TotalHoleDepth);
    float first = heidenhain ? -pecking : std::fabs(pecking);
    float top = start.Z + clearance;
    const float programmedZ = s.ProgrammedPosition.Z;
    if (!heidenhain) {
        if (first == 0 || std::fabs(first) >= std::fabs(total)) first = total;
        total += clearance;
        top = ResolveZ(s, c.Host.Tools(), true, clearance);
    }
    if (first == 0 || std::fabs(first) >= std::fabs(total)) first = total;
    const float increment = first;
    const auto along = [&](float distance) {
        return alongX ? TransformVectorXY(s, c.Cycle, distance, 0) : TransformVectorXY(s, c.Cycle, 0, distance);
    };
    const auto at = [&](const Point2& offset, float z) { return Point3{start.X + offset.X, start.Y + offset.Y, z}; };

    QueueCycleMove(c, true, {start.X, start.Y, top});
    float depth = first;
    float far = depth;
    for (int n = 0; n < kMostDepthPasses; ++n) {
        InfeedFeed(c);
        QueueCycleMove(c, false, {start.X, start.Y, top - depth});
        ReadCycleFeed(c);
        const Point2 end = along(sign * travel);
        QueueCycleMove(c, false, at(end, top - depth));
        // The far end plunges a pecking depth further, measured from the
        // same clearance level as the near end.
        far = AtMost(depth + std::fabs(pecking), total);
        InfeedFeed(c);
        QueueCycleMove(c, false, at(end, top - far));
        ReadCycleFeed(c);
        QueueCycleMove(c, false, {start.X, start.Y, top - far});
        if (std::fabs(far) == std::fabs(total)) break;
        const float next = AtMost(increment + far, total);
        if (!(std::fabs(next) > std::fabs(depth))) break;
        depth = next;
    }

    // The finishing contour round the strokes, at the last depth.
    const float z = top - far;
    const float side = sign * width / 2;
    const float reach = sign * (travel + width / 2);
    const Point2 alongXContour[] = {{-side, 0}, {-side, -side}, {reach, -side}, {reach, side}, {-side, side}, {-side, 0}};
    const Point2 alongYContour[] = {{0, -side}, {side, -side}, {side, reach}, {-side, reach}, {-side, -side}, {0, -side}};
    ReadCycleFeed(c);
    const Point2(&contour)[6] = alongX ? alongXContour : alongYContour;
    for (const Point2& corner : contour)
        QueueCycleMove(c, false, at(TransformVectorXY(s, c.Cycle, corner.X, corner.Y), z));
    QueueCycleMove(c, false, {start.X, start.Y, z});
    QueueCycleMove(c, true, start);
    s.ProgrammedPosition.Z = programmedZ;
}

}  // namespace

void RunSlotCycle(InterpreterContext& c) { RunSlot(c, true); }
void RunSlotMacro(InterpreterContext& c) { RunSlot(c, false); }

}  // namespace trunovo::interpreter
