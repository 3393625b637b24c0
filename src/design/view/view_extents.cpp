/*
 * Walks a work list and feeds points of each entity it names to a builder that keeps the running
 * least and greatest X and Y. Circles and circular pockets give two corners of their box, other
 * types their end points, and arcs also the quarter-turn points they sweep through.
 */
#include "design/view/view_extents.h"

#include <algorithm>
#include <cmath>

namespace trunovo::design {
namespace {

class ExtentsBuilder {
public:
    void Add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        // The first point sets all four limits; starting from the zeros of e_ would pull the
        // origin in, so a lone point at 50 would span 0 to 50.
        if (!any_) {
            e_ = {fx, fx, fy, fy};
            any_ = true;
            return;
        }
        e_.MinX = std::min(e_.MinX, fx);
        e_.MaxX = std::max(e_.MaxX, fx);
        e_.MinY = std::min(e_.MinY, fy);
        e_.MaxY = std::max(e_.MaxY, fy);
    }
    std::optional<ViewExtents> Result() const { return any_ ? std::optional<ViewExtents>(e_) : std::nullopt; }

private:
    ViewExtents e_;
    bool any_ = false;
};

constexpr double kQuarterTurn = 1.5707963267948966;

// The points at whole quarter turns that the arc's sweep passes through.
void AddArcExtremes(ExtentsBuilder& b, const TGeom& g, float tolerance) {
    const double a = g.StartAngle;
    const double e = g.EndAngle;
    const double r = g.Radius;
    if (!std::isfinite(a) || !std::isfinite(e) || !std::isfinite(r)) return;
    double from = std::min(a, e);
    double to = std::max(a, e);
    // Ends that meet make a full turn, as the arc is drawn; so does a sweep
    // of more than a turn, or angles too large to step through.
    if (to - from > 4 * kQuarterTurn || to - from <= tolerance || std::abs(from) > 1000) {
        // Brings the start within one turn of zero, so the loop below stays at a few steps: 2000
        // radians becomes about 1.947, and q runs from 2 to 5.
        from = std::fmod(from, 4 * kQuarterTurn);
        to = from + 4 * kQuarterTurn;
    }
    // A sweep from 0.5 to 2.0 starts at q = 1 and stops before q = 2, adding only the point at a
    // quarter turn.
    for (double q = std::ceil(from / kQuarterTurn); q * kQuarterTurn <= to; q += 1)
        b.Add(g.CentreX + r * std::cos(q * kQuarterTurn), g.CentreY + r * std::sin(q * kQuarterTurn));
}

}  // namespace

std::optional<ViewExtents> ListedExtents(const DesignModel& model, const WorkList& list) {
    ExtentsBuilder b;
    for (int i = 0; i < list.Count(); ++i) {
        const int n = list.NumberAt(i);
        if (!model.Entities.IsEntity(n)) continue;
        const TGeom& g = model.Geom(n);
        const int type = g.GeomType;
        if (type == geom_type::Circle || type == geom_type::CircularPocket) {
            const double r = std::abs(g.Radius);
            // Opposite corners are enough, as the builder keeps both limits: centre (10, 20) with
            // radius 5 adds (5, 15) and (15, 25).
            b.Add(g.CentreX - r, g.CentreY - r);
            b.Add(g.CentreX + r, g.CentreY + r);
            continue;
        }
        b.Add(g.StartX, g.StartY);
        b.Add(g.EndX, g.EndY);
        if (IsArcType(type)) AddArcExtremes(b, g, model.DrawingTolerance);
    }
    return b.Result();
}

}  // namespace trunovo::design
