#pragma once
// The point operations behind the selection transforms: a turn about a
// centre, a reflection about the last entered point and a scale about the
// start of the entity the entry panel shows. The punch-tool shape builder
// turns its outline points with RotatePointAbout as well.
#include "design/model/design_model.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::design {

// The point turned about the centre by `angle` degrees; a positive angle
// turns from +X towards +Y. Single precision, as the drawing keeps points.
shared::Point2 RotatePointAbout(float angle, shared::Point2 centre, shared::Point2 point);

// The point reflected about LastPoint: across the vertical through it when
// Mirror X is checked, across the horizontal when Mirror Y is; both reflect
// through the point itself, neither leaves the point as it is.
shared::Point2 MirrorPoint(const DesignModel& model, shared::Point2 point);

// The start of the entity whose number GeomNumberEdit shows; the drawing
// origin when it shows no entity.
shared::Point2 ScaleCentre(const DesignModel& model);
// The point scaled by `factor` about ScaleCentre.
shared::Point2 ScalePointAbout(const DesignModel& model, float factor, shared::Point2 point);

}  // namespace trunovo::design
