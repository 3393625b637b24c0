#pragma once
// The main window's graphics views: the four view buttons (3-D, plan, 2-D
// tool path, side), the zoom buttons and the rotate buttons of the oblique
// view. Which view is shown is held in four boxes that every other part
// tests, and only a few combinations of them ever occur; ViewState is the
// one place that writes them, so the copies the interpreter, the drawing
// and New Billet read never disagree.
//
// While the Heidenhain panel's graphics screen is open it owns the
// pictures: every view and rotate button then only says so.
//
// The routines work on the views' records and reach the slice view, the
// layout, the drawing and the windows through GraphicsViewsHost, which the
// program forwards and tests record.
#include <string>

#include "services/run/app_state.h"
#include "app/commands/new_billet.h"
#include "interpreter/state/interpreter_host.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_host.h"
#include "motion/slice_view/slice_geometry.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/messages/message_table.h"
#include "shared/tooling/tooling_state.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

using services::AppState;
using services::FormResize;

// What the views reach outside their records. Every call does nothing
// here.
class GraphicsViewsHost {
public:
    virtual ~GraphicsViewsHost() = default;

    virtual bool TurningMode() const { return false; }

    // --- layout ---
    // The plan and side panels within the simulation panel.
    virtual void FixSimPanelSize() {}
    // The main window's resize handler, which fits the graphics again.
    virtual void FormResize() {}
    virtual void SetupBilletGeometry() {}
    // New Billet as any caller but its own menu item asks for it.
    virtual void NewBillet() {}

    // --- the slice view ---
    // Its full restart after a view switch.
    virtual void SpeedButton2Click() {}
    virtual void SetUp3dGraphics() {}
    // Every row of the tool into the back buffer.
    virtual void ToolTimerTimer() {}
    // Its update, as the graphics timer runs it.
    virtual void UpdateTimerTimer() {}
    // One tick of the graphics timer, at once.
    virtual void DrawGraphicsTimerTimer() {}

    // --- the drawing ---
    virtual void ShowNewMove(const shared::Point3& /*position*/) {}
    virtual void ShowNewMoveTurn(const shared::Point3& /*position*/) {}
    virtual void RedrawTurningView() {}
    virtual void QueueLinearMove(const shared::Point3& /*target*/) {}

    // --- the side view's timer ---
    virtual void StartSideViewTimer() {}
    virtual void StopSideViewTimer() {}

    // --- tooling ---
    virtual void ShowSelectedToolImages() {}
    // The tool view's first frame composed again at the holder's new
    // height, from the tool type's first picture in the tools folder.
    virtual void ReloadToolFrame(const std::string& /*toolTypeName*/, int /*holderHeight*/) {}

    // --- windows ---
    // The step-mode or rotate panel was shown or hidden.
    virtual void PanelsChanged() {}
    // The design window's "3D" button (the milling Flip Graphics).
    virtual void DesignSimButtonClick() {}
};

// The last mouse position of a drag; each move is taken as its offset from
// the last one.
struct DragPoint {
    int LastX = 0, LastY = 0;
    void Start(int x, int y) {
        LastX = x;
        LastY = y;
    }
    void Offset(int x, int y, int& dx, int& dy) {
        dx = x - LastX;
        dy = y - LastY;
        Start(x, y);
    }
};

// The four view boxes and the view button held down, over every copy of
// them: the machine kind's record (which New Billet asks), the
// interpreter's switches (View3d, ToolPath) and the drawing's record
// (PlanView, SideView).
class ViewState {
public:
    ViewState(shared::ViewBoxes& boxes, interpreter::HostSwitches& switches, motion::DisplayState& display)
        : boxes_(boxes), switches_(switches), display_(display) {}

    // The boxes of a view as the views enter it. The milling tool path is
    // the plan view's boxes (its trace is ToolPathDrawing's); the turning
    // tool path adds ToolPath.
    static shared::ViewBoxes BoxesOf(ViewMode mode);

    // Sets the four boxes and copies them; the button held down is not
    // changed.
    void Enter(ViewMode mode);
    void Press(shared::ViewButton button);

    bool View3d() const { return boxes_.View3d; }
    bool PlanView() const { return boxes_.PlanView; }
    bool SideView() const { return boxes_.SideView; }
    bool ToolPath() const { return boxes_.ToolPath; }
    bool ButtonDown(shared::ViewButton button) const { return boxes_.Pressed == button; }
    const shared::ViewBoxes& Boxes() const { return boxes_; }

private:
    shared::ViewBoxes& boxes_;
    interpreter::HostSwitches& switches_;
    motion::DisplayState& display_;
};

struct GraphicsViewsContext {
    // The view boxes, ParameterMode, MachineLink and the machine kind's
    // TurnToolChuck and GraphicToolDiam switches.
    shared::MachineKindViews& Kind;
    interpreter::HostSwitches& Switches;
    // The shapes of the plan view, the redraw requests and the trace; a
    // view switch draws the tool again where it was shown last
    // (ShownPosition), which moves nothing.
    motion::DisplayState& Display;
    // ExtraScale and the plan billet's height.
    motion::GraphicsState& Graphics;
    // The billet in the plan picture, which the part-zoom rectangle starts
    // from.
    const shared::PixelBox& PlanBillet;
    // ObliqueShift, DepthRise and BottomMargin.
    motion::SliceGeometry& Slice;
    motion::BilletCulling& Culling;  // ToolPathDrawing
    const AppState& App;  // ProgramRunning
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    GraphicsViewsHost& Host;

    ViewState Views() { return {Kind.Views, Switches, Display}; }
};

// --- the view routines ---
void ShowMill3dView(GraphicsViewsContext& c);
void ShowMillPlanView(GraphicsViewsContext& c);
void ShowMillSideView(GraphicsViewsContext& c);
void ShowTurn3dView(GraphicsViewsContext& c);
void ShowTurnPlanView(GraphicsViewsContext& c);
void ShowTurnToolPathView(GraphicsViewsContext& c);

// --- the view buttons; each puts its own button down ---
void Button3dViewClick(GraphicsViewsContext& c);
void ButtonPlanViewClick(GraphicsViewsContext& c);
void ButtonToolPathClick(GraphicsViewsContext& c);
void ButtonSideViewClick(GraphicsViewsContext& c);

// The machine's axis keys draw no path: while the 2-D tool-path button is
// down they first switch to the plan view (lathe) or the side view (mill).
// True when the view was switched.
bool LeaveToolPathView(GraphicsViewsContext& c);

// --- zoom: ExtraScale in whole tenths ---
// In: +2 below 10, +5 from 10 to below 100, none from 100 on.
int ZoomInTenths(int tenths);
// Out: -5 above 10, -2 above 4 up to 10, none at 4 or below.
int ZoomOutTenths(int tenths);
void ExtraScaleUpClick(GraphicsViewsContext& c);
void ExtraScaleDownClick(GraphicsViewsContext& c);

// --- rotate: the oblique view's steps ---
float RotateLeftShift(float obliqueShift, bool lathe);
float RotateRightShift(float obliqueShift, bool lathe);
int RotateDownRise(int depthRise, int planBilletHeight);
int RotateUpRise(int depthRise, int planBilletHeight);
void MinusX3dClick(GraphicsViewsContext& c);
void PlusX3dClick(GraphicsViewsContext& c);
void MinusY3dClick(GraphicsViewsContext& c);
void PlusY3dClick(GraphicsViewsContext& c);

}  // namespace trunovo::app
