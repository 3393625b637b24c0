#include "design/autopath/ring_side.h"

#include <cmath>
#include <vector>

namespace trunovo::design {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;

bool RingPointsMeet(shared::Point2 p, shared::Point2 q, float tol) {
    return std::fabs(p.X - q.X) < tol && std::fabs(p.Y - q.Y) < tol;
}

// The area a piece adds to the shoelace sum when it is walked from `from`
// to `to`: the chord's term, and for an arc the segment between chord and
// arc, (r^2 / 2)(t - sin t) for the signed sweep t (anticlockwise positive).
double PieceArea(const TGeom& g, bool backwards) {
    const shared::Point2 from = backwards ? g.End() : g.Start();
    const shared::Point2 to = backwards ? g.Start() : g.End();
    double area = (double(from.X) * to.Y - double(to.X) * from.Y) / 2;
    if (!IsArcType(g.GeomType)) return area;
    const double a0 = std::atan2(double(g.StartY) - g.CentreY, double(g.StartX) - g.CentreX);
    const double a1 = std::atan2(double(g.EndY) - g.CentreY, double(g.EndX) - g.CentreX);
    // The anticlockwise sweep from start to end, in (0, 2 pi].
    double sweep = std::fmod(a1 - a0, kTwoPi);
    if (sweep <= 0) sweep += kTwoPi;
    if (IsClockwiseFamily(g.GeomType)) sweep -= kTwoPi;
    if (backwards) sweep = -sweep;
    const double r = g.Radius;
    return area + r * r / 2 * (sweep - std::sin(sweep));
}

}  // namespace

std::optional<double> ClosedRingArea(const DesignModel& model, int head) {
    if (!model.Entities.IsEntity(head)) return std::nullopt;
    const auto isPiece = [&model](int n) {
        const TGeom& g = model.Geom(n);
        return !g.Erased && (g.GeomType == geom_type::LinearTraverse || IsArcType(g.GeomType));
    };
    if (!isPiece(head)) return std::nullopt;
    std::vector<int> members;
    for (int n = 1; n <= model.EntityCount(); ++n)
        if (n != head && model.Geom(n).Group == head && isPiece(n)) members.push_back(n);
    const float tol = model.JoinTolerance;
    const TGeom& first = model.Geom(head);
    double area = PieceArea(first, false);
    shared::Point2 end = first.End();
    std::vector<bool> used(members.size(), false);
    for (std::size_t walked = 0; walked < members.size(); ++walked) {
        bool found = false;
        for (std::size_t i = 0; i < members.size() && !found; ++i) {
            if (used[i]) continue;
            const TGeom& g = model.Geom(members[i]);
            const bool forwards = RingPointsMeet(end, g.Start(), tol);
            if (!forwards && !RingPointsMeet(end, g.End(), tol)) continue;
            used[i] = found = true;
            area += PieceArea(g, !forwards);
            end = forwards ? g.End() : g.Start();
        }
        if (!found) return std::nullopt;
    }
    if (!RingPointsMeet(end, first.Start(), tol)) return std::nullopt;
    return area;
}

}  // namespace trunovo::design
