#pragma once
// The "Build CNC" panel's list of named tool paths. The list box's order is
// the order the program writer writes them in; the records keep creation
// order, so entries and records are matched by name. A tool path is made
// from the listed entities (ToolpathList), listed and selected again when
// its name is chosen, deleted, dragged upwards to be written earlier, and
// flagged to be written as a subroutine.
#include "design/model/design_model.h"
#include "design/panels/entity_values.h"
#include "design/panels/panel_commands.h"
#include "design/templates/post_templates.h"
#include "design/toolpaths/profile_ordering.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The list's own values the window shows.
struct ToolpathListState {
    // The entry under the last press in the list box; the program writer
    // sets it too before it lists each tool path.
    int PickIndex = 0;
    // The "Use Subroutine" check box.
    bool UseSubRoutine = false;
};

struct ToolpathListContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // The selection cleared and Select mode put on, with the entry panel.
    ModeButtons& Modes;
    // A tool item's cutting data and cycle shown.
    EntityValues& Values;
    // The cycle template of a listed tool item loaded.
    PostTemplates& Templates;
};

class ToolpathListCommands {
public:
    explicit ToolpathListCommands(const ToolpathListContext& context) : c_(context) {}

    ToolpathListState& State() { return s_; }
    const ToolpathListState& State() const { return s_; }

    // "Order" (and the pockets' "Join"): the contour of the entity picked
    // last chained, message 415 when nothing is listed. True when the
    // drawing is to be redrawn.
    bool OrderButtonClick(bool joinMode = false);
    // The position codes of the listed chain, before it is written.
    void MakeToolPathClick() { MakeToolPath(c_.Model); }

    // "Create Toolpath": the tool path named by ToolPathedit gets exactly
    // the lines of ToolpathList (a new one is appended to the list, an
    // existing one keeps its place), its entry is selected and its flag
    // taken from the check box; the selection is cleared. An empty
    // ToolpathList shows message 415 and only clears the selection.
    void CreateToolpathClick();
    // The entry at PickIndex chosen: its tool path's entities selected and
    // listed in stored order (numbers the drawing no longer has are
    // passed over), its name into ToolPathedit, its flag into the check
    // box, Select mode on, and the cutting data and cycle template of its
    // tool items shown. Without a selected entry message 432.
    void ToolPathListBoxClick();
    // "Delete Toolpath": the selected entry and its tool path removed; the
    // entry before it (or the new first) is selected. Without a selected
    // entry message 690.
    void DeleteToolPathClick();
    // A press on entry `index` of the list box, and the release on entry
    // `index`: released above the pressed entry, the pressed entry moves
    // there. Entries move only upwards.
    void ToolPathListBoxMouseDown(int index);
    void ToolPathListBoxMouseUp(int index);
    // The check box into the flag of the selected entry's tool path.
    void UseSubRoutineClick(bool checked);

private:
    // The first (or last) record named exactly so; -1 when none is.
    int FindToolpathNamed(const std::string& name, bool last) const;
    void Show(int message);

    ToolpathListContext c_;
    ToolpathListState s_;
};

// The billet the program writer writes: the extents of the first billet
// square (square) or billet picture of the drawing into the writer's
// billet record; without one the record keeps its values and the result
// is false.
bool FindBilletExtents(DesignModel& model, bool square);

}  // namespace trunovo::design
