#pragma once
// "Auto Toolpath": the tagged shapes of the drawing become named tool paths
// with no further input. Milling: each shape gets an offset ring at the
// tool radius (the Pocket action) and rows of passes clearing the material,
// one tool path per shape ("Outside Profile 1", "Inside Profile 1", ...).
// Turning: the ring lies at the finishing allowance, and each shape gets a
// roughing, a finishing and a final-profile tool path. Punch and nibble:
// every round hole of a round punch's diameter is collected into one tool
// path per punch. Shapes worked are tagged as machined afterwards, so a
// second press only treats shapes tagged since.
#include <functional>
#include <string>

#include "design/autopath/clearing_rows.h"
#include "design/clearing/clear_rows.h"
#include "design/clearing/shape_heads.h"
#include "design/model/design_model.h"
#include "design/panels/panel_commands.h"
#include "design/pockets/pocket_commands.h"
#include "design/toolpaths/toolpath_list.h"
#include "design/view/drawing_redraw.h"
#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

// The names the automatic tool paths are numbered under.
namespace auto_path_name {
inline constexpr const char* OutsideProfile = "Outside Profile ";
inline constexpr const char* InsideProfile = "Inside Profile ";
inline constexpr const char* OutsideFinish = "Outside Finish Profile ";
inline constexpr const char* InsideFinish = "Inside Finish Profile ";
inline constexpr const char* OutsideFinal = "OutSide Final Profile ";
inline constexpr const char* InsideFinal = "InSide Final Profile ";
}  // namespace auto_path_name

struct AutoToolpathContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // The offset edit gets the tool radius with these decimals.
    const shared::NumberStyle& Numbers;
    // Message 548's question.
    platform::MessageBoxes& Boxes;
    // The selection cleared.
    ModeButtons& Modes;
    // The Pocket action and its PocketOutside switch.
    PocketCommands& Pockets;
    // Create Toolpath.
    ToolpathListCommands& Toolpaths;
    // PicturesOnly is cleared: the tool paths are drawn.
    DrawingDisplay& Display;
    // Tool-path mode is set for the rows; LowerInsideShape as found.
    AreaClearingState& Clearing;
    ClearingRows& Rows;
    // The design window's repaint; nothing without a window.
    std::function<void()> Redraw;
    // The simulator's 3D views are drawn anew.
    std::function<void()> RequestGraphicsRedraw;
};

class AutoToolpathCommands {
public:
    explicit AutoToolpathCommands(const AutoToolpathContext& context) : c_(context) {}

    // The button.
    void AutoToolpathClick();
    // The three drivers.
    void MillAutoToolpath();
    void TurnAutoToolpath();
    void PunchAutoToolpath();

    // The heads worked last (the 3D shapes the drivers took).
    const ShapeHeads& Heads() const { return heads_; }

private:
    // Shared start of the milling and turning drivers: the tool entity
    // (message 693 and -1 without one), the selection cleared, the mode set
    // and the head lists emptied.
    int StartDriver();
    // The Pocket action on one head: its ring at OffsetEdit, tagged as an
    // inside or outside pocket ring, at the head's end depth.
    void PocketHead(int head, bool outside);
    // Passes and named tool paths of the pocket groups.
    void MillPassesAndToolpaths(int tool);
    void TurnPassesAndToolpaths(int tool);
    // The turning rows the shape's extremes call for.
    void ClearTurningRows(bool insideGroup);
    // One tool path of the group under the name: the tool entity listed,
    // then the group's members the selector picks.
    void GroupToolpath(int tool, int head, void (*select)(DesignModel&, bool), const char* prefix);
    // The drawn profile of the final-profile head as a tool path.
    void FinalProfileToolpath(int tool, bool inside);
    void CreateNamed(const char* prefix);
    void ClearSelection() { c_.Modes.ClearSelectedGeomClick(); }
    void Redraw() const;

    AutoToolpathContext c_;
    ShapeHeads heads_;
    // Turning: the last 3D shape head accepted, whose drawn profile is the
    // final cut.
    int finalProfileHead_ = 0;
};

// The workable heads (Group = own number) tagged insideTag or outsideTag,
// in entity order; 0 takes none of that kind. With reverseClear, heads
// whose Reverse flag is set are passed over.
ShapeHeads TaggedHeads(const DesignModel& model, int insideTag, int outsideTag, bool reverseClear);

}  // namespace trunovo::design
