/*
 * Lets the user set tool and chuck sizes by dragging them, converting pixels to units for the tool
 * table. A mouse down records what is dragged and where, moves grow the pixel boxes, and the mouse
 * up ends the drag. The mill's tool length is written during the move as well as at the end, while
 * chuck sizes wait for the release. With MachineLink set, the handlers change sizes but ask the
 * host for no move.
 */
#include "app/views/tool_drags.h"

#include <algorithm>
#include <cstdint>

namespace trunovo::app {

using services::AppState;
using services::MainPanels;

namespace {

// Tool table columns.
constexpr int kHolderLengthColumn = 5;
constexpr int kChuckLengthColumn = 6;
constexpr int kChuckDiameterColumn = 8;
// The lathe's chuck is the first row's.
constexpr int kLatheChuckRow = 1;

// The border itself does not count, so a box without width or height is never hit.
bool StrictlyInside(const motion::ScreenBox& box, int x, int y) {
    return x > box.Left && x < box.Left + box.Width && y > box.Top && y < box.Top + box.Height;
}

// A size grown by an offset, never below one pixel.
int Grown(int size, int offset) {
    // The sum is made in 64 bits so that it cannot overflow before it is clamped; a size of 5 with
    // an offset of -20 becomes 1.
    const std::int64_t grown = static_cast<std::int64_t>(size) + offset;
    return static_cast<int>(std::clamp<std::int64_t>(grown, 1, INT32_MAX));
}

// Writes pixels / (GraphicsScale x SliceScale) into the cell; nothing
// without a scale. The value written, or nothing.
bool WriteSize(ToolDragContext& c, int row, int column, int pixels, float& value) {
    const float perUnit = c.GraphicsScale * c.SliceScale;
    if (perUnit == 0.0f) return false;
    // For example, 120 pixels at a GraphicsScale of 2 and a SliceScale of 1.5 are 40 units.
    value = static_cast<float>(pixels) / perUnit;
    c.Tools.SetCell(row, column, c.Numbers.Aligned(value));
    return true;
}

void WriteToolLength(ToolDragContext& c) {
    float length = 0;
    // The current tool's length changes only together with its table cell, so the two agree when
    // there is no scale; the images are refreshed either way.
    if (WriteSize(c, c.CurrentToolRow, kHolderLengthColumn, c.Display.ToolHolder.Height, length))
        c.Current.HolderLength = length;
    c.Host.ShowSelectedToolImages();
}

void WriteChuck(ToolDragContext& c, int row, int heightPx, int widthPx) {
    float value = 0;
    WriteSize(c, row, kChuckLengthColumn, heightPx, value);
    WriteSize(c, row, kChuckDiameterColumn, widthPx, value);
}

void HideFloatingPanels(AppState& app, GraphicsViewsHost& host) {
    MainPanels& p = app.Layout.Panels;
    // This runs on every mouse move over the side picture, so the host is told just when a panel
    // really was showing.
    if (!p.StepByStepPanel.Visible && !p.RotatePanel.Visible) return;
    p.StepByStepPanel.Visible = false;
    p.RotatePanel.Visible = false;
    host.PanelsChanged();
}

}  // namespace

void Image6MouseDown(ToolDragContext& c, int x, int y) {
    if (c.App.ProgramRunning) return;
    // The two tests are independent: where holder and chuck overlap, one press drags both.
    c.Drag.Tool = StrictlyInside(c.Display.ToolHolder, x, y);
    c.Drag.Chuck = StrictlyInside(c.Display.ToolChuck, x, y);
    c.Drag.Mouse.Start(x, y);
}

void Image6MouseMove(ToolDragContext& c, int x, int y) {
    HideFloatingPanels(c.App, c.Host);
    if (!c.Drag.Tool && !c.Drag.Chuck) return;
    int dx = 0, dy = 0;
    c.Drag.Mouse.Offset(x, y, dx, dy);
    motion::DisplayState& d = c.Display;
    if (c.Drag.Chuck) {
        d.ToolChuck.Height = Grown(d.ToolChuck.Height, dy);
        d.ToolChuck.Width = Grown(d.ToolChuck.Width, dx);
    }
    if (c.Drag.Tool) {
        // The new height must be stored first, since both the reloaded frame and the written
        // length are taken from it.
        d.ToolHolder.Height = Grown(d.ToolHolder.Height, dy);
        c.Host.ReloadToolFrame(c.Tools.Cell(c.CurrentToolRow, shared::kToolNameColumn), d.ToolHolder.Height);
        WriteToolLength(c);
        if (!c.Switches.MachineLink) c.Host.ShowNewMove(c.ToolPosition);
    }
    ++d.Revision;
}

void Image6MouseUp(ToolDragContext& c) {
    motion::DisplayState& d = c.Display;
    if (c.Drag.Chuck) {
        WriteChuck(c, c.CurrentToolRow, d.ToolChuck.Height, d.ToolChuck.Width);
        if (!c.Switches.MachineLink) {
            // The redraw requests are set before the move is shown, so that they are already
            // pending when the host handles it.
            d.FullRedrawPending = true;
            d.GraphicsChanged = true;
            c.Host.ShowNewMove(c.ToolPosition);
        }
    }
    if (c.Drag.Tool) WriteToolLength(c);
    c.Drag.Tool = c.Drag.Chuck = false;
}

void Image7MouseDown(ToolDragContext& c, int x, int y) {
    // There is no hit test here: a press anywhere on the picture takes hold of the chuck.
    c.Drag.TurnChuck = true;
    c.Drag.Mouse.Start(x, y);
}

void Image7MouseMove(ToolDragContext& c, int x, int y) {
    if (!c.Drag.TurnChuck) return;
    int dx = 0, dy = 0;
    c.Drag.Mouse.Offset(x, y, dx, dy);
    shared::PixelBox& chuck = c.Pictures.TurnToolChuck;
    chuck.Height = Grown(chuck.Height, dy);
    chuck.Width = Grown(chuck.Width, dx);
    ++c.Display.Revision;
}

void Image7MouseUp(ToolDragContext& c) {
    c.Drag.TurnChuck = false;
    shared::PixelBox& chuck = c.Pictures.TurnToolChuck;
    WriteChuck(c, kLatheChuckRow, chuck.Height, chuck.Width);
    shared::PixelBox& bar = c.Pictures.BilletRect;
    // Moves change just the chuck's size, so it is centred on the bar again here: a bar at Top 40,
    // 60 high, with a chuck 100 high gives Top 20. The bar then starts at the chuck's width, and
    // the display's copy of its Left must follow.
    chuck.Top = bar.Top + bar.Height / 2 - chuck.Height / 2;
    bar.Left = chuck.Width;
    c.Display.BilletRect.Left = bar.Left;
    ++c.Display.Revision;
    if (!c.Switches.MachineLink) c.Host.QueueLinearMove(c.ToolPosition);
}

}  // namespace trunovo::app
