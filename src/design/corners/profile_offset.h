#pragma once
// The tool-centre path of a profile: "Do Offset" appends, after the
// existing entities, a chain of lines and arcs at the offset distance on
// the compensation side, with arcs of the offset radius round convex
// corners and the crossings of the offsets at concave ones. A single entity
// is offset on its own. The contour cycle, the pockets and the automatic
// tool paths drive it headlessly and rely on the new chain being the
// entities old count + 1 … new count, in profile order.
#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// "Do Offset". Nothing listed: message 418 and false. Compensation is left,
// right when the first listed entity's side is 1 (unless the contour cycle
// runs: then its choice stands). Afterwards the first new entity alone is
// selected and listed, carrying the side of the last selected entity.
bool OutSideButtonClick(DesignModel& model, const shared::MessageTable& messages);

// The chain for two or more listed entities, at the distance in
// OffsetEdit (at or below JoinTolerance: twice JoinTolerance). A corner
// that cannot be offset appends nothing: the entity after it is skipped
// (its ChainNumber -1); when that uses up the list the chain stops there.
void OffsetProfileChain(DesignModel& model);
// The corner element of the corner a → b at |CornerDistance|, the corner
// values being those of a and b: an arc round a convex corner, or a marker
// (a circle of that radius, pocket for left and circle for right
// compensation) at the offset corner point of a concave or straight one;
// nothing when the corner cannot be offset. Sets OffsetArcRadius for an
// arc a.
void JoinOffsetCornerB(DesignModel& model, int a, int b);

// The offset of entity n alone, by OffsetEdit to the side its OffsetSide
// marks, as a new entity that becomes the only one listed and selected.
void OffsetSingleEntity(DesignModel& model, int n);
// d along the line's normal on the compensation side.
shared::Point2 LineOffsetVector(const DesignModel& model, int n, float d);
// A copy of every listed entity appended; the listed entities deselected.
void DuplicateListedEntities(DesignModel& model);

}  // namespace trunovo::design
