#pragma once
// The operations that keep an entity's derived values (angles, midpoint,
// type name, end points on the circle) consistent after its points changed,
// and the few that bring other entities in step with it.
#include "design/model/design_model.h"

namespace trunovo::design {

// Direction angles (not for points and turning or milling tool pictures)
// and the midpoint of the straight segment start–end.
void UpdateGeomDerived(DesignModel& model, int n);
// For an arc: type name, angles from start, end and centre, and the
// midpoint; the end points are put exactly on the circle unless the arc is
// a full turn. Centre and radius stay.
void UpdateArcGeom(DesignModel& model, int n);
// The same without moving the end points.
void UpdateArcMidAndCentre(DesignModel& model, int n);
// For circles and pockets: start and end at StartAngle, midpoint opposite.
void UpdateCircleGeom(DesignModel& model, int n);
// Start becomes the lower-left corner, end the upper-right.
void NormaliseCorners(DesignModel& model, int n);
// The last entity's tool number: one above the highest among the tool
// items before it, 1 when there is none.
void AssignNextToolNumber(DesignModel& model);
// With a picture loaded, item n takes the picture's aspect by the current
// BitMapGroup; its midpoint is the middle of its extents before the change.
void KeepBitmapAspect(DesignModel& model, int n);
// The billet items of the other planes take the extents of billet item n.
void SyncBilletViews(DesignModel& model, int n);
// Entity n's end or start point moved to p; its derived values are left
// for the caller to recompute.
void SetEndPoint(DesignModel& model, int n, shared::Point2 p);
void SetStartPoint(DesignModel& model, int n, shared::Point2 p);

}  // namespace trunovo::design
