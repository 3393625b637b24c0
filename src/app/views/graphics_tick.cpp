/*
 * Runs one tick of the graphics timer. It copies the cut bar, then on a lathe redraws the turning
 * view if needed, and on a mill updates the slice view and moves the datum cross in the flat
 * views.
 */
#include "app/views/graphics_tick.h"

#include "shared/text/number_text.h"

namespace trunovo::app {

void PlaceDatumCross(motion::DisplayState& d, double x, double y, double k) {
    const int px = shared::RoundHalfEven(x * k);
    const int py = shared::RoundHalfEven(y * k);
    const motion::ScreenBox& outline = d.BilletRect;
    const motion::ScreenBox gridX{outline.Left + px - 8, outline.Top + outline.Height + 1 - py, 19, 1, d.GridX.Visible};
    // Both bars share their middle pixel: with Left 10 and px 100, GridX covers columns 102 to 120
    // and GridY stands in column 111.
    const motion::ScreenBox gridY{outline.Left + px + 1, outline.Top + outline.Height - py - 8, 1, 19, d.GridY.Visible};
    if (gridX == d.GridX && gridY == d.GridY) return;
    d.GridX = gridX;
    d.GridY = gridY;
    ++d.Revision;
}

void DrawGraphicsTimerTimer(GraphicsTickContext& c) {
    GraphicsViewsContext& v = c.Views;
    c.PixelCutBar = c.CutCellCount;
    const bool running = v.App.ProgramRunning;
    if (v.Host.TurningMode()) {
        // A running program or a pressed tool-path button leaves the lathe picture untouched by
        // the tick.
        if (!running && !v.Views().ButtonDown(shared::ViewButton::ToolPath)) v.Host.RedrawTurningView();
        return;
    }
    if (running) v.Display.FullRedrawPending = true;
    v.Host.UpdateTimerTimer();
    if (v.Views().View3d()) return;
    const shared::Point3& datum = c.AutoToolOffsets ? c.BilletShift : c.WorkDatum;
    const double k = static_cast<double>(c.GraphicsScale) * v.Display.ZoomScale;
    PlaceDatumCross(v.Display, static_cast<double>(datum.X) + c.DatumShift.X,
                    static_cast<double>(datum.Y) + c.DatumShift.Y, k);
}

}  // namespace trunovo::app
