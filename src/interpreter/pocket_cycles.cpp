#include "interpreter/pocket_cycles.h"

#include <cmath>
#include <cstdint>

#include "interpreter/coordinate_resolution.h"
#include "interpreter/coordinate_transform.h"
#include "interpreter/cycle_form_readers.h"
#include "interpreter/interpreter_context.h"
#include "interpreter/pocket_moves.h"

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

// The rings out from the centre: one step, two steps ... while a ring
// leaves more than a cutter radius to the wall. A step of nothing (a
// step-over of 0) clears no rings; the finishing ring still runs.
template <typename CutRing>
void CutRings(float step, float reach, CutRing cutRing) {
    float ring = step;
    for (int n = 0; n < kMostPocketRings && step > 0 && reach > ring; ++n) {
        cutRing(ring);
        const float next = ring + step;
        if (!(next > ring)) break;
        ring = next;
    }
}

// One ring of a circular pocket: out to the ring's start on the X axis,
// then two half-ellipses about the centre.
void CutEllipseRing(InterpreterContext& c, const Point3& centre, float ring, float fx, float fy, bool anticlockwise) {
    InterpreterState& s = c.State;
    QueueCycleMove(c, false, {centre.X + ring, centre.Y, centre.Z});
    // A ring is flat: its halves start where the move out to it ended. (The
    // previous point used to be the one the cycle started from, so the
    // simulation cut every ring as a helix down from the starting height.)
    const Point3 cycleStart = s.PreviousPosition;
    s.PreviousPosition = s.ToolPosition;
    const float from = anticlockwise ? 0.0f : shared::kTwoPi;
    const float to = anticlockwise ? shared::kTwoPi : 0.0f;
    const std::uint8_t clockwise = anticlockwise ? 0 : 1;
    c.InterpolateArc(clockwise, 0, from, shared::kPi, ring * fx, ring * fy, centre.Z);
    c.InterpolateArc(clockwise, 0, shared::kPi, to, ring * fx, ring * fy, centre.Z);
    s.PreviousPosition = cycleStart;
    s.ToolPosition = {centre.X + ring * fx, centre.Y, centre.Z};
}

// One ring of a rectangular pocket: six moves about the centre, starting
// and ending half-way up the right-hand side.
void CutRectRing(InterpreterContext& c, const Point3& centre, float hx, float hy) {
    InterpreterState& s = c.State;
    const Point2 corners[] = {{hx, 0}, {hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}, {hx, 0}};
    for (const Point2& corner : corners) {
        const Point2 v = TransformVectorXY(s, c.Cycle, corner.X, corner.Y);
        QueueCycleMove(c, false, {centre.X + v.X, centre.Y + v.Y, centre.Z});
    }
}

// The passes of a pocket about its centre: down from the clearance level
// at the infeed feed, the level's rings at the milling feed, back to the
// centre; at the end up to where the tool started, which is where the
// programmed Z is again, whatever the R level had made of it.
template <typename CutLevel>
void CutPocketPasses(InterpreterContext& c, PocketCaller caller, bool circular, const Point3& start,
                     CutLevel cutLevel) {
    const float programmedZ = c.State.ProgrammedPosition.Z;
    const PocketLevels levels = LevelsFor(c, caller, circular);
    QueueCycleMove(c, true, {start.X, start.Y, levels.Clearance});
    DepthPasses passes(levels.First, levels.Total, levels.LimitToMagnitude);
    for (float depth = 0; passes.Next(depth);) {
        const Point3 centre{start.X, start.Y, levels.Clearance - depth};
        SetInfeedFeed(c, caller);
        QueueCycleMove(c, false, centre);
        SetMillingFeed(c, caller);
        cutLevel(centre);
        QueueCycleMove(c, false, centre);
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

// A ring factor; a pocket as wide as the tool has no room for rings at all.
float Ratio(float part, float whole) { return whole == 0 ? 0.0f : part / whole; }

void RunCircularPocket(InterpreterContext& c, PocketCaller caller) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float r = c.Host.Values().CutterRadius;
    const Point3 start = StandOverStart(s);
    s.ArcCentre.X = start.X;
    s.ArcCentre.Y = start.Y;
    float a = 2 * FormValue(form.FirstSideLength) * s.ScaleX;
    float b = 2 * FormValue(form.SecondSideLength) * s.ScaleX;
    if (!SizesFit(c, caller, r, a, b, false)) return;
    // The rings keep the pocket's proportions about its larger half-size.
    const bool wide = a >= b;
    const float reach = (wide ? a : b) / 2 - r;
    const float fx = wide ? 1.0f : a / b;
    const float fy = wide ? b / a : 1.0f;
    const bool anticlockwise = form.Direction == 1;
    const float step = StepFor(s, caller, r);

    CutPocketPasses(c, caller, true, start, [&](const Point3& centre) {
        CutRings(step, reach, [&](float ring) { CutEllipseRing(c, centre, ring, fx, fy, anticlockwise); });
        CutEllipseRing(c, centre, a / 2 - r, fx, fy, anticlockwise);
    });
}

void RunRectPocket(InterpreterContext& c, PocketCaller caller) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float r = c.Host.Values().CutterRadius;
    const Point3 start = StandOverStart(s);
    const UnitScaleWhileCutting unitScale(s, caller == PocketCaller::Heidenhain);
    auto [a, b] = unitScale.Sides(form);
    if (caller != PocketCaller::Heidenhain) c.Commands.AddNewSpindleSpeed(s.PocketSpindleSpeed);
    if (!SizesFit(c, caller, r, a, b, true)) return;
    // The factors make the last ring touch all four walls.
    const bool wide = a >= b;
    const float reach = (wide ? a : b) / 2 - r;
    const float fx = wide ? 1.0f : Ratio(a / 2 - r, b / 2 - r);
    const float fy = wide ? Ratio(b / 2 - r, a / 2 - r) : 1.0f;
    const float sense = form.Direction == 1 ? 1.0f : -1.0f;
    const float step = StepFor(s, caller, r);

    CutPocketPasses(c, caller, false, start, [&](const Point3& centre) {
        CutRings(step, reach, [&](float ring) {
            CutRectRing(c, centre, ring * fx, ring * fy * sense);
            // The Heidenhain cycle goes back to the centre between rings;
            // the macros step straight out to the next one.
            if (caller == PocketCaller::Heidenhain) QueueCycleMove(c, false, centre);
        });
        CutRectRing(c, centre, reach * fx, reach * fy * sense);
    });
}

}  // namespace

void RunCircularPocketCycle(InterpreterContext& c) { RunCircularPocket(c, PocketCaller::Heidenhain); }
void RunCircularPocketMacro(InterpreterContext& c) { RunCircularPocket(c, PocketCaller::FirstMacro); }
void RunCircularPocketMacro2(InterpreterContext& c) { RunCircularPocket(c, PocketCaller::SecondMacro); }

void RunRectPocketCycle(InterpreterContext& c) { RunRectPocket(c, PocketCaller::Heidenhain); }
void RunRectPocketMacro(InterpreterContext& c) { RunRectPocket(c, PocketCaller::FirstMacro); }
void RunRectPocketMacro2(InterpreterContext& c) { RunRectPocket(c, PocketCaller::SecondMacro); }

}  // namespace trunovo::interpreter
