#pragma once
// Values typed into the entry panel written into one entity in Edit mode:
// the GO beside the start point sets its points, radius or picture size,
// the GO beside the end point its angle and length, size and centre, or
// centre. Typed points are relative to the active datum. A fixed entity is
// never edited. Afterwards the entity's derived values follow and a billet
// picture takes the billet pictures of the other planes with it.
//
// Most fields read a text that is no number as 0; the fields the comments
// name as "checked" report it and leave the entity as it was.
#include "design/model/design_model.h"

namespace trunovo::design {

// The GO beside the start point on entity n. False when nothing was
// edited (no such entity, a fixed one, or a checked field that is no
// number).
bool EditByStartGo(DesignModel& model, int n);
// The GO beside the end point on entity n.
bool EditByEndGo(DesignModel& model, int n);

// Draw mode with the multiple-lines tool under way: a line from LastPoint
// to the typed end point (checked, no datum added), whose fields then
// become the start point's, and the next GO goes on from there. False
// when the tool is not under way or the end point is no number.
bool ContinuePolylineByGo(DesignModel& model);

}  // namespace trunovo::design
