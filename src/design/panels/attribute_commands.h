#pragma once
// The attribute commands of the design window: the feed/fast switch of the
// lower row, the colour strip beside it, and Hide Layer and Show Layer of
// the Layer panel. Each changes the model; the window repaints after (the
// strip after the switch, the drawing after each, except when the main
// window's post-process shows a layer: it relies on no repaint).
#include "design/model/design_model.h"
#include "design/panels/entity_values.h"
#include "design/panels/panel_commands.h"
#include "design/templates/post_templates.h"
#include "platform/message_boxes.h"

namespace trunovo::design {

struct AttributeCommandsContext {
    DesignModel& Model;
    ModeButtons& Modes;
    EntityValues& Values;
    PostTemplates& Templates;
    // The colour chooser behind the last swatch.
    platform::MessageBoxes& Boxes;
};

class AttributeCommands {
public:
    explicit AttributeCommands(const AttributeCommandsContext& context) : c_(context) {}

    // RapidDrawing inverted; selected linear traverses become fast
    // traverses while it is on, selected fast traverses linear ones while
    // it is off (type and type name). Other types stay as they are.
    void FastFeedButtonClick();
    // A press at x on the colour strip; drawGeomWidth is the width of the
    // Draw button, whose eighth is a swatch. The swatch's index chooses a
    // colour of the 16-colour grid (a press right of the eighth swatch
    // reaches the grid's brighter colours); index 7 asks the colour
    // chooser instead. The colour becomes CurrentColour and the colour of
    // every selected entity. False when nothing changed (a cancelled
    // chooser, a press outside the strip).
    bool ColorImageMouseDown(int x, int drawGeomWidth);
    // Every entity on the chosen layer of ListOfLayers (exact name) hidden
    // and deselected, then the whole selection cleared.
    void HideLayerClick();
    // The selection cleared; every entity on the chosen layer shown,
    // selected and listed, and the first one's cutting data, cycle and
    // template shown.
    void ShowlayerClick();

private:
    AttributeCommandsContext c_;
};

}  // namespace trunovo::design
