#include "design/clearing/clear_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "design/clearing/row_scan.h"
#include "design/corners/corner_values.h"
#include "design/entities/entity_constructors.h"
#include "design/extremes/shape_extremes.h"
#include "design/model/model_operations.h"
#include "design/shapes/shape_tags.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {
namespace {

using shared::Point2;

// The scan line of a turning row runs this far above the row, so that a row
// through a vertex of the profile does not meet both of its entities there.
constexpr float kTurningScanLift = 0.02f;

// The scan line of a vertical row: one tolerance long, pointing up and
// ending at min Y. (Starting at min Y would lose a crossing there: the
// kernel finds no crossing at a line's very start.)
std::pair<Point2, Point2> VerticalScanLine(float x, float minY, float tol) {
    return {Point2{x, minY - tol}, Point2{x, minY}};
}

// The group head's field, or 0 when CurrentGroup names no entity.
const TGeom* GroupHead(const DesignModel& m) {
    const int head = m.Clicks.CurrentGroup;
    return m.Entities.IsEntity(head) ? &m.Geom(head) : nullptr;
}

float HeadEndDepth(const DesignModel& m) {
    const TGeom* head = GroupHead(m);
    return head ? head->EndDepth : 0.0f;
}

// The passes of one generator, appended in order; each remembers where the
// tool stands afterwards.
class PassWriter {
public:
    explicit PassWriter(DesignModel& model) : m_(model) {}

    // A cut from a to b: a feed traverse of the group (AddTraverse would
    // make it a fast one while the line tool is on fast).
    TGeom& Cut(Point2 a, Point2 b) {
        AddTraverse(m_, a, b);
        TGeom& g = m_.Geom(m_.EntityCount());
        g.GeomType = geom_type::LinearTraverse;
        g.TypeName = type_name::LinearTraverse;
        g.Group = m_.Clicks.CurrentGroup;
        last_ = b;
        return g;
    }
    // A fast move: type 1; its type name stays the traverse's.
    TGeom& Fast(Point2 a, Point2 b) {
        TGeom& g = Cut(a, b);
        g.GeomType = geom_type::FastTraverse;
        return g;
    }
    Point2 Last() const { return last_; }

private:
    DesignModel& m_;
    Point2 last_;
};

// The bounds of the rows: the billet square's corners when the drawing has
// one, else nothing. A billet square keeps its lower-left corner as its
// start however it was dragged; the turning rows start at its right end
// (max X) and cut towards the part, so a lathe's square is read the same
// way as a mill's.
std::optional<RowBounds> BilletSquareBounds(DesignModel& m) {
    if (!FindBilletSquare(m)) return std::nullopt;
    const TGeom& b = m.Geom(m.BilletSquareEntity);
    return RowBounds{std::min(b.StartX, b.EndX), std::max(b.StartX, b.EndX), std::min(b.StartY, b.EndY),
                     std::max(b.StartY, b.EndY)};
}

RowBounds ExtremeBounds(DesignModel& m, const shared::MessageTable& messages) {
    MachineShapeInside3d(m);
    MachineShapeOutside3d(m, messages);
    const ProfileExtremes& e = m.Extremes;
    return {e.ProfileMinX, e.ProfileMaxX, e.ProfileMinY, e.ProfileMaxY};
}

void Repaint(const ClearRowsContext& c) {
    if (c.Redraw) c.Redraw();
}

// The tool entity's cut depth, at least 0.1; raised in the entity itself
// when asked (the turning rows keep it for the tool path).
float TurningStep(DesignModel& m, bool raiseInTool) {
    const int tool = FindLastToolItem(m);
    if (!m.Entities.IsEntity(tool)) return kMinTurningCutDepth;
    TGeom& t = m.Geom(tool);
    if (!(t.CutDepth >= kMinTurningCutDepth)) {
        if (!raiseInTool) return kMinTurningCutDepth;
        t.CutDepth = kMinTurningCutDepth;
    }
    return t.CutDepth;
}

// The part model's bounds: the billet square; without one the last misc
// picture on the layer of the first listed entity (the part drawn over its
// picture), widened by 1 on every side.
std::optional<RowBounds> PartModelBounds(DesignModel& m) {
    if (std::optional<RowBounds> billet = BilletSquareBounds(m)) return billet;
    const int first = ToolpathItemAt(m, 0);
    if (!m.Entities.IsEntity(first)) return std::nullopt;
    const std::string layer = m.Geom(first).Layer.Text();
    std::optional<RowBounds> bounds;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.GeomType == geom_type::MiscItem && g.Layer.Text() == layer)
            bounds = RowBounds{g.StartX - 1, g.EndX + 1, g.StartY - 1, g.EndY + 1};
    }
    return bounds;
}

}  // namespace

bool UseTurningRows(const ProfileExtremes& e) {
    return std::fabs(e.ProfileMaxX - e.ProfileMinX) > std::fabs(e.ProfileMaxY - e.ProfileMinY) / 2;
}

void ClearRowsMilling(const ClearRowsContext& c) {
    DesignModel& m = c.Model;
    KeepMachinableListed(m);
    const float step = shared::TextToFloat(m.Edits.OffsetEdit, m.Messages());
    const std::optional<RowBounds> billet = BilletSquareBounds(m);
    const RowBounds bounds = billet ? *billet : ExtremeBounds(m, c.Messages);
    const float tol = m.DrawingTolerance;
    RowScanner scan(c);
    const std::optional<std::vector<ScanRow>> rows = scan.Scan(
        {bounds.MinX + 2 * tol, bounds.MaxX, step, RowOrder::YAscending},
        [&](float x) { return VerticalScanLine(x, bounds.MinY, tol); },
        [](float, Point2 p) { return p; }, [&](float x) { return Point2{x, bounds.MaxY}; });
    if (!rows) return;
    PassWriter passes(m);
    const float depth = HeadEndDepth(m);
    const auto pass = [&](float x, float y0, float y1) {
        // A pass of no length cuts nothing and would only be a block of
        // the program that goes nowhere.
        if (m.SameWithinTolerance(y0, y1)) return;
        TGeom& g = passes.Cut({x, y0}, {x, y1});
        g.EndDepth = depth;
        g.Reverse = 1;
    };
    if (c.State.InsideGroup) {
        // The material inside: the crossings pair up from the bottom.
        for (const ScanRow& r : *rows)
            for (std::size_t k = 0; k + 1 < r.Points.size(); k += 2) pass(r.At, r.Points[k].Y, r.Points[k + 1].Y);
    } else {
        // The material around: below the shape, above it, and between its
        // inner crossings, each round over all the rows.
        for (const ScanRow& r : *rows) pass(r.At, bounds.MinY, r.Points.front().Y);
        for (const ScanRow& r : *rows)
            if (r.Crossed) pass(r.At, r.Points.back().Y, bounds.MaxY);
        for (const ScanRow& r : *rows)
            for (std::size_t k = 1; k + 1 < r.Points.size() && r.Crossed; k += 2)
                pass(r.At, r.Points[k].Y, r.Points[k + 1].Y);
    }
    Repaint(c);
}

void ClearRowsFacing(const ClearRowsContext& c) {
    DesignModel& m = c.Model;
    KeepMachinableListed(m);
    const RowBounds bounds = ExtremeBounds(m, c.Messages);
    const bool partModel = !c.State.ToolpathMode;
    // The part model needs a billet drawn at some scale.
    if (partModel && (!c.Stamps || !(c.Stamps->GraphicsScale() > 0))) return;
    // The part model advances one pixel of the simulation graphics a row.
    const float step = partModel ? 1.0f / c.Stamps->GraphicsScale() : TurningStep(m, false);
    const float tol = m.DrawingTolerance;
    RowScanner scan(c);
    const std::optional<std::vector<ScanRow>> rows = scan.Scan(
        {bounds.MinX, bounds.MaxX + tol, step, RowOrder::YAscending},
        [&](float x) { return VerticalScanLine(x, bounds.MinY, tol); },
        [](float, Point2 p) { return p; }, [&](float x) { return Point2{x, bounds.MaxY}; });
    if (!rows) return;
    if (partModel) {
        for (const ScanRow& r : *rows) c.Stamps->StampLatheColumn(r.Points.front().Y, r.At);
    } else {
        PassWriter passes(m);
        const float depth = HeadEndDepth(m);
        const float from = c.State.InsideGroup ? bounds.MinY : bounds.MaxY;
        for (const ScanRow& r : *rows) passes.Cut({r.At, from}, {r.At, r.Points.front().Y}).EndDepth = depth;
    }
    Repaint(c);
}

void ClearRowsTurning(const ClearRowsContext& c) {
    DesignModel& m = c.Model;
    KeepMachinableListed(m);
    const std::optional<RowBounds> billet = BilletSquareBounds(m);
    const RowBounds bounds = billet ? *billet : ExtremeBounds(m, c.Messages);
    const float step = TurningStep(m, true);
    const float tol = m.DrawingTolerance;
    RowScanner scan(c);
    const std::optional<std::vector<ScanRow>> found = scan.Scan(
        {bounds.MinY, bounds.MaxY + tol, step, RowOrder::XDescending},
        [&](float y) {
            return std::pair{Point2{bounds.MaxX + kTurningScanLift, y + kTurningScanLift},
                             Point2{bounds.MaxX, y + kTurningScanLift}};
        },
        // The crossings keep the row's own height.
        [](float y, Point2 p) { return Point2{p.X, y}; }, [&](float y) { return Point2{bounds.MaxX, y}; });
    if (!found) return;
    std::vector<ScanRow> rows = *found;
    const bool inside = c.State.InsideGroup;
    // An outside group is turned from the top row down, an inside one (a
    // bore) from the bottom row up; the tool retracts away from the part.
    if (!inside) std::reverse(rows.begin(), rows.end());
    const float up = inside ? -kTurningRetract : kTurningRetract;
    const float limit = inside ? bounds.MinY : bounds.MaxY;
    const float maxX = bounds.MaxX;
    const float depth = HeadEndDepth(m);
    PassWriter passes(m);
    const auto fast = [&](Point2 a, Point2 b) { passes.Fast(a, b).EndDepth = depth; };
    // Into the row at its start, along it to the end, up and back fast.
    const auto cutRow = [&](Point2 start, Point2 end) {
        passes.Cut(start, start);
        passes.Cut(start, end);
        passes.Cut(end, {end.X, end.Y + up});
        fast({end.X, end.Y + up}, {start.X, end.Y + up});
    };

    for (const ScanRow& r : rows) cutRow({maxX, r.At}, r.Points.front());
    Point2 p = passes.Last();
    if (!inside) {
        fast(p, {maxX, p.Y});
        fast({maxX, p.Y}, {maxX, bounds.MinY});
    } else {
        fast(p, {p.X, bounds.MaxY});
    }

    // Pockets beyond the first pair of crossings, one sweep per pair.
    for (std::size_t i = 1;; i += 2) {
        const bool more = std::any_of(rows.begin(), rows.end(),
                                      [i](const ScanRow& r) { return r.Crossed && i + 1 < r.Points.size(); });
        if (!more) break;
        bool cut = false;
        for (const ScanRow& r : rows) {
            if (!r.Crossed || i + 1 >= r.Points.size()) continue;
            const Point2 xi = r.Points[i];
            if (!cut) {
                p = passes.Last();
                fast(p, {maxX, limit});
                fast({maxX, limit}, {xi.X, limit});
                cut = true;
            }
            passes.Cut(xi, xi);
            passes.Cut(xi, r.Points[i + 1]);
            const Point2 e = r.Points[i + 1];
            passes.Cut(e, {e.X, e.Y + up});
            fast({e.X, e.Y + up}, {xi.X, e.Y + up});
        }
        p = passes.Last();
        if (inside) {
            fast(p, {p.X, bounds.MinY});
            fast({p.X, bounds.MinY}, {maxX, bounds.MinY});
            fast({maxX, bounds.MinY}, {maxX, bounds.MaxY});
        } else {
            fast(p, {p.X, bounds.MaxY});
            fast({p.X, bounds.MaxY}, {maxX, bounds.MaxY});
        }
    }

    // Clear of the part: these two moves carry the head's tag.
    const TGeom* head = GroupHead(m);
    const int roleTag = head ? head->RoleTag : 0;
    p = passes.Last();
    passes.Cut(p, {p.X, limit}).RoleTag = roleTag;
    passes.Cut({p.X, limit}, {maxX, limit}).RoleTag = roleTag;
    Repaint(c);
}

void ClearRowsHorizontal(const ClearRowsContext& c) {
    DesignModel& m = c.Model;
    if (!c.Stamps || !(c.Stamps->GraphicsScale() > 0)) return;
    KeepMachinableListed(m);
    const std::optional<RowBounds> found = PartModelBounds(m);
    if (!found) return;
    const RowBounds bounds = *found;
    const float tol = m.DrawingTolerance;
    // Rows closer than a pixel, so that no pixel row is missed.
    const float step = 0.9f / c.Stamps->GraphicsScale();
    RowScanner scan(c);
    const std::optional<std::vector<ScanRow>> rows = scan.Scan(
        {bounds.MinY - tol, bounds.MaxY + tol, step, RowOrder::XAscending},
        [&](float y) { return std::pair{Point2{bounds.MinX - tol, y}, Point2{bounds.MinX, y}}; },
        [](float, Point2 p) { return p; }, [&](float y) { return Point2{bounds.MaxX, y}; });
    if (!rows) return;
    const float depth = HeadEndDepth(m);
    RowStamps& s = *c.Stamps;
    if (c.State.InsideGroup) {
        for (const ScanRow& r : *rows)
            for (std::size_t k = 0; k + 1 < r.Points.size(); k += 2)
                s.StampRow(depth, r.Points[k + 1].X, r.At, r.Points[k].X);
    } else {
        for (const ScanRow& r : *rows) s.StampRow(depth, r.Points.front().X, r.At, bounds.MinX);
        for (const ScanRow& r : *rows)
            if (r.Crossed) s.StampRow(depth, bounds.MaxX, r.At, r.Points.back().X);
        for (const ScanRow& r : *rows)
            for (std::size_t k = 1; k + 1 < r.Points.size() && r.Crossed; k += 2)
                s.StampRow(depth, r.Points[k + 1].X, r.At, r.Points[k].X);
    }
    Repaint(c);
}

}  // namespace trunovo::design
