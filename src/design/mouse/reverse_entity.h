#pragma once
// Reversing an entity: the way it is cut turns round. A click on a selected
// entity's end handle does it, and profile ordering does it to chain a
// profile one way.
#include "design/model/design_model.h"

namespace trunovo::design {

// Entity n reversed: its offset side swapped, and (except for picture
// items) its start and end handles, points and angles exchanged; arcs and
// lead arcs change to the kind of the other way, circular pockets and full
// circles into each other. A rectangle is mirrored left-right when the last
// pick was its start handle, top-bottom otherwise (each only when its
// corners differ that way). Reversing twice restores the entity exactly.
void ReverseEntity(DesignModel& model, int n);

}  // namespace trunovo::design
