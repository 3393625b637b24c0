/*
 * Keeps named tool paths in two parallel stores, the records in Toolpaths and their names in
 * ToolPathListBox, and links them by name because dragging reorders only the box. Creating copies
 * ToolpathList into a record; choosing an entry goes the other way, refilling ToolpathList and the
 * Selected flags from the record. A mouse press leaves its index in PickIndex, which both the
 * release and the listing then read. The subroutine flag travels between the shared state and the
 * record in both directions. A separate function measures the billet for the writer.
 */
#include "design/toolpaths/toolpath_list.h"

#include <algorithm>
#include <cmath>

#include "design/toolpaths/toolpath_messages.h"

namespace trunovo::design {

// The comparison is exact, case included. With last set the scan runs on, so a later duplicate
// overwrites found; otherwise it stops at the first match.
int ToolpathListCommands::FindToolpathNamed(const std::string& name, bool last) const {
    const std::vector<Ttoolpath>& paths = c_.Model.Paths.Toolpaths;
    int found = -1;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        if (paths[static_cast<std::size_t>(i)].Name != name) continue;
        found = i;
        if (!last) break;
    }
    return found;
}

void ToolpathListCommands::Show(int message) { c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(message)); }

bool ToolpathListCommands::OrderButtonClick(bool joinMode) {
    return design::OrderButtonClick(c_.Model, c_.Messages, joinMode);
}

void ToolpathListCommands::CreateToolpathClick() {
    DesignModel& m = c_.Model;
    ToolpathStore& store = m.Paths;
    if (m.ToolpathList.Empty()) {
        Show(kMsgNothingListed);
        c_.Modes.ClearSelectedGeomClick();
        return;
    }
    // This must come before path is bound: the record to fill is read back through
    // CurrentToolpath, and growing the vector afterwards could leave the reference dangling.
    FindOrAddToolpath(store);
    if (store.CurrentToolpath < 0) store.CurrentToolpath = 0;
    Ttoolpath& path = store.Toolpaths[static_cast<std::size_t>(store.CurrentToolpath)];
    // The stored list is replaced whole, so nothing from an earlier creation under the same name
    // stays in it.
    path.Items = m.ToolpathList;
    // The entry is found by its name: after a drag the list position is no
    // longer the record's index.
    store.ToolPathListBox.ItemIndex = store.ToolPathListBox.IndexOf(path.Name);
    path.UseSubroutine = s_.UseSubRoutine ? 1 : 0;
    c_.Modes.ClearSelectedGeomClick();
}

void ToolpathListCommands::ToolPathListBoxClick() {
    DesignModel& m = c_.Model;
    ListChoice& box = m.Paths.ToolPathListBox;
    c_.Modes.ClearSelectedGeomClick();
    m.ToolpathList.Clear();
    if (box.ItemIndex < 0 || box.ItemIndex >= static_cast<int>(box.Items.size())) {
        Show(kMsgChooseToolpath);
    } else {
        // PickIndex needs its own range check because deleting an entry changes ItemIndex but not
        // PickIndex. With three entries and PickIndex 2, one deletion leaves two entries, so
        // nothing is looked up and ToolpathList stays empty.
        const bool picked = s_.PickIndex >= 0 && s_.PickIndex < static_cast<int>(box.Items.size());
        const int found = picked ? FindToolpathNamed(box.Items[static_cast<std::size_t>(s_.PickIndex)], false) : -1;
        if (found >= 0) {
            const Ttoolpath& path = m.Paths.Toolpaths[static_cast<std::size_t>(found)];
            s_.UseSubRoutine = path.UseSubroutine != 0;
            for (int i = 0; i < path.Items.Count(); ++i) {
                // The drawing may have been cut back since the tool path
                // was made.
                const int n = path.Items.NumberAt(i);
                if (!m.Entities.IsEntity(n)) continue;
                m.Geom(n).Selected = 1;
                m.ToolpathList.Add(n);
            }
        }
        m.Paths.ToolPathedit = box.Chosen();
    }
    c_.Modes.SelectGeomClick();
    // Tool items are found by their Selected flag over the whole drawing, so they are handled in
    // entity number order, not in the order of the tool path.
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (!g.Selected || !IsToolItem(g.GeomType)) continue;
        c_.Values.ShowCuttingDataOfGeom(n);
        c_.Values.SelectCycleOfGeom(n);
        c_.Templates.LoadCycleTemplate(c_.Templates.State().ListOfCycles.Text);
    }
}

void ToolpathListCommands::DeleteToolPathClick() {
    ToolpathStore& store = c_.Model.Paths;
    ListChoice& box = store.ToolPathListBox;
    const int selected = box.ItemIndex;
    if (selected < 0 || selected >= static_cast<int>(box.Items.size())) {
        Show(kMsgChooseToolpathToDelete);
        return;
    }
    // Of two records of one name (only an edited drawing file has them)
    // the last goes with the entry.
    const int found = FindToolpathNamed(box.Items[static_cast<std::size_t>(selected)], true);
    // An entry whose name matches no record stays in the box, and nothing is changed.
    if (found < 0) return;
    box.Items.erase(box.Items.begin() + selected);
    // Deleting entry 2 selects 1, deleting entry 0 selects the new 0, and deleting the only entry
    // gives -1.
    box.ItemIndex = box.Items.empty() ? -1 : std::max(0, selected - 1);
    store.Toolpaths.erase(store.Toolpaths.begin() + found);
    if (store.CurrentToolpath > store.LastToolpath()) store.CurrentToolpath = store.LastToolpath();
}

void ToolpathListCommands::ToolPathListBoxMouseDown(int index) {
    s_.PickIndex = index;
    c_.Model.Paths.ToolPathListBox.ItemIndex = index;
}

void ToolpathListCommands::ToolPathListBoxMouseUp(int index) {
    ListChoice& box = c_.Model.Paths.ToolPathListBox;
    const int count = static_cast<int>(box.Items.size());
    // Passing this test means 0 <= index < PickIndex < count, which keeps both the insertion and
    // the erasure below in range.
    if (index < 0 || index >= s_.PickIndex || s_.PickIndex >= count) return;
    const std::string name = box.Items[static_cast<std::size_t>(s_.PickIndex)];
    box.Items.insert(box.Items.begin() + index, name);
    // The insertion has pushed the old entry down by one. From A B C D with PickIndex 2 and index
    // 0, the box becomes C A B C D, and erasing position 3 leaves C A B D.
    box.Items.erase(box.Items.begin() + s_.PickIndex + 1);
    box.ItemIndex = index;
}

void ToolpathListCommands::UseSubRoutineClick(bool checked) {
    // The state is set even when no entry is selected, so that the next tool path created takes
    // the flag.
    s_.UseSubRoutine = checked;
    const ListChoice& box = c_.Model.Paths.ToolPathListBox;
    if (box.ItemIndex < 0 || box.ItemIndex >= static_cast<int>(box.Items.size())) return;
    // The record the entry names, as listing it found it.
    const int found = FindToolpathNamed(box.Chosen(), false);
    if (found >= 0) c_.Model.Paths.Toolpaths[static_cast<std::size_t>(found)].UseSubroutine = checked ? 1 : 0;
}

bool FindBilletExtents(DesignModel& model, bool square) {
    const int wanted = square ? geom_type::BilletSquare : geom_type::BilletItem;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        const TGeom& g = model.Geom(n);
        if (g.GeomType != wanted) continue;
        DesignBilletExtents& billet = model.Writer.Billet;
        // Absolute differences make the result independent of the drawing direction: StartX 120
        // and EndX 20 give a length of 100.
        billet.Length = std::fabs(g.EndX - g.StartX);
        billet.Width = std::fabs(g.EndY - g.StartY);
        billet.Depth = std::fabs(g.StartDepth - g.EndDepth);
        return true;
    }
    return false;
}

}  // namespace trunovo::design
