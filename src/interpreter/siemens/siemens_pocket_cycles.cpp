#include "interpreter/siemens/siemens_pocket_cycles.h"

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
using shared::kTwoPi;
constexpr float kHalfPi = kPi / 2;

enum class RingSense { Clockwise, Counterclockwise, None };

// "2" or "1" clockwise, "3" or "0" counterclockwise; POCKET4 also takes a
// direction left out for counterclockwise.
RingSense ReadRingSense(const std::string& code, bool emptyIsCounterclockwise) {
    if (code == "2" || code == "1") return RingSense::Clockwise;
    if (code == "3" || code == "0" || (code.empty() && emptyIsCounterclockwise)) return RingSense::Counterclockwise;
    return RingSense::None;
}

// The two digits of the machining code: the machining (its second
// character, or its only one; "1" when empty) and the infeed (its first
// character when it has two, else "1").
struct PocketDigits {
    char Machining = '1';
    char Infeed = '1';
};
PocketDigits ReadPocketDigits(const std::string& code) {
    PocketDigits digits;
    if (code.size() == 1) digits.Machining = code[0];
    if (code.size() >= 2) {
        digits.Infeed = code[0];
        digits.Machining = code[1];
    }
    return digits;
}

// A rewritten field: fixed point with 3 decimals.
std::string FieldText(float value) { return shared::NumberStyle{}.Fixed(value); }

// Everything a pocket cuts, worked out before its first move.
struct SiemensPocket {
    bool Circular = false;
    CycleFrame Frame;
    float R = 0;
    float Retract = 0, Reference = 0, Safety = 0;
    DepthPassPlan Passes;
    PocketDigits Digits;
    // Phase 2 (the finishing contour) and phase 1 (the rings), in order.
    int Phases[2] = {1, 0};
    int PhaseCount = 1;
    int Rings = 0;  // phase 1
    RingSense Sense = RingSense::None;
    float WallAllowance = 0;  // FA, also the approach radius of the contour
    float HelixRadius = 0, HelixPitch = 1;
    std::string DepthFeed, PlaneFeed;
    // Rectangle: sides L >= W, h = (L - W) / 2, the corner radius, and the
    // half-width F of the phase 1 rings.
    float Length = 0, Width = 0, Overhang = 0, Corner = 0, RingHalfWidth = 0;
    // Circle: the radius and the phase 1 size G.
    float Radius = 0, RingSpan = 0;
};

// --- the rectangle -------------------------------------------------------

// One phase 1 ring r of n, about the centre; the corners rounded while the
// ring's corner radius is above 0. The top side runs out to the next
// ring's length, so that every ring's right (left) side lies at its own
// length, as the rounded corners do: ending the top at the ring's own
// length would leave the next ring's lower side at the one before.
void CutRectRing(CycleFrameMoves& m, const SiemensPocket& p, int r, int n) {
    const Point2 o = p.Frame.Centre;
    const float h = p.Overhang;
    const float u = p.RingHalfWidth / static_cast<float>(n);
    const float a = static_cast<float>(r) * u + h;
    const float b = static_cast<float>(r) * u;
    const float next = r < n ? static_cast<float>(r + 1) * u + h : a;
    const float c = p.Corner - (p.RingHalfWidth - b);
    const bool rounded = c > 0;
    if (p.Sense == RingSense::Clockwise) {
        if (r == 1) {
            m.MoveTo(o.X - h, m.Y());
            m.MoveTo(o.X + h, m.Y());
            m.MoveTo(o.X + a, m.Y());
        }
        if (!rounded) {
            m.MoveTo(m.X(), o.Y - b);
            m.MoveTo(o.X - a, m.Y());
            m.MoveTo(m.X(), o.Y + b);
            m.MoveTo(o.X + next, m.Y());
        } else {
            m.MoveTo(m.X(), o.Y - b + c);
            const float x = m.X();
            m.Arc({x - c, o.Y - b + c}, 0, -kHalfPi, c, {x - c, o.Y - b});
            m.MoveTo(o.X - a + c, m.Y());
            m.Arc({o.X - a + c, o.Y - b + c}, 3 * kHalfPi, kPi, c, {o.X - a, o.Y - b + c});
            m.MoveTo(m.X(), o.Y + b - c);
            m.Arc({o.X - a + c, o.Y + b - c}, kPi, kHalfPi, c, {o.X - a + c, o.Y + b});
            m.MoveTo(o.X + next - c, m.Y());
            m.Arc({o.X + next - c, o.Y + b - c}, kHalfPi, 0, c, {o.X + next, o.Y + b - c});
        }
    } else {
        if (r == 1) {
            m.MoveTo(o.X - h, m.Y());
            m.MoveTo(o.X - a, m.Y());
        }
        if (!rounded) {
            m.MoveTo(m.X(), o.Y - b);
            m.MoveTo(o.X + a, m.Y());
            m.MoveTo(m.X(), o.Y + b);
            m.MoveTo(o.X - next, m.Y());
        } else {
            m.MoveTo(m.X(), o.Y - b + c);
            const float x = m.X();
            m.Arc({x + c, o.Y - b + c}, kPi, 3 * kHalfPi, c, {x + c, o.Y - b});
            m.MoveTo(o.X + a - c, m.Y());
            m.Arc({o.X + a - c, o.Y - b + c}, 3 * kHalfPi, kTwoPi, c, {o.X + a, o.Y - b + c});
            m.MoveTo(m.X(), o.Y + b - c);
            m.Arc({o.X + a - c, o.Y + b - c}, 0, kHalfPi, c, {o.X + a - c, o.Y + b});
            m.MoveTo(o.X - next + c, m.Y());
            m.Arc({o.X - next + c, o.Y + b - c}, kHalfPi, kPi, c, {o.X - next, o.Y + b - c});
        }
    }
    m.MoveTo(m.X(), o.Y);
}

// The finishing contour along the walls (a = L/2 - R, b = W/2 - R), entered
// and left along a quarter circle of the wall allowance's radius.
void CutRectContour(CycleFrameMoves& m, const SiemensPocket& p) {
    const Point2 o = p.Frame.Centre;
    const float a = p.Length / 2 - p.R;
    const float b = p.Width / 2 - p.R;
    const float C = p.Corner;
    const float fa = p.WallAllowance;
    if (p.Sense == RingSense::Clockwise) {
        m.MoveTo(o.X + a - fa - C, o.Y + b - fa);
        m.Rapid(false);
        m.Arc({o.X + a - C, o.Y + b - fa}, kPi, kHalfPi, fa, {o.X + a - C, o.Y + b});
        m.Arc({o.X + a - C, o.Y + b - C}, kHalfPi, 0, C, {o.X + a, o.Y + b - C});
        m.MoveTo(m.X(), o.Y - b + C);
        m.Arc({o.X + a - C, o.Y - b + C}, kTwoPi, 3 * kHalfPi, C, {o.X + a - C, o.Y - b});
        m.MoveTo(o.X - a + C, m.Y());
        m.Arc({o.X - a + C, o.Y - b + C}, 3 * kHalfPi, kPi, C, {o.X - a, o.Y - b + C});
        m.MoveTo(m.X(), o.Y + b - C);
        m.Arc({o.X - a + C, o.Y + b - C}, kPi, kHalfPi, C, {o.X - a + C, o.Y + b});
        m.MoveTo(o.X + a - C, o.Y + b);
        m.MoveTo(o.X + a - C - fa, o.Y + b - fa);
    } else if (p.Sense == RingSense::Counterclockwise) {
        m.MoveTo(o.X - a + fa + C, o.Y + b - fa);
        m.Rapid(false);
        m.Arc({o.X - a + C, o.Y + b - fa}, 0, kHalfPi, fa, {o.X - a + C, o.Y + b});
        m.Arc({o.X - a + C, o.Y + b - C}, kHalfPi, kPi, C, {o.X - a, o.Y + b - C});
        m.MoveTo(m.X(), o.Y - b + C);
        m.Arc({o.X - a + C, o.Y - b + C}, kPi, 3 * kHalfPi, C, {o.X - a + C, o.Y - b});
        m.MoveTo(o.X + a - C, m.Y());
        m.Arc({o.X + a - C, o.Y - b + C}, 3 * kHalfPi, kTwoPi, C, {o.X + a, o.Y - b + C});
        m.MoveTo(m.X(), o.Y + b - C);
        m.Arc({o.X + a - C, o.Y + b - C}, 0, kHalfPi, C, {o.X + a - C, o.Y + b});
        m.MoveTo(o.X - a + C, o.Y + b);
        m.MoveTo(o.X - a + C + fa, o.Y + b - fa);
    }
}

// --- the circle ----------------------------------------------------------

// A full circle of radius rho about the centre, from the +X side clockwise
// or the -X side counterclockwise; phase 2 enters it along a quarter
// circle of the wall allowance's radius. Every ring ends back on the
// centre line.
void CutCircleRing(CycleFrameMoves& m, const SiemensPocket& p, float rho, bool contour) {
    const Point2 o = p.Frame.Centre;
    const float fa = p.WallAllowance;
    if (p.Sense == RingSense::Clockwise) {
        if (contour) {
            m.MoveTo(o.X + rho - fa, o.Y + fa);
            m.Rapid(false);
            m.Arc({o.X + rho - fa, o.Y}, kHalfPi, 0, fa, {o.X + rho, o.Y});
        } else {
            m.MoveTo(o.X + rho, m.Y());
        }
        m.Arc(o, kTwoPi, 0, rho, {o.X + rho, o.Y});
    } else if (p.Sense == RingSense::Counterclockwise) {
        if (contour) {
            m.MoveTo(o.X - rho + fa, o.Y + fa);
            m.Rapid(false);
            m.Arc({o.X - rho + fa, o.Y}, kHalfPi, kPi, fa, {o.X - rho, o.Y});
        } else {
            m.MoveTo(o.X - rho, m.Y());
        }
        m.Arc(o, kPi, 3 * kPi, rho, {o.X - rho, o.Y});
    }
    m.MoveTo(m.X(), o.Y);
}

// --- the passes ------------------------------------------------------------

// Down to the pass's depth t below the reference plane: a plunge (rapid
// for infeed "0"), a helix of the pitch's turns followed by a flat circle,
// or a ramp oscillating across the centre.
void PocketInfeed(InterpreterContext& c, CycleFrameMoves& m, const SiemensPocket& p, float t) {
    InterpreterState& s = c.State;
    // Only infeed "0" goes in at rapid; a plunge at feed after a rapid
    // approach used to go in at rapid into the finishing contour's depth.
    if (p.Digits.Infeed != '0') m.Rapid(false);
    const float previousZ = s.ToolPosition.Z;
    const float target = p.Reference - t;
    TakeFeed(c, p.DepthFeed);
    const float drop = std::fabs(previousZ - m.MachineZ(target));
    const float H = p.HelixRadius;
    if (p.Digits.Infeed == '2' && H > 0) {
        const Point2 at{m.X(), m.Y()};
        const Point2 end{at.X - H, at.Y};
        const int turns = std::max(1, shared::RoundHalfEven(drop / p.HelixPitch));
        m.Helix(at, kPi, H, turns, target, end);
        m.Arc(at, kPi, -kPi, H, end);
    } else if (p.Digits.Infeed == '3') {
        const int strokes = shared::RoundHalfEven(drop / p.HelixPitch) + 1;
        m.ZToMachine(previousZ);
        const float y = m.Y();
        m.MoveTo(m.X() - H, y);
        float side = 1;
        for (int j = 1; j <= strokes; ++j) {
            m.MoveTo(m.X() + 2 * H * side, y);
            m.SetZ(p.Reference - static_cast<float>(j) * t / static_cast<float>(strokes));
            side = -side;
        }
        m.SetZ(target);
        m.MoveTo(p.Frame.Centre.X, y);
    } else {
        m.ZTo(target);
    }
}

// From the retract plane over the centre down to the reference plane;
// then, phase by phase, the depth passes: the infeed, the contour or the
// rings (a ring a runner call), back to the centre; up to the retract
// plane at the end. Phase 1 of a finishing run with machining "2" is one
// pass at the full depth.
CyclePasses SiemensPocketPasses(InterpreterContext& c, SiemensPocket p) {
    const Point2 centre = p.Frame.Centre;
    CycleFrameMoves m(c, p.Frame, centre);
    m.Rapid(true);
    m.SetZ(p.Retract);
    m.MoveTo(centre);
    m.ZTo(p.Reference + p.Safety);
    m.ZTo(p.Reference);
    for (int i = 0; i < p.PhaseCount; ++i) {
        const bool rings = p.Phases[i] == 1;
        const int last = p.Passes.Count;
        for (int k = rings && p.Digits.Machining == '2' ? last : 1; k <= last; ++k) {
            PocketInfeed(c, m, p, p.Passes.DepthOf(k));
            if (rings) m.Rapid(false);
            TakeFeed(c, p.PlaneFeed);
            if (!rings) {
                if (p.Circular) CutCircleRing(m, p, p.Radius - p.R, true);
                else CutRectContour(m, p);
            } else if (p.Sense != RingSense::None || p.Circular) {
                for (int r = 1; r <= p.Rings; ++r) {
                    if (p.Circular)
                        CutCircleRing(m, p, static_cast<float>(r) * p.RingSpan / static_cast<float>(p.Rings) + p.R,
                                      false);
                    else
                        CutRectRing(m, p, r, p.Rings);
                    if (r < p.Rings) co_yield kPassQueued;
                }
            }
            if (rings || k == last) m.MoveTo(centre);
            co_yield kPassQueued;
        }
    }
    m.FinishAt(p.Retract);
}

// The phases from the machining digit and the floor allowance: roughing
// the rings alone; finishing the contour, then the rings on the floor when
// an allowance was left there. The depth to cut: roughing leaves the floor
// allowance. Whether the rings keep off the walls by the wall allowance:
// they do unless the contour alone finishes the pocket.
struct PocketDepth {
    float Depth = 0;
    bool LeaveWalls = true;
};
PocketDepth SetPhases(InterpreterContext& c, SiemensPocket& p, const std::string& depthField, float floorAllowance) {
    const float fullDepth = std::fabs(p.Reference - FieldValue(c, depthField));
    if (p.Digits.Machining == '1') {
        p.Phases[0] = 1;
        p.PhaseCount = 1;
        return {fullDepth - floorAllowance, true};
    }
    p.Phases[0] = 2;
    p.Phases[1] = 1;
    p.PhaseCount = floorAllowance != 0 ? 2 : 1;
    return {fullDepth, floorAllowance != 0};
}

bool HasRings(const SiemensPocket& p) { return p.Phases[0] == 1 || p.PhaseCount == 2; }

// How far across a side of the programmed size the cutter reaches. The
// finishing contour enters and leaves along a quarter circle of the wall
// allowance's radius, which lies inside the walls for an allowance between
// 0 and the distance of the cutter's centre from the middle; a negative
// allowance turns it out beyond the walls by twice its size (and widens the
// rings by its size), a larger one carries it across the middle.
float WidenedSize(float size, float cutterRadius, float wallAllowance) {
    const float wall = size / 2 - cutterRadius;
    const float approach = std::fabs(wall - wallAllowance) + std::fabs(wallAllowance);
    return 2 * (std::max(wall, approach) + cutterRadius);
}

// What no pocket can be cut with: no cutter radius (125); an infeed, a
// width step or a helix pitch that gives no finite number of passes,
// rings or turns (126); a floor above the reference plane, a pocket beyond
// the machine's travel (its sides as the wall allowance widens them), a
// width step of a sliver of the cutter (the refusals of cycle_limits.h).
// Each ends the cycle before it queues a move.
bool RefuseSiemensPocket(InterpreterContext& c, SiemensPocket& p, float depth, float largestInfeed, float widthStep,
                         float ringSize, float firstSize, float secondSize) {
    if (!(p.R > 0)) {
        ShowCycleMessage(c, kMsgCycleToolDoesNotFit);
        return true;
    }
    const std::optional<DepthPassPlan> passes = PlanDepthPasses(depth, largestInfeed);
    const bool rings = HasRings(p);
    const float ringCount = rings ? ringSize / widthStep + 1 : 0;
    const bool ramped = p.Digits.Infeed == '2' || p.Digits.Infeed == '3';
    if (!passes || (rings && !(widthStep > 0)) || !(ringCount <= kMostSiemensCyclePasses) ||
        (ramped && !(std::fabs(depth) / p.HelixPitch <= kMostSiemensCyclePasses))) {
        ShowCycleMessage(c, kMsgCycleOutOfRange);
        return true;
    }
    p.Passes = *passes;
    p.Rings = shared::RoundHalfEven(ringCount);
    if (RefuseUpwardCycle(c, depth) ||
        RefuseCycleBeyondTravel(c, WidenedSize(firstSize, p.R, p.WallAllowance),
                                WidenedSize(secondSize, p.R, p.WallAllowance), depth))
        return true;
    return rings && RefuseTinyStepOver(c, widthStep / p.R * 100);
}

// The fields every pocket reads alike.
void ReadPocketPlanes(InterpreterContext& c, const std::string* fields, SiemensPocket& p) {
    p.Retract = FieldValue(c, fields[0]);
    p.Reference = FieldValue(c, fields[1]);
    p.Safety = FieldValue(c, fields[2]);
}

float HelixPitch(float pitch) { return pitch > 0 ? pitch : 1.0f; }

}  // namespace

void GeneratePocket3(InterpreterContext& c) {
    InterpreterState& s = c.State;
    TSiemensPOCKET3Cycle& r = s.Pocket3;
    SiemensPocket p;
    p.R = c.Host.Values().CutterRadius;
    if (!FieldGiven(r.P[17])) r.P[17] = FieldText(p.R);
    r.P[4] = FieldText(FieldValue(c, r.P[4]) * s.ScaleX);
    r.P[5] = FieldText(FieldValue(c, r.P[5]) * s.ScaleY);
    p.HelixRadius = FieldValue(c, r.P[21]);
    p.HelixPitch = HelixPitch(FieldValue(c, r.P[22]));
    p.Digits = ReadPocketDigits(r.P[16]);
    p.Corner = FieldValue(c, r.P[6]);
    p.Frame.Centre = TransformPointXY(s, c.Cycle, FieldValue(c, r.P[7]), FieldValue(c, r.P[8]));
    float angle = FieldValue(c, r.P[9]);
    // The pocket's long side lies along the frame's X axis.
    if (FieldValue(c, r.P[4]) < FieldValue(c, r.P[5])) {
        std::swap(r.P[4], r.P[5]);
        angle += 90;
    }
    p.Frame.AngleDegrees = angle;
    ReadPocketPlanes(c, r.P.data(), p);
    p.Length = FieldValue(c, r.P[4]);
    p.Width = FieldValue(c, r.P[5]);
    p.Overhang = std::fabs(p.Length - p.Width) / 2;
    p.WallAllowance = FieldValue(c, r.P[11]);
    const PocketDepth depth = SetPhases(c, p, r.P[3], FieldValue(c, r.P[12]));
    p.RingHalfWidth = p.Width / 2 - p.R - (depth.LeaveWalls ? p.WallAllowance : 0);
    p.PlaneFeed = r.P[13];
    p.DepthFeed = r.P[14];
    p.Sense = ReadRingSense(r.P[15], false);
    if (RefuseSiemensPocket(c, p, depth.Depth, FieldValue(c, r.P[10]), FieldValue(c, r.P[17]), p.RingHalfWidth, p.Length,
                            p.Width))
        return;
    StartCycle(c, SiemensPocketPasses(c, std::move(p)));
}

void GeneratePocket4(InterpreterContext& c) {
    InterpreterState& s = c.State;
    TSiemensPOCKET4Cycle& r = s.Pocket4;
    SiemensPocket p;
    p.Circular = true;
    p.R = c.Host.Values().CutterRadius;
    if (!FieldGiven(r.P[14])) r.P[14] = FieldText(p.R);
    p.Digits = ReadPocketDigits(r.P[13]);
    p.HelixRadius = FieldValue(c, r.P[17]);
    p.HelixPitch = HelixPitch(FieldValue(c, r.P[18]));
    p.Frame.Centre = TransformPointXY(s, c.Cycle, FieldValue(c, r.P[5]), FieldValue(c, r.P[6]));
    ReadPocketPlanes(c, r.P.data(), p);
    p.Radius = FieldValue(c, r.P[4]);
    p.WallAllowance = FieldValue(c, r.P[8]);
    const PocketDepth depth = SetPhases(c, p, r.P[3], FieldValue(c, r.P[9]));
    p.RingSpan = p.Radius - 2 * p.R - (depth.LeaveWalls ? p.WallAllowance : 0);
    p.PlaneFeed = r.P[10];
    p.DepthFeed = r.P[11];
    p.Sense = ReadRingSense(r.P[12], true);
    if (RefuseSiemensPocket(c, p, depth.Depth, FieldValue(c, r.P[7]), FieldValue(c, r.P[14]), p.RingSpan, 2 * p.Radius,
                            2 * p.Radius))
        return;
    StartCycle(c, SiemensPocketPasses(c, std::move(p)));
}

}  // namespace trunovo::interpreter
