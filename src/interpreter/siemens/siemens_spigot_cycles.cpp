#include "interpreter/siemens/siemens_spigot_cycles.h"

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

namespace trunovo::interpreter {

namespace {

using shared::kPi;
constexpr float kQuarter = kPi / 2;

// A spigot milled round from a blank: the tool goes down beside the blank
// (xs, cy), sweeps in along a half circle of the stock's width to the
// spigot, goes round it and sweeps out along a second half circle.
struct SiemensSpigot {
    bool Rectangular = false;
    CycleFrame Frame;
    Point2 Centre;  // (cx, cy), local
    float Reference = 0, Safety = 0;
    float R = 0;
    DepthPassPlan Passes;
    float Start = 0;   // xs
    float Stock = 0;   // w, the width to remove
    std::string DepthFeed, PlaneFeed;
    // "2" or empty: path A (clockwise round a rectangle); "3" path B; any
    // other text no path.
    int Path = 0;
    // Rectangle: half sides with the wall allowance, corner radius.
    float HalfLength = 0, HalfWidth = 0, Corner = 0;
};

int ReadSpigotPath(const std::string& code) {
    if (code.empty() || code == "2") return 1;
    return code == "3" ? 2 : 0;
}

// Round a circle of radius (xs - w) - cx; path A on the +Y side in and
// clockwise round, path B mirrored.
void CutCircularSpigot(CycleFrameMoves& m, const SiemensSpigot& p) {
    const Point2 o = p.Centre;
    const float xs = p.Start, w = p.Stock, R = p.R;
    const float side = p.Path == 1 ? 1.0f : -1.0f;
    m.MoveTo(xs, o.Y + side * R);
    m.ArcLeavingPosition({xs - w / 2, o.Y + side * R}, 0, side * kPi, w / 2);
    m.MoveTo(xs - w, o.Y);
    m.Arc(o, 0, -side * 2 * kPi, xs - w - o.X, {xs - w, o.Y});
    m.MoveTo(xs - w, o.Y - side * R);
    if (p.Path == 1) m.ArcLeavingPosition({xs - w / 2, o.Y - R}, kPi, 2 * kPi, w / 2);
    else m.ArcLeavingPosition({xs - w / 2, o.Y + R}, kPi, 0, w / 2);
}

// Round a rectangle at the distance R, its corners arcs of radius C + R
// about the corner centres; every angle turned with the frame.
void CutRectangularSpigot(CycleFrameMoves& m, const SiemensSpigot& p) {
    const Point2 o = p.Centre;
    const float xs = p.Start, w = p.Stock, R = p.R, C = p.Corner;
    const float xr = xs - w;
    const float rc = C + R;
    const float hl = p.HalfLength, hw = p.HalfWidth;
    const Point2 lowerRight{o.X + hl - C, o.Y - hw + C}, lowerLeft{o.X - hl + C, o.Y - hw + C};
    const Point2 upperLeft{o.X - hl + C, o.Y + hw - C}, upperRight{o.X + hl - C, o.Y + hw - C};
    if (p.Path == 1) {
        m.MoveTo(xs, o.Y + R);
        m.ArcLeavingPosition({xs - w / 2, o.Y + R}, 0, kPi, w / 2);
        m.MoveTo(xr, o.Y);
        m.MoveTo(xr, o.Y - hw + C);
        m.Arc(lowerRight, 0, -kQuarter, rc, Polar(lowerRight, rc, -kQuarter));
        m.MoveTo(o.X - hl + C, m.Y());
        m.Arc(lowerLeft, -kQuarter, -kPi, rc, Polar(lowerLeft, rc, -kPi));
        m.MoveTo(m.X(), o.Y + hw - C);
        m.Arc(upperLeft, -kPi, -3 * kQuarter, rc, Polar(upperLeft, rc, -3 * kQuarter));
        m.MoveTo(o.X + hl - C, m.Y());
        m.Arc(upperRight, kQuarter, 0, rc, Polar(upperRight, rc, 0));
        m.MoveTo(xr, o.Y);
        m.MoveTo(xr, o.Y - R);
        m.ArcLeavingPosition({xs - w / 2, o.Y - R}, kPi, 2 * kPi, w / 2);
    } else {
        m.MoveTo(xs, o.Y - R);
        m.ArcLeavingPosition({xs - w / 2, o.Y - R}, 0, -kPi, w / 2);
        m.MoveTo(xr, o.Y);
        m.MoveTo(xr, o.Y + hw - C);
        m.Arc(upperRight, 0, kQuarter, rc, Polar(upperRight, rc, kQuarter));
        m.MoveTo(o.X - hl + C, m.Y());
        m.Arc(upperLeft, kQuarter, kPi, rc, Polar(upperLeft, rc, kPi));
        m.MoveTo(m.X(), o.Y - hw + C);
        m.Arc(lowerLeft, kPi, 3 * kQuarter, rc, Polar(lowerLeft, rc, 3 * kQuarter));
        m.MoveTo(o.X + hl - C, m.Y());
        m.Arc(lowerRight, 3 * kQuarter, 2 * kPi, rc, Polar(lowerRight, rc, 2 * kPi));
        m.MoveTo(xr, o.Y);
        m.MoveTo(xr, o.Y + R);
        m.ArcLeavingPosition({xs - w / 2, o.Y + R}, -kPi, -2 * kPi, w / 2);
    }
}

// Beside the blank down to the reference plane; message 684 there when the
// cutter is wider than the stock to remove; else a pass a runner call:
// plunge beside the blank, round the spigot, back to the start point.
CyclePasses SiemensSpigotPasses(InterpreterContext& c, SiemensSpigot p) {
    CycleFrameMoves m(c, p.Frame, p.Centre);
    const Point2 start{p.Start, p.Centre.Y};
    // The safety distance above the reference plane, as the plunges take
    // it: taken as a height of its own it would lie below a reference
    // plane above 0.
    const float safety = p.Reference + p.Safety;
    m.Rapid(true);
    m.ZTo(safety);
    m.MoveTo(start);
    if (!p.Rectangular) m.ZTo(safety);
    m.ZTo(p.Reference);
    m.ZTo(p.Reference);
    if (p.R > p.Stock) {
        ShowCycleMessage(c, kMsgCutterWiderThanStock);
        c.State.CycleLocalMode = 0;
        co_return;
    }
    for (int k = 1; k <= p.Passes.Count; ++k) {
        m.Rapid(false);
        TakeFeed(c, p.DepthFeed);
        m.ZTo(p.Reference - p.Passes.DepthOf(k));
        if (p.Path != 0) {
            TakeFeed(c, p.PlaneFeed);
            if (p.Rectangular) CutRectangularSpigot(m, p);
            else CutCircularSpigot(m, p);
        }
        m.MoveTo(start);
        co_yield kPassQueued;
    }
    m.FinishAt(safety);
}

// A cutter without a radius (125), an infeed that never reaches the depth
// (126), a floor above the reference plane or a blank beyond the travel
// (cycle_limits.h) end the cycle before it moves.
bool RefuseSiemensSpigot(InterpreterContext& c, SiemensSpigot& p, float depth, float largestInfeed, float blank) {
    if (!(p.R > 0)) {
        ShowCycleMessage(c, kMsgCycleToolDoesNotFit);
        return true;
    }
    const std::optional<DepthPassPlan> passes = PlanDepthPasses(depth, largestInfeed);
    if (!passes) {
        ShowCycleMessage(c, kMsgCycleOutOfRange);
        return true;
    }
    p.Passes = *passes;
    const float reach = std::fabs(blank) + 2 * p.R;
    return RefuseUpwardCycle(c, depth) || RefuseCycleBeyondTravel(c, reach, reach, depth);
}

bool Roughing(const std::string& code) { return code.empty() || code == "1"; }

// P2, P3 and the depth to cut from P4, less the floor allowance when
// roughing.
float ReadSpigotPlanes(InterpreterContext& c, SiemensSpigot& p, const std::string* fields, bool roughing,
                       const std::string& floorAllowance) {
    p.Reference = FieldValue(c, fields[1]);
    p.Safety = FieldValue(c, fields[2]);
    const float fullDepth = std::fabs(p.Reference - FieldValue(c, fields[3]));
    return roughing ? fullDepth - FieldValue(c, floorAllowance) : fullDepth;
}

}  // namespace

void GenerateCycle76(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const TSiemensCYCLE76Cycle& r = s.Cycle76;
    SiemensSpigot p;
    p.Rectangular = true;
    p.R = c.Host.Values().CutterRadius;
    p.Frame.AngleDegrees = FieldValue(c, r.P[10]);
    p.Corner = FieldValue(c, r.P[7]);
    p.Frame.Centre = p.Centre = TransformPointXY(s, c.Cycle, FieldValue(c, r.P[8]), FieldValue(c, r.P[9]));
    const bool roughing = Roughing(r.P[17]);
    const float allowance = roughing ? FieldValue(c, r.P[12]) : 0;
    const float blank = FieldValue(c, r.P[18]);
    const float length = FieldValue(c, r.P[5]);
    p.Start = blank / 2 + p.Centre.X + p.R;
    const float depth = ReadSpigotPlanes(c, p, r.P.data(), roughing, r.P[13]);
    p.Stock = (blank - length) / 2 - allowance;
    p.HalfLength = length / 2 + allowance;
    p.HalfWidth = FieldValue(c, r.P[6]) / 2 + allowance;
    p.PlaneFeed = r.P[14];
    p.DepthFeed = r.P[15];
    p.Path = ReadSpigotPath(r.P[16]);
    if (RefuseSiemensSpigot(c, p, depth, FieldValue(c, r.P[11]), blank)) return;
    StartCycle(c, SiemensSpigotPasses(c, std::move(p)));
}

void GenerateCycle77(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const TSiemensCYCLE77Cycle& r = s.Cycle77;
    SiemensSpigot p;
    // The circle is placed by the programmed transforms alone: no turn
    // about a rotation centre, no cycle frame of its own.
    s.RotationCentre.X = 0;
    s.RotationCentre.Y = 0;
    p.R = c.Host.Values().CutterRadius;
    p.Centre = TransformPointXY(s, c.Cycle, FieldValue(c, r.P[6]), FieldValue(c, r.P[7]));
    const bool roughing = Roughing(r.P[14]);
    const float blank = FieldValue(c, r.P[15]);
    p.Start = blank / 2 + p.Centre.X + p.R;
    const float depth = ReadSpigotPlanes(c, p, r.P.data(), roughing, r.P[10]);
    const float stock = (blank - FieldValue(c, r.P[5])) / 2;
    p.Stock = roughing ? stock - FieldValue(c, r.P[9]) : stock;
    p.PlaneFeed = r.P[11];
    p.DepthFeed = r.P[12];
    p.Path = ReadSpigotPath(r.P[13]);
    if (RefuseSiemensSpigot(c, p, depth, FieldValue(c, r.P[8]), blank)) return;
    StartCycle(c, SiemensSpigotPasses(c, std::move(p)));
}

}  // namespace trunovo::interpreter
