/*
 * Switches the simulation between the mill and lathe views and steps the zoom and the rotation of
 * the oblique view. A view button first asks Refused, then marks itself pressed, then picks a Show
 * routine by TurningMode. That routine writes the mode through ViewState::Enter before it asks the
 * host to lay out and draw, so the host works from the new boxes. The zoom and rotate handlers
 * compute the next value with small functions that touch no state, store it and have the host
 * rebuild the picture.
 */
#include "app/views/graphics_views.h"
#include "motion/pictures/run_trace.h"
#include "services/run/app_messages.h"

#include <cmath>
#include <initializer_list>

namespace trunovo::app {

using services::kMsgGraphicsScreenOpen;

namespace {

using shared::ViewButton;

// The Heidenhain panel's graphics screen owns the pictures while it is open.

constexpr int kZoomOne = 10;      // ExtraScale 1.0, in tenths
constexpr int kZoomMost = 100;    // 10.0
constexpr int kZoomLeast = 4;     // 0.4
constexpr int kRiseStep = 20;     // DepthRise's step, pixels

// True (after the message) when the button must do nothing.
bool Refused(GraphicsViewsContext& c) {
    if (!c.Switches.ParameterMode) return false;
    c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgGraphicsScreenOpen));
    return true;
}

void HideShapes(std::initializer_list<motion::ScreenBox*> shapes) {
    for (motion::ScreenBox* shape : shapes) shape->Visible = false;
}

// The part-zoom rectangle over the billet, its handle on the bottom right
// corner.
void PlaceDragBillet(GraphicsViewsContext& c) {
    motion::DisplayState& d = c.Display;
    const shared::PixelBox& plan = c.PlanBillet;
    d.DragBillet.Left = plan.Left;
    d.DragBillet.Top = plan.Top;
    d.DragBillet.Width = plan.Width;
    d.DragBillet.Height = plan.Height;
    // Half the handle's width is taken off on both axes, which centres a square handle on the
    // corner. With Left 10, Width 200 and a handle 8 wide, its left edge is at 206.
    d.DragTopRect.Left = d.DragBillet.Left + d.DragBillet.Width - d.DragTopRect.Width / 2;
    d.DragTopRect.Top = d.DragBillet.Top + d.DragBillet.Height - d.DragTopRect.Width / 2;
}

// The plan and the side view of a mill share these steps.
void ShowMillFlatView(GraphicsViewsContext& c, bool side) {
    motion::DisplayState& d = c.Display;
    // Redrawn where it stands: a copy, since drawing sets the shown place.
    const shared::Point3 tool = d.ShownPosition;
    // During a run the rectangle and its handle keep whatever visibility they had; they are not
    // hidden here.
    if (!c.App.ProgramRunning) d.DragBillet.Visible = d.DragTopRect.Visible = true;
    d.TraceRestart = true;
    d.FullRedrawPending = true;
    c.Culling.ToolPathDrawing = false;
    d.GraphicsChanged = true;
    c.Views().Enter(side ? ViewMode::MillSide : ViewMode::MillPlan);
    if (side) c.Host.StartSideViewTimer();
    d.GridX.Visible = d.GridY.Visible = true;
    c.Host.FixSimPanelSize();
    c.Host.SpeedButton2Click();
    // With the machine link on, the tool is not redrawn from here.
    if (!c.Switches.MachineLink) c.Host.ShowNewMove(tool);
    PlaceDragBillet(c);
    if (side) c.Host.ToolTimerTimer();
}

void ShowTurnView(GraphicsViewsContext& c, ViewMode mode) {
    motion::DisplayState& d = c.Display;
    HideShapes({&d.GridX, &d.GridY, &d.DragBillet, &d.DragTopRect});
    c.Views().Enter(mode);
    // The lathe's side button also ends in this view, so the plan button replaces it as the one
    // held down.
    if (mode == ViewMode::TurnPlan) c.Views().Press(ViewButton::PlanView);
    const shared::Point3 tool = d.ShownPosition;
    if (!c.Switches.MachineLink) c.Host.ShowNewMoveTurn(tool);
    // The tool-path view leaves this marker as it was; the other two turning views hide it.
    if (mode != ViewMode::TurnToolPath) d.GraphicToolDiam.Visible = false;
    c.Kind.TurnToolChuckVisible = mode != ViewMode::Turn3d;
}

// Tenths such as 0.4 have no exact float value, so the product is rounded; cutting it off could
// lose a whole tenth.
int Tenths(float value) { return static_cast<int>(std::lround(value * 10.0f)); }

float FromTenths(int tenths) { return static_cast<float>(tenths) / 10.0f; }

void SetExtraScale(GraphicsViewsContext& c, int tenths) {
    c.Graphics.ExtraScale = FromTenths(tenths);
    // Cleared before FormResize, so the resize handler finds the new scale and the margin
    // together.
    if (tenths == kZoomOne) c.Slice.BottomMargin = 0;
    c.Host.FormResize();
}

// The rotate buttons turn the oblique 3-D view only.
bool Flat(GraphicsViewsContext& c) {
    ViewState views = c.Views();
    // The tool-path views count as flat too, because BoxesOf gives them the PlanView box.
    return views.PlanView() || views.SideView();
}

void AfterMillRotate(GraphicsViewsContext& c, bool drawTool) {
    c.Host.SetUp3dGraphics();
    c.Display.FullRedrawPending = true;
    c.Display.GraphicsChanged = true;
    if (drawTool && !c.Switches.MachineLink) {
        const shared::Point3 tool = c.Display.ShownPosition;
        c.Host.ShowNewMove(tool);
    }
}

// The lathe's up and down buttons rebuild a flat picture for the new angle.
void LatheRiseClick(GraphicsViewsContext& c) {
    if (c.Views().View3d()) {
        c.Host.RedrawTurningView();
        return;
    }
    c.Host.SetupBilletGeometry();
    c.Host.NewBillet();
}

void XRotateClick(GraphicsViewsContext& c, float (*step)(float, bool)) {
    if (Refused(c) || Flat(c)) return;
    const bool lathe = c.Host.TurningMode();
    // The caller's step function sets the direction and is told the machine kind, since mill and
    // lathe shifts run over different ranges.
    c.Slice.ObliqueShift = step(c.Slice.ObliqueShift, lathe);
    if (lathe)
        c.Host.RedrawTurningView();
    else
        AfterMillRotate(c, false);
}

void YRotateClick(GraphicsViewsContext& c, int (*step)(int, int)) {
    if (Refused(c)) return;
    // The lathe is tested before Flat because its handler acts in flat views as well, while a flat
    // mill view ignores the click.
    if (c.Host.TurningMode()) {
        LatheRiseClick(c);
        return;
    }
    if (Flat(c)) return;
    c.Slice.DepthRise = step(c.Slice.DepthRise, c.Graphics.PlanBilletHeight);
    AfterMillRotate(c, true);
}

}  // namespace

// --- ViewState ---

shared::ViewBoxes ViewState::BoxesOf(ViewMode mode) {
    shared::ViewBoxes b;
    b.View3d = mode == ViewMode::Mill3d || mode == ViewMode::Turn3d;
    b.SideView = mode == ViewMode::MillSide;
    // Plan is what remains when the view is neither 3-D nor side, so exactly one of these three
    // boxes is set. TurnToolPath therefore sets both PlanView and ToolPath.
    b.PlanView = !b.View3d && !b.SideView;
    b.ToolPath = mode == ViewMode::TurnToolPath;
    return b;
}

void ViewState::Enter(ViewMode mode) {
    const shared::ViewBoxes b = BoxesOf(mode);
    // Copied box by box, because assigning the whole record would also overwrite Pressed.
    boxes_.View3d = b.View3d;
    boxes_.PlanView = b.PlanView;
    boxes_.SideView = b.SideView;
    boxes_.ToolPath = b.ToolPath;
    switches_.View3d = b.View3d;
    switches_.ToolPath = b.ToolPath;
    display_.PlanView = b.PlanView;
    display_.SideView = b.SideView;
}

void ViewState::Press(ViewButton button) { boxes_.Pressed = button; }

// --- the view routines ---

void ShowMill3dView(GraphicsViewsContext& c) {
    motion::DisplayState& d = c.Display;
    HideShapes({&d.DragBillet, &d.DragTopRect, &d.GridX, &d.GridY, &d.GraphicToolDiam, &d.BilletRect,
                   &d.ToolDiam});
    d.TraceRestart = true;
    d.FullRedrawPending = true;
    c.Culling.ToolPathDrawing = false;
    c.Views().Enter(ViewMode::Mill3d);
    c.Host.FixSimPanelSize();
    c.Host.SpeedButton2Click();
}

void ShowMillPlanView(GraphicsViewsContext& c) { ShowMillFlatView(c, false); }

void ShowMillSideView(GraphicsViewsContext& c) { ShowMillFlatView(c, true); }

void ShowTurn3dView(GraphicsViewsContext& c) { ShowTurnView(c, ViewMode::Turn3d); }

void ShowTurnPlanView(GraphicsViewsContext& c) { ShowTurnView(c, ViewMode::TurnPlan); }

void ShowTurnToolPathView(GraphicsViewsContext& c) { ShowTurnView(c, ViewMode::TurnToolPath); }

// --- the view buttons ---

void Button3dViewClick(GraphicsViewsContext& c) {
    // Refusal comes before Press, so a refused click leaves the held button and the view
    // unchanged.
    if (Refused(c)) return;
    c.Views().Press(ViewButton::View3d);
    if (c.Host.TurningMode())
        ShowTurn3dView(c);
    else
        ShowMill3dView(c);
}

void ButtonPlanViewClick(GraphicsViewsContext& c) {
    if (Refused(c)) return;
    c.Views().Press(ViewButton::PlanView);
    if (c.Host.TurningMode())
        ShowTurnPlanView(c);
    else
        ShowMillPlanView(c);
}

void ButtonToolPathClick(GraphicsViewsContext& c) {
    if (Refused(c)) return;
    c.Views().Press(ViewButton::ToolPath);
    if (c.Host.TurningMode()) {
        ShowTurnToolPathView(c);
        return;
    }
    ShowMillPlanView(c);
    c.Display.FullRedrawPending = true;
    c.Host.DrawGraphicsTimerTimer();
    c.Display.GraphicToolDiam.Visible = false;
    // Set only after ShowMillPlanView, which clears this flag on its way through ShowMillFlatView.
    c.Culling.ToolPathDrawing = true;
    // The whole run, also what it drew before a view switch or a zoom.
    motion::DrawRunTrace(c.Display, c.Graphics);
}

void ButtonSideViewClick(GraphicsViewsContext& c) {
    if (Refused(c)) return;
    c.Views().Press(ViewButton::SideView);
    // The lathe has no side view of its own, so this button shows the plan.
    if (c.Host.TurningMode())
        ShowTurnPlanView(c);
    else
        ShowMillSideView(c);
}

bool LeaveToolPathView(GraphicsViewsContext& c) {
    // Asks for the button held down and not the ToolPath box, since the milling tool path sets
    // only the plan view's boxes.
    if (!c.Views().ButtonDown(ViewButton::ToolPath)) return false;
    if (c.Host.TurningMode()) {
        ButtonPlanViewClick(c);
        c.Views().Press(ViewButton::PlanView);
    } else {
        ButtonSideViewClick(c);
        c.Views().Press(ViewButton::SideView);
    }
    return true;
}

// --- zoom ---

int ZoomInTenths(int tenths) {
    // Steps are finer below 1.0: from 4 the values go 6, 8, 10, then 15, 20 and on to 100, where
    // they stop.
    if (tenths < kZoomOne) return tenths + 2;
    if (tenths < kZoomMost) return tenths + 5;
    return tenths;
}

int ZoomOutTenths(int tenths) {
    // At exactly 10 the small step applies, so 15 goes to 10, then 8, 6 and 4, the same values
    // zooming in passes through.
    if (tenths > kZoomOne) return tenths - 5;
    if (tenths > kZoomLeast) return tenths - 2;
    return tenths;
}

void ExtraScaleUpClick(GraphicsViewsContext& c) { SetExtraScale(c, ZoomInTenths(Tenths(c.Graphics.ExtraScale))); }

void ExtraScaleDownClick(GraphicsViewsContext& c) {
    SetExtraScale(c, ZoomOutTenths(Tenths(c.Graphics.ExtraScale)));
}

// --- rotate ---
// The steps are counted in tenths, so that a shift walked down and up again
// lands on the values it started from.

float RotateLeftShift(float obliqueShift, bool lathe) {
    const int t = Tenths(obliqueShift);
    // The shift wraps round at the end of its range. A lathe goes 1.0, 0.8, 0.6, 0.4 and back to
    // 1.0; a mill goes from 0.4 through 0 to -0.4 and back to 0.4.
    if (lathe) return t <= 4 ? 1.0f : FromTenths(t - 2);
    return t <= -4 ? 0.4f : FromTenths(t - 2);
}

float RotateRightShift(float obliqueShift, bool lathe) {
    const int t = Tenths(obliqueShift);
    if (lathe) return t >= 10 ? 0.4f : FromTenths(t + 2);
    // The reverse of the left steps: a mill at 0.4 jumps to -0.4, a lathe at 1.0 to 0.4.
    return t < 4 ? FromTenths(t + 2) : -0.4f;
}

int RotateDownRise(int depthRise, int planBilletHeight) {
    if (depthRise > kRiseStep) return depthRise - kRiseStep;
    // At the lowest step the rise wraps to the largest multiple of 20 within the billet height:
    // height 130 gives 120. A height under 20 gives 0.
    return planBilletHeight / kRiseStep * kRiseStep;
}

int RotateUpRise(int depthRise, int planBilletHeight) {
    // The height is compared before the step is added, so the rise can pass it: with height 130,
    // 120 goes to 140, and the next click wraps to 20.
    if (depthRise < planBilletHeight) return depthRise + kRiseStep;
    return kRiseStep;
}

void MinusX3dClick(GraphicsViewsContext& c) { XRotateClick(c, RotateLeftShift); }

void PlusX3dClick(GraphicsViewsContext& c) { XRotateClick(c, RotateRightShift); }

void MinusY3dClick(GraphicsViewsContext& c) { YRotateClick(c, RotateDownRise); }

void PlusY3dClick(GraphicsViewsContext& c) { YRotateClick(c, RotateUpRise); }

}  // namespace trunovo::app
