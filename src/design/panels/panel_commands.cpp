/*
 * Turns panel actions into changes of the shared DesignModel and calls on the entry panel. A mode
 * handler writes Modes.Down first, because the layout is chosen by it; the hide, lay out and show
 * calls after it run in a set order, since a later one can undo an earlier one. The panel drag
 * keeps its state in PullDownDrag between mouse down and mouse up, and the move returns a new
 * place for the caller to apply.
 */
#include "design/panels/panel_commands.h"

#include <algorithm>

#include "design/model/design_text.h"
#include "design/model/model_operations.h"

namespace trunovo::design {

void AccuracyChange(DesignModel& model, const std::string& text) {
    // The text is stored even when it is no number; only DrawingTolerance then keeps its last
    // value.
    model.Settings.Accuracy = text;
    shared::RecordingMessenger quiet;
    if (const std::optional<float> value = TextToFloatChecked(text, quiet)) model.DrawingTolerance = *value;
}

bool ErasedatumClick(DesignModel& model) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (g.GeomType != geom_type::ActiveDatum || g.Plane != model.CurrentPlane || g.Erased) continue;
        // Marked before the call below, so that ActivateDatumForPlane already finds this datum
        // erased.
        g.Erased = 1;
        ActivateDatumForPlane(model);
        return true;
    }
    return false;
}

void ModeButtons::Click(ModeButton button) {
    // A selection window let go where it began waits for no one in another
    // mode: left standing it would take the next mode's clicks.
    c_.Model.Modes.WindowSelecting = false;
    switch (button) {
        case ModeButton::DrawGeom: return DrawGeomClick();
        case ModeButton::EditGeom: return EditGeomClick();
        case ModeButton::SelectGeom: return SelectGeomClick();
        case ModeButton::OffsetGeom: return OffsetGeomClick();
        case ModeButton::Zoom: return ZoomClick();
        case ModeButton::Pan: return PanClick();
        case ModeButton::MoveGeom: return MoveGeomClick();
        case ModeButton::RotateGeom: return RotateGeomClick();
        case ModeButton::Mirror: return MirrorClick();
    }
}

void ModeButtons::DrawGeomClick() {
    c_.Model.Modes.Down = ModeButton::DrawGeom;
    c_.Entry.SetupEntryPanel();
    // Hiding after the layout leaves just the two points' fields shown.
    c_.Entry.HideEntryFields();
    c_.Entry.ShowStartPointFields();
    c_.Entry.ShowEndPointFields();
}

void ModeButtons::EditGeomClick() {
    c_.Model.Modes.Down = ModeButton::EditGeom;
    // Called with the default false, so FirstJoin keeps its value.
    ClearSelectedGeomClick();
    c_.Entry.SetupEntryPanel();
}

void ModeButtons::SelectGeomClick() {
    c_.Model.Modes.Down = ModeButton::SelectGeom;
    c_.Entry.HideEntryFields();
    c_.Entry.SetupEntryPanel();
    c_.Entry.ShowStartPointFields();
    c_.Entry.ShowEndPointFields();
}

void ModeButtons::OffsetGeomClick() {
    DesignModel& m = c_.Model;
    m.Modes.Down = ModeButton::OffsetGeom;
    // Offset clicks pick entities: no drawing goes on under them.
    m.Modes.EndDrawing();
    // Trim works between the picked entities here as in Select mode.
    m.Intersection.Mode = {false, true, false};
    m.Corners.CornerDistance = 10;
    m.ToolCompGroup = 0;
    // HideEntryFields takes this panel down again.
    m.Entry.OffsetPanelVisible = true;
    // The next pocket ring starts a series of its own.
    m.Clicks.FirstJoin = 1;
}

void ModeButtons::ZoomClick() {
    c_.Model.Modes.Down = ModeButton::Zoom;
    c_.ZoomPending = true;
}

void ModeButtons::PanClick() {
    c_.Model.Modes.Down = ModeButton::Pan;
    c_.Entry.HideEntryFields();
    c_.Entry.ShowStartPointFields();
    c_.Entry.ShowEndPointFields();
}

void ModeButtons::MoveGeomClick() {
    c_.Model.Modes.Down = ModeButton::MoveGeom;
    c_.Entry.HideEntryFields();
    c_.Entry.SetupEntryPanel();
}

void ModeButtons::RotateGeomClick() {
    c_.Model.Modes.Down = ModeButton::RotateGeom;
    // Reset before the layout, which depends on the click stage.
    c_.Model.Modes.ClickStage = 0;
    c_.Entry.HideEntryFields();
    c_.Entry.SetupEntryPanel();
}

void ModeButtons::MirrorClick() {
    c_.Model.Modes.Down = ModeButton::Mirror;
    c_.Entry.HideEntryFields();
    c_.Entry.SetupEntryPanel();
}

void ModeButtons::ClearSelectedGeomClick(bool clearButton) {
    // With FirstJoin set, the next JoinButtonClick adds no linking line to an earlier ring.
    if (clearButton) c_.Model.Clicks.FirstJoin = 1;
    ClearSelectedGeom(c_.Model);
    c_.Entry.SetupEntryPanel();
}

void Shape1MouseDown(PullDownDrag& drag, int x, int y) {
    drag.DragOriginX = x;
    drag.DragOriginY = y;
    drag.Dragging = true;
}

void Shape1MouseUp(PullDownDrag& drag) { drag.Dragging = false; }

PullDownPlace Shape1MouseMove(const PullDownDrag& drag, PullDownPlace panel, int x, int y, const PullDownRoom& room) {
    if (!drag.Dragging) return panel;
    // x is measured within the handle, which travels with the panel, so the origin stays fixed:
    // panel at 100, grabbed at 5, pointer at 12 gives 107.
    int left = panel.Left + x - drag.DragOriginX;
    const int flush = room.ScrollBoxLeft + room.ImageWidth - panel.Width;
    if (left < 0) left = 0;
    // With flush at 600, 597 snaps to 600 while 596 stays.
    if (left > flush - 4) left = flush;
    const int top = panel.Top + y - drag.DragOriginY;
    panel.Left = left;
    // The outer max wins when the panel is taller than the box: 300 - 400 gives top 0.
    panel.Top = std::max(0, std::min(top, room.ScrollBoxHeight - panel.Height));
    return panel;
}

}  // namespace trunovo::design
