/*
 * Keeps the layer choice and the drawing plane of the model in step with its lists and buttons.
 * The two plane functions both read PlaneButtons and not each other's result: one writes letters
 * into an entity and the labels, the other sets CurrentPlane and its flag. After a button change,
 * both are needed for entity and model to agree.
 */
#include "design/model/model_operations.h"

#include "shared/text/text_clean.h"

namespace trunovo::design {

void EnsureLayer(DesignModel& model, const std::string& name) {
    if (model.ListOfLayers.IndexOf(name) < 0) model.ListOfLayers.Items.push_back(name);
    // A layer just added goes to the end of the list, so it is not the chosen one unless the list
    // was empty.
    model.ListOfLayers.ItemIndex = 0;
}

void SelectLayerByName(DesignModel& model, const std::string& name) {
    const std::string wanted = shared::UpperAscii(name);
    const std::vector<std::string>& items = model.ListOfLayers.Items;
    // The loop runs on after a match, which is what makes the last of several win: with "Cut" at 1
    // and "CUT" at 3, the choice ends at 3.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (shared::UpperAscii(items[i]) == wanted) model.ListOfLayers.ItemIndex = static_cast<int>(i);
}

void SetGeomAxisLetters(DesignModel& model, int n) {
    const PlaneChoice& buttons = model.PlaneButtons;
    TGeom& g = model.Geom(n);
    // One radio group, so exactly one row applies; the order is the
    // window's own.
    const std::pair<bool, int> order[] = {{buttons.XYButton, drawing_plane::XY},
                                          {buttons.ZXbutton, drawing_plane::ZX},
                                          {buttons.YZbutton, drawing_plane::YZ},
                                          {buttons.XZbutton, drawing_plane::XZ}};
    for (const auto& [down, plane] : order) {
        if (!down) continue;
        const PlaneLetters& row = LettersOfPlane(plane);
        for (std::size_t i = 0; i < row.Axes.size(); ++i) {
            g.AxisLetters[i] = row.Axes[i];
            g.CentreLetters[i] = row.Centres[i];
        }
        // The labels are views into the constant plane table, so they stay valid. With ZX down
        // they read Z and X, and the entity has axes Z, X, Y and centres K, I, J.
        model.PlaneButtons.Axis1Label = row.Axis1Label;
        model.PlaneButtons.Axis2Label = row.Axis2Label;
    }
}

void UpdatePlaneFromButtons(DesignModel& model) {
    const PlaneChoice& buttons = model.PlaneButtons;
    const std::pair<bool, std::int16_t> order[] = {{buttons.XYButton, drawing_plane::XY},
                                                   {buttons.XZbutton, drawing_plane::XZ},
                                                   {buttons.YZbutton, drawing_plane::YZ},
                                                   {buttons.ZXbutton, drawing_plane::ZX}};
    for (const auto& [down, plane] : order) {
        if (!down) continue;
        model.CurrentPlane = plane;
        // Written for every plane, so leaving XZ clears the flag; ZX counts as not XZ.
        model.XZPlaneFlag() = plane == drawing_plane::XZ ? 1 : 0;
    }
}

}  // namespace trunovo::design
