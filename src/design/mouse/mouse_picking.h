#pragma once
// What lies under the mouse: the handle rectangles the last repaint left in
// the entities are searched for the one that holds the pixel. Mid handles
// win over end and start handles, and those over centre handles; within a
// kind the lower entity number wins, and an entity's end handle wins over its
// start handle. The result goes to the model's MouseClickState (PickGroup,
// GeomPoint, PickedEntity); a pick that finds nothing says "User Point" and
// leaves PickedEntity as it was.
#include "design/model/design_model.h"

namespace trunovo::design {

// The pick of Draw mode and of the modes that only take points.
void PickForDraw(DesignModel& model, int x, int y);
// The pick of Select and Offset mode: ends only of selected entities.
void PickForSelect(DesignModel& model, int x, int y);
// The pick of Edit mode.
void PickForEdit(DesignModel& model, int x, int y);
// The pick the mode button asks for.
void PickByMode(DesignModel& model, int x, int y);

// The text GeomPoint shows for a PickGroup item.
const char* GeomPointText(int pickGroup);

}  // namespace trunovo::design
