#include "design/autopath/auto_toolpath.h"

#include <cmath>

#include "design/autopath/autopath_messages.h"
#include "design/autopath/ring_side.h"
#include "design/model/model_operations.h"
#include "design/shapes/shape_tags.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

namespace {

// Shapes worked by the drivers are tagged as machined and their pocket
// rings become plain geometry, so that the next press passes them over.
// Turning only marks the side its tool cuts.
void RetagMachined(DesignModel& model, bool inside, bool outside) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        std::int32_t& tag = model.Geom(n).RoleTag;
        if (tag >= role_tag::InsidePocketHead && tag <= role_tag::OutsidePocketMember)
            tag = role_tag::Free;
        else if (inside && tag == role_tag::InsideMember)
            tag = role_tag::MachinedMember;
        else if (inside && tag == role_tag::InsideHead)
            tag = role_tag::InsideMachinedHead;
        else if (outside && tag == role_tag::OutsideMember)
            tag = role_tag::MachinedMember;
        else if (outside && tag == role_tag::OutsideHead)
            tag = role_tag::OutsideMachinedHead;
    }
}

}  // namespace

ShapeHeads TaggedHeads(const DesignModel& model, int insideTag, int outsideTag, bool reverseClear) {
    ShapeHeads heads;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        const TGeom& g = model.Geom(n);
        if (g.Group != n || !IsWorkable(g) || (reverseClear && g.Reverse) || g.RoleTag == 0) continue;
        if (g.RoleTag == insideTag) heads.Inside.push_back(n);
        if (g.RoleTag == outsideTag) heads.Outside.push_back(n);
    }
    return heads;
}

void AutoToolpathCommands::Redraw() const {
    if (c_.Redraw) c_.Redraw();
}

void AutoToolpathCommands::AutoToolpathClick() {
    DesignModel& m = c_.Model;
    if (m.PunchControl()) {
        m.ToolpathList.Clear();
        PunchAutoToolpath();
        return;
    }
    c_.Display.PicturesOnly = false;
    if (c_.Boxes.AskYesNo(c_.Messages.Text(kMsgDeleteToolpathsFirst))) m.Paths.Clear();
    if (m.TurningMode())
        TurnAutoToolpath();
    else
        MillAutoToolpath();
}

int AutoToolpathCommands::StartDriver() {
    DesignModel& m = c_.Model;
    const int tool = FindLastToolItem(m);
    if (tool < 0) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNoUsableTool));
        return -1;
    }
    ClearSelection();
    c_.Clearing.ToolpathMode = true;
    c_.Clearing.LowerInsideShape = false;
    heads_ = {};
    finalProfileHead_ = 0;
    return tool;
}

void AutoToolpathCommands::PocketHead(int head, bool outside) {
    DesignModel& m = c_.Model;
    TGeom& g = m.Geom(head);
    m.ToolpathList.Clear();
    m.ToolpathList.Add(head);
    // The ring lies on the material side: outside an outline, inside a
    // pocket, whichever way the profile runs. A closed milling profile
    // shows its inside itself (left of an anticlockwise ring): a side
    // marker that pointed the other way when the shape was tagged would
    // cut a pocket oversize by the tool's diameter. Otherwise the side the
    // shape was tagged under is restored.
    const std::optional<double> area = m.TurningMode() ? std::nullopt : ClosedRingArea(m, head);
    if (area && *area != 0)
        g.OffsetSide = (*area > 0) != outside ? 2 : 1;
    else if (outside)
        g.OffsetSide = g.ProfileFlag != 0 ? 1 : 2;
    else
        g.OffsetSide = g.ProfileFlag == 1 ? 2 : 1;
    g.Selected = 1;
    // The ring is stamped with the cutting data: it takes the shape's depth.
    m.Cutting().EndDepthEdit = shared::FormatValue(g.EndDepth, 0, 3);
    c_.Pockets.Series().PocketOutside = outside;
    c_.Pockets.PocketButtonClick();
}

void AutoToolpathCommands::MillAutoToolpath() {
    DesignModel& m = c_.Model;
    const int tool = StartDriver();
    if (tool < 0) return;
    const TGeom& t = m.Geom(tool);
    // The tool radius, from the width of the tool's picture.
    m.Edits.OffsetEdit = c_.Numbers.Fixed(std::fabs(t.StartX - t.EndX) / 2);
    heads_ = TaggedHeads(m, role_tag::InsideHead, role_tag::OutsideHead, true);
    for (int head : heads_.Outside) PocketHead(head, true);
    for (int head : heads_.Inside) PocketHead(head, false);
    c_.Clearing.LowerInsideShape = FindLowerInsideShape(m, heads_);
    MillPassesAndToolpaths(tool);
    RetagMachined(m, true, true);
    Redraw();
}

void AutoToolpathCommands::TurnAutoToolpath() {
    DesignModel& m = c_.Model;
    const int tool = StartDriver();
    if (tool < 0) return;
    const TGeom& t = m.Geom(tool);
    // The ring is the finishing cut: it lies at the finishing allowance.
    m.Edits.OffsetEdit = c_.Numbers.Fixed(std::fabs(t.XFinishCut));
    // A boring bar reaches only the bores, an outside tool only the outside.
    const bool internal = t.GeomType == geom_type::InternalTurnTool;
    const bool external = t.GeomType == geom_type::ExternalTurnTool;
    heads_ = TaggedHeads(m, internal ? role_tag::InsideHead : 0, external ? role_tag::OutsideHead : 0, true);
    for (int head : heads_.Outside) {
        PocketHead(head, true);
        finalProfileHead_ = head;
    }
    for (int head : heads_.Inside) {
        PocketHead(head, false);
        finalProfileHead_ = head;
    }
    TurnPassesAndToolpaths(tool);
    RetagMachined(m, internal, external);
    Redraw();
}

}  // namespace trunovo::design
