// The passes and named tool paths of the pocket rings the drivers made.
#include <cmath>

#include "design/autopath/auto_toolpath.h"
#include "design/autopath/toolpath_names.h"
#include "design/clearing/shape_heads.h"
#include "design/entities/entity_constructors.h"
#include "design/extremes/shape_extremes.h"
#include "design/model/model_operations.h"
#include "design/shapes/shape_tags.h"
#include "design/toolpaths/profile_ordering.h"

namespace trunovo::design {

namespace {
// The rings the Pocket action made for this press, as groups.
ShapeHeads PocketGroupHeads(const DesignModel& model) {
    return TaggedHeads(model, role_tag::InsidePocketHead, role_tag::OutsidePocketHead, false);
}
}  // namespace

void AutoToolpathCommands::CreateNamed(const char* prefix) {
    NextToolpathName(c_.Model, prefix);
    c_.Toolpaths.CreateToolpathClick();
}

void AutoToolpathCommands::GroupToolpath(int tool, int head, void (*select)(DesignModel&, bool), const char* prefix) {
    DesignModel& m = c_.Model;
    ClearSelection();
    m.Clicks.CurrentGroup = head;
    // The tool item first: the writer takes its tool before the moves.
    m.Geom(tool).Selected = 1;
    m.ToolpathList.Add(tool);
    select(m, true);
    CreateNamed(prefix);
}

void AutoToolpathCommands::MillPassesAndToolpaths(int tool) {
    DesignModel& m = c_.Model;
    const ShapeHeads pockets = PocketGroupHeads(m);
    const bool multiParts = m.Settings.MultiParts;
    ShapeGroupSteps steps;
    // The passes are cut at the depth of the group they clear; with
    // Multiple Parts every outline joins the first one's group.
    steps.Listed = [&m](int head, int leader) {
        const float depth = m.Geom(leader).EndDepth;
        for (int n = 1; n <= m.EntityCount(); ++n) {
            TGeom& g = m.Geom(n);
            if (g.Group != head) continue;
            g.EndDepth = depth;
            g.Group = leader;
        }
    };
    steps.Scan = [this](bool insideGroup) { c_.Rows.ClearRowsMilling(insideGroup); };
    RunShapeGroups(m, pockets, multiParts, c_.Clearing.LowerInsideShape, steps);

    for (std::size_t i = 0; i < pockets.Outside.size() && !(multiParts && i > 0); ++i)
        GroupToolpath(tool, pockets.Outside[i], SelectGroup, auto_path_name::OutsideProfile);
    for (int head : pockets.Inside) GroupToolpath(tool, head, SelectGroup, auto_path_name::InsideProfile);
    ClearSelection();
    if (c_.RequestGraphicsRedraw) c_.RequestGraphicsRedraw();
}

void AutoToolpathCommands::ClearTurningRows(bool insideGroup) {
    // Long shapes are turned along their length, short ones faced.
    if (UseTurningRows(c_.Model.Extremes))
        c_.Rows.ClearRowsTurning(insideGroup);
    else
        c_.Rows.ClearRowsFacing(insideGroup);
}

void AutoToolpathCommands::FinalProfileToolpath(int tool, bool inside) {
    DesignModel& m = c_.Model;
    ClearSelection();
    const int head = finalProfileHead_;
    m.ToolpathList.Add(tool);
    m.ToolpathList.Add(head);
    m.Geom(head).Selected = 1;
    // The drawn profile itself, chained from its head.
    OrderButtonClick(m, c_.Messages, false);
    if (inside) {
        // The bar leaves the bore along the last cut's height back to the
        // profile's start before it retracts.
        const shared::Point2 end = m.Geom(m.ToolpathList.Last()).End();
        AddTraverse(m, end, {m.Geom(head).StartX, end.Y});
        m.ToolpathList.Add(m.EntityCount());
    }
    CreateNamed(inside ? auto_path_name::InsideFinal : auto_path_name::OutsideFinal);
}

void AutoToolpathCommands::TurnPassesAndToolpaths(int tool) {
    DesignModel& m = c_.Model;
    const ShapeHeads pockets = PocketGroupHeads(m);
    // The outlines are scanned together as they are listed: each run sees
    // every outline listed so far, so the pieces of one turned outline
    // clear as one.
    m.ToolpathList.Clear();
    for (int head : pockets.Outside) {
        ListGroupMembers(m, head);
        m.Clicks.CurrentGroup = head;
        MachineShapeInside3d(m);
        MachineShapeOutside3d(m, c_.Messages);
        ClearTurningRows(false);
    }
    // The bores likewise; their choice of rows follows the extremes the
    // last run left. With no run before, the bore's own are measured:
    // whatever another command measured last says nothing about it.
    m.ToolpathList.Clear();
    bool measured = !pockets.Outside.empty();
    for (int head : pockets.Inside) {
        ListGroupMembers(m, head);
        m.Clicks.CurrentGroup = head;
        if (!measured) {
            MachineShapeInside3d(m);
            MachineShapeOutside3d(m, c_.Messages);
            measured = true;
        }
        ClearTurningRows(true);
    }
    const auto threePaths = [&](int head, bool inside) {
        using namespace auto_path_name;
        GroupToolpath(tool, head, SelectGroupGeometry, inside ? InsideProfile : OutsideProfile);
        GroupToolpath(tool, head, SelectGroupToolpaths, inside ? InsideFinish : OutsideFinish);
        if (finalProfileHead_ > 0) FinalProfileToolpath(tool, inside);
    };
    for (int head : pockets.Outside) threePaths(head, false);
    for (int head : pockets.Inside) threePaths(head, true);
    ClearSelection();
}

}  // namespace trunovo::design
