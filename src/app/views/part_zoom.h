#pragma once
// Part zoom: on a mill, the plan view carries a rectangle (DragBillet, aqua)
// with a square handle on its bottom right corner (DragTopRect, red). The
// rectangle is moved by dragging it and sized by dragging the handle;
// checking Part Zoom then makes the part under it the billet the views
// draw, at the scale that part needs. The drawn part is kept as texts, as
// the settings keep billet sizes, so the billet set-up reads either alike.
//
// Nothing here runs on a lathe or while a program runs. Positions are in
// the plan picture's (Image4's) pixels.
#include "app/views/graphics_views.h"
#include "interpreter/state/interpreter_host.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "services/run/app_state.h"
#include "shared/machine/billet_geometry.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

using services::AppState;

// Which shape is being dragged, from mouse down to mouse up.
struct PartZoomDrag {
    bool MovingBillet = false;
    bool MovingCorner = false;
    DragPoint Mouse;
};

struct PartZoomContext {
    // DragBillet and DragTopRect.
    motion::DisplayState& Display;
    // GraphicsScale, and the part-zoom copies the scale and layout read.
    motion::GraphicsState& Graphics;
    // The part-zoom texts the billet set-up reads, PlanBillet, BilletShift.
    shared::BilletGeometry& Billet;
    // DragRectSizes (stored with the billet settings) and the billet sizes.
    shared::MachineSettings& Settings;
    // The Part Zoom box (PartZoom).
    interpreter::HostSwitches& Switches;
    PartZoomDrag& Drag;
    const AppState& App;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    GraphicsViewsHost& Host;
};

void DragBilletMouseDown(PartZoomContext& c, int x, int y);
void DragBilletMouseMove(PartZoomContext& c, int x, int y);
void DragBilletMouseUp(PartZoomContext& c);
void DragTopRectMouseDown(PartZoomContext& c, int x, int y);
void DragTopRectMouseMove(PartZoomContext& c, int x, int y);
void DragTopRectMouseUp(PartZoomContext& c);

// The Part Zoom box was checked or unchecked; the views are fitted again.
void PartZoomClick(PartZoomContext& c, bool checked);
// A new or loaded program is shown whole: part zoom off, nothing redrawn.
void ClearPartZoom(PartZoomContext& c);

}  // namespace trunovo::app
