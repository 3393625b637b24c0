/*
 * Runs the corner buttons: each checks the selection, has the geometry routines change the model
 * and, once done, clears the selection. Fillet and chamfer sizes pass through the text fields in
 * Edits, which AskCornerSize fills before the construction starts.
 */
#include "design/corners/corner_commands.h"

#include "design/corners/corner_construction.h"
#include "design/corners/corner_messages.h"
#include "design/corners/corner_values.h"
#include "design/corners/profile_offset.h"
#include "design/intersection/intersection_kernel.h"

namespace trunovo::design {

// text is both the default shown and the place for the answer, which is stored as typed; whether
// it is a number is checked later, during construction.
bool CornerCommands::AskCornerSize(int prompt, std::string& text) {
    DesignModel& m = c_.Model;
    if (m.ToolpathList.Count() < 2) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgTwoEntitiesForCorner));
        return false;
    }
    const std::optional<std::string> answer =
        c_.Boxes.AskText(c_.Messages.Text(kMsgInputCaption), c_.Messages.Text(prompt), text);
    if (!answer) return false;
    text = *answer;
    // Must come before the corners are built, because ClosedProfile decides whether the corner
    // between last and first entity is included.
    CheckProfileClosed(m);
    return true;
}

void CornerCommands::FilletClick() {
    c_.Model.ToolCompGroup = 0;
    if (!AskCornerSize(kMsgFilletRadius, c_.Model.Edits.FilletText)) return;
    FilletCorner(c_.Model);
    c_.Modes.ClearSelectedGeomClick();
}

void CornerCommands::ChamferClick() {
    if (!AskCornerSize(kMsgChamferLength, c_.Model.Edits.ChamferText)) return;
    // Parallel lines end the command where it stands.
    if (!ChamferCorners(c_.Model)) return;
    c_.Modes.ClearSelectedGeomClick();
}

void CornerCommands::TangentClick() {
    DesignModel& m = c_.Model;
    SetIntersectMode(m, false, true, false);
    // Both the raw count and this list must be two, since listed[0] and listed[1] are read below.
    const std::vector<int> listed = ListedEntities(m);
    if (!m.Modes.IsDown(ModeButton::SelectGeom)) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgSelectModeForTangent));
    } else if (m.ToolpathList.Count() != 2 || listed.size() != 2) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgExactlyTwoEntities));
    } else {
        const int a = listed[0];
        const int b = listed[1];
        ComputeCornerTangents(m, a, b);
        ComputeCornerBisector(m);
        ClassifyEntityPair(m, a, b);
        // The tangent is drawn as a line whatever tool is chosen.
        const int tool = m.Modes.DrawTool;
        m.Modes.DrawTool = draw_tool::Line;
        BuildTangentLine(m, c_.Messages, a, b);
        m.Modes.DrawTool = tool;
    }
    // Reached from the refused cases as well, so the selection is cleared even when no tangent was
    // built.
    c_.Modes.ClearSelectedGeomClick();
}

// The namespace is spelled out because the plain name would find this method itself, which takes
// no arguments.
void CornerCommands::OutSideButtonClick() { trunovo::design::OutSideButtonClick(c_.Model, c_.Messages); }

}  // namespace trunovo::design
