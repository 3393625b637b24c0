#pragma once
// The heads of the tagged 3D shapes and their members, as the part model
// and the automatic tool paths collect them. A head is an entity whose
// Group is its own number; its members are the entities whose Group is the
// head's number.
#include <functional>
#include <vector>

#include "design/model/design_model.h"

namespace trunovo::design {

struct ShapeHeads {
    std::vector<int> Inside;
    std::vector<int> Outside;
};

// Not erased, hidden or fixed.
bool IsWorkable(const TGeom& g);

// The heads of the 3D shapes in entity order: inside RoleTag -3, outside
// -5, and, with machined, also the shapes the automatic tool paths have
// already machined (-16, -17); each workable. skipToolGroups leaves out
// heads marked as a tool group (AutoMark 100).
ShapeHeads CollectShapeHeads(const DesignModel& model, bool machined, bool skipToolGroups);

// The workable members of the head's group appended to ToolpathList.
void ListGroupMembers(DesignModel& model, int head);

// Whether some inside shape reaches lower (smaller Y over the start, end
// and mid points of its group's entities) than every outside shape; 10000
// stands for a kind with no shape, so the answer is false unless both
// kinds exist or only inside shapes do.
bool FindLowerInsideShape(const DesignModel& model, const ShapeHeads& heads);

// What a caller does as the groups are worked through.
struct ShapeGroupSteps {
    // The group of `head` has been listed and is scanned under the group
    // `leader` (the head itself; with Multiple Parts the first outside head
    // for every outside group).
    std::function<void(int head, int leader)> Listed;
    // The rows scan what is listed now; CurrentGroup names the leader.
    std::function<void(bool insideGroup)> Scan;
};

// The order in which the groups of tagged shapes are scanned, shared by the
// automatic tool paths and the part model. Outside groups first: with
// Multiple Parts all of them are listed together and scanned once,
// otherwise each on its own; with lowerInside none of them is scanned then.
// Inside groups next, each on its own, except that with lowerInside (and
// outside groups present) the first inside group is added to what the
// outside groups left listed and scanned with it, so the material around
// the outlines is cleared down to that deeper pocket.
void RunShapeGroups(DesignModel& model, const ShapeHeads& heads, bool multiParts, bool lowerInside,
                    const ShapeGroupSteps& steps);

}  // namespace trunovo::design
