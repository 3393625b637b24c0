/*
 * Keeps a copy of the cut material with the picture sizes and scale it was cut at, and lays it
 * over material set up at another size. CarryCut first checks that both pictures show the same
 * billet, then finds the kept place for each new cell or lathe column and rescales its values. The
 * new grid or profile must be set up beforehand, because the carry only takes material away from
 * it.
 */
#include "motion/billet/kept_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace trunovo::motion {

namespace {

// The kept index at the place of a new one: both pictures span the same
// billet, so the index scales with the picture's size.
int KeptIndex(int index, int keptSize, int newSize) {
    if (newSize <= 0) return 0;
    // Rounds to the nearest kept index: 150 in a new size of 300 becomes 100 in a kept size of
    // 200.
    const auto at = static_cast<std::int64_t>(std::llround(static_cast<double>(index) * keptSize / newSize));
    return static_cast<int>(std::clamp<std::int64_t>(at, 0, keptSize));
}

// A height of 40 in a kept view 80 high becomes 60 in a new view 120 high.
std::int32_t Rescaled(std::int32_t value, int keptSize, int newSize) {
    if (keptSize <= 0) return 0;
    return static_cast<std::int32_t>(std::llround(static_cast<double>(value) * newSize / keptSize));
}

bool SameBillet(const KeptCut& kept, const GraphicsState& graphics) {
    const double scale = graphics.GraphicsScale;
    if (scale <= 0 || kept.Scale <= 0) return false;
    // The sizes are whole pixels: the same billet differs by less than a
    // pixel of the coarser picture.
    const double pixel = 1.0 / std::min<double>(scale, kept.Scale);
    // Pixels divided by scale give lengths that can be compared: 300 at scale 2 is 150, 451 at
    // scale 3 is about 150.33, and the difference is within the allowed 0.5.
    const auto same = [&](int keptPixels, int newPixels) {
        return std::fabs(keptPixels / static_cast<double>(kept.Scale) - newPixels / scale) <= pixel;
    };
    return same(kept.PlanWidth, graphics.PlanBilletWidth) && same(kept.PlanHeight, graphics.PlanBilletHeight);
}

void CarryGrid(const KeptCut& kept, const GraphicsState& graphics, HeightGrid& grid) {
    const int width = grid.Width();
    const int height = grid.Height();
    const int keptWidth = kept.Grid.Width();
    const int keptHeight = kept.Grid.Height();
    if (width <= 0 || height <= 0 || keptWidth <= 0 || keptHeight <= 0) return;
    shared::HeightGridCells cells = grid.Cells();
    // Both loops include the index equal to the size, so the border cells that GetCell can read
    // are lowered too.
    for (int y = 0; y <= height; ++y) {
        const int keptY = KeptIndex(y, keptHeight, height);
        std::int32_t* row = cells.Cells.data() + static_cast<std::size_t>(y) * cells.Stride;
        for (int x = 0; x <= width; ++x) {
            const std::int32_t was =
                Rescaled(kept.Grid.At(KeptIndex(x, keptWidth, width), keptY), kept.SideHeight, graphics.SideBilletHeight);
            // The lower height wins, so cells already empty in the new grid stay empty.
            row[x] = std::min(row[x], std::max<std::int32_t>(was, 0));
        }
    }
}

void CarryLathe(const KeptCut& kept, const GraphicsState& graphics, LatheProfile& lathe) {
    const int last = lathe.LastIndex();
    const int keptLast = kept.Lathe.LastIndex();
    if (last < 0 || keptLast < 0) return;
    for (int column = 0; column <= last; ++column) {
        const LatheRecord& was = kept.Lathe.Records[static_cast<std::size_t>(KeptIndex(column, keptLast, last))];
        LatheRecord& now = lathe.Records[static_cast<std::size_t>(column)];
        // The smaller Outer and the larger Bore win, so no material comes back; both scale with
        // the plan height, not the side height.
        now.Outer = std::min(now.Outer, Rescaled(was.Outer, kept.PlanHeight, graphics.PlanBilletHeight));
        now.Bore = std::max(now.Bore, Rescaled(was.Bore, kept.PlanHeight, graphics.PlanBilletHeight));
        now.Changed = 1;
    }
}

}  // namespace

KeptCut KeepCut(const GraphicsState& graphics, bool turning, const HeightGrid& grid, const LatheProfile& lathe) {
    KeptCut kept;
    kept.Turning = turning;
    // Only the model in use is copied, and CarryCut later chooses by the same flag.
    if (turning)
        kept.Lathe = lathe;
    else
        kept.Grid = grid;
    kept.PlanWidth = graphics.PlanBilletWidth;
    kept.PlanHeight = graphics.PlanBilletHeight;
    kept.SideHeight = graphics.SideBilletHeight;
    kept.Scale = graphics.GraphicsScale;
    return kept;
}

void CarryCut(const KeptCut& kept, const GraphicsState& graphics, HeightGrid& grid, LatheProfile& lathe) {
    if (kept.PlanWidth <= 0 || kept.PlanHeight <= 0 || !SameBillet(kept, graphics)) return;
    if (kept.Turning)
        CarryLathe(kept, graphics, lathe);
    else
        CarryGrid(kept, graphics, grid);
}

}  // namespace trunovo::motion
