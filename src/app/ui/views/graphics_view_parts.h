#pragma once
// The main window's graphics views as the program runs them: the view,
// zoom, flip and part-zoom buttons on the graphics strip, the rotate
// buttons on the rotate panel, the side-view timer, the graphics timer's
// tick, the drags on the plan and side pictures, and the context help that
// follows the mouse over the main window with F1 opening it. The routines
// are the views' (app/views/graphics_views.h and its neighbours); this part holds
// their state between events and is their host, forwarding to the
// program's slice view, layout, drawing, tooling and windows.
//
// The milling Flip Graphics is the design window's "3D" button, which the
// program gives as OnDesignSimButton.
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <string>

#include "app/views/graphics_views.h"
#include "app/views/part_zoom.h"
#include "app/views/tool_drags.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_steps.h"
#include "motion/turning/lathe_profile.h"
#include "platform/timer.h"
#include "services/run/app_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/text/number_text.h"

class QAbstractButton;
class QCheckBox;
class QShortcut;
class QToolButton;

namespace trunovo::app {

using services::AppState;
using services::FormResize;

class BilletParts;
class MachineKindParts;
class MainWindow;
class MainWindowParts;
class ProgramSimulation;
class ProgramSliceView;
class RunControlParts;
class ToolingParts;

struct GraphicsViewPartsContext {
    AppState& App;
    shared::MachineTypeContext& Machine;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    const shared::NumberStyle& Numbers;
    motion::GraphicsState& Graphics;
    motion::DisplayForm& Display;
    motion::BilletCulling& Culling;
    motion::LatheProfile& Lathe;
    motion::MotionSteps& Motion;
    MachineKindParts& Kinds;
    BilletParts& Billets;
    ProgramSliceView& SliceView;
    ProgramSimulation& Simulation;
    ToolingParts& Tooling;
    // The window's help-context number (the run controls' record) and the
    // help file F1 opens.
    RunControlParts& Controls;
    MainWindowParts& WindowParts;
    MainWindow& Window;
    platform::TimerMode TimerMode;
};

class GraphicsViewParts final : public QObject, public GraphicsViewsHost {
public:
    explicit GraphicsViewParts(const GraphicsViewPartsContext& context);
    ~GraphicsViewParts() override;
    GraphicsViewParts(const GraphicsViewParts&) = delete;
    GraphicsViewParts& operator=(const GraphicsViewParts&) = delete;

    // The views' records with this part as their host.
    GraphicsViewsContext Views();

    // --- the commands, as the buttons run them ---
    void Button3dViewClick();
    void ButtonPlanViewClick();
    void ButtonToolPathClick();
    void ButtonSideViewClick();
    void ExtraScaleUpClick();
    void ExtraScaleDownClick();
    void MinusX3dClick();
    void PlusX3dClick();
    void MinusY3dClick();
    void PlusY3dClick();
    void PartZoomClick(bool checked);
    void FlipGraphicsClick();
    // The machine's axis keys first leave the 2-D tool-path view (the side
    // view on a mill, the plan view on a lathe); true when they did.
    bool LeaveToolPathView();
    // New Billet and the other rebuilds enter the selected view again.
    void ShowView(ViewMode mode);
    // A new or loaded program is shown whole.
    void ClearPartZoom();
    // F1: the help file at the focused control's own topic, else at the
    // one of the control the mouse passed over last.
    void ShowContextHelp();

    // The help follows the mouse over the listed controls the window has;
    // controls built later are taken when this runs again.
    void WatchHelpControls();

    platform::Timer& SideViewTimer() { return sideViewTimer_; }
    // The left mouse button is held down on the simulation view; the
    // machine link's timers wait for its release.
    bool MouseHeldOnGraphics() const { return leftHeld_; }
    int SpindleFrame() const { return spindleFrame_; }
    bool GraphicsFlipped() const { return graphicsFlipped_; }
    void SetGraphicsFlipped(bool flipped) { graphicsFlipped_ = flipped; }
    // The button of a control name ("Button3dView", "MinusX3d" ...).
    QAbstractButton* Button(const char* name) const;

    // The design window's "3D" button.
    std::function<void()> OnDesignSimButton;

    // --- GraphicsViewsHost ---
    bool TurningMode() const override;
    void FixSimPanelSize() override;
    void FormResize() override;
    void SetupBilletGeometry() override;
    void NewBillet() override;
    void SpeedButton2Click() override;
    void SetUp3dGraphics() override;
    void ToolTimerTimer() override;
    void UpdateTimerTimer() override;
    // The graphics timer's tick (the simulation view's timer runs it).
    void DrawGraphicsTimerTimer() override;
    void ShowNewMove(const shared::Point3& position) override;
    void ShowNewMoveTurn(const shared::Point3& position) override;
    void RedrawTurningView() override;
    void QueueLinearMove(const shared::Point3& target) override;
    void StartSideViewTimer() override { sideViewTimer_.SetEnabled(true); }
    void StopSideViewTimer() override { sideViewTimer_.SetEnabled(false); }
    void ShowSelectedToolImages() override;
    void ReloadToolFrame(const std::string& toolTypeName, int holderHeight) override;
    void PanelsChanged() override;
    void DesignSimButtonClick() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a mouse press on the simulation view started.
    enum class Press { None, DragBillet, DragTopRect, Image6, Image7 };

    void BuildViewButtons();
    void BuildRotateButtons();
    void Connect(const char* name, void (GraphicsViewParts::*command)());
    void WatchSimulationView();
    void Watch(QWidget* widget, const char* name);
    // Runs a command, then shows the records on the buttons and the view.
    void Run(const std::function<void(GraphicsViewsContext&)>& command);
    void ShowState();
    void SideViewTimerTimer();
    PartZoomContext PartZoomRecords();
    ToolDragContext ToolDragRecords();
    bool SimulationMouse(QEvent* event);

    GraphicsViewPartsContext c_;
    platform::Timer sideViewTimer_;
    int spindleFrame_ = 0;
    bool graphicsFlipped_ = false;
    int pixelCutBar_ = 0;
    PartZoomDrag zoomDrag_;
    SideDrag sideDrag_;
    Press press_ = Press::None;
    bool leftHeld_ = false;
    // The watched controls by address; an entry whose control has gone is
    // stale (another control may come to the same address).
    struct HelpControl {
        QPointer<QObject> Control;
        std::string Name;
    };
    std::map<const QObject*, HelpControl> helpControls_;
    std::map<std::string, QPointer<QAbstractButton>> buttons_;
    QPointer<QCheckBox> partZoom_;
    QPointer<QWidget> simulationView_;
    QShortcut* helpKey_ = nullptr;
    // Whoever showed the machine kind's record before the views did.
    std::function<void()> viewsChangedBefore_;
};

}  // namespace trunovo::app
