#pragma once
// The milling side view's picture (Image6): the billet's side slice with
// the chuck and the turning tool over it. The side-view timer composes it
// once a tick, paced by the spindle speed, and each tick shows the next of
// the tool's three rotation pictures, so a running spindle is seen to
// turn: in one order forward, in the other in reverse.
#include <QImage>

#include "app/views/graphics_views.h"
#include "interpreter/state/interpreter_host.h"
#include "motion/display/display_state.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::app {

// The frame after a tick and the tool picture shown for it (1 to 3, the
// tool view's BitMap1View to BitMap3View).
struct SpindleFrameStep {
    int Frame = 0;
    int Picture = 1;
    bool operator==(const SpindleFrameStep&) const = default;
};

// A spindle runs when it is on and its speed is not 0. A frame outside 0
// to 2 counts as 0.
SpindleFrameStep AdvanceSpindleFrame(int frame, bool spindleOn, bool reverse, int spindleSpeed);

struct SideViewContext {
    const shared::ViewBoxes& Views;
    const interpreter::HostSwitches& Switches;  // ParameterMode
    // The side panel, the billet's side box (SidePanel), ToolHolder,
    // ToolChuck; Image6 is written.
    motion::DisplayState& Display;
    // The slice view's side slice.
    const QImage& SideSlice;
    // The chuck's picture (Image5) and the tool's three rotation frames.
    const shared::MainToolPictures& Pictures;
    bool Punch;
    bool SpindleOn;
    bool SpindleReverse;
    int SpindleSpeed;
    int& SpindleFrame;
    GraphicsViewsHost& Host;
};

// One tick of the side-view timer. It stops itself when neither the side
// view nor a lathe is selected, or while the Heidenhain graphics screen is
// open; on a lathe it draws nothing.
void SideViewTimerTimer(SideViewContext& c);

// Image6 of the given size: white, the side slice stretched into the
// billet's side box, the chuck picture into the chuck's box, the tool
// picture unscaled at the holder's corner (white see-through unless the
// frame is drawn whole).
QImage ComposeSideImage(int width, int height, const QImage& sideSlice, const motion::DisplayState& display,
                        const QImage& chuck, const QImage& tool, bool toolTransparent);

}  // namespace trunovo::app
