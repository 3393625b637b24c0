#include "design/model/toolpaths.h"

namespace trunovo::design {

void ToolpathStore::Clear() {
    Toolpaths.clear();
    CurrentToolpath = -1;
    ToolPathListBox = {};
}

void FindOrAddToolpath(ToolpathStore& store) {
    for (int i = 0; i <= store.LastToolpath(); ++i) {
        if (store.Toolpaths[static_cast<std::size_t>(i)].Name != store.ToolPathedit) continue;
        store.CurrentToolpath = i;
        store.ToolPathListBox.ItemIndex = store.ToolPathListBox.IndexOf(store.ToolPathedit);
        return;
    }
    Ttoolpath added;
    added.Name = store.ToolPathedit;
    store.Toolpaths.push_back(std::move(added));
    store.ToolPathListBox.Items.push_back(store.ToolPathedit);
    // The list box and the array hold the same names in the same order, so
    // its last item is the new record.
    store.CurrentToolpath = static_cast<int>(store.ToolPathListBox.Items.size()) - 1;
}

}  // namespace trunovo::design
