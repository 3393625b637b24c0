/*
 * Holds the remaining material as one block of heights and records which rows have changed.
 * GetCell leaves a cell's height in LastCellValue and LowerCell compares against that, not against
 * the cell, so the two must run in that order for the same cell. Each write also widens the
 * touched range and numbers the rows it covers, and from those numbers a view finds what to
 * redraw.
 */
#include "motion/billet/height_grid.h"

#include <algorithm>
#include <cstdlib>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

// The billet's pixels come from the view fitting, so a real billet is a few
// hundred cells a side; a larger request is held here rather than allowed
// to ask for gigabytes.
constexpr int kMaxGridSide = 8192;

int Saturated(std::int64_t value) { return shared::ClampToInt(value); }

}  // namespace

void HeightGrid::Allocate(int width, int height, std::int32_t fullHeight) {
    width_ = std::clamp(width, 0, kMaxGridSide);
    height_ = std::clamp(height, 0, kMaxGridSide);
    const std::int32_t full = std::max<std::int32_t>(fullHeight, 0);
    cells_.assign(static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(height_ + 2), 0);
    for (int y = 0; y <= height_; ++y) std::fill_n(MutableRow(y), width_ + 1, full);
    // The row marks return to 0 while changes_ keeps counting, so the new rows count as unchanged
    // until a widening covers them.
    rowChanges_.assign(static_cast<std::size_t>(height_), 0);
    ++generation_;
    CellsChanged = false;
    ChangedCount = 0;
    ResetTouchedRows();
}

shared::HeightGridCells HeightGrid::Cells() {
    ++generation_;
    return {cells_, Stride(), Rows()};
}

void HeightGrid::GetCell(int x, int y) {
    if (cells_.empty() || x < 0 || y < 0 || x > width_ || y > height_) return;
    LastCellValue = std::abs(Row(y)[x]);
}

HeightGrid::CellWrite HeightGrid::LowerCell(int x, int y, std::int32_t value) {
    value = std::max<std::int32_t>(value, 0);
    WidenTouchedRows(y, y);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CellWrite::Outside;
    if (value >= LastCellValue) return CellWrite::Kept;
    MutableRow(y)[x] = value;
    CellsChanged = true;
    ++ChangedCount;
    return CellWrite::Lowered;
}

void HeightGrid::WidenTouchedRows(std::int64_t low, std::int64_t high) {
    touchedMin_ = std::min(touchedMin_, Saturated(low));
    touchedMax_ = std::max(touchedMax_, Saturated(high));
    const std::int64_t first = std::max<std::int64_t>(low, 0);
    const std::int64_t last = std::min<std::int64_t>(high, static_cast<std::int64_t>(rowChanges_.size()) - 1);
    // A range wholly off the grid takes no change number, although the touched range above has
    // already grown.
    if (first > last) return;
    ++changes_;
    // With changes_ at 7, widening rows 3 to 5 marks them 8, so a view that last drew change 7
    // finds them.
    std::fill(rowChanges_.begin() + first, rowChanges_.begin() + last + 1, changes_);
}

bool HeightGrid::RowsChangedSince(std::uint64_t mark, int& first, int& last) const {
    const auto changed = [mark](std::uint64_t row) { return row > mark; };
    const auto from = std::find_if(rowChanges_.begin(), rowChanges_.end(), changed);
    if (from == rowChanges_.end()) return false;
    const auto to = std::find_if(rowChanges_.rbegin(), rowChanges_.rend(), changed);
    first = static_cast<int>(from - rowChanges_.begin());
    // The distance to rend is one more than the row index: a hit on row 5 gives 6 - 1 = 5.
    last = static_cast<int>(rowChanges_.rend() - to) - 1;
    return true;
}

void HeightGrid::ResetTouchedRows() {
    // Crossed extremes stand for an empty range, so the first widening sets both ends.
    touchedMin_ = std::numeric_limits<int>::max();
    touchedMax_ = std::numeric_limits<int>::min();
}

bool HeightGrid::TouchedRowsInGrid(int& first, int& last) const {
    first = std::max(touchedMin_, 0);
    last = std::min(touchedMax_, height_ - 1);
    return first <= last;
}

}  // namespace trunovo::motion
