#include "interpreter/lathe/lathe_stock_removal.h"

#include <algorithm>
#include <optional>
#include <string>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/lathe/fanuc_turn_decoder.h"
#include "interpreter/lathe/lathe_cycle_steps.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/feed_change.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgPNumberMissing = 434;
constexpr int kMsgQNumberMissing = 435;
constexpr int kMsgPBlockNotFound = 439;
constexpr int kMsgQBlockNotFound = 440;
// A rough depth of cut below the step lines' resolution moves the tool by
// nothing between passes: every captured point of the contour becomes a
// pass of its own.
constexpr float kLeastDepthOfCut = 0.001f;

// The end of the block's cycle: the finishing pass where one is due, and
// the cycle's flags and allowances cleared.
void EndStockRemoval(InterpreterContext& c, bool found);

bool Metric(const InterpreterContext& c) { return c.Host.Settings().UnitsOfMeasure1 == 1; }

// The P and Q words of a block into the cycle's numbers; a missing one is
// told and the number of the previous cycle stays.
void ReadContourNumbers(InterpreterContext& c, const std::string& block) {
    StockRemovalCycle& sr = c.State.StockRemoval;
    if (const auto p = ReadWordText(c.Words, 'P', block)) sr.PNumber = WholeNumberOf(*p);
    else c.Control.ShowMessagePaused(c.Messages.Text(kMsgPNumberMissing));
    if (const auto q = ReadWordText(c.Words, 'Q', block)) sr.QNumber = WholeNumberOf(*q);
    else c.Control.ShowMessagePaused(c.Messages.Text(kMsgQNumberMissing));
}

std::optional<int> BlockNumberOf(InterpreterContext& c, int line) {
    const auto n = ReadWordText(c.Words, 'N', c.Editor.Line(line));
    if (!n) return std::nullopt;
    return WholeNumberOf(*n);
}

// Runs the contour's blocks from the first to the last as the runner
// would, each move's step lines carrying the block's own line; with contour
// capture on they go into ProfileList instead of the queue. Read for
// roughing (G71, G72, G73 and the allowance pass that ends G71 and G72),
// the blocks' F, S and T are passed over: they are the finishing's, as on
// the control (the roughing used to go at the contour's finishing feed).
void ReplayContour(InterpreterContext& c, TurnVariant variant, bool roughing) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    sr.RoughingContour = roughing ? 1 : 0;
    for (int line = sr.FirstLine; line <= sr.LastLine; ++line) {
        s.AxisWordSeen = {};
        s.MoveWordSeen = 0;
        DecodeTurnBlockIn(variant, c, c.Editor.Line(line), line);
        if (s.RunAborted || s.StopAllQueued) break;
        s.CycleLine = line;
        ApplyMoveType(c);
        sr.CaptureFirstMove = 0;
        s.BlockCycleCode.clear();
        SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
    }
    sr.RoughingContour = 0;
}

// The L word a pass's step lines carry: the source line of the profile
// point, else the line being run.
void SetPassLine(InterpreterContext& c, const std::string& stepLine) {
    const auto l = ReadWord(c.Words, 'L', stepLine);
    c.State.CycleLine = l ? shared::RoundHalfEven(*l) : c.State.CurrentLine;
}

PointXZ ProfilePoint(InterpreterContext& c, const std::string& stepLine) {
    return {c.Words.WordValue('X', stepLine), c.Words.WordValue('Z', stepLine)};
}

// What RoughOutContour leaves once the last rough pass is queued: the
// finishing allowances and the finish pending.
void EndRoughing(InterpreterContext& c) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    s.AppliedAllowanceZ = sr.WAllowance;
    s.AppliedAllowanceX = sr.UAllowance;
    sr.FinishPending = 1;
    // The capture moved the start point's X (G71) or Z (G72) onto the last
    // kept profile point; the finishing pass returns to where the cycle
    // began.
    s.CycleStartPoint = sr.CaptureStart;
}

// G71/G72: capture the contour, then rough it out a pass per runner call
// (the finish is left pending after the last). A contour that would take
// more rough passes than the lathe's pass limit is refused: a depth of cut
// of a ten-thousandth on a long contour used to queue its millions of
// steps inside the one call that read the block.
void RoughOutContour(InterpreterContext& c) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    s.ProfileList.clear();
    s.ContourCaptureMode = 1;
    sr.CaptureFirstMove = 1;
    sr.CaptureStart = LathePoint(s.ToolPosition);
    ReplayContour(c, TurnVariantOf(c), true);
    s.ContourCaptureMode = 0;
    sr.CaptureFirstMove = 0;
    if (s.RunAborted || s.StopAllQueued) return;
    SetLathePoint(s.ToolPosition, s.CycleStartPoint);
    shared::Point3 queued = c.Motion.LastQueuedPosition();
    queued.X = sr.CaptureStart.X;
    queued.Z = sr.CaptureStart.Z;
    c.Motion.SetLastQueuedPosition(queued);
    if (RefusePassesOverLimit(c, static_cast<double>(s.ProfileList.size()), kMostLathePasses)) return;
    StartCycle(c, s.StockRemovalState[kG72] ? FacingRoughPasses(c) : TurningRoughPasses(c));
    AfterCycle(c, EndRoughing);
}

// The contour once more, with the allowances the lathe resolvers apply, and
// the rapid back to the cycle's start.
void RunFinishingPass(InterpreterContext& c) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    if (!sr.FinishPending) s.CycleStartPoint = LathePoint(s.ToolPosition);
    s.ContourCaptureMode = 0;
    const int remembered = s.CurrentLine;
    const bool found = FindStockRemovalBlocks(c, 1);
    if (sr.FinishPending) SetLathePoint(s.ToolPosition, s.CycleStartPoint);
    // The allowance pass ends the roughing cycle; G70 is the finishing.
    if (found) ReplayContour(c, TurnVariantOf(c), sr.FinishPending != 0);
    if (s.RunAborted || s.StopAllQueued) return;
    s.RapidMove = 1;
    QueueLatheMove(c, true, s.CycleStartPoint);
    SetLathePoint(s.ToolPosition, s.CycleStartPoint);
    SetLathePoint(s.PreviousPosition, s.CycleStartPoint);
    s.StockRemovalState = {};
    sr.FinishPending = 0;
    s.CurrentLine = remembered;
    s.RapidMove = 0;
}

}  // namespace

void ReadStockRemovalParameters(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    s.AppliedAllowanceX = s.AppliedAllowanceZ = 0;
    sr.UAllowance = sr.WAllowance = 0;
    const bool metric = Metric(c);
    sr.DepthOfCut = metric ? 2.0f : 0.0787f;

    const std::string first = c.Editor.Line(line);
    const auto u = ReadWord(c.Words, 'U', first);
    const auto w = ReadWord(c.Words, 'W', first);
    const auto r = ReadWord(c.Words, 'R', first);
    if (s.StockRemovalState[kG72]) {
        if (w) sr.DepthOfCut = *w;
        if (r) sr.Retract = *r;
    } else if (s.StockRemovalState[kG71]) {
        if (u) sr.DepthOfCut = *u;
        if (r) sr.Retract = *r;
    } else if (s.StockRemovalState[kG73]) {
        if (u) sr.G73ReliefX = *u;
        if (w) sr.G73ReliefZ = *w;
        if (r) sr.G73Count = shared::RoundHalfEven(*r);
    }

    const std::string second = c.Editor.Line(line + 1);
    ReadContourNumbers(c, second);
    // U is written on the diameter, as X is: U0.5 leaves 0.25 on the
    // radius the passes work in. (It used to be taken as a radius, leaving
    // twice the allowance.) The G73 reliefs of the first block stay radii.
    if (const auto ua = ReadWord(c.Words, 'U', second)) sr.UAllowance = *ua / 2;
    if (const auto wa = ReadWord(c.Words, 'W', second)) sr.WAllowance = *wa;
    // The cycle's own feed: the roughing goes at it.
    TakeCycleFeed(c, 'F', second);
    // A depth of 0 would make every profile point a pass of its own.
    if (sr.DepthOfCut == 0) sr.DepthOfCut = metric ? 1.0f : 0.05f;
}

bool FindStockRemovalBlocks(InterpreterContext& c, int firstLine) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    sr.FirstLine = sr.LastLine = 0;
    // The program's last line is never searched, and line 0 never found.
    const int end = s.LastLineIndex;
    for (int line = std::max(firstLine, 1); line < end && !sr.FirstLine; ++line)
        if (BlockNumberOf(c, line) == sr.PNumber) sr.FirstLine = line;
    for (int line = sr.FirstLine + 1; sr.FirstLine && line < end && !sr.LastLine; ++line)
        if (BlockNumberOf(c, line) == sr.QNumber) sr.LastLine = line;
    if (sr.FirstLine && sr.LastLine) return true;
    c.Control.ShowMessagePaused(c.Messages.Text(sr.FirstLine ? kMsgQBlockNotFound : kMsgPBlockNotFound));
    c.Control.CycleStopClick();
    return false;
}

void ReadStockRemovalCycle(InterpreterContext& c, int line) {
    ReadStockRemovalParameters(c, line);
    FindStockRemovalBlocks(c, line + 2);
}

void RunTurningRoughPasses(InterpreterContext& c) {
    CyclePasses passes = TurningRoughPasses(c);
    while (passes.NextPass() && !c.State.RunAborted) {
    }
}

void RunFacingRoughPasses(InterpreterContext& c) {
    CyclePasses passes = FacingRoughPasses(c);
    while (passes.NextPass() && !c.State.RunAborted) {
    }
}

CyclePasses TurningRoughPasses(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const StockRemovalCycle& sr = s.StockRemoval;
    const PointXZ start = s.CycleStartPoint;
    const float u = sr.UAllowance, w = sr.WAllowance, r = sr.Retract;
    const float side = c.Host.ExternalTurningTool() ? 1.0f : -1.0f;
    s.ContourCaptureMode = 0;
    s.ToolPosition.X += u + r;
    const auto& profile = s.ProfileList;
    for (std::size_t i = profile.size() >= 2 ? profile.size() - 1 : 0; i-- > 0;) {
        const PointXZ point = ProfilePoint(c, profile[i]);
        const float zc = point.Z + w;
        if (start.Z + w < zc + r) break;
        SetPassLine(c, profile[i]);
        const float xp = point.X + u;
        const float retractX = s.ToolPosition.X + side * r / 2;
        QueueLatheMove(c, true, {xp, start.Z + w});
        QueueLatheMove(c, false, {xp, zc});
        QueueLatheMove(c, true, {retractX, zc + r});
        QueueLatheMove(c, true, {retractX, start.Z + w});
        s.ToolPosition.X = xp;
        if (i > 0) co_yield kPassQueued;
    }
}

CyclePasses FacingRoughPasses(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const StockRemovalCycle& sr = s.StockRemoval;
    const PointXZ start = s.CycleStartPoint;
    const float u = sr.UAllowance, w = sr.WAllowance, r = sr.Retract;
    s.ContourCaptureMode = 0;
    s.ToolPosition.Z += w;
    const auto& profile = s.ProfileList;
    const float x1 = profile.size() >= 2 ? ProfilePoint(c, profile[1]).X + u : 0;
    for (std::size_t i = profile.size(); i-- > 0;) {
        const PointXZ point = ProfilePoint(c, profile[i]);
        const float xp = i == 0 && profile.size() >= 2 ? x1 : point.X + u;
        const float zp = point.Z + w;
        SetPassLine(c, profile[i]);
        const float backZ = s.ToolPosition.Z + w;
        QueueLatheMove(c, true, {start.X + u, zp});
        QueueLatheMove(c, false, {xp, zp});
        QueueLatheMove(c, false, {xp + r, backZ});
        QueueLatheMove(c, true, {start.X + u, backZ});
        s.ToolPosition.Z = zp;
        if (i > 0) co_yield kPassQueued;
    }
}

void RunPatternRepeat(InterpreterContext& c) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    s.ContourCaptureMode = 0;
    if (sr.G73Count < 1) return;
    // Each repeat runs the whole contour: the count is bounded as the other
    // lathe cycles bound their passes (R1000000 used to queue a million
    // contours in one call, gigabytes before the first was cut).
    if (RefusePassesOverLimit(c, sr.G73Count, kMostLathePasses)) return;
    if (!FindStockRemovalBlocks(c, 1)) return;
    StartCycle(c, PatternRepeats(c));
}

CyclePasses PatternRepeats(InterpreterContext& c) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    const int count = sr.G73Count;
    const float dx = sr.G73ReliefX / count, dz = sr.G73ReliefZ / count;
    const PointXZ base{s.CycleStartPoint.X + s.AppliedAllowanceX + sr.UAllowance,
                       s.CycleStartPoint.Z + s.AppliedAllowanceZ + sr.WAllowance};
    const int remembered = s.CurrentLine;
    for (int k = count - 1; k >= 0; --k) {
        if (k < count - 1) {
            // The runner decodes nothing between two repeats; the line the
            // block stands on is its own again while the queue drains.
            s.CurrentLine = remembered;
            co_yield kPassQueued;
        }
        s.AppliedAllowanceZ = k * dz + sr.WAllowance;
        s.AppliedAllowanceX = k * dx + sr.UAllowance;
        s.RapidMove = 1;
        SetLathePoint(s.ToolPosition, base);
        SetLathePoint(s.PreviousPosition, base);
        QueueLatheMove(c, true, base);
        // The pattern is read as a G28-reference control reads it,
        // whatever the reference setting.
        ReplayContour(c, TurnVariant::G28Reference, true);
        if (s.RunAborted || s.StopAllQueued) co_return;
    }
    s.RapidMove = 1;
    SetLathePoint(s.ToolPosition, base);
    SetLathePoint(s.PreviousPosition, base);
    QueueLatheMove(c, true, base);
    s.CurrentLine = remembered;
}

void RunStockRemovalSequence(InterpreterContext& c) {
    InterpreterState& s = c.State;
    auto& flags = s.StockRemovalState;
    if (flags[kG70]) ReadContourNumbers(c, c.Editor.Line(s.CurrentLine));
    bool found = true;
    if (flags[kG71] || flags[kG72] || flags[kG73]) {
        s.CycleStartPoint = LathePoint(s.ToolPosition);
        ReadStockRemovalParameters(c, s.CurrentLine);
        const bool roughing = flags[kG71] || flags[kG72];
        if (RefuseStuckCycle(c, roughing && !(s.StockRemoval.DepthOfCut >= kLeastDepthOfCut))) return;
        found = FindStockRemovalBlocks(c, s.CurrentLine + 2);
        // Cycle Stop may have ended the run: the reset state stands.
        if (s.RunAborted || s.StopAllQueued) return;
        PassLine(s.CurrentLine);
        SetLathePoint(s.ToolPosition, s.CycleStartPoint);
        SetLathePoint(s.PreviousPosition, s.CycleStartPoint);
        if (found) {
            if (roughing) RoughOutContour(c);
            else RunPatternRepeat(c);
            // The passes go out one a runner call; the rest of the block
            // follows the last.
            AfterCycle(c, [](InterpreterContext& after) {
                after.State.CurrentLine = after.State.StockRemoval.LastLine;
                EndStockRemoval(after, true);
            });
            return;
        }
    }
    EndStockRemoval(c, found);
}

namespace {

void EndStockRemoval(InterpreterContext& c, bool found) {
    InterpreterState& s = c.State;
    StockRemovalCycle& sr = s.StockRemoval;
    auto& flags = s.StockRemovalState;
    flags[kG73] = 0;
    s.ContourCaptureMode = 0;
    if (found && !s.RunAborted && !s.StopAllQueued && (flags[kG70] || sr.FinishPending)) RunFinishingPass(c);

    s.StockRemovalState = {};
    s.ContourCaptureMode = 0;
    sr.FinishPending = 0;
    s.AppliedAllowanceX = s.AppliedAllowanceZ = 0;
    s.BlockCycleCode.clear();
    SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
}

}  // namespace

bool StockRemovalFlagSet(const InterpreterContext& c) {
    const auto& flags = c.State.StockRemovalState;
    return std::any_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; });
}

}  // namespace trunovo::interpreter
