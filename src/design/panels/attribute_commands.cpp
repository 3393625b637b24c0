/*
 * Each command edits the shared model directly, walking entities 1 to EntityCount and changing
 * those that are selected or lie on the chosen layer. The feed/fast switch and the colour strip
 * also set the model's current values, RapidDrawing and CurrentColour. Showing a layer goes on to
 * fill the panels from the first entity it listed.
 */
#include "design/panels/attribute_commands.h"

#include "design/model/colour_grid.h"
#include "design/model/model_operations.h"

namespace trunovo::design {
namespace {

// An index of -1 or one past the end both count as no choice, so Chosen() is called only with an
// item behind it.
bool LayerChosen(const ListChoice& layers) {
    return layers.ItemIndex >= 0 && layers.ItemIndex < static_cast<int>(layers.Items.size());
}

}  // namespace

void AttributeCommands::FastFeedButtonClick() {
    DesignModel& m = c_.Model;
    // Flipped before the loop, which therefore converts entities to the new state. Type and type
    // name change together because the cycle list is matched by name.
    m.RapidDrawing = !m.RapidDrawing;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (!g.Selected) continue;
        if (m.RapidDrawing && g.GeomType == geom_type::LinearTraverse) {
            g.GeomType = geom_type::FastTraverse;
            g.TypeName = type_name::FastTraverse;
        } else if (!m.RapidDrawing && g.GeomType == geom_type::FastTraverse) {
            g.GeomType = geom_type::LinearTraverse;
            g.TypeName = type_name::LinearTraverse;
        }
    }
}

bool AttributeCommands::ColorImageMouseDown(int x, int drawGeomWidth) {
    DesignModel& m = c_.Model;
    const int swatch = drawGeomWidth / kColourStripSwatches;
    // A Draw button narrower than eight pixels leaves no swatch to hit.
    if (swatch <= 0 || x < 0) return false;
    // With a width of 80 a swatch is 10 wide: x 34 gives index 3, x 95 index 9.
    const int index = x / swatch;
    if (index >= static_cast<int>(kColourGridColours.size())) return false;
    std::int32_t colour = kColourGridColours[static_cast<std::size_t>(index)];
    if (index == kColourChooserSwatch) {
        // A cancelled chooser leaves the colour and the selection alone.
        const std::optional<int> chosen = c_.Boxes.ChooseColour(m.CurrentColour);
        if (!chosen) return false;
        colour = *chosen;
    }
    m.CurrentColour = colour;
    for (int n = 1; n <= m.EntityCount(); ++n)
        if (m.Geom(n).Selected) m.Geom(n).Colour = colour;
    return true;
}

void AttributeCommands::HideLayerClick() {
    DesignModel& m = c_.Model;
    if (!LayerChosen(m.ListOfLayers)) return;
    const std::string layer = m.ListOfLayers.Chosen();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (g.Layer.Text() != layer) continue;
        g.Selected = 0;
        g.Hidden = 1;
    }
    c_.Modes.ClearSelectedGeomClick();
}

void AttributeCommands::ShowlayerClick() {
    DesignModel& m = c_.Model;
    if (!LayerChosen(m.ListOfLayers)) return;
    const std::string layer = m.ListOfLayers.Chosen();
    m.ToolpathList.Clear();
    // Cleared before the loop, since clearing afterwards would drop the entities just selected.
    c_.Modes.ClearSelectedGeomClick();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        // Erased entities are gone for the user: showing a layer must not
        // list them into a tool path.
        if (g.Erased || g.Layer.Text() != layer) continue;
        g.Hidden = 0;
        g.Selected = 1;
        m.ToolpathList.Add(n);
    }
    if (m.ToolpathList.Empty()) return;
    const int first = m.ToolpathList.NumberAt(0);
    c_.Values.ShowCuttingDataOfGeom(first);
    // Comes before the template load, which reads the cycle Text set here.
    c_.Values.SelectCycleOfGeom(first);
    c_.Templates.LoadCycleTemplate(c_.Templates.State().ListOfCycles.Text);
}

}  // namespace trunovo::design
