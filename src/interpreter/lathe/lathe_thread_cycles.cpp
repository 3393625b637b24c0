#include "interpreter/lathe/lathe_thread_cycles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/lathe/lathe_cycle_steps.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/command_writer.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/geometry_types.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

constexpr float kSmallestThreadStep = 0.01f;  // lead, depth step, allowance
constexpr int kDefaultFinishingPasses = 3;
constexpr int kMostFinishingPasses = 100;
constexpr float kDefaultThreadHeight = 0.1f;
constexpr float kThreadAngleToRadians = shared::kPi / 180.0f;
// The coded cycle's depth step in simulation: a quarter of a millimetre.
constexpr float kCodedSimulationStepMm = 0.25f;
constexpr float kMmPerInch = 25.4f;

// The passes of one thread cycle, worked out before the first is cut.
struct ThreadPlan {
    Point3 Start;  // the cycle's start point, where every pass starts and ends
    float EndZ = 0;
    float Angle = 0, Height = 0;
    // Before each pass the tool goes to this X less the pass's depth.
    float ApproachBase = 0;
    std::vector<float> Depths;  // signed, in the order cut
};

bool LinkOn(const InterpreterContext& c) { return c.Host.Switches().MachineLink; }
bool PostProcessOn(const InterpreterContext& c) { return c.Host.Switches().PostProcess; }

// The block at the line without its comment.
std::string ThreadBlockAt(const InterpreterContext& c, int line) {
    return shared::UpperAscii(StripComment(c.ProgramLine(line), c.Host.Control()));
}

float ThousandthsOr(const std::optional<float>& value, float absent) { return value ? *value / 1000.0f : absent; }

// G76's smallest depth step, first depth and finishing allowance: 0.01 mm,
// in inch work as in metric. (Taken as 0.01 of the program's unit, an inch
// thread's cuts of 0.004 in and allowance of 0.002 in were widened to
// 0.01 in, and it was cut in half the passes of its metric twin.)
float SmallestG76Depth(const InterpreterContext& c) {
    return c.Host.MetricUnits() ? kSmallestThreadStep : kSmallestThreadStep / kMmPerInch;
}

// Never below the smallest lead, as the G92 thread box keeps it.
void SetThreadLead(InterpreterState& s, float lead) {
    s.ThreadLead = lead >= kSmallestThreadStep ? lead : kSmallestThreadStep;
}

int FinishingPassesWithin(int passes) { return std::clamp(passes, 1, kMostFinishingPasses); }

CyclePasses ThreadPasses(InterpreterContext& c, ThreadPlan plan) {
    InterpreterState& s = c.State;
    const Point3 p = plan.Start;
    for (std::size_t i = 0; i < plan.Depths.size(); ++i) {
        const float depth = plan.Depths[i];
        c.QueueLinearMove(true, plan.ApproachBase - depth, p.Y, p.Z);
        RunThreadPass(c, p.X, p.Y, p.Z, p.Y, plan.EndZ, depth, plan.Angle, plan.Height);
        if (i + 1 < plan.Depths.size()) co_yield kPassQueued;
    }
    SetLathePoint(s.ToolPosition, LathePoint(p));
    c.Commands.AddEndOfThreading();
}

// The six values the post-processor writes one threading line of.
void QueueThreadCycleRecord(InterpreterContext& c, bool inside, float targetX, float firstDepth, float endZ) {
    const InterpreterState& s = c.State;
    ThreadCycleValues values;
    values.Direction = inside ? -1 : 1;
    values.FirstDimension = targetX;
    values.SecondDimension = firstDepth;
    values.EndZ = endZ;
    values.Pitch = s.ThreadLead;
    values.SpindleSpeed = s.SpindleSpeed;
    c.Commands.AddThreadCycle(values);
}

// The G76 depths: rough passes from the first depth a depth step apart
// while the thread's depth less the allowance lies beyond, then the
// finishing passes sharing the allowance. A step that adds nothing (a
// thread height of 0 leaves none) makes one rough pass.
std::vector<float> G76Depths(float threadDepth, float firstDepth, float step, float allowance, int finishing,
                             float side) {
    std::vector<float> depths;
    float e = firstDepth;
    for (int pass = 0; pass < kMostLathePasses; ++pass) {
        depths.push_back(side * e);
        const float next = e + step;
        if (!(next > e) || !(threadDepth - allowance > next)) break;
        e = next;
    }
    for (int k = 1; k <= finishing; ++k)
        depths.push_back(side * (threadDepth - allowance + static_cast<float>(k) * allowance / finishing));
    return depths;
}

// The rough passes G76Depths would cut, counted before any is made.
double G76RoughPasses(float threadDepth, float firstDepth, float step, float allowance) {
    const double rough = (static_cast<double>(threadDepth) - allowance - firstDepth) / step;
    return rough > 0 ? rough + 1 : 1;
}

}  // namespace

void RunThreadPass(InterpreterContext& c, float startX, float startY, float startZ, float endY, float endZ,
                   float depth, float angle, float threadHeight) {
    InterpreterState& s = c.State;
    const float cutX = startX - depth;
    const float taper = std::sin(angle * kThreadAngleToRadians) * std::fabs(startZ - endZ);
    if (LinkOn(c)) {
        ThreadPassValues values;
        values.XDirection = depth > 0 ? 1 : -1;
        values.XDepth = cutX;
        values.ZDirection = startZ < endZ ? -1 : 1;
        values.ZValue = endZ;
        values.Pitch = s.ThreadLead;
        values.SpindleSpeed = s.SpindleSpeed;
        values.SecondX = s.ThreadRetractX - cutX;
        values.LastArgument = threadHeight;
        c.Commands.AddThreadPass(values);
        s.RapidMove = 1;
        c.QueueLinearMove(true, startX + taper, startY, endZ);
        c.QueueLinearMove(true, startX + taper, startY, startZ);
        return;
    }
    c.QueueLinearMove(true, cutX, startY, startZ);
    // The turning steps leave the Z of the last whole lead here; where no
    // steps are made (keyword blocks, a move drawn at once) the thread ends
    // at its end Z. (It used to keep the Z of an earlier thread.)
    s.ThreadEndZ = endZ;
    // The thread is cut at feed, whatever move came before it. (After a
    // rapid approach it used to go as a rapid, drawn and timed as one.)
    s.RapidMove = 0;
    s.ThreadMoveActive = 1;
    c.QueueLinearMove(true, cutX + taper, endY, endZ);
    s.ThreadMoveActive = 0;
    s.RapidMove = 1;
    if (c.Host.Switches().ToolPath) c.QueueLinearMove(true, startX, startY, endZ);
    else c.QueueLinearMove(true, startX + taper, startY, s.ThreadEndZ);
    c.QueueLinearMove(true, startX + taper, startY, startZ);
}

void RunThreadCycleG76(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const Point3 p = s.PreviousPosition;

    const std::string first = ThreadBlockAt(c, line);
    int finishing = kDefaultFinishingPasses;
    if (const auto passes = ReadWordText(c.Words, 'P', first)) finishing = WholeNumberOf(passes->substr(0, 2));
    const float smallest = SmallestG76Depth(c);
    float step = ThousandthsOr(ReadWord(c.Words, 'Q', first), smallest);
    float allowance = ReadWord(c.Words, 'R', first).value_or(smallest);

    // The second block: the next line that holds G76, the first itself when
    // none follows.
    int secondLine = line;
    for (int at = line + 1; at < s.LastLineIndex; ++at) {
        if (ThreadBlockAt(c, at).find("G76") != std::string::npos) {
            secondLine = at;
            break;
        }
    }
    const std::string second = ThreadBlockAt(c, secondLine);
    const shared::ToolTable& tools = c.Host.Tools();
    if (const auto x = ReadWord(c.Words, 'X', second)) s.ToolPosition.X = ResolveLatheX(s, tools, *x);
    if (const auto z = ReadWord(c.Words, 'Z', second)) s.ToolPosition.Z = ResolveLatheZ(s, tools, *z);
    const float rootX = s.ToolPosition.X;
    const float endZ = s.ToolPosition.Z;
    const std::optional<float> heightWord = ReadWord(c.Words, 'P', second);
    const float height = ThousandthsOr(heightWord, kDefaultThreadHeight);
    const float angle = ReadWord(c.Words, 'A', second).value_or(0.0f);
    float firstDepth = ThousandthsOr(ReadWord(c.Words, 'Q', second), smallest);
    const std::optional<float> leadWord = ReadWord(c.Words, 'F', second);

    // Without a lead (none in the block, none before it) or a thread height
    // the passes have nothing to go by: a lone "G76 X0. Z5." used to cut
    // ten thousand hundredth-deep passes from wherever the tool stood.
    const float lead = leadWord ? *leadWord : s.ThreadLead;
    if (RefuseStuckCycle(c, !(lead > 0) || !heightWord || !(std::fabs(height) > 0))) return;
    s.ThreadCycleActive = 1;

    const float h = std::fabs(height);
    finishing = FinishingPassesWithin(finishing);
    step = std::min(std::max(step, smallest), h);
    firstDepth = std::max(std::min(firstDepth, h), smallest);
    allowance = std::min(std::max(allowance, smallest), h);

    const bool inside = rootX >= p.X;
    if (leadWord) s.ThreadLead = *leadWord;
    const float length = std::fabs(endZ - p.Z);
    if (s.ThreadLead > length) s.ThreadLead = length;
    SetThreadLead(s, s.ThreadLead);

    if (PostProcessOn(c)) {
        QueueThreadCycleRecord(c, inside, rootX, inside ? -firstDepth : firstDepth, endZ);
        SetLathePoint(s.ToolPosition, LathePoint(p));
        return;
    }
    const float threadDepth = std::fabs(p.X - rootX);
    if (RefusePassesOverLimit(c, G76RoughPasses(threadDepth, firstDepth, step, allowance), kMostLathePasses)) return;
    const float side = inside ? -1.0f : 1.0f;
    s.ThreadRetractX = p.X + side * height;
    ThreadPlan plan;
    plan.Start = p;
    plan.EndZ = endZ;
    plan.Angle = angle;
    plan.Height = height;
    plan.ApproachBase = s.ThreadRetractX;
    plan.Depths = G76Depths(threadDepth, firstDepth, step, allowance, finishing, side);
    StartLatheCycle(c, ThreadPasses(c, std::move(plan)));
}

void RunThreadCycleCoded(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    const Point3 p = s.PreviousPosition;
    const std::string block = ThreadBlockAt(c, line);

    int finishing = kDefaultFinishingPasses;
    if (const auto passes = KeyedValue(c, codes.FinishingPassesPrefix, block))
        finishing = shared::RoundHalfEven(*passes);
    const int infeed = shared::RoundHalfEven(KeyedValue(c, codes.InfeedTypePrefix, block).value_or(0.0f));
    const bool adjust = infeed < 2 || infeed == 4 || infeed == 5;

    const shared::ToolTable& tools = c.Host.Tools();
    if (const auto x = ReadWord(c.Words, codes.XLetter, block)) s.ToolPosition.X = ResolveLatheX(s, tools, *x);
    if (const auto z = ReadWord(c.Words, codes.ZLetter, block)) s.ToolPosition.Z = ResolveLatheZ(s, tools, *z);
    const float height = ThousandthsOr(KeyedValue(c, codes.ThreadHeightPrefix, block), kDefaultThreadHeight);
    float firstDepth = ThousandthsOr(KeyedValue(c, codes.FirstDepthPrefix, block), kSmallestThreadStep);
    float x = s.ToolPosition.X;
    const float endZ = s.ToolPosition.Z;
    const bool inside = x >= p.X;
    // The infeed types that measure the thread from its crest move the
    // target by the thread's height.
    if (adjust == inside) x = inside ? x + height : x - height;
    const float targetX = x;

    const float h = std::fabs(height);
    finishing = FinishingPassesWithin(finishing);
    const float linkStep = std::min(kSmallestThreadStep, h);
    firstDepth = std::max(std::min(firstDepth, h), kSmallestThreadStep);
    const float lastStep = std::min(kSmallestThreadStep, h);

    const std::optional<float> leadWord = KeyedValue(c, codes.ThreadLeadPrefix, block);
    // No lead in the block and none before it: nothing to cut the thread by.
    if (RefuseStuckCycle(c, !((leadWord ? *leadWord : s.ThreadLead) > 0))) return;
    s.ThreadCycleActive = 1;
    if (leadWord) s.ThreadLead = *leadWord / 1000.0f;
    SetThreadLead(s, s.ThreadLead);
    const float angle = KeyedValue(c, codes.ThreadAnglePrefix, block).value_or(0.0f);

    const float distance = std::fabs(x - p.X);
    const float startDepth = inside ? distance - height - firstDepth : distance - height + firstDepth;
    const float lastRoughDepth = std::fabs(p.X - targetX) - lastStep;
    const float side = inside ? -1.0f : 1.0f;

    if (PostProcessOn(c)) {
        QueueThreadCycleRecord(c, inside, targetX, side * startDepth, endZ);
        SetLathePoint(s.ToolPosition, LathePoint(p));
        return;
    }
    const float step = LinkOn(c) ? linkStep
                       : c.Host.MetricUnits() ? kCodedSimulationStepMm
                                              : kCodedSimulationStepMm / kMmPerInch;
    if (RefuseStuckCycle(c, !(step > 0))) return;
    const double roughPasses = (static_cast<double>(lastRoughDepth) - startDepth) / step;
    if (RefusePassesOverLimit(c, roughPasses > 0 ? roughPasses + 1 : 1, kMostLathePasses)) return;
    ThreadPlan plan;
    plan.Start = p;
    plan.EndZ = endZ;
    plan.Angle = angle;
    plan.Height = height;
    // The approach stands a lead off the pass, on the stock's side.
    plan.ApproachBase = inside ? p.X - s.ThreadLead : p.X + s.ThreadLead;
    // A step that adds nothing (a thread height of 0 on the link leaves
    // none) makes one rough pass.
    float depth = startDepth;
    for (int pass = 0; pass < kMostLathePasses; ++pass) {
        plan.Depths.push_back(side * depth);
        const float next = depth + step;
        if (!(next > depth) || !(next < lastRoughDepth)) break;
        depth = next;
    }
    for (int k = 0; k < finishing; ++k) plan.Depths.push_back(side * (lastRoughDepth + lastStep));
    StartLatheCycle(c, ThreadPasses(c, std::move(plan)));
}

void RunThreadBox(InterpreterContext& c, PointXZ target, PointXZ& start) {
    InterpreterState& s = c.State;
    const bool external = target.X >= start.X;
    s.ThreadCycleActive = 1;
    // A box before any F has no lead yet.
    SetThreadLead(s, s.ThreadLead);
    start.X = external ? target.X - s.ThreadLead : target.X + s.ThreadLead;
    QueueLatheMove(c, start);
    const float depth = start.X - target.X;
    // The pass retracts to the start, beside the thread by its one lead.
    s.ThreadRetractX = start.X;
    const float y = s.ToolPosition.Y;
    RunThreadPass(c, start.X, y, start.Z, y, target.Z, depth, 0, std::fabs(depth));
    c.Commands.AddEndOfThreading();
}

}  // namespace trunovo::interpreter
