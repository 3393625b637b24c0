#pragma once
// The material left on a milling or punching billet: one cell per plan-view
// pixel, each the remaining height in side-view pixels (0 = cut through).
// Cells only ever get lower.
//
// The cells are one contiguous block, row-major, so that a stamp walks a
// row in memory order and the views take a row at a time. Around the
// billet's W x H cells lies a one-cell border: cells [0..W] x [0..H] start at
// the full height, column W + 1 and row H + 1 stay 0. Writes are accepted
// for x < W, y < H; reads for x <= W, y <= H.
#include <cstdint>
#include <limits>
#include <vector>

#include "shared/machine/round_billet_grid.h"

namespace trunovo::motion {

class HeightGrid {
public:
    // Sizes the grid to width x height cells plus the border and fills
    // [0..width] x [0..height] with fullHeight (negative sizes and heights
    // are taken as 0). The changed count, the changed flag and the touched
    // rows start afresh.
    void Allocate(int width, int height, std::int32_t fullHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return width_ + 2; }
    int Rows() const { return cells_.empty() ? 0 : height_ + 2; }

    // Row y of the block, border included (0 <= y < Rows()); the views take
    // their rows here.
    const std::int32_t* Row(int y) const { return cells_.data() + static_cast<std::size_t>(y) * Stride(); }
    std::int32_t* MutableRow(int y) { return cells_.data() + static_cast<std::size_t>(y) * Stride(); }
    // The cell, border included; 0 outside the block. Inline: the views
    // read every cell of a row through it.
    std::int32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Stride() || y >= Rows()) return 0;
        return Row(y)[x];
    }

    // The whole block for fills such as the round billet. Counts as a change
    // of the material, so a stamp repeated after it is not skipped.
    shared::HeightGridCells Cells();

    // Changes whenever the block is re-sized or handed out whole.
    std::uint64_t Generation() const { return generation_; }

    // --- the reads and writes of a single cell ---
    // LastCellValue := |cell| for 0 <= x <= W, 0 <= y <= H; otherwise it
    // keeps its value.
    void GetCell(int x, int y);
    // The value is raised to 0 first; the touched rows take y even when the
    // cell is outside. Inside the write bounds the cell takes the value when
    // it is below LastCellValue (the caller reads the cell first).
    enum class CellWrite { Outside, Kept, Lowered };
    CellWrite LowerCell(int x, int y, std::int32_t value);

    std::int32_t LastCellValue = 0;

    // --- what the views and the cut progress read ---
    bool CellsChanged = false;
    int ChangedCount = 0;

    // The touched rows as recorded, possibly beyond the grid; empty while
    // TouchedMinY > TouchedMaxY.
    void WidenTouchedRows(std::int64_t low, std::int64_t high);
    void ResetTouchedRows();
    int TouchedMinY() const { return touchedMin_; }
    int TouchedMaxY() const { return touchedMax_; }
    // The touched rows clamped to the grid's rows 0..H - 1; false when none
    // of them lies in the grid.
    bool TouchedRowsInGrid(int& first, int& last) const;
    // Each widening of the touched rows is a change with its own number,
    // kept by the rows of the grid it covers, so that each view can ask
    // which rows changed since the change it last drew (Changes() then)
    // without taking them from another view. Code that writes cells
    // through MutableRow widens the touched rows as the stamps do, or the
    // views do not see the change.
    std::uint64_t Changes() const { return changes_; }
    // The first and last row changed after change number mark; false when
    // none was.
    bool RowsChangedSince(std::uint64_t mark, int& first, int& last) const;

private:
    std::vector<std::int32_t> cells_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t changes_ = 0;
    std::vector<std::uint64_t> rowChanges_;
    int touchedMin_ = std::numeric_limits<int>::max();
    int touchedMax_ = std::numeric_limits<int>::min();
};

}  // namespace trunovo::motion
