// The Change panel, Undo Erase, Convert and Undo.
#include "design/entities/entity_constructors.h"
#include "design/layers/layer_commands.h"
#include "design/model/model_operations.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

// Each selected entity through the change.
template <class Change>
void ForEachSelected(DesignModel& m, Change change) {
    for (int n = 1; n <= m.EntityCount(); ++n)
        if (m.Geom(n).Selected) change(m.Geom(n));
}

}  // namespace

void LayerCommands::ChangeColorClick() {
    DesignModel& m = c_.Model;
    m.SelectedList.Clear();
    ForEachSelected(m, [&m](TGeom& g) { g.Colour = m.CurrentColour; });
    Redraw();
}

void LayerCommands::ChangeLayerClick() {
    DesignModel& m = c_.Model;
    m.SelectedList.Clear();
    const std::string& layer = m.ListOfLayers.Chosen();
    ForEachSelected(m, [&layer](TGeom& g) { g.Layer = layer; });
    Redraw();
}

void LayerCommands::ChangeLinearClick() { ChangeSelectedKind(geom_type::FastTraverse, geom_type::LinearTraverse); }

void LayerCommands::ChangeFastTraverseClick() {
    ChangeSelectedKind(geom_type::LinearTraverse, geom_type::FastTraverse);
}

void LayerCommands::ChangeSelectedKind(int from, int to) {
    DesignModel& m = c_.Model;
    m.SelectedList.Clear();
    // The type name stays: the program writer keeps writing the template
    // the entity was drawn with.
    ForEachSelected(m, [from, to](TGeom& g) {
        if (g.GeomType == from) g.GeomType = static_cast<std::uint16_t>(to);
    });
    Redraw();
}

void LayerCommands::Hide1Click() {
    ForEachSelected(c_.Model, [](TGeom& g) {
        g.Hidden = 1;
        g.Selected = 0;
    });
    c_.Modes.ClearSelectedGeomClick();
    Redraw();
}

void LayerCommands::FixedClick() {
    DesignModel& m = c_.Model;
    m.SelectedList.Clear();
    ForEachSelected(m, [](TGeom& g) {
        g.Fixed = 1;
        g.Selected = 0;
    });
    c_.Modes.ClearSelectedGeomClick();
    Redraw();
}

void LayerCommands::UnfixClick() {
    DesignModel& m = c_.Model;
    m.SelectedList.Clear();
    for (int n = 1; n <= m.EntityCount(); ++n) m.Geom(n).Fixed = 0;
    Redraw();
}

void LayerCommands::UnEraseClick() {
    DesignModel& m = c_.Model;
    WriteUndoSnapshot();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (!g.Erased) continue;
        g.Erased = 0;
        g.Selected = 0;
        g.Layer = kErasedLayerName;
    }
    EnsureLayer(m, std::string(kErasedLayerName));
    m.ToolpathList.Clear();
    m.OrderedList.Clear();
    m.SelectedList.Clear();
    Redraw();
}

void LayerCommands::ConvertButtonClick() {
    DesignModel& m = c_.Model;
    if (m.ToolpathList.Count() == 4) {
        const int n = m.ToolpathList.NumberAt(1);
        // Sound behaviour: the rectangle is made only between two
        // entities of the drawing; a listed number past the end would
        // otherwise give corners read from no entity.
        if (m.Entities.IsEntity(n) && m.Entities.IsEntity(n + 1)) {
            const shared::Point2 from = m.Geom(n).Start();
            const shared::Point2 to = m.Geom(n + 1).End();
            AddRectangle(m, from.X, from.Y, to.X, to.Y);
            Redraw();
        }
    }
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int n = m.ToolpathList.NumberAt(i);
        if (m.Entities.IsEntity(n)) m.Geom(n).Erased = 1;
    }
    Redraw();
}

void LayerCommands::UndoClick() {
    const std::string undo = c_.Files.SnapshotPath(kUndoSnapshot);
    // Without a snapshot there is nothing to go back to: the drawing, the
    // selection and the redo snapshot stay as they are.
    if (!platform::FileExists(platform::RealPath(undo))) return;
    DesignModel& m = c_.Model;
    // A pocket ring series cannot go on over entities that the snapshot
    // replaced: it ends, and the next ring starts a series of its own.
    c_.Pockets.JoinTimer().SetEnabled(false);
    m.Clicks.FirstJoin = 1;
    c_.Files.WriteDrawingFile(c_.Files.SnapshotPath(kRedoSnapshot), true);
    c_.Files.ReadDrawingFile(undo, 0, false);
    c_.Modes.ClearSelectedGeomClick();
    Redraw();
}

}  // namespace trunovo::design
