// The Layer panel: the names in the list and the entities by layer.
#include "design/layers/layer_commands.h"

#include <vector>

#include "design/model/model_operations.h"

namespace trunovo::design {

void LayerCommands::Redraw() const {
    if (c_.Redraw) c_.Redraw();
}

void LayerCommands::WriteUndoSnapshot() { c_.Files.WriteDrawingFile(c_.Files.SnapshotPath(kUndoSnapshot), true); }

void LayerCommands::ListOfLayersClick() {
    WriteUndoSnapshot();
    s_.NewLayerName = c_.Model.ListOfLayers.Chosen();
}

void LayerCommands::NewLayerClick() {
    ListChoice& layers = c_.Model.ListOfLayers;
    layers.Items.push_back(s_.NewLayerName);
    layers.ItemIndex = static_cast<int>(layers.Items.size()) - 1;
}

void LayerCommands::RenameLayerClick() {
    DesignModel& m = c_.Model;
    const std::string& layer = m.ListOfLayers.Chosen();
    for (int n = 1; n <= m.EntityCount(); ++n)
        if (m.Geom(n).Selected) m.Geom(n).Layer = layer;
    Redraw();
}

void LayerCommands::DeleteLayerClick() {
    ListChoice& layers = c_.Model.ListOfLayers;
    const int count = static_cast<int>(layers.Items.size());
    if (count < 2) return;
    const int at = layers.ItemIndex;
    if (at < 0 || at >= count) return;
    layers.Items.erase(layers.Items.begin() + at);
    layers.ItemIndex = at < count - 1 ? at : 0;
}

void LayerCommands::ShowButtonClick() {
    DesignModel& m = c_.Model;
    for (int n = 1; n <= m.EntityCount(); ++n) m.Geom(n).Hidden = 0;
    Redraw();
}

void LayerCommands::HideAllClick() {
    DesignModel& m = c_.Model;
    m.SelectedList.Clear();
    for (int n = 1; n <= m.EntityCount(); ++n) m.Geom(n).Hidden = 1;
    Redraw();
}

void LayerCommands::SelectLayerClick() {
    DesignModel& m = c_.Model;
    const std::string& layer = m.ListOfLayers.Chosen();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (g.Layer.Text() != layer || g.Erased || g.Hidden) continue;
        g.Selected = 1;
        m.ToolpathList.Add(n);
    }
    Redraw();
}

void LayerCommands::ListOfLayersMouseDown(int row) { s_.PressedLayer = row; }

void LayerCommands::ListOfLayersMouseUp(int row) {
    s_.ReleasedLayer = row;
    std::vector<std::string>& items = c_.Model.ListOfLayers.Items;
    const int count = static_cast<int>(items.size());
    const int from = s_.PressedLayer;
    const int to = s_.ReleasedLayer;
    if (from < 0 || from >= count || to < 0 || to >= from) return;
    const std::string name = items[static_cast<std::size_t>(from)];
    items.insert(items.begin() + to, name);
    items.erase(items.begin() + from + 1);
}

void LayerCommands::OrderByLayerClick() {
    DesignModel& m = c_.Model;
    const int count = m.EntityCount();
    // Sound behaviour: every entity is taken exactly once, so none is lost
    // or doubled whatever the list holds. A name listed twice is taken at
    // its first place; entities whose layer is in no item follow the listed
    // ones in their old order.
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    std::vector<bool> taken(static_cast<std::size_t>(count) + 1, false);
    const std::vector<std::string>& layers = m.ListOfLayers.Items;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        bool repeated = false;
        for (std::size_t k = 0; k < i && !repeated; ++k) repeated = layers[k] == layers[i];
        if (repeated) continue;
        for (int n = 1; n <= count; ++n) {
            if (taken[static_cast<std::size_t>(n)] || m.Geom(n).Layer.Text() != layers[i]) continue;
            taken[static_cast<std::size_t>(n)] = true;
            order.push_back(n);
        }
    }
    for (int n = 1; n <= count; ++n)
        if (!taken[static_cast<std::size_t>(n)]) order.push_back(n);

    // Sound behaviour: the tool paths, the work lists and the fields that
    // name another entity follow their entities to the new numbers, so a
    // tool path still machines the same geometry after the reorder.
    std::vector<int> newNumber(static_cast<std::size_t>(count) + 1, 0);
    for (std::size_t k = 0; k < order.size(); ++k) newNumber[static_cast<std::size_t>(order[k])] = static_cast<int>(k) + 1;
    const auto renumber = [&](int old) { return old >= 1 && old <= count ? newNumber[static_cast<std::size_t>(old)] : old; };

    std::vector<TGeom> copies;
    copies.reserve(order.size());
    for (const int n : order) copies.push_back(m.Geom(n));
    for (int n = 1; n <= count; ++n) {
        TGeom& g = m.Geom(n);
        g = copies[static_cast<std::size_t>(n) - 1];
        g.Group = renumber(g.Group);
        g.SourceEntity = renumber(g.SourceEntity);
    }
    const auto renumberList = [&](WorkList& list) {
        for (std::string& line : list.Lines) {
            const int old = WorkList{{line}}.NumberAt(0);
            if (old < 1 || old > count) continue;
            // A candidate's leading blank stays with it.
            const std::size_t digits = line.find_first_not_of(' ');
            line = line.substr(0, digits) + std::to_string(renumber(old));
        }
    };
    for (Ttoolpath& path : m.Paths.Toolpaths) renumberList(path.Items);
    renumberList(m.ToolpathList);
    renumberList(m.SelectedList);
    renumberList(m.OrderedList);
    m.BilletSquareEntity = renumber(m.BilletSquareEntity);
    m.Clicks.PickedEntity = renumber(m.Clicks.PickedEntity);
}

}  // namespace trunovo::design
