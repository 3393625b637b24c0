#include "interpreter/lathe/lathe_peck_cycles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "interpreter/lathe/lathe_cycle_steps.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/reader/feed_change.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

constexpr float kMmPerInchOfPecks = 25.4f;
constexpr float kDefaultGrooveWidth = 3.0f;
// A groove's columns overlap by a tenth of a millimetre at least.
constexpr float kGrooveColumnOverlap = 0.1f;
constexpr float kDefaultFirstPeck = 1000.0f;
constexpr float kDefaultPeckPercent = 25.0f;
constexpr float kChipBreakBack = 0.5f;

struct GroovePlan {
    Point3 Start;
    PointXZ Target;
    float StepX = 0, StepZ = 0;
    float Retract = 0;
    bool Dwell = false;
};

std::string PeckBlockAt(const InterpreterContext& c, int line) {
    return shared::UpperAscii(StripComment(c.ProgramLine(line), c.Host.Control()));
}

// The cycle's own words move nothing by themselves: the axis flags the
// resolvers set are put back.
template <typename Read>
void ReadWithoutMoving(InterpreterState& s, Read read) {
    const auto seen = s.AxisWordSeen;
    read();
    s.AxisWordSeen = seen;
}

PointXZ PeckTarget(const InterpreterState& s) {
    return {s.LatheCycleState.PeckTargetX, s.LatheCycleState.PeckTargetZ};
}

// The target from the tool's position and the words of the line.
PointXZ ReadTargetFrom(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    s.LatheCycleState.PeckTargetX = s.ToolPosition.X;
    s.LatheCycleState.PeckTargetZ = s.ToolPosition.Z;
    ReadWithoutMoving(s, [&] { ReadPeckTarget(c, line); });
    return PeckTarget(s);
}

// Seconds as a plain number: "1.5", "2".
std::string PlainSeconds(float seconds) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, seconds);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// "D4=" in tenths of a second becomes the dwell text; true when given.
bool TakeTenthsDwell(InterpreterContext& c, const std::string& block) {
    const auto tenths = KeyedValue(c, "D4=", block);
    if (!tenths) return false;
    c.Cycle.DwellTimeinSecs = PlainSeconds(*tenths / 10.0f);
    return true;
}

void DwellAfterPeck(InterpreterContext& c) {
    EmitDwell(c);
    c.State.DwellBlock = 1;
}

void FeedTo(InterpreterContext& c, PointXZ to) { QueueLatheMove(c, false, to); }
void RapidTo(InterpreterContext& c, PointXZ to) { QueueLatheMove(c, true, to); }

// The pecks of one groove column at z, from the start X toward the target
// X, each followed by the retract; a peck a pass.
CyclePasses GroovePecks(InterpreterContext& c, const GroovePlan& plan, float z) {
    float x = plan.Start.X;
    for (int peck = 0; peck <= kMostLathePasses; ++peck) {
        FeedTo(c, {x, z});
        if (plan.Dwell) DwellAfterPeck(c);
        FeedTo(c, {x + plan.Retract, z});
        x = StepToward(x, plan.Target.X, plan.StepX);
        if (x == plan.Target.X) break;
        co_yield kPassQueued;
    }
}

// The end of a column: down to the target X, out to the start X.
void EndGrooveColumn(InterpreterContext& c, const GroovePlan& plan, float z) {
    FeedTo(c, {plan.Target.X, z});
    RapidTo(c, {plan.Start.X, z});
}

CyclePasses GroovePasses(InterpreterContext& c, GroovePlan plan) {
    const float startZ = plan.Start.Z, targetZ = plan.Target.Z;
    float z = startZ;
    for (int column = 0; column <= kMostLathePasses; ++column) {
        for (CyclePasses pecks = GroovePecks(c, plan, z); pecks.NextPass();) co_yield kPassQueued;
        EndGrooveColumn(c, plan, z);
        co_yield kPassQueued;
        z = StepToward(z, targetZ, plan.StepZ);
        if (z == targetZ) break;
    }
    if (startZ != targetZ) {
        for (CyclePasses pecks = GroovePecks(c, plan, z); pecks.NextPass();) co_yield kPassQueued;
    }
    EndGrooveColumn(c, plan, z);
    c.State.RapidMove = 1;
    c.QueueLinearMove(true, plan.Start.X, plan.Start.Y, plan.Start.Z);
}

struct FacePeckPlan {
    Point3 Start;
    PointXZ Target;
    float StepX = 0, StepZ = 0;
    int Columns = 1, Pecks = 1;
    float DirectionX = 1;
    float Retract = 0;
};

CyclePasses FacePeckPasses(InterpreterContext& c, FacePeckPlan plan) {
    float x = plan.Start.X;
    for (int column = 0; column < plan.Columns; ++column) {
        float z = plan.Start.Z;
        for (int peck = 0; peck < plan.Pecks; ++peck) {
            FeedTo(c, {x, z});
            // No peck goes past the hole's bottom. (The rounded count of
            // pecks used to take the last one up to half a step beyond.)
            z = StepToward(z, plan.Target.Z, plan.StepZ);
            FeedTo(c, {x, z});
            RapidTo(c, {x, z + plan.Retract});
            co_yield kPassQueued;
        }
        FeedTo(c, {x, plan.Target.Z});
        RapidTo(c, {x, plan.Start.Z});
        x += plan.DirectionX * plan.StepX;
    }
}

// How many steps of the size the distance takes, rounded; 1 for no step.
// A count beyond the bound widens the step to fit it.
int RoundedSteps(float distance, float& step) {
    if (step == 0) return 1;
    const float steps = std::fabs(distance) / step;
    if (!(steps <= static_cast<float>(kMostLathePasses))) {
        step = std::isfinite(distance) ? std::fabs(distance) / static_cast<float>(kMostLathePasses) : 0;
        return step == 0 ? 1 : kMostLathePasses;
    }
    return shared::RoundHalfEven(steps);
}

// Columns times pecks stay within the bound of passes: with many columns
// each peck goes deeper, down to one peck a column.
int PecksWithin(int columns, int pecks) {
    const int allowed = std::max(1, kMostLathePasses / std::max(columns, 1));
    return std::min(pecks, allowed);
}

// How many steps of the size the distance takes, counting a last shorter
// one; 1 for no step.
int StepsOver(float whole, float step) {
    if (!(step > 0)) return 1;
    const float steps = std::ceil(whole / step);
    return steps < static_cast<float>(kMostLathePasses) ? std::max(static_cast<int>(steps), 1) : kMostLathePasses;
}

// A groove's pecks across its columns within the bound.
void BoundGroovePecks(GroovePlan& plan) {
    const float wholeX = std::fabs(plan.Target.X - plan.Start.X);
    const int columns = StepsOver(std::fabs(plan.Target.Z - plan.Start.Z), plan.StepZ) + 1;
    const int pecks = StepsOver(wholeX, plan.StepX);
    const int allowed = PecksWithin(columns, pecks);
    if (allowed < pecks) plan.StepX = wholeX / static_cast<float>(allowed);
}

struct CodedPeckPlan {
    Point3 Start;
    float FirstZ = 0, TargetZ = 0, Step = 0;
    int Pecks = 1;  // the first and the further ones
    bool Dwell = false;
    bool FullRetract = false;
};

CyclePasses CodedPeckPasses(InterpreterContext& c, CodedPeckPlan plan) {
    InterpreterState& s = c.State;
    const float x = plan.Start.X, top = plan.Start.Z;
    const float depth = std::fabs(plan.TargetZ - top);
    for (int peck = 0; peck < plan.Pecks; ++peck) {
        // The last peck lands on the bottom itself, not a rounding off it.
        const bool last = peck > 0 && peck + 1 == plan.Pecks;
        const float z = last ? plan.TargetZ : plan.FirstZ + static_cast<float>(peck) * plan.Step;
        if (!(std::fabs(z - top) <= depth)) break;
        FeedTo(c, {x, z});
        if (plan.Dwell) DwellAfterPeck(c);
        if (plan.FullRetract) RapidTo(c, {x, top});
        else FeedTo(c, {x, z + kChipBreakBack});
        // A first peck already at the bottom (no step) is the only one.
        if (plan.Step == 0 || last) break;
        co_yield kPassQueued;
    }
    s.RapidMove = 1;
    RapidTo(c, {x, top});
}

}  // namespace

void ReadPeckTarget(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    LatheCycleRecord& cycle = s.LatheCycleState;
    const std::string block = PeckBlockAt(c, line);
    const shared::ToolTable& tools = c.Host.Tools();
    if (const auto x = ReadWord(c.Words, 'X', block)) cycle.PeckTargetX = ResolveLatheX(s, tools, *x);
    if (const auto u = ReadWord(c.Words, 'U', block)) cycle.PeckTargetX = ResolveLatheU(s, *u);
    if (const auto w = ReadWord(c.Words, 'W', block)) cycle.PeckTargetZ = ResolveLatheW(s, *w);
    if (const auto z = ReadWord(c.Words, 'Z', block)) cycle.PeckTargetZ = ResolveLatheZ(s, tools, *z);
}

void RunFacePeckCycle(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const int secondLine = line + 1;
    const std::string second = PeckBlockAt(c, secondLine);
    TakeCycleFeed(c, 'F', second);
    FacePeckPlan plan;
    plan.Start = s.PreviousPosition;
    const PointXZ tool = LathePoint(s.ToolPosition);
    plan.Target = ReadTargetFrom(c, secondLine);
    plan.DirectionX = plan.Target.X >= tool.X ? 1.0f : -1.0f;
    plan.Retract = s.LatheCycleState.G74Retract;

    // P and Q are thousandths of a millimetre, whatever the units.
    const float unitFactor = c.Host.MetricUnits() ? 1.0f : kMmPerInchOfPecks;
    const auto p = ReadWord(c.Words, 'P', second);
    const auto q = ReadWord(c.Words, 'Q', second);
    plan.StepX = p ? std::fabs(*p / 1000.0f) / unitFactor : std::fabs(plan.Target.X - plan.Start.X);
    plan.StepZ = q ? std::fabs(*q / 1000.0f) / unitFactor : std::fabs(plan.Target.Z - plan.Start.Z);
    // At least the one column at the start X. (A step wider than twice the
    // distance used to round to no column, and the cycle cut nothing.)
    plan.Columns = std::max(RoundedSteps(plan.Target.X - tool.X, plan.StepX), 1);
    plan.Pecks = RoundedSteps(plan.Target.Z - tool.Z, plan.StepZ);
    const int pecks = PecksWithin(plan.Columns, plan.Pecks);
    if (pecks < plan.Pecks) {
        plan.StepZ = std::fabs(plan.Target.Z - tool.Z) / static_cast<float>(pecks);
        plan.Pecks = pecks;
    }
    StartLatheCycle(c, FacePeckPasses(c, plan));
}

void RunGrooveCycle(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const int secondLine = line + 1;
    const std::string second = PeckBlockAt(c, secondLine);
    GroovePlan plan;
    plan.Start = s.PreviousPosition;
    plan.Target = ReadTargetFrom(c, secondLine);
    TakeCycleFeed(c, 'F', second);
    const float wholeZ = std::fabs(plan.Target.Z - plan.Start.Z);
    const float wholeX = std::fabs(plan.Target.X - plan.Start.X);
    const auto q = ReadWord(c.Words, 'Q', second);
    const auto p = ReadWord(c.Words, 'P', second);
    plan.StepZ = UsableStep(q ? *q / 1000.0f : wholeZ, wholeZ);
    plan.StepX = UsableStep(p ? *p / 1000.0f : wholeX, wholeX);
    plan.Retract = s.LatheCycleState.G75Retract;
    BoundGroovePecks(plan);
    StartLatheCycle(c, GroovePasses(c, plan));
}

void RunLathePeckCycle(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    s.GrooveDwell = 0;
    const std::string block = PeckBlockAt(c, line);
    GroovePlan plan;
    plan.Start = s.PreviousPosition;
    plan.Target = ReadTargetFrom(c, line);
    TakeCycleFeed(c, s.TurnCodes.FeedLetter, block);

    // The tool is as wide as "D5=": the target moves back by its width and
    // the columns overlap.
    const auto width = KeyedValue(c, "D5=", block);
    const float w = width ? *width / 1000.0f : kDefaultGrooveWidth;
    plan.Target.Z += w;
    const float wholeZ = std::fabs(plan.Start.Z - plan.Target.Z);
    const float stepZ = std::min(wholeZ / w, w - kGrooveColumnOverlap);
    plan.StepZ = UsableStep(stepZ, wholeZ);
    const float wholeX = std::fabs(plan.Target.X - plan.Start.X);
    const auto depth = KeyedValue(c, "D3=", block);
    plan.StepX = UsableStep(depth ? *depth / 1000.0f : wholeX, wholeX);
    if (TakeTenthsDwell(c, block)) s.GrooveDwell = 1;
    plan.Dwell = s.GrooveDwell != 0;
    plan.Retract = s.LatheCycleState.G75Retract;
    BoundGroovePecks(plan);
    StartLatheCycle(c, GroovePasses(c, plan));
}

void RunCodedPeckCycle(InterpreterContext& c, const std::string& text, int mode) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    const std::string block = StripComment(text, c.Host.Control());
    CodedPeckPlan plan;
    plan.Start = s.PreviousPosition;
    plan.Start.X = s.ToolPosition.X;
    ReadWithoutMoving(s, [&] {
        const auto z = ReadWord(c.Words, codes.ZLetter, block);
        plan.TargetZ = z ? ResolveLatheZ(s, c.Host.Tools(), *z) : 0.0f;
    });
    const auto first = KeyedValue(c, "D3=", block);
    const float firstPeck = first ? *first / 1000.0f : kDefaultFirstPeck;
    plan.Dwell = TakeTenthsDwell(c, block);
    const float percent = KeyedValue(c, "D5=", block).value_or(kDefaultPeckPercent);
    if (const auto feed = ReadWordText(c.Words, codes.FeedLetter, block)) {
        if (const auto value = ReadWord(c.Words, codes.FeedLetter, block)) s.FeedRate = *value;
        c.Commands.AddFeedChange(std::string_view(*feed));
    }
    s.RapidMove = 0;
    plan.FullRetract = mode == 1;

    plan.FirstZ = plan.Start.Z - firstPeck;
    if (!(percent > 0) || !std::isfinite(percent)) {
        // No share of the depth per peck: the hole in one peck to its depth.
        // (A percentage of 0 used to divide by zero.)
        plan.FirstZ = plan.TargetZ;
        plan.Step = 0;
        plan.Pecks = 1;
    } else {
        // At least one peck after the first; a percentage over 200 used
        // to round to none and divide by zero.
        const int further =
            std::clamp(shared::RoundHalfEven(100.0f / percent), 1, kMostLathePasses);
        plan.Step = (plan.TargetZ - plan.FirstZ) / static_cast<float>(further);
        plan.Pecks = further + 1;
    }
    StartLatheCycle(c, CodedPeckPasses(c, plan));
}

}  // namespace trunovo::interpreter
