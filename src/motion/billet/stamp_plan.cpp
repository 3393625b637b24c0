/*
 * Turns a tool's footprint into rows of cells with depth offsets, then presses those rows into a
 * height grid. One builder works from concentric rings with an offset per ring, the other from a
 * punch's spans, whose cells all go to the base height. Stamping clips each row to the grid and
 * picks one of three loops, by whether the offsets are uniform and the heights fit 32 bits. Cells
 * are only lowered, so repeating a stamp changes nothing more.
 */
#include "motion/billet/stamp_plan.h"

#include <algorithm>
#include <limits>

namespace trunovo::motion {

namespace {

// The largest value, so the first std::min against a cell replaces it; a real offset must
// therefore not equal it.
constexpr std::int32_t kUnvisited = std::numeric_limits<std::int32_t>::max();

std::int32_t CellValue(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// The clipped run of columns of one footprint row at x; false when it lies
// outside the grid.
bool ClipColumns(const StampRow& row, std::int64_t x, int width, std::int64_t& first, std::int64_t& last) {
    first = std::max<std::int64_t>(x + row.DxFirst, 0);
    last = std::min<std::int64_t>(x + row.DxLast, static_cast<std::int64_t>(width) - 1);
    return first <= last;
}

}  // namespace

StampPlan BuildRingStampPlan(const std::vector<std::int32_t>& offsets, int radius) {
    StampPlan plan;
    if (radius < 0) return plan;
    const int side = 2 * radius + 1;
    std::vector<std::int32_t> cells(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), kUnvisited);
    // Rings overlap after rounding, and mirroring meets points on the axes twice, so a cell can be
    // offered several offsets; keeping the smallest makes the order of visits irrelevant.
    const auto keep = [&](int dx, int dy, std::int32_t offset) {
        std::int32_t& cell = cells[static_cast<std::size_t>(dy + radius) * static_cast<std::size_t>(side) +
                                   static_cast<std::size_t>(dx + radius)];
        cell = std::min(cell, offset);
    };
    ForEachRingPoint(radius, [&](int dx, int dy, int r) {
        const std::int32_t offset =
            static_cast<std::size_t>(r) < offsets.size() ? offsets[static_cast<std::size_t>(r)] : 0;
        keep(dx, dy, offset);
        keep(-dx, dy, offset);
        keep(dx, -dy, offset);
        keep(-dx, -dy, offset);
    });

    bool haveOffset = false;
    for (int dy = -radius; dy <= radius; ++dy) {
        const std::int32_t* line =
            cells.data() + static_cast<std::size_t>(dy + radius) * static_cast<std::size_t>(side);
        // Cuts the line into runs of visited cells; a gap inside the footprint ends one run, and
        // the next starts with the same Dy.
        for (int i = 0; i < side;) {
            if (line[i] == kUnvisited) {
                ++i;
                continue;
            }
            StampRow row;
            row.Dy = dy;
            row.DxFirst = i - radius;
            row.OffsetStart = static_cast<std::uint32_t>(plan.Offsets.size());
            for (; i < side && line[i] != kUnvisited; ++i) {
                if (!haveOffset) plan.UniformOffset = line[i];
                plan.Uniform = plan.Uniform && (!haveOffset || line[i] == plan.UniformOffset);
                haveOffset = true;
                plan.Offsets.push_back(line[i]);
            }
            row.DxLast = i - 1 - radius;
            plan.Rows.push_back(row);
        }
    }
    if (!plan.Offsets.empty()) {
        const auto [low, high] = std::minmax_element(plan.Offsets.begin(), plan.Offsets.end());
        plan.MinOffset = *low;
        plan.MaxOffset = *high;
    }
    // The extremes are taken above while the offsets still exist; from here UniformOffset alone
    // stands for them and OffsetStart has no meaning.
    if (plan.Uniform) plan.Offsets.clear();
    if (!plan.Rows.empty()) {
        plan.MinDy = plan.Rows.front().Dy;
        plan.MaxDy = plan.Rows.back().Dy;
    }
    return plan;
}

StampPlan BuildPunchStampPlan(const PunchShape& punch) {
    StampPlan plan;
    const int half = punch.Size / 2;
    for (int j = -half; j <= half; ++j) {
        // With Size 4, j runs from -2 to 2 and index from 0 to 4; a shape of four rows has no row
        // 4, so that one is skipped.
        const std::int32_t index = shared::RoundHalfEven(j + punch.Size / 2.0);
        if (index < 0 || static_cast<std::size_t>(index) >= punch.Rows.size()) continue;
        const PunchRowSpan& span = punch.Rows[static_cast<std::size_t>(index)];
        if (span.Width <= 0) continue;
        StampRow row;
        row.Dy = j;
        row.DxFirst = span.Left;
        // Added in 64 bits so that a huge Width cannot overflow; Left -3 with Width 6 ends at 2.
        row.DxLast = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(span.Left) + span.Width - 1,
                                                             std::numeric_limits<int>::max()));
        plan.Rows.push_back(row);
    }
    if (!plan.Rows.empty()) {
        plan.MinDy = plan.Rows.front().Dy;
        plan.MaxDy = plan.Rows.back().Dy;
    }
    return plan;
}

// Rows of a few dozen cells are lowered per stamp, hundreds of stamps a
// tick: where the processor has them, the loops run on 8-cell vectors.
__attribute__((target_clones("avx2", "default")))
StampOutcome ApplyStampPlan(const StampPlan& plan, HeightGrid& grid, int x, int y, std::int64_t base) {
    StampOutcome outcome;
    if (plan.Empty()) return outcome;
    grid.WidenTouchedRows(static_cast<std::int64_t>(y) + plan.MinDy, static_cast<std::int64_t>(y) + plan.MaxDy);

    const std::int32_t uniform = CellValue(base + plan.UniformOffset);
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    // The extreme offsets bound every sum, so testing them covers all cells; base is tested too
    // because the 32-bit loop casts it before adding.
    const bool narrow =
        base + plan.MinOffset >= kLow && base + plan.MaxOffset <= kHigh && base >= kLow && base <= kHigh;
    int lowered = 0;
    for (const StampRow& row : plan.Rows) {
        const std::int64_t rowY = static_cast<std::int64_t>(y) + row.Dy;
        if (rowY < 0 || rowY >= grid.Height()) continue;
        std::int64_t first = 0, last = 0;
        if (!ClipColumns(row, x, grid.Width(), first, last)) continue;
        outcome.InsideGrid = true;
        std::int32_t* cells = grid.MutableRow(static_cast<int>(rowY));
        if (plan.Uniform) {
            for (std::int64_t i = first; i <= last; ++i) {
                // Counted before the write, since afterwards the cell is no longer above the
                // value.
                lowered += cells[i] > uniform;
                cells[i] = std::min(cells[i], uniform);
            }
        } else if (narrow) {
            // Every height fits 32 bits, so the row runs without widening.
            const std::int32_t* offsets = plan.Offsets.data() + row.OffsetStart + (first - (x + row.DxFirst));
            const auto base32 = static_cast<std::int32_t>(base);
            const std::int64_t count = last - first + 1;
            std::int32_t* row32 = cells + first;
            for (std::int64_t k = 0; k < count; ++k) {
                const std::int32_t value = std::max(base32 + offsets[k], 0);
                lowered += row32[k] > value;
                row32[k] = std::min(row32[k], value);
            }
        } else {
            // Skips the offsets of cells clipped off on the left: x 2 and DxFirst -5 start at
            // column -3, first is 0, so reading begins at the fourth offset.
            const std::int32_t* offsets = plan.Offsets.data() + row.OffsetStart + (first - (x + row.DxFirst));
            for (std::int64_t i = first, k = 0; i <= last; ++i, ++k) {
                const std::int32_t value = CellValue(base + offsets[k]);
                lowered += cells[i] > value;
                cells[i] = std::min(cells[i], value);
            }
        }
    }
    outcome.Lowered = lowered;
    // ChangedCount adds up over stamps; a stamp inside the grid that lowers nothing leaves both
    // fields alone.
    if (lowered > 0) {
        grid.CellsChanged = true;
        grid.ChangedCount += lowered;
    }
    return outcome;
}

}  // namespace trunovo::motion
