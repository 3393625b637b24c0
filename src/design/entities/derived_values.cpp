/*
 * Recomputes the fields of an entity that follow from others, so that they agree again after an
 * edit. Lines get angles and midpoint from their ends. Arcs get them from ends, centre and radius,
 * and circles get their points from the start angle. The remaining functions order corners, number
 * tools and carry a billet's size to its other views. All of them change existing records in place
 * and append nothing.
 */
#include "design/entities/derived_values.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "design/entities/picture_proportions.h"

namespace trunovo::design {

namespace {
shared::Point2 OnCircle(const TGeom& g, double angle) {
    return {static_cast<float>(g.CentreX + static_cast<double>(g.Radius) * std::cos(angle)),
            static_cast<float>(g.CentreY + static_cast<double>(g.Radius) * std::sin(angle))};
}

// Takes the centre and radius as given and derives the angles from the ends. With moveEnds the
// ends are then put back on the circle: about (0, 0) with radius 5, a start at (4, 0) moves to (5,
// 0).
void RecomputeArc(DesignModel& model, int n, bool moveEnds) {
    TGeom& g = model.Geom(n);
    if (!IsArcType(g.GeomType)) return;
    if (g.GeomType == geom_type::ClockwiseArc) g.TypeName = type_name::ClockwiseArc;
    if (g.GeomType == geom_type::AnticlockwiseArc) g.TypeName = type_name::AnticlockwiseArc;
    const bool clockwise = IsClockwiseFamily(g.GeomType);
    shared::PlaneGeometry& scratch = model.PrepareArcScratch();
    scratch.ArcEndAngles(clockwise, g.CentreX, g.CentreY, g.StartX, g.StartY, g.EndX, g.EndY);
    g.StartAngle = scratch.ArcStartAngle;
    g.EndAngle = scratch.ArcEndAngle;

    // Ends at one polar angle make a full turn: the sweep the midpoint
    // halves is then a whole circle whatever the stored angles say.
    const bool fullCircle = shared::VectorAngle(g.CentreX, g.CentreY, g.StartX, g.StartY) ==
                            shared::VectorAngle(g.CentreX, g.CentreY, g.EndX, g.EndY);
    double from = g.StartAngle;
    double to = g.EndAngle;
    if (fullCircle) {
        // The clockwise turn runs from the end angle plus a full turn down to the end angle. An
        // end angle of 0 thus puts the midpoint at pi, opposite the ends.
        if (clockwise) {
            from = static_cast<double>(g.EndAngle) + shared::kTwoPi;
        } else {
            from = 0;
            to = shared::kTwoPi;
        }
    }
    const shared::Point2 mid = OnCircle(g, (from + to) / 2);
    g.MidX = mid.X;
    g.MidY = mid.Y;

    // A full turn keeps its stored ends, so that rounding in the angles cannot pull the two apart.
    const bool wholeSweep = model.SameWithinTolerance(std::fabs(g.EndAngle - g.StartAngle), shared::kTwoPi);
    if (!moveEnds || fullCircle || wholeSweep) return;
    const shared::Point2 start = OnCircle(g, g.StartAngle);
    const shared::Point2 end = OnCircle(g, g.EndAngle);
    g.StartX = start.X;
    g.StartY = start.Y;
    g.EndX = end.X;
    g.EndY = end.Y;
}

// The tool number as an integer. A text that is none counts as 0, so that
// one mistyped tool number does not stop the numbering of the others.
std::optional<int> ToolNumberValue(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts no leading plus sign.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    // The whole text must be a number: " 12 " gives 12, while "12A" and a value too large for an
    // int give none.
    if (error != std::errc{} || at != end) return std::nullopt;
    return value;
}

// The billet item's second axis spans billet n's depths.
void TakeDepths(DesignModel& model, int item, const TGeom& billet) {
    // The end depth goes first. Callers set the item's X values before this call, because the
    // midpoint is recomputed here from all four coordinates.
    TGeom& g = model.Geom(item);
    g.StartY = billet.EndDepth;
    g.EndY = billet.StartDepth;
    UpdateGeomDerived(model, item);
}
}  // namespace

void UpdateGeomDerived(DesignModel& model, int n) {
    TGeom& g = model.Geom(n);
    const int type = g.GeomType;
    // These types keep the angles they have stored; their midpoint is still recomputed.
    const bool keepsAngles = type == geom_type::Point || type == geom_type::FillSeed ||
                             (type >= geom_type::ExternalTurnTool && type <= geom_type::MiscItem);
    const float direction = shared::VectorAngle(g.StartX, g.StartY, g.EndX, g.EndY);
    if (!keepsAngles) {
        g.StartAngle = direction;
        g.EndAngle = shared::VectorAngle(g.EndX, g.EndY, g.StartX, g.StartY);
    }
    // Half the length is walked from the start along the direction: (0, 0) to (6, 8) goes 5 units
    // to (3, 4). With both ends at one point the midpoint is that point.
    const double half = shared::PointDistance(g.StartX, g.StartY, g.EndX, g.EndY) / 2.0;
    g.MidX = static_cast<float>(g.StartX + half * std::cos(direction));
    g.MidY = static_cast<float>(g.StartY + half * std::sin(direction));
}

void UpdateArcGeom(DesignModel& model, int n) { RecomputeArc(model, n, true); }

// Refreshes angles and midpoint but leaves both ends, and the centre, where they are.
void UpdateArcMidAndCentre(DesignModel& model, int n) { RecomputeArc(model, n, false); }

// Start and end meet at the start angle and the midpoint lies opposite. Centre (0, 0), radius 5
// and angle 0 give (5, 0) and (-5, 0).
void UpdateCircleGeom(DesignModel& model, int n) {
    TGeom& g = model.Geom(n);
    g.EndAngle = g.StartAngle;
    const shared::Point2 on = OnCircle(g, g.StartAngle);
    g.StartX = g.EndX = on.X;
    g.StartY = g.EndY = on.Y;
    const shared::Point2 opposite = OnCircle(g, static_cast<double>(g.StartAngle) + shared::kPi);
    g.MidX = opposite.X;
    g.MidY = opposite.Y;
}

// X and Y are ordered separately, so the start becomes the low corner: (8, 1) to (2, 5) becomes
// (2, 1) to (8, 5).
void NormaliseCorners(DesignModel& model, int n) {
    TGeom& g = model.Geom(n);
    if (g.StartX > g.EndX) std::swap(g.StartX, g.EndX);
    if (g.StartY > g.EndY) std::swap(g.StartY, g.EndY);
}

void AssignNextToolNumber(DesignModel& model) {
    const int last = model.EntityCount();
    if (last < 1) return;
    std::optional<int> highest;
    // The last entity is the one being numbered, so its own text does not count.
    for (int i = 1; i < last; ++i) {
        const TGeom& g = model.Geom(i);
        if (!IsToolItem(g.GeomType)) continue;
        const int value = ToolNumberValue(g.ToolNumber).value_or(0);
        if (!highest || value > *highest) highest = value;
    }
    // One above the highest number, or 1 when there is no earlier tool. At the largest int the
    // number is repeated, since adding 1 would overflow.
    const int next = highest ? (*highest == INT32_MAX ? *highest : *highest + 1) : 1;
    model.Geom(last).ToolNumber = std::to_string(next);
}

void KeepBitmapAspect(DesignModel& model, int n) {
    if (!model.Picture.Loaded()) return;
    TGeom& g = model.Geom(n);
    // Taken before the aspect rule can move the corners, so the midpoint stays that of the old
    // rectangle.
    const shared::Point2 middle{(g.StartX + g.EndX) / 2, (g.StartY + g.EndY) / 2};
    ApplyPictureAspect(g, model.BitMapGroup, model.Picture, {g.StartX, g.StartY, g.EndX, g.EndY},
                       AspectRule::Both, false);
    g.MidX = middle.X;
    g.MidY = middle.Y;
}

void SyncBilletViews(DesignModel& model, int n) {
    // A copy: the items changed below are other records of the store.
    const TGeom billet = model.Geom(n);
    for (int i = 1; i <= model.EntityCount(); ++i) {
        TGeom& g = model.Geom(i);
        if (i == n || g.GeomType != geom_type::BilletItem || g.Plane == billet.Plane) continue;
        // An XY billet with X 0 to 100 and depths 0 to -20 gives the XZ item X 0 to 100 and Y -20
        // to 0. Items in the XY plane are left alone.
        if (g.Plane == drawing_plane::XZ) {
            if (billet.Plane == drawing_plane::XY) {
                g.StartX = billet.StartX;
                g.EndX = billet.EndX;
                TakeDepths(model, i, billet);
            } else if (billet.Plane == drawing_plane::YZ) {
                g.StartX = billet.StartY;
                g.EndX = billet.EndY;
                TakeDepths(model, i, billet);
            }
        } else if (g.Plane == drawing_plane::YZ) {
            if (billet.Plane == drawing_plane::XY) {
                g.StartX = billet.StartY;
                g.EndX = billet.EndY;
                TakeDepths(model, i, billet);
            } else if (billet.Plane == drawing_plane::XZ) {
                TakeDepths(model, i, billet);
            }
        }
    }
}

// Moves the point only. Angles and midpoint stay as they were until UpdateGeomDerived or
// UpdateArcGeom is called.
void SetEndPoint(DesignModel& model, int n, shared::Point2 p) {
    TGeom& g = model.Geom(n);
    g.EndX = p.X;
    g.EndY = p.Y;
}

void SetStartPoint(DesignModel& model, int n, shared::Point2 p) {
    TGeom& g = model.Geom(n);
    g.StartX = p.X;
    g.StartY = p.Y;
}

}  // namespace trunovo::design
