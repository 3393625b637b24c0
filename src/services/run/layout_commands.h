#pragma once
// The commands that change the main window's layout: the Options menu's
// three layouts, the Switchedit key that moves the editor beside or below
// the graphics, dragging the red divider bars, and the click on the free
// part of the data-entry strip. Each works on the layout record and places
// the panels again through FormResize.
#include "services/run/window_layout.h"

namespace trunovo::services {

// "Single Edit": the editor, the read-outs and the bar of the arrangement
// are shown and the item is checked. Only the menu item itself also
// presses EDIT and places the panels (twice, as the second placement
// sees the graphics the first one left).
void SingleEdit1Click(LayoutContext& c, LayoutSender sender);
// "Dual Edit": shows the editor and the bar of the arrangement; while a
// control panel stands beside the window nothing more happens.
void DualEdit1Click(LayoutContext& c, LayoutSender sender);
// "Full Screen": the graphics take the window.
void FullScreen1Click(LayoutContext& c, LayoutSender sender);

// Moves the editor from below the graphics to beside them and back. A bar
// that would leave no room for the calculator, or that sits at the very
// left, comes back to the middle of the window.
void SwitcheditClick(LayoutContext& c);

// Dragging a bar: the press remembers the mouse position within the bar,
// the moves make the bar follow the mouse, the release keeps the bar
// within its bounds and places the panels.
void EditFixMouseDown(WindowLayout& layout, int x, int y);
void EditFixXMouseMove(WindowLayout& layout, int x);
void EditFixYMouseMove(WindowLayout& layout, int y);
void EditFixXMouseUp(LayoutContext& c);
void EditFixYMouseUp(LayoutContext& c);

// A click on the free part of Panel2: EDIT is pressed and the write
// level's automatic data entry starts.
void Panel2Click(LayoutNeighbours& neighbours);

}  // namespace trunovo::services
