#pragma once
// Inside and outside shapes: the Options panel's "Inside 3d", "Outside 3d"
// and "Clear 3d" say which closed profiles are the outside of the part and
// which are pockets and holes, for the automatic tool paths and the part
// model; the same tagging marks the pocket rings the Pocket action makes.
// "Group", "Tool Group" and "Ungroup" manage plain groups.
//
// The first entity of a tagged profile is its head; every entity of the
// profile carries the head's number as Group and SourceEntity.
#include "design/model/design_model.h"
#include "design/panels/panel_commands.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// RoleTag codes of tagged entities.
namespace role_tag {
inline constexpr int Free = -1;
inline constexpr int InsideHead = -3;
inline constexpr int InsideMember = -9;
inline constexpr int OutsideHead = -5;
inline constexpr int OutsideMember = -8;
inline constexpr int InsidePocketHead = -13;
inline constexpr int InsidePocketMember = -11;
inline constexpr int OutsidePocketHead = -12;
inline constexpr int OutsidePocketMember = -10;
// Shapes the automatic tool paths have machined already.
inline constexpr int InsideMachinedHead = -16;
inline constexpr int OutsideMachinedHead = -17;
inline constexpr int MachinedMember = -19;
}  // namespace role_tag

// AutoMark after the group buttons.
namespace auto_mark {
inline constexpr int None = 0;
inline constexpr int ToolGroup = 100;
inline constexpr int Group = 101;
}  // namespace auto_mark

// Who asks for a tag: the Pocket action tags its ring as a pocket ring,
// anyone else (the buttons, the tool designer) a 3D shape.
enum class TagSender { Button, PocketButton };

struct ShapeCommandsContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // "Clear the selection" is the Clear button's own action.
    ModeButtons& Modes;
};

class ShapeCommands {
public:
    explicit ShapeCommands(const ShapeCommandsContext& context) : c_(context) {}

    // Tag the listed profile. Nothing listed: message 415. A first entity
    // with no offset side (0): message 691, unless the Pocket action asks.
    // A circle or circular pocket listed first is split into two halves at
    // its leftmost and rightmost points, then the profile is ordered. False
    // when nothing was tagged.
    bool Inside3dButtonClick(TagSender sender = TagSender::Button);
    bool Outside3dButtonClick(TagSender sender = TagSender::Button);
    // Every listed entity free again; the selection cleared.
    void Clear3dButtonClick();
    // Every selected entity joins the group of the first listed entity.
    void GroupButtonClick();
    // Every selected entity marked as part of a tool.
    void ToolGroupButtonClick();
    // Every selected entity leaves its group, free and deselected.
    void UngroupButtonClick();

private:
    bool TagProfile(bool inside, TagSender sender);

    ShapeCommandsContext c_;
};

}  // namespace trunovo::design
