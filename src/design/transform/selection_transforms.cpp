#include "design/transform/selection_transforms.h"

#include <cmath>
#include <utility>

#include "design/entities/derived_values.h"
#include "design/transform/point_transforms.h"

namespace trunovo::design {
namespace {

// How an entity's derived values follow its changed points.
enum class Recompute { None, Derived, Arc, Circle, BilletViews };


// Chuck and milling-tool pictures, active datums, the codes no entity has
// and the codes past the last type keep their derived values as they are.
bool KeepsDerivedOnMove(int type) {
    return type == 7 || type == geom_type::ChuckItem || type == geom_type::MillingTool ||
           type == geom_type::ActiveDatum || type == 26 || type == 27 || type > geom_type::Last;
}

// Mirror and scale leave plain datums alone too.
bool KeepsDerivedOnMirror(int type) { return KeepsDerivedOnMove(type) || type == geom_type::Datum; }

// Rotation does not turn the chuck, tool, miscellaneous and datum pictures
// (they stand upright on the drawing) nor the punch tool.
bool StaysOnRotate(int type) {
    return type == 7 || (type >= geom_type::ChuckItem && type <= geom_type::ActiveDatum) || type == 26 ||
           type == 27 || type > geom_type::FillSeed;
}

// The picture items whose drawing angle a rotation sets.
bool TakesRotateAngle(int type) {
    return type == geom_type::BilletItem || type == geom_type::ExternalTurnTool ||
           type == geom_type::InternalTurnTool || type == geom_type::MiscItem || type == geom_type::PunchTool;
}

Recompute ByShape(int type, bool keeps) {
    if (IsArcType(type)) return Recompute::Arc;
    if (IsCircleType(type)) return Recompute::Circle;
    return keeps ? Recompute::None : Recompute::Derived;
}

void Bring(DesignModel& model, int n, Recompute how) {
    switch (how) {
        case Recompute::None: return;
        case Recompute::Derived: return UpdateGeomDerived(model, n);
        case Recompute::Arc: return UpdateArcGeom(model, n);
        case Recompute::Circle: return UpdateCircleGeom(model, n);
        case Recompute::BilletViews: return SyncBilletViews(model, n);
    }
}

// Start, end and centre through f.
template <typename F>
void MapPoints(TGeom& g, F f) {
    const shared::Point2 start = f(g.Start());
    const shared::Point2 end = f(g.End());
    const shared::Point2 centre = f(g.Centre());
    g.StartX = start.X;
    g.StartY = start.Y;
    g.EndX = end.X;
    g.EndY = end.Y;
    g.CentreX = centre.X;
    g.CentreY = centre.Y;
}

// The arc's direction the other way round.
int FlippedArcType(int type) {
    switch (type) {
        case geom_type::ClockwiseArc: return geom_type::AnticlockwiseArc;
        case geom_type::AnticlockwiseArc: return geom_type::ClockwiseArc;
        case geom_type::ClockwiseLeadArc: return geom_type::AnticlockwiseLeadArc;
        case geom_type::AnticlockwiseLeadArc: return geom_type::ClockwiseLeadArc;
        case geom_type::ClockwiseLeadArc2: return geom_type::AnticlockwiseLeadArc2;
        case geom_type::AnticlockwiseLeadArc2: return geom_type::ClockwiseLeadArc2;
        default: return type;
    }
}

shared::Point2 Scaled(shared::Point2 p, shared::Point2 centre, float factor) {
    return {centre.X + (p.X - centre.X) * factor, centre.Y + (p.Y - centre.Y) * factor};
}

}  // namespace

bool IsTransformable(const TGeom& g) { return g.Selected && !g.Fixed && !g.Erased && !g.Hidden; }

void MoveSelection(DesignModel& model, shared::Point2 d) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!IsTransformable(g)) continue;
        MapPoints(g, [d](shared::Point2 p) { return shared::Point2{p.X + d.X, p.Y + d.Y}; });
        const int type = g.GeomType;
        Bring(model, n, type == geom_type::BilletItem ? Recompute::BilletViews : ByShape(type, KeepsDerivedOnMove(type)));
    }
}

void RotateSelection(DesignModel& model, float angle) {
    const shared::Point2 centre = model.Clicks.LastPoint;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!IsTransformable(g)) continue;
        const int type = g.GeomType;
        if (TakesRotateAngle(type)) g.StartAngle = angle;
        if (StaysOnRotate(type)) continue;
        MapPoints(g, [&](shared::Point2 p) { return RotatePointAbout(angle, centre, p); });
        Bring(model, n, ByShape(type, false));
        // The billet's direction angles are recomputed with its corners;
        // its drawing angle is still the one just set.
        if (type == geom_type::BilletItem) g.StartAngle = angle;
    }
}

void MirrorSelection(DesignModel& model) {
    const bool flips = model.Entry.MirrorXChecked != model.Entry.MirrorYChecked;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!IsTransformable(g)) continue;
        MapPoints(g, [&](shared::Point2 p) { return MirrorPoint(model, p); });
        if (flips) g.GeomType = static_cast<std::uint16_t>(FlippedArcType(g.GeomType));
        Bring(model, n, ByShape(g.GeomType, KeepsDerivedOnMirror(g.GeomType)));
    }
}

void ScaleSelection(DesignModel& model, float factor) {
    // The centre is taken once: the reference entity may itself be scaled
    // (a circle's start moves with its radius) before the others are.
    const shared::Point2 about = ScaleCentre(model);
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!IsTransformable(g)) continue;
        const int type = g.GeomType;
        g.Radius *= factor;
        if (IsCircleType(type) || type == geom_type::Point || type == geom_type::FillSeed) {
            // Points keep start, end and centre together, so they move
            // towards the origin as a whole.
            MapPoints(g, [factor](shared::Point2 p) { return Scaled(p, {}, factor); });
        } else {
            const shared::Point2 start = Scaled(g.Start(), about, factor);
            const shared::Point2 end = Scaled(g.End(), about, factor);
            g.StartX = start.X;
            g.StartY = start.Y;
            g.EndX = end.X;
            g.EndY = end.Y;
        }
        if (IsArcType(type)) {
            // The centre on the side of the chord the arc's direction
            // gives, at the scaled radius.
            shared::PlaneGeometry& scratch = model.PrepareArcScratch();
            scratch.ArcCentreFromChord(IsClockwiseFamily(type), g.Radius, g.StartX, g.StartY, 0, g.EndX, g.EndY, 0);
            g.CentreX = scratch.ArcCentre.X;
            g.CentreY = scratch.ArcCentre.Y;
        }
        Bring(model, n, ByShape(type, KeepsDerivedOnMirror(type)));
    }
}

void CopySelection(DesignModel& model) {
    const int firstCopy = model.EntityCount() + 1;
    for (int i = 0; i < model.ToolpathList.Count(); ++i) {
        const int n = model.ToolpathList.NumberAt(i);
        // A line naming no entity has nothing to copy.
        if (!model.Entities.IsEntity(n)) continue;
        const TGeom original = model.Geom(n);
        const int copy = model.Entities.AddGeom();
        TGeom& g = model.Geom(copy);
        g = original;
        model.ToolpathList.Lines[static_cast<std::size_t>(i)] = std::to_string(copy);
        model.Geom(n).Selected = 0;
        g.Group = 0;
        // A pass group keeps its head on the batch's first copy.
        if (i > 0 && g.RoleTag == -3) {
            model.Geom(firstCopy).RoleTag = -3;
            g.RoleTag = -9;
        } else if (i > 0 && g.RoleTag == -5) {
            model.Geom(firstCopy).RoleTag = -5;
            g.RoleTag = -8;
        }
    }
}

}  // namespace trunovo::design
