/*
 * Turns mouse drags of a rectangle on the plan view into a smaller billet for the views to draw. A
 * mouse down raises a flag in Drag if zooming and dragging are allowed, the move handlers do
 * nothing until that flag is up, and the mouse up drops it. PartZoomClick then converts the
 * rectangle from pixels to program units, sets the active flag in its three places, and has the
 * host set up the billet before the form is resized.
 */
#include "app/views/part_zoom.h"

#include <cstdlib>

#include "motion/display/graphics_scale.h"
#include "shared/text/number_text.h"

namespace trunovo::app {

namespace {

// The rectangle cannot be moved while the part under it is what is drawn.
constexpr int kMsgPartZoomOn = 592;
// The part-zoom texts are written with three decimals whatever the
// program's own number style.
constexpr int kPartZoomDecimals = 3;

bool Allowed(const PartZoomContext& c) { return !c.Host.TurningMode() && !c.App.ProgramRunning; }

bool StartDrag(PartZoomContext& c, int x, int y) {
    if (!Allowed(c)) return false;
    if (c.Switches.PartZoom) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgPartZoomOn));
        return false;
    }
    c.Drag.Mouse.Start(x, y);
    return true;
}

void KeepHandleOnCorner(motion::DisplayState& d) {
    // The handle's centre sits on the corner: a rectangle at Left 100, 50 wide, with an 8 pixel
    // handle puts the handle's Left at 146. The handle is square, so its width serves for both
    // directions.
    d.DragTopRect.Left = d.DragBillet.Left + d.DragBillet.Width - d.DragTopRect.Width / 2;
    d.DragTopRect.Top = d.DragBillet.Top + d.DragBillet.Height - d.DragTopRect.Width / 2;
}

void StoreDragRectSizes(PartZoomContext& c) {
    const motion::ScreenBox& b = c.Display.DragBillet;
    c.Settings.DragBilletLeft = b.Left;
    c.Settings.DragBilletHeight = b.Height;
    c.Settings.DragBilletWidth = b.Width;
}

// A side of the rectangle in program units; an empty side takes the
// billet's own size (a size that is no number above 0 counting as 1).
double PartSide(int pixels, double scale, const std::string& billetSize) {
    // The corner can be dragged past the opposite side, which makes a size negative, so its
    // magnitude counts: -120 pixels at scale 2 give 60 units.
    if (pixels != 0) return std::abs(pixels) / scale;
    const double size = motion::BilletNumber(billetSize);
    return size > 0 ? size : 1.0;
}

// Billet, Graphics and Switches hold separate copies of the flag; changing them in one place keeps
// them from disagreeing.
void SetActive(PartZoomContext& c, bool on) {
    c.Billet.PartZoom.Active = on;
    c.Graphics.PartZoomActive = on;
    c.Switches.PartZoom = on;
}

void TakePartUnderRectangle(PartZoomContext& c) {
    const double s = c.Graphics.GraphicsScale;
    // Without a scale the last part taken stands.
    if (s == 0) return;
    const motion::ScreenBox& drag = c.Display.DragBillet;
    const shared::PixelBox& plan = c.Billet.PlanBillet;
    const shared::NumberStyle style{kPartZoomDecimals};
    shared::PartZoomBillet& part = c.Billet.PartZoom;
    part.Length = style.Aligned(PartSide(drag.Width, s, c.Settings.EditBilletLength));
    part.Width = style.Aligned(PartSide(drag.Height, s, c.Settings.EditBilletWidth));
    // Shifts are measured from the plan's left edge and its bottom edge, then added to the
    // billet's own shift. With the plan at Left 10, the rectangle at Left 50 and scale 2, ShiftX
    // is -20 plus BilletShift.X.
    part.ShiftX = style.Aligned((plan.Left - drag.Left) / s + c.Billet.BilletShift.X);
    part.ShiftY = style.Aligned((drag.Top + drag.Height - plan.Top - plan.Height) / s + c.Billet.BilletShift.Y);
    c.Graphics.PartZoomLength = part.Length;
    c.Graphics.PartZoomWidth = part.Width;
}

}  // namespace

// A refused press stores false, so the moves that follow it are ignored.
void DragBilletMouseDown(PartZoomContext& c, int x, int y) { c.Drag.MovingBillet = StartDrag(c, x, y); }

void DragBilletMouseMove(PartZoomContext& c, int x, int y) {
    if (!c.Drag.MovingBillet) return;
    int dx = 0, dy = 0;
    c.Drag.Mouse.Offset(x, y, dx, dy);
    motion::DisplayState& d = c.Display;
    d.DragBillet.Left += dx;
    d.DragBillet.Top += dy;
    KeepHandleOnCorner(d);
    StoreDragRectSizes(c);
    ++d.Revision;
}

void DragBilletMouseUp(PartZoomContext& c) { c.Drag.MovingBillet = false; }

void DragTopRectMouseDown(PartZoomContext& c, int x, int y) { c.Drag.MovingCorner = StartDrag(c, x, y); }

void DragTopRectMouseMove(PartZoomContext& c, int x, int y) {
    if (!c.Drag.MovingCorner) return;
    int dx = 0, dy = 0;
    c.Drag.Mouse.Offset(x, y, dx, dy);
    motion::DisplayState& d = c.Display;
    // Handle and size change by the same offset, so the handle stays on the corner without being
    // placed again.
    d.DragTopRect.Left += dx;
    d.DragTopRect.Top += dy;
    d.DragBillet.Width += dx;
    d.DragBillet.Height += dy;
    StoreDragRectSizes(c);
    ++d.Revision;
}

void DragTopRectMouseUp(PartZoomContext& c) { c.Drag.MovingCorner = false; }

void PartZoomClick(PartZoomContext& c, bool checked) {
    if (!Allowed(c)) return;
    // The rectangle was placed at the present scale, so it is converted before the views are
    // fitted again. Unchecking leaves the part's texts as they are and just clears the flags.
    if (checked) TakePartUnderRectangle(c);
    SetActive(c, checked);
    c.Host.SetupBilletGeometry();
    c.Host.FormResize();
}

void ClearPartZoom(PartZoomContext& c) { SetActive(c, false); }

}  // namespace trunovo::app
