/*
 * Puts an uncut billet back in the program, either by a light reset of the material or by a full
 * rebuild of layout, scale, geometry and travel values. NewBillet1Click chooses between Reset and
 * Rebuild by the sender, and both make the material through BuildMaterial. NewBilletClick wraps
 * the reset with the shading work before it and a redraw after it. The tool-path flag is shared
 * through the host: it goes off before a picture is rebuilt and on again once the plan view has
 * been updated.
 */
#include "app/commands/new_billet.h"
#include "services/run/app_messages.h"

namespace trunovo::app {

using services::kMsgGraphicsScreenOpen;

namespace {

using shared::ViewButton;

// The graphics screen of the Heidenhain panel owns the views while it is open.

void BuildMaterial(NewBilletContext& c) {
    NewBilletHost& h = c.Host;
    // The plain grid is set up for every billet; the round grid follows it and does not replace
    // it.
    h.InitBilletGrid();
    // A lathe's billet is round already.
    if (c.Settings.RoundBillet && !h.TurningMode()) h.MakeRoundBilletGrid();
}

// The milling tool-path view is the plan view with the trace drawn over a
// cleared picture.
void EnterMillToolPath(NewBilletHost& h) {
    // The flag goes on last, so the update itself runs with tool-path drawing off; both callers
    // switch it off beforehand.
    h.ClearPlanImage();
    h.SetGraphicsChanged(true);
    h.UpdateTimerTimer();
    h.SetToolPathDrawing(true);
}

void Reset(NewBilletContext& c) {
    NewBilletHost& h = c.Host;
    const bool turning = h.TurningMode();
    h.SetToolPathDrawing(false);
    if (turning) h.HidePartOffImage();
    h.SetGraphicsChanged(true);
    h.MarkViewsForRedraw();
    BuildMaterial(c);
    if (turning)
        h.RedrawTurningView();
    else if (!h.MachineLink())
        h.ShowNewMove();
    h.EnableGraphicsTimer();
    // Reset switched the drawing off at its start, so a button that is still down needs the view
    // entered again.
    if (h.ViewButtonDown(ViewButton::ToolPath) && !turning) EnterMillToolPath(h);
}

void ShowViewsAgain(NewBilletHost& h, bool turning) {
    // More than one button may be down; each is entered in this order.
    if (turning) {
        if (h.ViewButtonDown(ViewButton::View3d)) h.ShowView(ViewMode::Turn3d);
        // A lathe has no side view mode: this button and the plan button both show TurnPlan.
        if (h.ViewButtonDown(ViewButton::SideView)) h.ShowView(ViewMode::TurnPlan);
        if (h.ViewButtonDown(ViewButton::PlanView)) h.ShowView(ViewMode::TurnPlan);
        if (h.ViewButtonDown(ViewButton::ToolPath)) h.ShowView(ViewMode::TurnToolPath);
        return;
    }
    if (h.ViewButtonDown(ViewButton::View3d)) h.ShowView(ViewMode::Mill3d);
    if (h.ViewButtonDown(ViewButton::SideView)) h.ShowView(ViewMode::MillSide);
    if (h.ViewButtonDown(ViewButton::PlanView)) h.ShowView(ViewMode::MillPlan);
    // The milling tool path has no mode of its own, so it is the plan view, one update and then
    // the flag.
    if (h.ViewButtonDown(ViewButton::ToolPath)) {
        h.ShowView(ViewMode::MillPlan);
        h.SetGraphicsChanged(true);
        h.UpdateTimerTimer();
        h.SetToolPathDrawing(true);
    }
}

void Rebuild(NewBilletContext& c, NewBilletSender sender) {
    NewBilletHost& h = c.Host;
    const bool turning = h.TurningMode();
    h.PaintSideViewPanel();
    h.StopPartOff();
    h.HidePartOffImage();
    h.SetGraphicsChanged(false);

    h.ArrangeEditorPanes();
    h.FixSimPanelSize();
    h.SizePlanImages();
    h.ClearPlanImage();
    h.CalculateGraphicsScale();
    h.SetupBilletGeometry();
    // The edits are read without complaint, so the order of the axes
    // cannot be seen.
    shared::ApplyTravelValues(c.Settings, c.Values);
    h.SetUp3dGraphics();

    // Only the top edge is set here, and only after the zoom, picture height and billet height
    // have been settled by the layout and geometry calls above.
    c.BilletRect.Top = shared::BilletRectTop(c.Billet.Frame.Image4Height, c.Billet.PlanBillet.Height, h.ViewZoom(),
                                             turning, c.Settings.BackCutting) +
                       c.Billet.BilletRectTopOffset;
    BuildMaterial(c);

    h.ShowSelectedToolImages();
    h.SetupToolProfile();
    h.MarkViewsForRedraw();
    h.FitShadingPanelsToBillet();
    h.RefreshBilletShading();

    if (!h.MachineLink()) {
        // The position must be brought up to date before the tool is drawn from it below.
        if (sender == NewBilletSender::LoadCncProgram) h.UpdateToolPosition();
        if (turning)
            h.ShowNewMoveTurn();
        else
            h.ShowNewMove();
    }
    ShowViewsAgain(h, turning);

    h.ShowCurrentLine(h.CurrentLine());
    h.SetGraphicsChanged(true);
    h.MarkViewsForRedraw();
}

}  // namespace

void NewBillet1Click(NewBilletContext& c, NewBilletSender sender) {
    NewBilletHost& h = c.Host;
    if (!h.PickerVisible()) h.FillDesignPickerList();
    if (h.ParameterMode()) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgGraphicsScreenOpen));
        return;
    }
    if (sender == NewBilletSender::NewBilletItem)
        Reset(c);
    else
        Rebuild(c, sender);
}

void NewBilletClick(NewBilletContext& c) {
    NewBilletHost& h = c.Host;
    h.SetGraphicsFlipped(false);
    h.RefreshBilletShading();
    h.MarkViewsForRedraw();
    NewBillet1Click(c, NewBilletSender::NewBilletItem);
    if (h.TurningMode()) {
        h.RedrawTurningView();
        return;
    }
    // The flag is taken down so that the tool path is entered afresh on a cleared picture.
    if (h.ToolPathDrawing()) {
        h.SetToolPathDrawing(false);
        EnterMillToolPath(h);
    }
    h.SetGraphicsChanged(true);
    h.UpdateTimerTimer();
}

}  // namespace trunovo::app
