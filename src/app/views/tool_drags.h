#pragma once
// The tool length and the chuck size set by dragging them on the side
// picture: the tool holder of a mill grows with the mouse and its height
// becomes the tool's length, the chuck grows both ways and its size goes
// into the tool table when the mouse is let go; the lathe's chuck is
// dragged the same way on its own picture and moves the bar out with it.
//
// A drag never makes a size of 0 or less (the smallest is one pixel), so
// the tool table never gets a length of 0; and while the views have no
// scale nothing is written, the last value standing.
#include <string>

#include "app/views/graphics_views.h"
#include "interpreter/state/interpreter_host.h"
#include "motion/display/display_state.h"
#include "services/run/app_state.h"
#include "shared/geometry/geometry_types.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_table.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::app {

using services::AppState;

// What is being dragged, from mouse down to mouse up.
struct SideDrag {
    bool Tool = false;
    bool Chuck = false;
    bool TurnChuck = false;
    DragPoint Mouse;
};

struct ToolDragContext {
    // ToolHolder and ToolChuck of the side picture; the redraw requests.
    motion::DisplayState& Display;
    shared::ToolTable& Tools;
    int CurrentToolRow;
    const shared::NumberStyle& Numbers;
    // Pixels per unit of the side picture: GraphicsScale x SliceScale.
    float GraphicsScale;
    float SliceScale;
    // ToolLength (the holder's length) of the current tool.
    shared::CurrentToolValues& Current;
    // The lathe chuck (TurnToolChuck) and the bar's outline (BilletRect).
    shared::MainToolPictures& Pictures;
    const interpreter::HostSwitches& Switches;  // MachineLink
    const shared::Point3& ToolPosition;
    // ProgramRunning, and the step-mode and rotate panels a drag hides.
    AppState& App;
    SideDrag& Drag;
    GraphicsViewsHost& Host;
};

// On the side picture (Image6), in its pixels.
void Image6MouseDown(ToolDragContext& c, int x, int y);
void Image6MouseMove(ToolDragContext& c, int x, int y);
void Image6MouseUp(ToolDragContext& c);

// On the lathe's chuck picture (Image7).
void Image7MouseDown(ToolDragContext& c, int x, int y);
void Image7MouseMove(ToolDragContext& c, int x, int y);
void Image7MouseUp(ToolDragContext& c);

}  // namespace trunovo::app
