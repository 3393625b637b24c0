#pragma once
// The small commands of the design window's panels: the Accuracy edit, the
// Erase Datum button, the mode buttons of the lower row and the drag of the
// read-out panel. Each changes the model; the window repaints after.
#include <string>

#include "design/model/design_model.h"
#include "design/panels/entry_panel_layout.h"

namespace trunovo::design {

// The Accuracy edit as typed: DrawingTolerance follows it while it is a
// number; a text that is no number changes nothing (and says nothing, since
// it is often half typed).
void AccuracyChange(DesignModel& model, const std::string& text);

// "Erase Datum": the first active datum of the drawing plane that is not
// erased is erased, and the plane's next datum made active. False when the
// plane has no such datum.
bool ErasedatumClick(DesignModel& model);

// The mode buttons, one radio group: each puts its button down and lays
// the entry panel out for it.
struct ModeButtonsContext {
    DesignModel& Model;
    EntryPanelLayout& Entry;
    // The next mouse move over the drawing repaints and restores the
    // preview.
    bool& ZoomPending;
};

class ModeButtons {
public:
    explicit ModeButtons(const ModeButtonsContext& context) : c_(context) {}

    void DrawGeomClick();
    void EditGeomClick();
    void SelectGeomClick();
    void OffsetGeomClick();
    void ZoomClick();
    void PanClick();
    void MoveGeomClick();
    void RotateGeomClick();
    void MirrorClick();
    // The button of the mode, clicked.
    void Click(ModeButton button);
    // Nothing selected or listed, any drawing ended; the "Clear" button
    // itself also starts the pocket rings' joining afresh.
    void ClearSelectedGeomClick(bool clearButton = false);

private:
    ModeButtonsContext c_;
};

// Where the read-out panel stands and the room it may move in, in the
// window's pixels.
struct PullDownPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct PullDownRoom {
    int ScrollBoxLeft = 0;
    int ScrollBoxHeight = 0;
    // The drawing image's width.
    int ImageWidth = 0;
};

// The handle grabbed at (x, y) of its own pixels.
void Shape1MouseDown(PullDownDrag& drag, int x, int y);
void Shape1MouseUp(PullDownDrag& drag);
// The panel follows the handle while it is held: never left of 0, flush
// with the drawing's right edge once within 4 pixels of it or past it, and
// its top within the scroll box's height.
PullDownPlace Shape1MouseMove(const PullDownDrag& drag, PullDownPlace panel, int x, int y, const PullDownRoom& room);

}  // namespace trunovo::design
