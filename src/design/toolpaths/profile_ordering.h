#pragma once
// Profile ordering: the entities of a contour chained end to start in
// cutting order, all one way, so that a profile can be written as a
// program; and the position codes the post templates test (first cut,
// middle, last cut, fast move).
//
// The chain starts from the entity picked last (the last line of
// ToolpathList) and takes unselected candidates of exactly its layer:
// first the exact neighbours (so a drawing already in order has no point
// moved), then neighbours within the join tolerance, turned round where
// they run the other way, then across the linking lines of joined
// profiles one entity at a time.
#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// Position codes ChainNumber holds after MakeToolPath.
namespace position_code {
inline constexpr int Middle = 1;
inline constexpr int Last = 2;
inline constexpr int Fast = 4;
inline constexpr int First = 7;
}  // namespace position_code

// The end of a meets the start of b: both coordinates differ by less than
// DrawingTolerance.
bool EndMeetsStart(const DesignModel& model, int a, int b);
// The start of a meets the end of b within JoinTolerance.
bool StartMeetsEnd(const DesignModel& model, int a, int b);
// As EndMeetsStart within JoinTolerance.
bool EndMeetsStartJoin(const DesignModel& model, int a, int b);
// b continues a within tol: b is turned round when its end meets a's end,
// then its start is put exactly on a's end and its derived values are
// recomputed. False, changing nothing, when neither end of b meets a's end.
bool ChainNext(DesignModel& model, int a, int b, float tol);

// ToolpathList keeps only the entities a chain can hold (lines, arcs,
// leads and the two codes of joined rings), in their order; the whole
// list is left in SelectedList.
void KeepChainableItems(DesignModel& model);
// Entities that no program can cut are deselected.
void DeselectNonMachinable(DesignModel& model);

// What an ordering did.
enum class OrderResult {
    // ToolpathList was empty: the caller shows message 415.
    NothingListed,
    // A circle or circular pocket only had its profile flag set.
    ClosedEntity,
    // The chain is complete (or could not grow past its start).
    Ordered,
};

// Orders ToolpathList from its last entity (join mode: chainable items
// only, and no crossing of linking lines). When the chain holds more than
// one entity they are all selected and the two scratch lists emptied.
OrderResult OrderProfile(DesignModel& model, bool joinMode);

// "Order" (and "Join" in join mode): OrderProfile, with message 415 when
// nothing is listed. True when the drawing is to be redrawn to show the
// chain selected (join mode leaves that to its caller).
bool OrderButtonClick(DesignModel& model, const shared::MessageTable& messages, bool joinMode);

// Position codes of the items of ToolpathList: 1 for all; fast traverses
// before the first and after the last cutting entity 4; the first cutting
// entity 7 and the last 2 (a single one gets 2). Numbers that name no
// entity are passed over.
void MakeToolPath(DesignModel& model);

}  // namespace trunovo::design
