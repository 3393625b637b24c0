#pragma once
// The row scan under every area-clearing generator: a temporary scan line
// is moved to each row position in turn and run on to every listed entity
// by the kernel's ExtendLineToEntity; the crossings of a row are kept in
// order along it. The passes or stamps are made from the rows afterwards,
// once the scan line has left the drawing again.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "design/clearing/clear_rows.h"

namespace trunovo::design {

struct RowBounds {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// How a row's crossings are ordered: a vertical row from the bottom, a
// turning row from its start at max X, a horizontal part-model row from the
// left. Of equal crossings the one found first comes first.
enum class RowOrder { YAscending, XDescending, XAscending };

struct RowRange {
    // Row positions from First while the position is at most Last.
    float First = 0, Last = 0;
    float Step = 0;
    RowOrder Order = RowOrder::YAscending;
};

struct ScanRow {
    // The row's position: x of a vertical row, y of a horizontal one.
    float At = 0;
    // The crossings in order; a row without any holds its far bound alone.
    std::vector<shared::Point2> Points;
    bool Crossed = false;
};

// Leaves in ToolpathList only what can be machined: entities of the
// drawing that are neither erased nor hidden and of a written type (no tool
// or billet pictures).
void KeepMachinableListed(DesignModel& model);

class RowScanner {
public:
    explicit RowScanner(const ClearRowsContext& context) : c_(context) {}

    using LineAt = std::function<std::pair<shared::Point2, shared::Point2>(float)>;
    using PointAt = std::function<shared::Point2(float, shared::Point2)>;
    using FarPoint = std::function<shared::Point2(float)>;

    // The rows of the range over the listed entities: line gives a row's
    // scan line, keep the point kept for a crossing, far the point of a row
    // without one. A step that is not above 0 is reported (kMsgNoRowStep)
    // and gives nothing; the rows stop at kMaxClearingRows (reported).
    std::optional<std::vector<ScanRow>> Scan(const RowRange& range, const LineAt& line, const PointAt& keep,
                                             const FarPoint& far);

private:
    const ClearRowsContext& c_;
};

}  // namespace trunovo::design
