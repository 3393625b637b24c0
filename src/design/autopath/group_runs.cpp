/*
 * Each round lists a group, reports it through Listed, sets CurrentGroup and then calls Scan,
 * which depends on both the list and CurrentGroup being ready.
 */
#include "design/autopath/group_runs.h"

namespace trunovo::design {

void RunShapeGroups(DesignModel& model, const ShapeHeads& heads, bool multiParts, bool lowerInside,
                    const ShapeGroupSteps& steps) {
    const auto listAlone = [&](int head) {
        model.ToolpathList.Clear();
        ListGroupMembers(model, head);
        steps.Listed(head, head);
        model.Clicks.CurrentGroup = head;
    };
    if (multiParts && !heads.Outside.empty()) {
        const int leader = heads.Outside.front();
        model.ToolpathList.Clear();
        // Every group is listed before any member joins the leader's group.
        for (int head : heads.Outside) ListGroupMembers(model, head);
        for (int head : heads.Outside) steps.Listed(head, leader);
        model.Clicks.CurrentGroup = leader;
        if (!lowerInside) steps.Scan(false);
    } else {
        // listAlone clears first, so after this loop only the last outside group is still listed.
        for (int head : heads.Outside) {
            listAlone(head);
            if (!lowerInside) steps.Scan(false);
        }
    }
    for (std::size_t i = 0; i < heads.Inside.size(); ++i) {
        const int head = heads.Inside[i];
        // Not clearing here keeps the unscanned outline listed; CurrentGroup moves to this inside
        // head, so the shared scan runs under the pocket's group.
        if (i == 0 && lowerInside && !heads.Outside.empty()) {
            ListGroupMembers(model, head);
            steps.Listed(head, head);
            model.Clicks.CurrentGroup = head;
        } else {
            listAlone(head);
        }
        steps.Scan(true);
    }
}

}  // namespace trunovo::design
