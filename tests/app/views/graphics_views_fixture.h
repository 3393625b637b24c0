/*
 * Lets tests drive graphics view code without a window. The fixture builds the records, the
 * message table and a recording host, then joins them in one context that is handed to the code
 * under test. Calls that code makes on the host come back as text in call order, so a test can
 * compare a whole sequence at once. The host does none of the work itself: a logged redraw or
 * resize changes no record in the fixture.
 */
#pragma once
// The views' records and a graphics host that writes every call into one
// log, for the tests of the view buttons, zoom, rotation, part zoom, the
// drags, the flip and the graphics tick.
#include <string>
#include <vector>

#include "app/views/graphics_views.h"
#include "interpreter/state/interpreter_host.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_host.h"
#include "motion/slice_view/slice_geometry.h"
#include "services/run/app_state.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

using services::AppState;
using services::FormResize;

class RecordingViewsHost final : public GraphicsViewsHost {
public:
    bool Turning = false;
    // Grows for the life of the host, so a test interested in one action clears it after its
    // set-up steps.
    std::vector<std::string> Log;
    // Where the tool was drawn.
    std::vector<shared::Point3> DrawnAt;

    // Answers from the field and leaves no log entry, so expected sequences need not count how
    // often the mode is asked.
    bool TurningMode() const override { return Turning; }
    void FixSimPanelSize() override { Log.push_back("FixSimPanelSize"); }
    void FormResize() override { Log.push_back("FormResize"); }
    void SetupBilletGeometry() override { Log.push_back("SetupBilletGeometry"); }
    void NewBillet() override { Log.push_back("NewBillet"); }
    void SpeedButton2Click() override { Log.push_back("SpeedButton2Click"); }
    void SetUp3dGraphics() override { Log.push_back("SetUp3dGraphics"); }
    void ToolTimerTimer() override { Log.push_back("ToolTimerTimer"); }
    void UpdateTimerTimer() override { Log.push_back("UpdateTimerTimer"); }
    void DrawGraphicsTimerTimer() override { Log.push_back("DrawGraphicsTimerTimer"); }
    // Shares DrawnAt with the turning variant; only the log tells which of the two drew a given
    // point.
    void ShowNewMove(const shared::Point3& at) override {
        Log.push_back("ShowNewMove");
        DrawnAt.push_back(at);
    }
    void ShowNewMoveTurn(const shared::Point3& at) override {
        Log.push_back("ShowNewMoveTurn");
        DrawnAt.push_back(at);
    }
    void RedrawTurningView() override { Log.push_back("RedrawTurningView"); }
    // The target is dropped: neither Log nor DrawnAt shows where the move goes.
    void QueueLinearMove(const shared::Point3&) override { Log.push_back("QueueLinearMove"); }
    void StartSideViewTimer() override { Log.push_back("StartSideViewTimer"); }
    void StopSideViewTimer() override { Log.push_back("StopSideViewTimer"); }
    void ShowSelectedToolImages() override { Log.push_back("ShowSelectedToolImages"); }
    // The arguments become part of the entry: name "A" with height 40 logs "ReloadToolFrame A 40".
    void ReloadToolFrame(const std::string& name, int height) override {
        Log.push_back("ReloadToolFrame " + name + " " + std::to_string(height));
    }
    void PanelsChanged() override { Log.push_back("PanelsChanged"); }
    void DesignSimButtonClick() override { Log.push_back("DesignSimButtonClick"); }
};

struct ViewsFixture {
    shared::MachineKindViews Kind;
    interpreter::HostSwitches Switches;
    motion::DisplayState Display;
    motion::GraphicsState Graphics;
    shared::PixelBox PlanBillet{100, 50, 400, 200};
    motion::SliceGeometry Slice;
    motion::BilletCulling Culling;
    AppState App;
    shared::MessageTable Messages;
    shared::RecordingMessenger Messenger;
    RecordingViewsHost Host;
    // Stays the last member, because members are initialised in declaration order and this one is
    // built from those above.
    GraphicsViewsContext Context{Kind, Switches, Display, Graphics, PlanBillet, Slice, Culling, App,
                                 Messages, Messenger, Host};

    ViewsFixture() {
        // Where the tool was drawn last.
        Display.ShownPosition = {10, 20, 5};
        // Sizing comes first: it makes indices 0 to 599 valid, which 592 below needs, and would
        // blank texts set earlier.
        Messages.RaduvaVoridova.assign(600, "");
        Messages.RaduvaVoridova[127] = "graphics screen open";
        Messages.RaduvaVoridova[592] = "part zoom on";
        // Copied once, so a test that resizes PlanBillet afterwards has to set these two again.
        Graphics.PlanBilletHeight = PlanBillet.Height;
        Graphics.PlanBilletWidth = PlanBillet.Width;
    }
};

}  // namespace trunovo::app
