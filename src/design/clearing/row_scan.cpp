#include "design/clearing/row_scan.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/corners/corner_values.h"
#include "design/intersection/intersection_kernel.h"
#include "design/intersection/probe_scope.h"
#include "design/model/coincident_entities.h"
#include "shared/text/number_text.h"

namespace trunovo::design {
namespace {

using shared::Point2;

void SortCrossings(std::vector<Point2>& points, RowOrder order) {
    switch (order) {
        case RowOrder::YAscending:
            std::stable_sort(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.Y < b.Y; });
            break;
        case RowOrder::XDescending:
            std::stable_sort(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.X > b.X; });
            break;
        case RowOrder::XAscending:
            std::stable_sort(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.X < b.X; });
            break;
    }
}

}  // namespace

void KeepMachinableListed(DesignModel& model) {
    WorkList kept;
    for (const int n : ListedEntities(model)) {
        const TGeom& g = model.Geom(n);
        if (!g.Erased && !g.Hidden && IsWrittenItem(g.GeomType)) kept.Add(n);
    }
    model.ToolpathList = kept;
}

std::optional<std::vector<ScanRow>> RowScanner::Scan(const RowRange& range, const LineAt& line, const PointAt& keep,
                                                     const FarPoint& far) {
    DesignModel& m = c_.Model;
    // A tool picture of no width gives a step of 0: the rows would never
    // advance.
    if (!(range.Step > 0) || !std::isfinite(range.Step)) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNoRowStep) + " " + shared::FormatValue(range.Step, 1, 3));
        return std::nullopt;
    }
    // A contour drawn twice over would be crossed twice at each point:
    // the pairs of crossings would be passes of no length, and the pocket
    // between them left standing.
    const std::vector<int> listed = WithoutCoincidentCopies(m, ListedEntities(m));
    std::vector<ScanRow> rows;
    // Nothing machinable listed: no rows (they would all be "without
    // crossings" and clear the whole billet round nothing).
    if (listed.empty()) return rows;
    ProbeScope scope(m);
    const auto [a0, b0] = line(range.First);
    const int probe = scope.AddProbe(a0, b0);
    IntersectionResults& r = m.Intersection;
    for (float at = range.First; at <= range.Last; at += range.Step) {
        if (static_cast<int>(rows.size()) >= kMaxClearingRows) {
            m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgTooManyRows) + " " +
                                           std::to_string(kMaxClearingRows));
            break;
        }
        const auto [a, b] = line(at);
        ScanRow row;
        row.At = at;
        for (const int n : listed) {
            // Run on to an arc, the kernel moves the scan line's end: every
            // entity is met from the row's own line.
            scope.MoveProbe(probe, a, b);
            r.IntersectionCount = 0;
            ExtendLineToEntity(m, c_.Messages, probe, n);
            if (r.IntersectionCount >= 1) row.Points.push_back(keep(at, r.IntersectionPoint1));
            if (r.IntersectionCount >= 2) row.Points.push_back(keep(at, r.IntersectionPoint2));
        }
        row.Crossed = !row.Points.empty();
        if (row.Crossed)
            SortCrossings(row.Points, range.Order);
        else
            row.Points.push_back(far(at));
        rows.push_back(std::move(row));
    }
    scope.RemoveProbe(probe);
    return rows;
}

}  // namespace trunovo::design
