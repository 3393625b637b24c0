#pragma once
// A tool's footprint as the cells one stamp lowers, worked out once per tool.
//
// The cutting model of a milling tool is a walk over rings r = 0 .. R about
// the tool's centre, each ring cut at its own profile height. Rather than
// walk the rings at every stamp, the walk is made once when the tool is set
// up and every cell it meets is kept with the lowest profile offset that
// reaches it, as spans of cells along rows. A stamp then lowers each span in
// memory order and gives the cells exactly the values the ring walk would
// give them.
#include <cmath>
#include <cstdint>
#include <vector>

#include "motion/billet/height_grid.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

// The rings of a tool of the given radius, a quarter at a time: ring 0 is
// the centre alone; ring r is walked from angle 0 towards a quarter turn in
// steps of 0.3 / r, and each rounded point that differs from the one before
// is passed on as (dx, dy, r). The caller mirrors it into the four quarters.
template <typename Visit>
void ForEachRingPoint(int radius, Visit&& visit) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    if (radius < 0) return;
    visit(0, 0, 0);
    for (int r = 1; r <= radius; ++r) {
        const double step = 0.3 / r;
        bool first = true;
        std::int32_t lastX = 0, lastY = 0;
        for (double angle = 0; angle < kQuarterTurn; angle += step) {
            const std::int32_t dx = shared::RoundHalfEven(r * std::cos(angle));
            const std::int32_t dy = shared::RoundHalfEven(r * std::sin(angle));
            if (!first && dx == lastX && dy == lastY) continue;
            first = false;
            lastX = dx;
            lastY = dy;
            visit(dx, dy, r);
        }
    }
}

// The punch's shape as the design window builds it: for each of its rows
// 0 .. Size - 1 the run of cells it covers, Left being the first cell's
// offset from the punch's centre column.
struct PunchRowSpan {
    int Left = 0;
    int Width = 0;
};

struct PunchShape {
    int Size = 0;  // P, pixels
    std::vector<PunchRowSpan> Rows;
};

struct StampRow {
    int Dy = 0;
    int DxFirst = 0;
    int DxLast = 0;
    std::uint32_t OffsetStart = 0;  // into StampPlan::Offsets, unless the plan is uniform
};

struct StampPlan {
    std::vector<StampRow> Rows;  // by Dy, then DxFirst
    // One offset per cell of the rows in order, unless every cell has the
    // same offset (a flat tool, a punch).
    std::vector<std::int32_t> Offsets;
    bool Uniform = true;
    std::int32_t UniformOffset = 0;
    std::int32_t MinOffset = 0, MaxOffset = 0;
    int MinDy = 0, MaxDy = 0;

    bool Empty() const { return Rows.empty(); }
};

// The ring walk of a tool of radius R; ring r is cut at offsets[r] (0 where
// the profile is shorter).
StampPlan BuildRingStampPlan(const std::vector<std::int32_t>& offsets, int radius);

// Rows j = -(P div 2) .. P div 2 of the punch, row j taking the shape's
// row round(j + P / 2); rows the shape does not hold are left out.
StampPlan BuildPunchStampPlan(const PunchShape& punch);

struct StampOutcome {
    bool InsideGrid = false;  // some cell of the footprint lies in the grid
    int Lowered = 0;
};

// Lowers every cell of the footprint at (x, y) that lies in the grid's write
// bounds to base + offset (never below 0) where that is deeper; widens the
// grid's touched rows by every row of the footprint, in the grid or not.
// The grid's changed flag and count follow the cells lowered.
StampOutcome ApplyStampPlan(const StampPlan& plan, HeightGrid& grid, int x, int y, std::int64_t base);

}  // namespace trunovo::motion
