/*
 * Decides whether two entities describe the same shape and filters a list of entity numbers by
 * that test. The comparison goes by kind, ends, centre and radius; layer, colour and cutting
 * values play no part, so a dropped copy may differ from the kept one in those.
 */
#include "design/model/coincident_entities.h"

namespace trunovo::design {
namespace {

bool Near(const DesignModel& m, shared::Point2 p, shared::Point2 q) {
    return m.SameWithinTolerance(p.X, q.X) && m.SameWithinTolerance(p.Y, q.Y);
}

bool IsLine(int type) { return type == geom_type::LinearTraverse || type == geom_type::FastTraverse; }
bool IsArc(int type) { return type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc; }
bool IsRound(int type) { return type == geom_type::Circle || type == geom_type::CircularPocket; }

}  // namespace

bool SameGeometry(const DesignModel& m, int a, int b) {
    const TGeom& p = m.Geom(a);
    const TGeom& q = m.Geom(b);
    const int s = p.GeomType;
    const int t = q.GeomType;
    const bool sameWay = Near(m, p.Start(), q.Start()) && Near(m, p.End(), q.End());
    const bool otherWay = Near(m, p.Start(), q.End()) && Near(m, p.End(), q.Start());
    const shared::Point2 pc{p.CentreX, p.CentreY};
    const shared::Point2 qc{q.CentreX, q.CentreY};
    if (IsLine(s) && IsLine(t)) return sameWay || otherWay;
    // A clockwise arc from A to B is the anticlockwise one from B to A.
    if (IsArc(s) && IsArc(t))
        return Near(m, pc, qc) && m.SameWithinTolerance(p.Radius, q.Radius) && (s == t ? sameWay : otherWay);
    // A circle and a circular pocket match each other when centre and radius agree.
    if (IsRound(s) && IsRound(t)) return Near(m, pc, qc) && m.SameWithinTolerance(p.Radius, q.Radius);
    if (s == geom_type::Point && t == geom_type::Point) return Near(m, p.Start(), q.Start());
    return false;
}

std::vector<int> WithoutCoincidentCopies(const DesignModel& m, const std::vector<int>& entities) {
    std::vector<int> kept;
    kept.reserve(entities.size());
    for (const int n : entities) {
        bool copy = false;
        // Only kept entities are compared, so closeness does not chain: with a tolerance of 1,
        // points at X 0, 0.8 and 1.6 on one Y keep the first and third.
        for (const int k : kept) copy = copy || SameGeometry(m, k, n);
        if (!copy) kept.push_back(n);
    }
    return kept;
}

}  // namespace trunovo::design
