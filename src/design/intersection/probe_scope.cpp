/*
 * Switches the kernel to its probing state on construction and lets the caller append, move and
 * drop lines at the end of the drawing. The destructor restores the saved settings but drops no
 * entity, so calling RemoveProbe is left to the caller.
 */
#include "design/intersection/probe_scope.h"

#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/intersection/intersection_kernel.h"

namespace trunovo::design {

ProbeScope::ProbeScope(DesignModel& model)
    : m_(model), mode_(model.Intersection.Mode), quiet_(model.Intersection.SuppressMessages),
      shownNumber_(model.Entry.GeomNumberEdit) {
    SetIntersectMode(m_, false, false, true);
    m_.Intersection.SuppressMessages = true;
}

ProbeScope::~ProbeScope() {
    m_.Intersection.Mode = mode_;
    m_.Intersection.SuppressMessages = quiet_;
    m_.Entry.GeomNumberEdit = shownNumber_;
}

int ProbeScope::AddProbe(shared::Point2 from, shared::Point2 to) {
    AddTraverse(m_, from, to);
    return m_.EntityCount();
}

void ProbeScope::MoveProbe(int probe, shared::Point2 from, shared::Point2 to) {
    TGeom& g = m_.Geom(probe);
    g.StartX = from.X;
    g.StartY = from.Y;
    g.EndX = to.X;
    g.EndY = to.Y;
    // The ends were written directly, so values computed from them must be refreshed.
    UpdateGeomDerived(m_, probe);
}

// Numbers start at 1: removing probe 8 keeps 1 to 7.
void ProbeScope::RemoveProbe(int probe) { m_.Entities.DropEntitiesAfter(probe - 1); }

}  // namespace trunovo::design
