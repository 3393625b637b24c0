#pragma once
// The order in which the groups of tagged shapes are scanned, shared by the
// automatic tool paths and the part model. Outside groups first: with
// Multiple Parts all of them are listed together and scanned once,
// otherwise each on its own; with LowerInsideShape none of them is scanned
// then. Inside groups next, each on its own, except that with
// LowerInsideShape (and outside groups present) the first inside group is
// added to what the outside groups left listed and scanned with it, so the
// material around the outlines is cleared down to that deeper pocket.
#include <functional>

#include "design/clearing/shape_heads.h"
#include "design/model/design_model.h"

namespace trunovo::design {

// What a caller does as the groups are worked through.
struct ShapeGroupSteps {
    // The group of `head` has been listed and is scanned under the group
    // `leader` (the head itself; with Multiple Parts the first outside head
    // for every outside group).
    std::function<void(int head, int leader)> Listed;
    // The rows scan what is listed now; CurrentGroup names the leader.
    std::function<void(bool insideGroup)> Scan;
};

void RunShapeGroups(DesignModel& model, const ShapeHeads& heads, bool multiParts, bool lowerInside,
                    const ShapeGroupSteps& steps);

}  // namespace trunovo::design
