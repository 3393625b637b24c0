#include "design/mouse/mouse_picking.h"

namespace trunovo::design {
namespace {

enum class PickKind { Draw, Select, Edit };

constexpr int kStartHandle = 0, kEndHandle = 1, kMidHandle = 2, kCentreHandle = 3;

// Strictly inside: a pixel on the rectangle's edge is no hit.
bool HandleContains(const ScreenRect& r, int x, int y) {
    return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

bool Pickable(const DesignModel& m, const TGeom& g) { return g.Plane == m.CurrentPlane && !g.Hidden && !g.Erased; }

// Points and fill seeds have one place only: either end handle means the
// point itself. A datum is one too at its end handle outside Select, and at
// its start handle in Edit; the Draw pick takes the active datum's start
// handle as its point, a plain datum's as its start.
bool OnePointAtEnd(PickKind kind, int type) {
    if (type == geom_type::Point || type == geom_type::FillSeed) return true;
    return kind != PickKind::Select && type == geom_type::Datum;
}
bool OnePointAtStart(PickKind kind, int type) {
    if (type == geom_type::Point || type == geom_type::FillSeed) return true;
    if (kind == PickKind::Draw) return type == geom_type::ActiveDatum;
    return kind == PickKind::Edit && type == geom_type::Datum;
}

void Found(DesignModel& m, PickKind kind, int n, int group) {
    MouseClickState& k = m.Clicks;
    k.PickedEntity = n;
    k.PickGroup = group;
    if (kind != PickKind::Draw) k.GeomPoint = GeomPointText(group);
}

// The end (then start) handle of each entity in turn.
bool PickEnds(DesignModel& m, PickKind kind, int x, int y) {
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (!Pickable(m, g)) continue;
        const int type = g.GeomType;
        const bool active = type == geom_type::ActiveDatum;
        const bool selectedOnly = kind != PickKind::Draw;
        if (selectedOnly && !g.Selected) continue;
        if (!active && HandleContains(g.HandleRects[kEndHandle], x, y)) {
            Found(m, kind, n, OnePointAtEnd(kind, type) ? pick_group::MidPoint : pick_group::EndPoint);
            return true;
        }
        // The Draw and Edit picks take an active datum by its start handle.
        const bool startAllowed = kind != PickKind::Select || !active;
        if (startAllowed && HandleContains(g.HandleRects[kStartHandle], x, y)) {
            Found(m, kind, n, OnePointAtStart(kind, type) ? pick_group::MidPoint : pick_group::StartPoint);
            return true;
        }
    }
    return false;
}

void Pick(DesignModel& m, PickKind kind, int x, int y) {
    MouseClickState& k = m.Clicks;
    k.PickGroup = pick_group::UserPoint;
    if (kind != PickKind::Draw) k.GeomPoint = GeomPointText(pick_group::UserPoint);
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (!Pickable(m, g) || g.Fixed || g.GeomType == geom_type::ActiveDatum) continue;
        if (HandleContains(g.HandleRects[kMidHandle], x, y)) return Found(m, kind, n, pick_group::MidPoint);
    }
    if (PickEnds(m, kind, x, y)) return;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (!Pickable(m, g) || g.GeomType == geom_type::ActiveDatum) continue;
        if (HandleContains(g.HandleRects[kCentreHandle], x, y)) return Found(m, kind, n, pick_group::CentrePoint);
    }
}

}  // namespace

const char* GeomPointText(int pickGroup) {
    switch (pickGroup) {
        case pick_group::StartPoint: return "STARTPOINT";
        case pick_group::EndPoint: return "ENDPOINT";
        case pick_group::MidPoint: return "MIDPOINT";
        case pick_group::CentrePoint: return "CENTREPOINT";
        default: return "USERPOINT";
    }
}

void PickForDraw(DesignModel& model, int x, int y) { Pick(model, PickKind::Draw, x, y); }
void PickForSelect(DesignModel& model, int x, int y) { Pick(model, PickKind::Select, x, y); }
void PickForEdit(DesignModel& model, int x, int y) { Pick(model, PickKind::Edit, x, y); }

void PickByMode(DesignModel& model, int x, int y) {
    const DrawingModeState& modes = model.Modes;
    if (modes.IsDown(ModeButton::EditGeom)) return PickForEdit(model, x, y);
    if (modes.IsDown(ModeButton::SelectGeom) || modes.IsDown(ModeButton::OffsetGeom))
        return PickForSelect(model, x, y);
    PickForDraw(model, x, y);
}

}  // namespace trunovo::design
