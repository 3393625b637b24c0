/*
 * Carves the drawn shapes into the simulator's billet, or copies their rows into a part picture.
 * Both carving methods put group members in ToolpathList, set InsideGroup and start a row scan,
 * handing it this object to receive the stamps. StampRow then lowers height grid cells or copies
 * pixels, and StampLatheColumn writes lathe records. InsideGroup must be set before each scan,
 * because the lathe stamp reads it to choose between bore and outer value.
 */
#include "design/clearing/part_carving.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "shared/text/number_text.h"

namespace trunovo::design {
namespace {

using shared::RoundHalfEven;

}  // namespace

void PartCarving::CarveTurningModel() {
    DesignModel& m = c_.Model;
    c_.Clearing.ToolpathMode = false;
    const ShapeHeads heads = CollectShapeHeads(m, true, false);
    const ClearRowsContext rows{m, c_.Messages, c_.Clearing, this, nullptr};
    m.ToolpathList.Clear();
    for (const int head : heads.Outside) ListGroupMembers(m, head);
    if (!m.ToolpathList.Empty()) {
        c_.Clearing.InsideGroup = false;
        ClearRowsFacing(rows);
    }
    // ListGroupMembers only appends, so without this the outside contours would be scanned again
    // as part of the bore.
    m.ToolpathList.Clear();
    for (const int head : heads.Inside) ListGroupMembers(m, head);
    if (!m.ToolpathList.Empty()) {
        c_.Clearing.InsideGroup = true;
        ClearRowsFacing(rows);
    }
}

void PartCarving::AutoToolpathGroupsA() {
    DesignModel& m = c_.Model;
    AreaClearingState& s = c_.Clearing;
    const bool picturesOnly = c_.Redraw.Display().PicturesOnly;
    s.ToolpathMode = false;
    const ShapeHeads heads = CollectShapeHeads(m, true, true);
    s.LowerInsideShape = FindLowerInsideShape(m, heads);
    if (picturesOnly) {
        const QImage* drawing = c_.DrawingImage ? c_.DrawingImage() : nullptr;
        // StampRow copies only while this size equals the drawing's, since it indexes both images
        // with the same coordinates. Without a drawing this is one white pixel and no row is
        // copied.
        picture_ = QImage(drawing ? drawing->size() : QSize(1, 1), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }

    // The groups in the order and listing the automatic tool paths use; a
    // repaint only at the end of the carving, not one per group.
    m.ToolpathList.Clear();
    ShapeGroupSteps steps;
    steps.Scan = [this](bool inside) {
        c_.Clearing.InsideGroup = inside;
        ClearRowsHorizontal({c_.Model, c_.Messages, c_.Clearing, this, nullptr});
    };
    RunShapeGroups(m, heads, m.Settings.MultiParts, s.LowerInsideShape, steps);

    // While PicturesOnly is set the selection and the window stay as they are; otherwise the
    // repaint comes last so that it shows the cleared selection.
    if (!picturesOnly) c_.Modes.ClearSelectedGeomClick();
    c_.Target.GraphicsChanged = true;
    if (!picturesOnly && c_.Repaint) c_.Repaint();
}

float PartCarving::GraphicsScale() const {
    if (c_.Redraw.Display().PicturesOnly) return std::fabs(c_.Model.View.ViewZoom);
    return c_.Target.GraphicsScale;
}

void PartCarving::StampRow(float depth, float xEnd, float y, float xStart) {
    const DesignModel& m = c_.Model;
    if (c_.Redraw.Display().PicturesOnly) {
        const QImage* drawing = c_.DrawingImage ? c_.DrawingImage() : nullptr;
        if (!drawing || drawing->isNull() || picture_.size() != drawing->size()) return;
        const platform::CanvasPoint a = c_.Redraw.DrawingToScreen({xStart, y}, *drawing);
        const platform::CanvasPoint b = c_.Redraw.DrawingToScreen({xEnd, y}, *drawing);
        if (a.Y < 0 || a.Y >= drawing->height()) return;
        // The ends may come in either order, and what lies beyond the image is cut off: ends at
        // 120 and -5 copy pixels 0 to 120.
        const int from = std::max(0, std::min(a.X, b.X));
        const int to = std::min(drawing->width() - 1, std::max(a.X, b.X));
        const QRgb* source = reinterpret_cast<const QRgb*>(drawing->constScanLine(a.Y));
        QRgb* target = reinterpret_cast<QRgb*>(picture_.scanLine(a.Y));
        // Only these two formats are read straight from the scan line as QRgb values; for others
        // source is left unread and pixel() converts each pixel.
        const QImage::Format format = drawing->format();
        const bool sameFormat = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
        for (int x = from; x <= to; ++x) target[x] = sameFormat ? source[x] : drawing->pixel(x, a.Y);
        return;
    }
    motion::HeightGrid& grid = c_.Target.Grid;
    const float scale = c_.Target.GraphicsScale;
    const shared::Point3& shift = c_.Target.BilletShift;
    const shared::Point2 datum = m.ActiveDatumPoint;
    // At scale 4 with no shift or datum, y = 12.5 gives row 50, which in a grid 200 rows high is
    // gridRow 149.
    const int row = RoundHalfEven((y + shift.Y - datum.Y) * scale);
    // Grid rows count from the top.
    const int gridRow = grid.Height() - row - 1;
    if (gridRow < 0 || gridRow >= grid.Height()) return;
    const int c0 = RoundHalfEven((xStart + shift.X - datum.X) * scale);
    const int c1 = RoundHalfEven((xEnd + shift.X - datum.X) * scale);
    // The sign of depth is dropped. At scale 10 and UncutHeight 200, a depth of -5 gives the value
    // 150, while 30 would give -100 and is held at 0.
    const std::int64_t cut = RoundHalfEven(std::fabs(depth) * scale);
    const auto value = static_cast<std::int32_t>(std::max<std::int64_t>(0, c_.Target.UncutHeight - cut));
    // A row wholly beside the grid ends with first above last, so the loop does not run.
    const int first = std::max(0, std::min(c0, c1));
    const int last = std::min(grid.Width() - 1, std::max(c0, c1));
    for (int column = first; column <= last; ++column) {
        // Only ever lower: a cell cut deeper by another shape keeps its
        // value.
        grid.GetCell(column, gridRow);
        grid.LowerCell(column, gridRow, value);
    }
}

void PartCarving::StampLatheColumn(float y, float x) {
    const float scale = c_.Target.GraphicsScale;
    const shared::Point2 datum = c_.Model.ActiveDatumPoint;
    const int column = RoundHalfEven((std::fabs(x) + c_.Target.BilletShift.X - datum.X) * scale);
    std::vector<motion::LatheRecord>& records = c_.Target.Lathe.Records;
    if (column < 0 || column >= static_cast<int>(records.size())) return;
    // Distances to either side of the datum count alike and are stored doubled, as a diameter: at
    // scale 10, a point 3 below the datum gives 30 and so 60. The 64-bit type keeps the doubling
    // from overflowing before the cap is applied.
    const std::int64_t radius = std::llabs(static_cast<std::int64_t>(RoundHalfEven(scale * (y - datum.Y))));
    const auto value = static_cast<std::int32_t>(std::min<std::int64_t>(2 * radius, INT32_MAX));
    motion::LatheRecord& r = records[static_cast<std::size_t>(column)];
    // Set, not only lowered: the drawn profile is the part.
    if (c_.Clearing.InsideGroup)
        r.Bore = value;
    else
        r.Outer = value;
    r.Changed = 1;
}

}  // namespace trunovo::design
