/*
 * Finds the heads of the tagged shapes, lists their members for scanning and fixes the order in
 * which the groups are scanned. CollectShapeHeads supplies the heads, FindLowerInsideShape
 * compares their depths, and RunShapeGroups uses both results to fill ToolpathList and call the
 * caller's steps. ToolpathList carries the groups from listing to scan, so what it still holds
 * between two steps matters.
 */
#include "design/clearing/shape_heads.h"

#include <algorithm>

#include "design/model/profile_extremes.h"
#include "design/shapes/shape_tags.h"

namespace trunovo::design {

bool IsWorkable(const TGeom& g) { return !g.Erased && !g.Hidden && !g.Fixed; }

ShapeHeads CollectShapeHeads(const DesignModel& model, bool machined, bool skipToolGroups) {
    ShapeHeads heads;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        const TGeom& g = model.Geom(n);
        // A head that is erased, hidden or fixed drops its whole group, even if other members are
        // workable. Ascending numbers also decide which outside head becomes the leader in
        // RunShapeGroups.
        if (g.Group != n || !IsWorkable(g)) continue;
        if (skipToolGroups && g.AutoMark == auto_mark::ToolGroup) continue;
        if (g.RoleTag == role_tag::InsideHead || (machined && g.RoleTag == role_tag::InsideMachinedHead))
            heads.Inside.push_back(n);
        else if (g.RoleTag == role_tag::OutsideHead || (machined && g.RoleTag == role_tag::OutsideMachinedHead))
            heads.Outside.push_back(n);
    }
    return heads;
}

void ListGroupMembers(DesignModel& model, int head) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        const TGeom& g = model.Geom(n);
        if (g.Group == head && IsWorkable(g)) model.ToolpathList.Add(n);
    }
}

namespace {

// The lowest Y over the start, end and mid points of every entity in the
// groups of the heads; the sentinel when there is none.
float LowestY(const DesignModel& model, const std::vector<int>& heads) {
    float lowest = kExtremeSentinel;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        const TGeom& g = model.Geom(n);
        if (std::find(heads.begin(), heads.end(), g.Group) == heads.end()) continue;
        lowest = std::min({lowest, g.StartY, g.EndY, g.MidY});
    }
    return lowest;
}

}  // namespace

bool FindLowerInsideShape(const DesignModel& model, const ShapeHeads& heads) {
    // The comparison is strict: outside 0 and inside -5 give true, equal depths give false.
    return LowestY(model, heads.Outside) > LowestY(model, heads.Inside);
}

void RunShapeGroups(DesignModel& model, const ShapeHeads& heads, bool multiParts, bool lowerInside,
                    const ShapeGroupSteps& steps) {
    // CurrentGroup changes only after Listed has run, so that callback still sees the previous
    // group, while Scan sees the new one.
    const auto listAlone = [&](int head) {
        model.ToolpathList.Clear();
        ListGroupMembers(model, head);
        if (steps.Listed) steps.Listed(head, head);
        model.Clicks.CurrentGroup = head;
    };
    const auto scan = [&](bool inside) {
        if (steps.Scan) steps.Scan(inside);
    };
    if (multiParts && !heads.Outside.empty()) {
        const int leader = heads.Outside.front();
        model.ToolpathList.Clear();
        // Every group is listed before any member joins the leader's group.
        for (const int head : heads.Outside) ListGroupMembers(model, head);
        if (steps.Listed)
            for (const int head : heads.Outside) steps.Listed(head, leader);
        // With lowerInside the list stays filled and unscanned here, ready for the first inside
        // group to join it.
        model.Clicks.CurrentGroup = leader;
        if (!lowerInside) scan(false);
    } else {
        for (const int head : heads.Outside) {
            listAlone(head);
            if (!lowerInside) scan(false);
        }
    }
    for (std::size_t i = 0; i < heads.Inside.size(); ++i) {
        const int head = heads.Inside[i];
        // With multiParts and lowerInside, outside heads 1 and 9 and inside heads 20 and 30 give
        // two scans, both flagged inside: 1, 9 and 20 together, then 30 alone. Without outside
        // groups the first inside group is listed alone too, which clears anything the caller had
        // left in the list.
        if (i == 0 && lowerInside && !heads.Outside.empty()) {
            // Added to what the outside groups left listed.
            ListGroupMembers(model, head);
            if (steps.Listed) steps.Listed(head, head);
            model.Clicks.CurrentGroup = head;
        } else {
            listAlone(head);
        }
        scan(true);
    }
}

}  // namespace trunovo::design
