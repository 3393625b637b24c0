#pragma once
// The whole-selection transforms of the design window and the copy of the
// selection that copy mode makes before each of them. Each visits the
// entities in number order and acts only on transformable ones; afterwards
// every changed entity's derived values are brought in step by its type.
// None of them takes an undo snapshot.
#include "design/model/design_model.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::design {

// Selected, and neither fixed, erased nor hidden.
bool IsTransformable(const TGeom& g);

// Start, end and centre moved by d; radius kept.
void MoveSelection(DesignModel& model, shared::Point2 d);
// Turned by `angle` degrees about LastPoint. The picture items that carry a
// drawing angle (billet, turning tools, miscellaneous, punch tool) take the
// angle itself; of the pictures and datums only the billet moves.
void RotateSelection(DesignModel& model, float angle);
// Reflected about LastPoint by the Mirror X and Mirror Y boxes; with exactly
// one box checked the arcs change direction.
void MirrorSelection(DesignModel& model);
// Radii scaled by `factor`; circles, pockets and points about the drawing
// origin, everything else about the start of the entity GeomNumberEdit
// shows.
void ScaleSelection(DesignModel& model, float factor);

// Appends a copy of every entity listed in ToolpathList and lists the copy
// in its place. The copies stay selected and the originals are deselected,
// so a transform that follows moves the copies; each copy leaves its group.
void CopySelection(DesignModel& model);

}  // namespace trunovo::design
