#include "motion/billet/footprint_stamp.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace trunovo::motion {

namespace {

// Plan pixels this far out are nowhere near a billet; the cell-by-cell walk
// keeps its coordinates in range by leaving them alone.
constexpr int kFarOut = 1 << 30;

// Steps shared by every stamp: what the views read of it, and whether the
// tool reaches the material at all.
bool BeginStamp(StampTarget& target, int x, int y) {
    CutState& cut = target.Cut;
    cut.MaterialCut = false;
    cut.StampedToolZpx = cut.ToolZpx;
    target.Grid.LastCellValue = 100;
    target.Grid.GetCell(x, y);
    cut.DepthBeforeCut = target.Grid.LastCellValue;
    return cut.ToolZpx <= 0;
}

std::int64_t CuttingBase(const StampTarget& target) {
    return static_cast<std::int64_t>(target.Graphics.SideBilletHeight) + target.Cut.ToolZpx;
}

std::int32_t CellTarget(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool FarOut(int x, int y) {
    return std::abs(static_cast<std::int64_t>(x)) > kFarOut || std::abs(static_cast<std::int64_t>(y)) > kFarOut;
}

void ReadAndSet(StampTarget& target, int x, int y, std::int32_t value) {
    target.Grid.GetCell(x, y);
    SetCell(target, x, y, value);
}

// The rings one cell at a time, every ring at the tip's height.
void WalkRingsCellByCell(StampTarget& target, int x, int y, int radius) {
    const std::int32_t value = CellTarget(CuttingBase(target));
    ForEachRingPoint(radius, [&](int dx, int dy, int) {
        ReadAndSet(target, x + dx, y + dy, value);
        ReadAndSet(target, x - dx, y + dy, value);
        ReadAndSet(target, x + dx, y - dy, value);
        ReadAndSet(target, x - dx, y - dy, value);
    });
}

void WidenByPlan(StampTarget& target, int y) {
    const StampPlan& plan = target.Tool.Plan;
    if (!plan.Empty())
        target.Grid.WidenTouchedRows(static_cast<std::int64_t>(y) + plan.MinDy,
                                     static_cast<std::int64_t>(y) + plan.MaxDy);
}

// A punch's rows one cell at a time; cells beyond the grid's columns would
// only widen the rows, which the plan's extent already does.
void WalkPlanCellByCell(StampTarget& target, int x, int y) {
    WidenByPlan(target, y);
    const std::int32_t value = CellTarget(CuttingBase(target));
    const std::int64_t width = target.Grid.Width();
    for (const StampRow& row : target.Tool.Plan.Rows) {
        const std::int64_t first = std::max<std::int64_t>(row.DxFirst, -static_cast<std::int64_t>(x));
        const std::int64_t last = std::min<std::int64_t>(row.DxLast, width - 1 - x);
        for (std::int64_t dx = first; dx <= last; ++dx) ReadAndSet(target, static_cast<int>(x + dx), y + row.Dy, value);
    }
}

bool RepeatsLastStamp(const StampTarget& target, int x, int y) {
    const StampMemory& last = target.Cut.LastStamp;
    return last.Valid && last.X == x && last.Y == y && last.ToolZpx == target.Cut.ToolZpx &&
           last.ToolGeneration == target.Tool.Generation && last.GridGeneration == target.Grid.Generation();
}

// The footprint of the tool's plan; a repeat of the last stamp only widens
// the touched rows again (the slice view may have reset them since).
void StampPlanAt(StampTarget& target, int x, int y) {
    const StampPlan& plan = target.Tool.Plan;
    CutState& cut = target.Cut;
    if (RepeatsLastStamp(target, x, y)) {
        WidenByPlan(target, y);
        cut.MaterialCut = cut.LastStamp.MaterialCut;
        return;
    }
    const StampOutcome outcome = ApplyStampPlan(plan, target.Grid, x, y, CuttingBase(target));
    cut.MaterialCut = outcome.InsideGrid && cut.ToolZpx <= 2;
    cut.LastStamp = {true, x, y, cut.ToolZpx, target.Tool.Generation, target.Grid.Generation(), cut.MaterialCut};
}

void StampCellByCell(StampTarget& target, int x, int y, bool rings) {
    target.Cut.LastStamp.Valid = false;
    if (FarOut(x, y)) {
        WidenByPlan(target, y);
        return;
    }
    if (rings)
        WalkRingsCellByCell(target, x, y, target.Tool.StampRadius);
    else
        WalkPlanCellByCell(target, x, y);
    if (target.Heidenhain.RedrawsPlan()) target.Heidenhain.View->RedrawPlan();
}

}  // namespace

void SetCell(StampTarget& target, int x, int y, std::int32_t value) {
    HeightGrid& grid = target.Grid;
    const HeightGrid::CellWrite write = grid.LowerCell(x, y, value);
    if (write == HeightGrid::CellWrite::Outside) return;
    if (target.Cut.ToolZpx <= 2) target.Cut.MaterialCut = true;
    if (write == HeightGrid::CellWrite::Lowered && target.Heidenhain.PaintsCells())
        target.Heidenhain.View->PaintDepthPixel(x, y, grid.Row(y)[x]);
}

void StampToolProfile(StampTarget& target, int x, int y) {
    target.Grid.ChangedCount = 0;
    if (target.Tool.PunchStamp) {
        StampPunch(target, x, y);
        return;
    }
    if (!BeginStamp(target, x, y)) return;
    if (target.Heidenhain.ParameterMode)
        StampCellByCell(target, x, y, true);
    else
        StampPlanAt(target, x, y);
}

void StampPunch(StampTarget& target, int x, int y) {
    if (!target.StartupFinished || target.Tool.PunchSize < 3) return;
    if (!BeginStamp(target, x, y)) return;
    if (target.Heidenhain.ParameterMode)
        StampCellByCell(target, x, y, false);
    else
        StampPlanAt(target, x, y);
}

}  // namespace trunovo::motion
