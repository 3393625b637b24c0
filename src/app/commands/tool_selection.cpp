#include "app/commands/tool_selection.h"

namespace trunovo::app {

using services::ResourceLists;

void SelectToolsClick(ToolSelectionContext& c, SelectToolsSender sender) {
    ToolSelectionHost& h = c.Host;
    const shared::ToolingContext& tooling = c.Commands.Pages().Context();
    const bool turning = tooling.Lathe();
    const bool punch = tooling.Punch();
    if (turning)
        h.ChooseTurnToolBitmapFolder();
    else if (punch)
        h.ChoosePunchToolBitmapFolder();
    else
        h.ChooseMillToolBitmapFolder();
    h.SetToolLibraryCaption(h.SelectToolsHint());
    const ResourceLists& lists = c.Lists;
    c.Commands.SelectToolsClick(turning ? lists.TurnToolListBox
                                : punch ? lists.PunchToolListBox
                                        : lists.MillToolListBox);
    if (sender == SelectToolsSender::SelectToolsButton) h.ShowToolLibraryWindow();
}

}  // namespace trunovo::app
