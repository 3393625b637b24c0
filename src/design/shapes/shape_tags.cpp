#include "design/shapes/shape_tags.h"

#include "design/corners/corner_values.h"
#include "design/intersection/entity_splitting.h"
#include "design/toolpaths/profile_ordering.h"
#include "design/toolpaths/toolpath_messages.h"

namespace trunovo::design {
namespace {

// Choose the offset side first: click the profile in Offset mode.
constexpr int kMsgNoOffsetSide = 691;

// ProfileFlag remembers the side the shape was tagged under, so that the
// automatic tool paths can give the profile that side again.
int ProfileFlagOf(bool inside, int offsetSide) {
    if (inside) return offsetSide == 2 ? 1 : 0;
    return offsetSide == 1 ? 1 : 0;
}

}  // namespace

bool ShapeCommands::Inside3dButtonClick(TagSender sender) { return TagProfile(true, sender); }

bool ShapeCommands::Outside3dButtonClick(TagSender sender) { return TagProfile(false, sender); }

bool ShapeCommands::TagProfile(bool inside, TagSender sender) {
    DesignModel& m = c_.Model;
    const int first = ToolpathItemAt(m, 0);
    if (m.ToolpathList.Empty() || !m.Entities.IsEntity(first)) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNothingListed));
        return false;
    }
    const bool pocket = sender == TagSender::PocketButton;
    const int side = m.Geom(first).OffsetSide;
    // A pocket ring whose first entity has no side keeps the flag 0: the
    // automatic tool paths always give the profile a side before they make
    // its ring, so the case does not arise from them.
    if (side == 0 && !pocket) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNoOffsetSide));
        return false;
    }
    const auto flag = static_cast<std::uint16_t>(ProfileFlagOf(inside, side));
    const TGeom head = m.Geom(first);
    if (IsCircleType(head.GeomType)) {
        // Two halves meeting at the leftmost and rightmost points, so that
        // the area passes find the shape's extremes at entity ends. The
        // circle runs from the leftmost to the rightmost point, the copy
        // back.
        const shared::Point2 leftmost{head.CentreX - head.Radius, head.CentreY};
        const shared::Point2 rightmost{head.CentreX + head.Radius, head.CentreY};
        SplitCircleAtTwoPoints(m, first, rightmost, leftmost);
        m.Geom(m.EntityCount()).Selected = 0;
    }
    OrderButtonClick(m, c_.Messages, false);
    const std::vector<int> listed = ListedEntities(m);
    if (listed.empty()) return false;
    const int headNumber = listed.front();
    for (const int n : listed) {
        TGeom& g = m.Geom(n);
        g.ProfileFlag = flag;
        const bool isHead = n == headNumber;
        if (pocket)
            g.RoleTag = inside ? (isHead ? role_tag::InsidePocketHead : role_tag::InsidePocketMember)
                               : (isHead ? role_tag::OutsidePocketHead : role_tag::OutsidePocketMember);
        else
            g.RoleTag = inside ? (isHead ? role_tag::InsideHead : role_tag::InsideMember)
                               : (isHead ? role_tag::OutsideHead : role_tag::OutsideMember);
        g.SourceEntity = headNumber;
        g.Group = headNumber;
    }
    // An outside pocket ring stays selected for the automatic tool paths
    // that made it.
    if (inside || !pocket) c_.Modes.ClearSelectedGeomClick();
    return true;
}

void ShapeCommands::Clear3dButtonClick() {
    DesignModel& m = c_.Model;
    for (const int n : ListedEntities(m)) {
        TGeom& g = m.Geom(n);
        g.RoleTag = role_tag::Free;
        g.SourceEntity = 0;
        g.OffsetSide = 0;
        g.Group = 0;
    }
    c_.Modes.ClearSelectedGeomClick();
}

void ShapeCommands::GroupButtonClick() {
    DesignModel& m = c_.Model;
    const int first = ToolpathItemAt(m, 0);
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (!g.Selected) continue;
        g.Group = first;
        g.AutoMark = auto_mark::Group;
    }
}

void ShapeCommands::ToolGroupButtonClick() {
    DesignModel& m = c_.Model;
    for (int n = 1; n <= m.EntityCount(); ++n)
        if (m.Geom(n).Selected) m.Geom(n).AutoMark = auto_mark::ToolGroup;
}

void ShapeCommands::UngroupButtonClick() {
    DesignModel& m = c_.Model;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (!g.Selected) continue;
        g.Group = 0;
        g.Selected = 0;
        g.RoleTag = role_tag::Free;
        g.SourceEntity = 0;
        g.AutoMark = auto_mark::None;
    }
}

}  // namespace trunovo::design
