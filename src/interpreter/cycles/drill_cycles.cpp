#include "interpreter/cycles/drill_cycles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/cycles/drill_cycle_words.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/reader/g_code_words.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

// A peck backs off this far (G73), or comes down again to this far above
// the depth it reached (G83), in program units.
constexpr float kChipBreak = 1.0f;
// The Heidenhain cycle comes back down to this far above the last depth.
constexpr float kReentryMetric = 0.6f;
constexpr float kReentryInch = 0.0236220472f;  // 0.6 mm
// Bounds that no program reaches on purpose: a peck of a thousandth on a
// deep hole ends with the full depth; a repeat count (K, L) past the
// control's own limit is refused.
constexpr int kMostPecks = 10'000;
// A repeat count (K or L) past kMostCycleRepeats: the cycle is not run.
constexpr int kMsgRepeatCountOverLimit = 814;

// A Z move over the hole. A move to where the tool already stands queues
// nothing: G99 leaves the tool at the R level it has just reached.
void MoveZ(InterpreterContext& c, bool rapid, float z) {
    InterpreterState& s = c.State;
    s.RapidMove = rapid ? 1 : 0;
    if (z == s.ToolPosition.Z) return;
    s.ToolPosition.Z = z;
    c.QueueLinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, z);
}

void OverHole(InterpreterState& s) {
    s.ToolPosition.X = s.PreviousPosition.X;
    s.ToolPosition.Y = s.PreviousPosition.Y;
}

// Depths below the R level. In G90 the R word is the R level's height
// above the programmed zero, so the pecks reach one peck, two pecks ...
// below that zero and the full depth is the programmed Z. In G91 the R
// word is the R level's distance from the initial level and Z the hole's
// depth below the R level, so everything is measured from the R level
// itself. (Measured from R - R word, a G91 hole used to end its Z word
// below the initial level: short by the R word.)
float DrillClearance(const InterpreterContext& c) {
    return c.State.AbsoluteMode ? FormValue(c.Cycle.SetUpClearance) : 0.0f;
}
float DrillFullDepth(const InterpreterContext& c) { return DrillClearance(c) - FormValue(c.Cycle.TotalHoleDepth); }

// A hole whose bottom lies above its R level would peck upwards without
// end (G83 R2. Z60000. Q5.); one deeper than the machine's travel is none
// the machine can drill.
bool RefuseDrillCycle(InterpreterContext& c) {
    const float full = DrillFullDepth(c);
    return RefuseUpwardCycle(c, full) || RefuseCycleBeyondTravel(c, 0, 0, full);
}

// One hole, a peck a pass.
CyclePasses DrillHolePasses(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const std::string code = s.ModalMotionCode;
    const float level = s.DrillRLevel;
    const float peck = std::fabs(FormValue(form.PeckingDepth));
    const float clearance = DrillClearance(c);
    const float full = DrillFullDepth(c);
    const float fullDepth = std::fabs(full);

    ReadPeckingFeed(c);
    OverHole(s);
    MoveZ(c, true, level);
    float depth = peck + clearance;
    // Without a peck (Q0) the hole goes to depth in one pass.
    if (peck == 0 || depth == 0 || std::fabs(depth) >= fullDepth || code == "G81" || code == "G84") depth = full;
    for (int n = 0; n < kMostPecks && std::fabs(depth) < fullDepth; ++n) {
        MoveZ(c, false, level - depth);
        EmitDwell(c);
        MoveZ(c, true, code == "G73" ? level - depth + kChipBreak : level);
        if (code == "G83") MoveZ(c, true, level - depth + kChipBreak);
        co_yield kPassQueued;
        const float next = depth + peck;
        if (!(next > depth)) break;  // a peck too small to add to the depth
        depth = next;
    }
    MoveZ(c, false, level - full);
    EmitDwell(c);

    const bool feedsOut = shared::IsOneOf(code, {"G84", "G85", "G86", "G87"});
    const bool reverses = shared::IsOneOf(code, {"G84", "G86", "G74"});
    if (reverses) EmitMCode(c, "SPINDLE REVERSE", "M04");
    MoveZ(c, !feedsOut, level);
    if (reverses) EmitMCode(c, "SPINDLEON", "M03");
    // Above the R level the tool is out of the hole: the way up to the
    // initial level is a rapid whatever the cycle.
    MoveZ(c, true, s.ReturnToInitialLevel ? s.DrillInitialLevel : level);
    s.BlockStartPoint.Z = s.ToolPosition.Z;
    s.PreviousPosition = s.ToolPosition;
    // The tool goes on to the next hole at rapid.
    s.RapidMove = 1;
}

// The Heidenhain pecking cycle, a peck a pass.
CyclePasses PeckDrillPasses(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const shared::CycleDefinition& form = c.Cycle;
    const float start = s.PreviousPosition.Z;
    s.DrillRLevel = s.BlockStartPoint.Z;
    OverHole(s);
    const float total = -FormValue(form.TotalHoleDepth);
    float depth = -FormValue(form.PeckingDepth);
    if (depth == 0 || std::fabs(depth) >= std::fabs(total)) depth = total;
    const float increment = depth;
    // The tool stands at the set-up clearance above the surface, from
    // which the depths count: the last peck ends at the programmed depth.
    // (They used to count from the clearance above the start, twice the
    // clearance higher: DEPTH -20 with SET UP 2 stopped at -16.)
    const float top = start - FormValue(form.SetUpClearance);
    const float reentry = c.Host.MetricUnits() ? kReentryMetric : kReentryInch;

    ReadPeckingFeed(c);
    for (int n = 0; n < kMostPecks && std::fabs(depth) < std::fabs(total); ++n) {
        MoveZ(c, false, top - depth);
        EmitDwell(c);
        MoveZ(c, true, start);
        MoveZ(c, true, top - depth + reentry);
        co_yield kPassQueued;
        const float next = depth + increment;
        if (!(std::fabs(next) > std::fabs(depth))) break;
        depth = next;
    }
    MoveZ(c, false, top - total);
    EmitDwell(c);
    MoveZ(c, true, s.DrillRLevel);
    s.BlockStartPoint.Z = s.ToolPosition.Z;
    s.PreviousPosition = s.ToolPosition;
}

// The hole of the block, then the further holes of its K count, each hole
// a peck a pass.
CyclePasses ProgrammedHolePasses(InterpreterContext& c, int holes) {
    InterpreterState& s = c.State;
    for (CyclePasses first = DrillHolePasses(c); first.NextPass();) co_yield kPassQueued;
    co_yield kPassQueued;
    for (int hole = 2; hole <= holes && !s.RunAborted; ++hole) {
        // The programmed point steps too, so that the next incremental
        // block starts from the last hole.
        if (!s.AbsoluteMode) {
            s.BlockStartPoint.X += s.HoleStep.X;
            s.BlockStartPoint.Y += s.HoleStep.Y;
            s.ProgrammedPosition.X += s.HoleStep.X;
            s.ProgrammedPosition.Y += s.HoleStep.Y;
        }
        const Point3 from = s.ToolPosition;
        const Point3 at = s.BlockStartPoint;
        TransformTarget(s, c.Cycle, at.X, at.Y, at.Z);
        s.ToolPosition.Z = at.Z;
        s.RapidMove = 1;
        const Point3& to = s.ToolPosition;
        if (to.X != from.X || to.Y != from.Y || to.Z != from.Z) c.QueueLinearMove(true, to.X, to.Y, to.Z);
        s.PreviousPosition = s.ToolPosition;
        for (CyclePasses next = DrillHolePasses(c); next.NextPass();) co_yield kPassQueued;
        co_yield kPassQueued;
    }
}

}  // namespace

void RunDrillCycle(InterpreterContext& c) {
    if (!RefuseDrillCycle(c)) StartCycle(c, DrillHolePasses(c));
}

void RunPeckDrillCycle(InterpreterContext& c) {
    // Heidenhain depths are negative downwards.
    const float total = -FormValue(c.Cycle.TotalHoleDepth);
    if (RefuseUpwardCycle(c, total) || RefuseCycleBeyondTravel(c, 0, 0, total)) return;
    StartCycle(c, PeckDrillPasses(c));
}

void DrillProgrammedHoles(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    if (!IsDrillingCode(s.ModalMotionCode)) return;
    // A block of the cycle with Z or R but neither X nor Y drills where the
    // tool stands, as industrial controls do. (Only X or Y used to make a
    // hole, so "G81 Z-5. R1." over the first hole drilled nothing.)
    const bool holeWords = ReadWord(c.Words, 'Z', block).has_value() || ReadWord(c.Words, 'R', block).has_value();
    if (!(s.AxisWordSeen.X || s.AxisWordSeen.Y || holeWords)) return;
    // K counts for its own block only, and each block steps by its own X
    // and Y; the depths are the cycle's words as this block leaves them.
    if (s.CycleModeActive && !IsDrillingCode(s.BlockCycleCode)) ReadDrillCycleWords(c, block, false);
    // K0 (L0) keeps the cycle's words and drills nothing; a count past the
    // control's own limit is refused, as is a row of incremental repeats
    // that would leave the travel, before a hole is drilled. (The count
    // used to be cut to 1 to 9999 without a word.)
    const int holes = shared::RoundHalfEven(FormValue(c.Cycle.NoofDRilledHoles));
    if (holes <= 0) return;
    if (holes > kMostCycleRepeats) {
        RefuseCycle(c, kMsgRepeatCountOverLimit);
        return;
    }
    if (RefuseDrillCycle(c)) return;
    const float steps = s.AbsoluteMode ? 0.0f : static_cast<float>(holes - 1);
    if (RefuseCycleBeyondTravel(c, steps * s.HoleStep.X, steps * s.HoleStep.Y, 0)) return;
    StartCycle(c, ProgrammedHolePasses(c, holes));
}

}  // namespace trunovo::interpreter
