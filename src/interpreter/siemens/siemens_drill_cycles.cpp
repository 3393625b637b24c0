#include "interpreter/siemens/siemens_drill_cycles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/siemens/siemens_cycle_fields.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

// The chip-breaking retract of CYCLE83, in machine units above the depth
// just reached.
constexpr float kChipBreakRetract = 1.0f;
// Far more pecks than a real hole takes: a peck step of a thousandth on a
// deep hole ends with the final depth instead of filling the queue.
constexpr int kMostSiemensPecks = 10'000;

// The planes every drilling cycle reads first.
struct DrillPlanes {
    float Retract = 0;    // a: P1
    float Reference = 0;  // b: P2
    float Safety = 0;     // c: P3, above the reference plane
    float Depth = 0;      // d: b - P5, else P4
};

// P1 to P5 of a drilling record (fields[0] is P1). Nothing after message
// 682 when a relative depth is measured from a reference plane that is the
// retract plane, or after 683 when no depth is given.
std::optional<DrillPlanes> ReadDrillPlanes(InterpreterContext& c, const std::string* fields) {
    DrillPlanes planes;
    planes.Retract = FieldValue(c, fields[0]);
    planes.Reference = FieldValue(c, fields[1]);
    planes.Safety = FieldValue(c, fields[2]);
    const std::string& absolute = fields[3];
    const std::string& relative = fields[4];
    if (planes.Retract == planes.Reference && FieldGiven(relative)) {
        ShowCycleMessage(c, kMsgRetractEqualsReference);
        return std::nullopt;
    }
    if (FieldGiven(relative))
        planes.Depth = planes.Reference - FieldValue(c, relative);
    else if (FieldGiven(absolute))
        planes.Depth = FieldValue(c, absolute);
    else {
        ShowCycleMessage(c, kMsgNoFinalDepth);
        return std::nullopt;
    }
    return planes;
}

void QueueAtToolPosition(InterpreterContext& c) {
    const Point3& at = c.State.ToolPosition;
    c.QueueLinearMove(true, at.X, at.Y, at.Z);
}

// A move over the hole to a programmed Z, resolved as an absolute Z.
void MoveToZ(InterpreterContext& c, bool rapid, float programmedZ) {
    InterpreterState& s = c.State;
    s.RapidMove = rapid ? 1 : 0;
    s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), true, programmedZ);
    QueueAtToolPosition(c);
}

// Rapid to the safety plane, then at feed to the final depth.
void DrillToDepth(InterpreterContext& c, const DrillPlanes& planes) {
    MoveToZ(c, true, planes.Reference + planes.Safety);
    MoveToZ(c, false, planes.Depth);
}

// A dwell of the field's seconds, when the field is given; the consumer
// then takes no further block until it has waited.
void DwellFor(InterpreterContext& c, const std::string& seconds) {
    if (!FieldGiven(seconds)) return;
    c.Cycle.DwellTimeinSecs = seconds;
    EmitDwell(c);
    c.State.DwellBlock = 1;
}

void StopSpindleAndPause(InterpreterContext& c) {
    EmitMCode(c, "SPINDLEOFF", "M05");
    c.Commands.AddPauseProgram(c.State.CurrentLine);
}

// Out to the retract plane; the next block starts where the tool stands.
void RetractAndFinish(InterpreterContext& c, bool rapid, const DrillPlanes& planes) {
    InterpreterState& s = c.State;
    MoveToZ(c, rapid, planes.Retract);
    s.PreviousPosition = s.ToolPosition;
    s.BlockStartPoint = s.ToolPosition;
}

}  // namespace

void GenerateCycle81(InterpreterContext& c) {
    const auto planes = ReadDrillPlanes(c, c.State.Cycle81.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle82(InterpreterContext& c) {
    const TSiemensCYCLE82& r = c.State.Cycle82;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    DwellFor(c, r.P[5]);
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle83(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const TSiemensCYCLE83& r = s.Cycle83;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    const bool chipBreaking = r.P[11] == "0";
    float step = FieldGiven(r.P[7]) ? FieldValue(c, r.P[7]) : 1.0f;
    const float d = planes->Depth;
    // The first depth: P7 below the reference plane, else P6; with neither,
    // one peck step below the reference plane.
    float first = planes->Reference - std::max(step, 0.0f);
    if (FieldGiven(r.P[6]))
        first = planes->Reference - FieldValue(c, r.P[6]);
    else if (FieldGiven(r.P[5]))
        first = FieldValue(c, r.P[5]);

    MoveToZ(c, true, planes->Reference + planes->Safety);
    if (std::fabs(first) > std::fabs(d)) {
        MoveToZ(c, false, d);
        RetractAndFinish(c, true, *planes);
        return;
    }
    TakeFeed(c, r.P[10]);
    MoveToZ(c, false, first);
    float peck = first;
    // A step of nothing would never reach the depth: the rest of the hole
    // is then one step, drilled in its two halves.
    if (!(step > 0)) step = std::fabs(d - first);

    bool halfDone = false;
    for (int n = 0; n < kMostSiemensPecks; ++n) {
        s.RapidMove = 1;
        if (chipBreaking) {
            s.ToolPosition.Z += kChipBreakRetract;
            QueueAtToolPosition(c);
        } else {
            MoveToZ(c, true, planes->Reference + planes->Safety);
        }
        DwellFor(c, r.P[9]);
        bool last = false;
        if (!halfDone && std::fabs(peck) + step < std::fabs(d) - step) {
            peck -= step;
            MoveToZ(c, false, peck);
        } else if (!halfDone) {
            MoveToZ(c, false, peck - std::fabs(d - peck) / 2);
            halfDone = true;
        } else {
            MoveToZ(c, false, d);
            last = true;
        }
        DwellFor(c, r.P[8]);
        if (last) break;
        // Pecks too small to count end at the final depth.
        if (n + 1 == kMostSiemensPecks) MoveToZ(c, false, d);
    }
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle84(InterpreterContext& c) {
    const TSiemensCYCLE84& r = c.State.Cycle84;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    DwellFor(c, r.P[5]);
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle85(InterpreterContext& c) {
    const TSiemensCYCLE85& r = c.State.Cycle85;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    MoveToZ(c, true, planes->Reference + planes->Safety);
    TakeFeed(c, r.P[6]);
    MoveToZ(c, false, planes->Depth);
    DwellFor(c, r.P[5]);
    TakeFeed(c, r.P[7]);
    RetractAndFinish(c, false, *planes);
}

void GenerateCycle86(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const TSiemensCYCLE86& r = s.Cycle86;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    DwellFor(c, r.P[5]);
    // The boring bar steps off the wall before it comes out.
    s.RapidMove = 1;
    s.ToolPosition.X += FieldValue(c, r.P[7]);
    s.ToolPosition.Y += FieldValue(c, r.P[8]);
    QueueAtToolPosition(c);
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle87(InterpreterContext& c) {
    const auto planes = ReadDrillPlanes(c, c.State.Cycle87.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    c.State.RapidMove = 1;
    StopSpindleAndPause(c);
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle88(InterpreterContext& c) {
    const TSiemensCYCLE88& r = c.State.Cycle88;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    c.State.RapidMove = 1;
    DwellFor(c, r.P[5]);
    StopSpindleAndPause(c);
    RetractAndFinish(c, true, *planes);
}

void GenerateCycle89(InterpreterContext& c) {
    const TSiemensCYCLE89& r = c.State.Cycle89;
    const auto planes = ReadDrillPlanes(c, r.P.data());
    if (!planes) return;
    DrillToDepth(c, *planes);
    DwellFor(c, r.P[5]);
    MoveToZ(c, false, planes->Reference + planes->Safety);
    RetractAndFinish(c, true, *planes);
}

}  // namespace trunovo::interpreter
