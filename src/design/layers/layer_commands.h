#pragma once
// The Layer and Change panels of the design window and its Undo button.
//
// Layers are names in ListOfLayers; an entity carries its layer's name as
// text, so adding, renaming, moving and deleting names never touches the
// entities. The Change panel recolours, relayers, hides, fixes and frees the
// selection and switches lines between feed and fast moves. Undo Erase
// brings every erased entity back onto a layer of its own; Convert turns
// four listed lines into one rectangle. Undo puts back the drawing as the
// last undo snapshot held it.
//
// Each command changes the model and repaints through Redraw where the user
// sees a change at once; the layer list's own handlers and Order By Layer
// leave the repaint to the next command.
#include <functional>
#include <string>

#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/panels/panel_commands.h"
#include "design/pockets/pocket_commands.h"

namespace trunovo::design {

// The layer that Undo Erase puts the entities it brings back on; the two
// blanks are the name's own.
inline constexpr std::string_view kErasedLayerName = "Erased  Geometry";

// The Layer panel's name edit and the press on its list, kept between the
// press and the release.
struct LayerPanelState {
    std::string NewLayerName = "ToolPath One";
    int PressedLayer = -1;
    int ReleasedLayer = -1;
};

struct LayerCommandsContext {
    DesignModel& Model;
    // The undo and redo snapshots.
    DrawingFiles& Files;
    ModeButtons& Modes;
    // Undo ends a pocket ring series under way.
    PocketCommands& Pockets;
    // The window's full repaint; nothing without a window.
    std::function<void()> Redraw;
};

class LayerCommands {
public:
    explicit LayerCommands(const LayerCommandsContext& context) : c_(context) {}

    LayerPanelState& Panel() { return s_; }
    const LayerPanelState& Panel() const { return s_; }

    // ---- The Layer panel.
    // A click on the list: the undo snapshot, and the chosen layer's name
    // into the name edit.
    void ListOfLayersClick();
    // The name edit's text as a new last layer, chosen; an equal name may
    // already be there.
    void NewLayerClick();
    // Every selected entity onto the chosen layer.
    void RenameLayerClick();
    // The chosen name out of the list, the same position (or the first)
    // chosen after; the last name is never deleted.
    void DeleteLayerClick();
    void ShowButtonClick();
    // Nothing selectable stays visible: the selection emptied, everything
    // hidden.
    void HideAllClick();
    // Every visible entity of the chosen layer selected and listed.
    void SelectLayerClick();
    // The entities renumbered layer by layer in list order.
    void OrderByLayerClick();
    // A press and a release on the list: the pressed name moves up to the
    // released row; never down.
    void ListOfLayersMouseDown(int row);
    void ListOfLayersMouseUp(int row);

    // ---- The Change panel.
    void ChangeColorClick();
    void ChangeLayerClick();
    // Feed moves become fast and fast moves feed; the type name stays.
    void ChangeLinearClick();
    void ChangeFastTraverseClick();
    void Hide1Click();
    void FixedClick();
    // Every entity freed, selected or not.
    void UnfixClick();
    void UnEraseClick();
    // Four listed lines: a rectangle over the second and third; whatever
    // the count, the listed entities erased.
    void ConvertButtonClick();

    // ---- "Undo": the drawing as the undo snapshot holds it; the drawing
    // now becomes the redo snapshot. Without an undo snapshot nothing
    // changes.
    void UndoClick();

private:
    void WriteUndoSnapshot();
    // Selected entities of GeomType `from` become `to`.
    void ChangeSelectedKind(int from, int to);
    void Redraw() const;

    LayerCommandsContext c_;
    LayerPanelState s_;
};

}  // namespace trunovo::design
