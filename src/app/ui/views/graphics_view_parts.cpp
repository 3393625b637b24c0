/*
 * Turns clicks, mouse moves, timer ticks and F1 on the main window into calls of the view,
 * part-zoom, drag and help routines. For a view command, drag or tick a fresh record is put
 * together from the program's parts and the state kept here; a free routine works on it and calls
 * back through the host methods, which forward to the billet, slice view, display and window
 * parts. Commands end in ShowState, so the buttons follow the records. The constructor hooks
 * callbacks that point at this object and the destructor takes them off, so the parts in the
 * context must outlive it.
 */
#include "app/ui/views/graphics_view_parts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/commands/machine_kind_parts.h"
#include "app/commands/main_help_contexts.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/program_slice_view.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/billet_parts.h"
#include "app/ui/setup/tooling_parts.h"
#include "app/views/flip_graphics.h"
#include "app/views/graphics_tick.h"
#include "app/views/side_view_picture.h"
#include "motion/tools/tool_frames.h"
#include "motion/ui/simulation_view.h"
#include "platform/picture.h"

namespace trunovo::app {

using services::LayoutSender;
using services::MainPanels;

namespace {

using shared::ViewButton;

// The view buttons stand on the graphics strip below the New Billet and
// Select Tooling buttons; the rotate panel below them.
constexpr int kViewButtonsTop = 365;
constexpr int kButtonSize = 28;
// A 28-pixel button in a 31-pixel pitch leaves a gap of 3; slot 3 starts at 3 * 31 = 93 from the
// top of the strip.
constexpr int kButtonPitch = 31;
constexpr int kSideViewInterval = 10;

// The name serves twice, as the Qt object name and as the key in buttons_, so Connect and
// ShowState must spell it the same way. The slot is a position counted from the top of the parent,
// not an index into the table, and two rows may share one.
struct ViewButtonItem {
    const char* name;
    const char* caption;
    const char* hint;
    int slot;
};
// The flip button takes the side-view button's place on a lathe.
constexpr ViewButtonItem kViewButtons[] = {
    {"Button3dView", "3D", "Show 3d Graphics", 0},    {"ButtonPlanView", "PL", "Show Plan View", 1},
    {"ButtonToolPath", "TP", "Show 2D ToolPath", 2},  {"ButtonSideView", "SD", "Show Side View", 3},
    {"FlipGraphics", "FL", "Flip Graphics", 3},       {"ExtraScaleUp", "+", "Zoom Graphics In", 4},
    {"ExtraScaleDown", "-", "Zoom Graphics Out", 5},
};
// One past the last button's slot, 5. The strip's height and the rotate panel's top are reckoned
// from it, so a button added to the strip must move it on.
constexpr int kPartZoomSlot = 6;

constexpr ViewButtonItem kRotateButtons[] = {
    {"PlusY3d", "^", "Rotate Graphics Up", 0},
    {"MinusX3d", "<", "Rotate Graphics Left", 1},
    {"PlusX3d", ">", "Rotate Graphics Right", 2},
    {"MinusY3d", "v", "Rotate Graphics Down", 3},
};
// Size and pitch are the same here, so the four buttons touch: their tops are at 0, 24, 48 and 72.
constexpr int kRotateButtonSize = 24;

// The cast is unchecked, so the caller must have tested that the event is a mouse event. The point
// is relative to the widget that receives it.
QPoint EventPosition(QEvent* event) { return static_cast<QMouseEvent*>(event)->position().toPoint(); }

// A box dragged up or to the left has a negative width or height; normalized() turns it round
// first. With Left 100 and Width -20 the columns 80 to 99 count as inside. A hidden box is never
// hit.
bool Inside(const motion::ScreenBox& box, QPoint p) {
    return box.Visible && QRect(box.Left, box.Top, box.Width, box.Height).normalized().contains(p);
}

// This kind of box is tested without a visible flag, so the caller checks first whether the
// picture is shown.
bool Inside(const shared::PixelBox& box, QPoint p) {
    return QRect(box.Left, box.Top, box.Width, box.Height).normalized().contains(p);
}

}  // namespace

// The buttons must be built before the closing ShowState, which finds them by name. The callbacks
// capture this object and stay set until the destructor clears them.
GraphicsViewParts::GraphicsViewParts(const GraphicsViewPartsContext& context)
    : c_(context), sideViewTimer_("SideViewTimer", kSideViewInterval, context.TimerMode) {
    sideViewTimer_.SetCallback([this] { SideViewTimerTimer(); });
    // The readout is given the address of a member, so the destructor replaces it with null before
    // the timer goes.
    c_.Display.Readout().SetSideViewTimer(&sideViewTimer_);
    c_.Billets.OnShowView = [this](ViewMode mode) { ShowView(mode); };
    c_.Billets.OnSetGraphicsFlipped = [this](bool flipped) { graphicsFlipped_ = flipped; };
    c_.SliceView.OnShowSelectedToolImages = [this] { c_.Billets.ShowSelectedToolImages(); };
    // The simulation runs the same tick as the timer, so both advance the one spindleFrame_.
    c_.Simulation.OnSideViewTimer = [this] { SideViewTimerTimer(); };
    BuildViewButtons();
    BuildRotateButtons();
    WatchSimulationView();
    WatchHelpControls();
    // The window is the shortcut's parent and deletes it. The connection has this object as its
    // context, so Qt drops it when this object goes.
    helpKey_ = new QShortcut(QKeySequence(Qt::Key_F1), &c_.Window);
    connect(helpKey_, &QShortcut::activated, this, [this] { ShowContextHelp(); });
    // The earlier handler is kept and called first, then the buttons are shown. Parts that chain
    // onto this callback must come off in the reverse order, because the destructor puts back
    // exactly what was found here.
    viewsChangedBefore_ = c_.Kinds.OnViewsChanged;
    c_.Kinds.OnViewsChanged = [this] {
        if (viewsChangedBefore_) viewsChangedBefore_();
        ShowState();
    };
    ShowState();
}

// The callbacks are cleared while the members they use still exist; the members are destroyed
// after this body has run.
GraphicsViewParts::~GraphicsViewParts() {
    c_.Billets.OnShowView = nullptr;
    c_.Billets.OnSetGraphicsFlipped = nullptr;
    c_.SliceView.OnShowSelectedToolImages = nullptr;
    c_.Simulation.OnSideViewTimer = nullptr;
    c_.Display.Readout().SetSideViewTimer(nullptr);
    c_.Kinds.OnViewsChanged = viewsChangedBefore_;
    sideViewTimer_.SetEnabled(false);
    // A control deleted earlier has left a null QPointer in its entry and is passed over.
    for (const auto& [address, watched] : helpControls_)
        if (watched.Control) watched.Control->removeEventFilter(this);
    if (simulationView_) simulationView_->removeEventFilter(this);
}

// The values are given by position, so their order must follow the record's declaration. The last
// one is this object as the host, through which the routines call back.
GraphicsViewsContext GraphicsViewParts::Views() {
    return {c_.Kinds.Views(),
            c_.Host.Switches(),
            c_.Display.Display,
            c_.Graphics,
            c_.Kinds.Billet().PlanBillet,
            c_.SliceView.Slices().Geometry,
            c_.Culling,
            c_.App,
            c_.Machine.Messages,
            c_.Machine.Messenger,
            *this};
}

// --- the buttons ---

void GraphicsViewParts::BuildViewButtons() {
    QWidget* split = c_.Window.Panels()->Panel("SplitLinePanel");
    // Without the panel there are no view buttons and no part-zoom box; Button then gives null and
    // ShowState skips them.
    if (split == nullptr) return;
    auto* strip = new QWidget(split);
    strip->setObjectName(QStringLiteral("ViewButtons"));
    // Seven slots of 31 make the strip 217 pixels high, with the part-zoom box in the last one.
    strip->setGeometry(2, kViewButtonsTop, kButtonSize, kButtonPitch * (kPartZoomSlot + 1));
    for (const ViewButtonItem& item : kViewButtons) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setText(QString::fromLatin1(item.caption));
        button->setToolTip(QString::fromLatin1(item.hint));
        button->setGeometry(0, item.slot * kButtonPitch, kButtonSize, kButtonSize);
        buttons_[item.name] = button;
    }
    // A checkable button toggles itself on a click, so clicking the view already shown would
    // release it. ShowState runs after the command and sets the four again from the record.
    for (const char* name : {"Button3dView", "ButtonPlanView", "ButtonToolPath", "ButtonSideView"})
        buttons_[name]->setCheckable(true);
    partZoom_ = new QCheckBox(strip);
    partZoom_->setObjectName(QStringLiteral("PartZoom"));
    partZoom_->setToolTip(QStringLiteral("Part Zoom"));
    // Only the box shows on the narrow strip; its caption is its hint.
    partZoom_->setGeometry(7, kPartZoomSlot * kButtonPitch, 18, kButtonSize);

    Connect("Button3dView", &GraphicsViewParts::Button3dViewClick);
    Connect("ButtonPlanView", &GraphicsViewParts::ButtonPlanViewClick);
    Connect("ButtonToolPath", &GraphicsViewParts::ButtonToolPathClick);
    Connect("ButtonSideView", &GraphicsViewParts::ButtonSideViewClick);
    Connect("FlipGraphics", &GraphicsViewParts::FlipGraphicsClick);
    Connect("ExtraScaleUp", &GraphicsViewParts::ExtraScaleUpClick);
    Connect("ExtraScaleDown", &GraphicsViewParts::ExtraScaleDownClick);
    // clicked is sent for the user's click and not for setChecked, so showing the record on the
    // box does not run the command again.
    connect(partZoom_, &QCheckBox::clicked, this, [this](bool checked) { PartZoomClick(checked); });
}

// The rotate buttons have a panel of their own but share buttons_ with the view buttons, so the
// names must differ between the two tables.
void GraphicsViewParts::BuildRotateButtons() {
    QWidget* panel = c_.Window.Panels()->Panel("RotatePanel");
    if (panel == nullptr) return;
    for (const ViewButtonItem& item : kRotateButtons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setText(QString::fromLatin1(item.caption));
        button->setToolTip(QString::fromLatin1(item.hint));
        button->setGeometry(0, item.slot * kRotateButtonSize, kRotateButtonSize, kRotateButtonSize);
        buttons_[item.name] = button;
    }
    Connect("MinusX3d", &GraphicsViewParts::MinusX3dClick);
    Connect("PlusX3d", &GraphicsViewParts::PlusX3dClick);
    Connect("MinusY3d", &GraphicsViewParts::MinusY3dClick);
    Connect("PlusY3d", &GraphicsViewParts::PlusY3dClick);
    // The panel shows below the view buttons, so that it covers none of
    // the strip's buttons.
    MainPanels& panels = c_.App.Layout.Panels;
    // The sum is 365 + 31 * 7 = 582 below the edit panel's height. The number goes into the layout
    // record first, and ApplyPanels then brings the window in line with it.
    panels.RotatePanel.Top = panels.EditPanel.Height + kViewButtonsTop + kButtonPitch * (kPartZoomSlot + 1);
    c_.Window.ApplyPanels();
}

// The button must already be in buttons_: indexing a missing name would add a null entry and
// connect nothing. The command is a member pointer, called on this object at each click.
void GraphicsViewParts::Connect(const char* name, void (GraphicsViewParts::*command)()) {
    connect(buttons_[name], &QAbstractButton::clicked, this, [this, command] { (this->*command)(); });
}

// Looks up with find, so that asking for an unknown name adds no entry. The result is null as well
// for a button Qt has already deleted along with its panel.
QAbstractButton* GraphicsViewParts::Button(const char* name) const {
    const auto found = buttons_.find(name);
    return found == buttons_.end() ? nullptr : found->second.data();
}

// Copies from the records to the widgets, apart from the SideView flag, which goes to the
// simulation's controls. It may run at any time after construction, since a missing button, box or
// view is passed over.
void GraphicsViewParts::ShowState() {
    const shared::MachineKindViews& kind = c_.Kinds.Views();
    // The simulation timer moves the side picture with every tick too.
    c_.Simulation.Controls().SideView = kind.Views.SideView;
    const std::pair<const char*, ViewButton> views[] = {{"Button3dView", ViewButton::View3d},
                                                        {"ButtonPlanView", ViewButton::PlanView},
                                                        {"ButtonToolPath", ViewButton::ToolPath},
                                                        {"ButtonSideView", ViewButton::SideView}};
    // Each of the four is set, not just the new one, so the view left behind is released.
    // setChecked does not send clicked, so no command starts from here.
    for (const auto& [name, button] : views)
        if (QAbstractButton* b = Button(name)) b->setChecked(kind.Views.Pressed == button);
    // This button and the flip button lie on the same slot, 3; the two flags of the machine kind's
    // record decide which one can be seen there.
    if (QAbstractButton* side = Button("ButtonSideView")) side->setVisible(kind.ButtonSideViewVisible);
    if (QAbstractButton* flip = Button("FlipGraphics")) flip->setVisible(kind.FlipGraphicsVisible);
    if (partZoom_) {
        // Holds back the box's signals until the end of the block while the record is shown on it.
        const QSignalBlocker quiet(partZoom_);
        partZoom_->setChecked(c_.Host.Switches().PartZoom);
    }
    // update() asks Qt for a repaint later, so several calls within one event end in a single
    // drawing.
    if (QWidget* view = c_.Window.Simulation()) view->update();
}

// The command runs to its end before ShowState, so the buttons show its outcome. The context lives
// only for this call; a command must not keep a reference to it.
void GraphicsViewParts::Run(const std::function<void(GraphicsViewsContext&)>& command) {
    GraphicsViewsContext context = Views();
    command(context);
    ShowState();
}

void GraphicsViewParts::Button3dViewClick() { Run(app::Button3dViewClick); }
void GraphicsViewParts::ButtonPlanViewClick() { Run(app::ButtonPlanViewClick); }
void GraphicsViewParts::ButtonToolPathClick() { Run(app::ButtonToolPathClick); }
void GraphicsViewParts::ButtonSideViewClick() { Run(app::ButtonSideViewClick); }
void GraphicsViewParts::ExtraScaleUpClick() { Run(app::ExtraScaleUpClick); }
void GraphicsViewParts::ExtraScaleDownClick() { Run(app::ExtraScaleDownClick); }
void GraphicsViewParts::MinusX3dClick() { Run(app::MinusX3dClick); }
void GraphicsViewParts::PlusX3dClick() { Run(app::PlusX3dClick); }
void GraphicsViewParts::MinusY3dClick() { Run(app::MinusY3dClick); }
void GraphicsViewParts::PlusY3dClick() { Run(app::PlusY3dClick); }

// Run returns nothing, so the answer comes out through the captured local. That holds because Run
// calls the command at once and does not store it.
bool GraphicsViewParts::LeaveToolPathView() {
    bool left = false;
    Run([&left](GraphicsViewsContext& c) { left = app::LeaveToolPathView(c); });
    return left;
}

// The lambda's c is the views' record, while c_ is this object's own context, from which the lathe
// profile comes. The flip flag can also be set from the billet part's callback and by
// SetGraphicsFlipped.
void GraphicsViewParts::FlipGraphicsClick() {
    Run([this](GraphicsViewsContext& c) { app::FlipGraphicsClick(c, c_.Lathe, graphicsFlipped_); });
}

// Goes through Run like a click, so the pressed button follows when a rebuild, and not the user,
// selects the view.
void GraphicsViewParts::ShowView(ViewMode mode) {
    Run([mode](GraphicsViewsContext& c) {
        switch (mode) {
            case ViewMode::Mill3d: ShowMill3dView(c); break;
            case ViewMode::MillPlan: ShowMillPlanView(c); break;
            case ViewMode::MillSide: ShowMillSideView(c); break;
            case ViewMode::Turn3d: ShowTurn3dView(c); break;
            case ViewMode::TurnPlan: ShowTurnPlanView(c); break;
            case ViewMode::TurnToolPath: ShowTurnToolPathView(c); break;
        }
    });
}

// The record is built anew for each click and mouse event; what a drag must remember from press to
// release is held in zoomDrag_.
PartZoomContext GraphicsViewParts::PartZoomRecords() {
    shared::MachineTypeContext& m = c_.Machine;
    return {c_.Display.Display, c_.Graphics,  c_.Kinds.Billet(), m.Machine.Settings, c_.Host.Switches(),
            zoomDrag_,          c_.App,       m.Messages,        m.Messenger,        *this};
}

void GraphicsViewParts::PartZoomClick(bool checked) {
    PartZoomContext context = PartZoomRecords();
    app::PartZoomClick(context, checked);
    // The box has already toggled itself by now. If the routine leaves the PartZoom switch as it
    // was, this sets the box back to it.
    ShowState();
}

void GraphicsViewParts::ClearPartZoom() {
    PartZoomContext context = PartZoomRecords();
    app::ClearPartZoom(context);
    ShowState();
}

// Serves both the side picture's and the chuck's drags. As with the part zoom, the record is
// short-lived and sideDrag_ is the member that lasts from one event to the next.
ToolDragContext GraphicsViewParts::ToolDragRecords() {
    return {c_.Display.Display,
            c_.Machine.Machine.Tools,
            c_.State.CurrentToolRow,
            c_.Numbers,
            c_.Graphics.GraphicsScale,
            c_.Tooling.Views().SliceViewScale(),
            c_.Tooling.State().Current,
            c_.Tooling.State().Main,
            c_.Host.Switches(),
            c_.State.ToolPosition,
            c_.App,
            sideDrag_,
            *this};
}

// --- the timers ---

void GraphicsViewParts::SideViewTimerTimer() {
    // On a lathe this is false whatever the control type; the type counts only on a mill.
    const bool punch = !TurningMode() && c_.Machine.Control.Is(shared::ControlType::CNCGravik);
    SideViewContext context{c_.Kinds.Views().Views,
                            c_.Host.Switches(),
                            c_.Display.Display,
                            c_.SliceView.Slices().SideView,
                            c_.Tooling.State().Main,
                            punch,
                            c_.State.SpindleRunning != 0,
                            c_.State.SpindleReverse != 0,
                            c_.State.SpindleSpeed,
                            spindleFrame_,
                            *this};
    app::SideViewTimerTimer(context);
    // A tick repaints the picture and leaves the buttons alone, so ShowState is not needed here.
    if (QWidget* view = c_.Window.Simulation()) view->update();
}

void GraphicsViewParts::DrawGraphicsTimerTimer() {
    // The slice view takes in a new billet (with the machine kind's angle
    // of the 3-D view) and a new tool at its update, which on a lathe draws
    // nothing else: a lathe's tick runs it too.
    if (TurningMode()) c_.SliceView.GraphicsTimerTimer();
    // The tick takes the same views' record as the commands but does not go through Run, so the
    // buttons are not set at each tick. pixelCutBar_ is a member because it has to last between
    // ticks.
    GraphicsViewsContext views = Views();
    const shared::MachineSettings& s = c_.Machine.Machine.Settings;
    GraphicsTickContext tick{views,
                             pixelCutBar_,
                             // Nothing counts the cells a stamp cuts yet.
                             0,
                             s.AutoToolOffsets,
                             c_.Kinds.Billet().BilletShift,
                             c_.State.WorkDatum,
                             c_.State.DatumShift,
                             c_.Graphics.GraphicsScale};
    app::DrawGraphicsTimerTimer(tick);
}

// --- GraphicsViewsHost ---

bool GraphicsViewParts::TurningMode() const { return c_.Machine.Config.TurningMode != 0; }

void GraphicsViewParts::FixSimPanelSize() {
    c_.Billets.FixSimPanelSize();
    // The plan picture takes its panel's new size, and when that changed
    // (the side view shares the panel) the billet is placed in it again.
    const shared::BilletViewFrame& frame = c_.Kinds.Billet().Frame;
    // A copy of the size taken before SizePlanImages; the frame is read again after it. Going from
    // 600 by 400 to 600 by 300 places the billet again, while an unchanged size skips that step.
    const QSize before(frame.Image4Width, frame.Image4Height);
    c_.Billets.SizePlanImages();
    if (QSize(frame.Image4Width, frame.Image4Height) != before) c_.Billets.SetupBilletGeometry();
}

void GraphicsViewParts::FormResize() { c_.Window.FormResize(LayoutSender::Other); }

void GraphicsViewParts::SetupBilletGeometry() { c_.Billets.SetupBilletGeometry(); }

void GraphicsViewParts::NewBillet() { c_.Kinds.NewBillet(); }

void GraphicsViewParts::SpeedButton2Click() { c_.SliceView.Slices().SpeedButton2Click(); }

void GraphicsViewParts::SetUp3dGraphics() { c_.SliceView.Slices().SetUp3dGraphics(); }

void GraphicsViewParts::ToolTimerTimer() { c_.SliceView.Slices().ToolTimerTimer(); }

// Runs the same slice view tick that DrawGraphicsTimerTimer runs first on a lathe.
void GraphicsViewParts::UpdateTimerTimer() { c_.SliceView.GraphicsTimerTimer(); }

void GraphicsViewParts::ShowNewMove(const shared::Point3& position) { c_.Display.ShowNewMove(position); }

void GraphicsViewParts::ShowNewMoveTurn(const shared::Point3& position) { c_.Display.ShowNewMoveTurn(position); }

void GraphicsViewParts::RedrawTurningView() { c_.Billets.RedrawTurningView(); }

void GraphicsViewParts::QueueLinearMove(const shared::Point3& target) {
    c_.Motion.QueueLinearMove(true, target.X, target.Y, target.Z);
}

void GraphicsViewParts::ShowSelectedToolImages() { c_.Billets.ShowSelectedToolImages(); }

// Loads the tool type's picture and composes it into a frame as wide as the tool holder and
// holderHeight high. When the file is not found or cannot be read, the frame and path shown so far
// stay.
void GraphicsViewParts::ReloadToolFrame(const std::string& toolTypeName, int holderHeight) {
    shared::ToolingContext& tooling = c_.Tooling.Context();
    const auto path = tooling.InstallFile(tooling.ToolFolder(), toolTypeName, "1.bmp");
    if (!path) return;
    const std::optional<QImage> work = platform::LoadPicture(*path);
    if (!work || work->isNull()) return;
    shared::PictureSlot& frame = c_.Tooling.State().Main.Image1;
    // Image and Path are set together, after the last early return, so the slot never pairs a new
    // path with an old picture.
    frame.Image = motion::ComposeToolFrame(*work, c_.Display.Display.ToolHolder.Width, holderHeight);
    frame.Path = *path;
}

void GraphicsViewParts::PanelsChanged() { c_.Window.ApplyPanels(); }

// The callback may be unset; the call then does nothing.
void GraphicsViewParts::DesignSimButtonClick() {
    if (OnDesignSimButton) OnDesignSimButton();
}

// --- the mouse ---

void GraphicsViewParts::WatchSimulationView() {
    simulationView_ = c_.Window.Simulation();
    if (!simulationView_) return;
    // Without tracking, Qt sends moves only while a button is held, and the help could not follow
    // a pointer that merely passes over.
    simulationView_->setMouseTracking(true);
    simulationView_->installEventFilter(this);
}

void GraphicsViewParts::Watch(QWidget* widget, const char* name) {
    const auto found = helpControls_.find(widget);
    // A live entry means the filter is in place already, which lets WatchHelpControls run
    // repeatedly. An entry whose control has gone is null here and is overwritten below for the
    // new control at that address.
    if (found != helpControls_.end() && found->second.Control) return;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    helpControls_[widget] = {widget, name};
}

// Searches the whole tree below the window by object name. A name no widget has yet finds nothing
// and is simply tried again at the next run.
void GraphicsViewParts::WatchHelpControls() {
    for (const HelpContextEntry& entry : MainHelpContexts()) {
        for (QWidget* widget : c_.Window.findChildren<QWidget*>(QString::fromLatin1(entry.Control))) {
            // The panel windows the main window owns name their fields
            // alike; their help is their own.
            if (widget->window() != &c_.Window) continue;
            Watch(widget, entry.Control);
            // A list or memo is passed over on its viewport.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) Watch(area->viewport(), entry.Control);
        }
    }
}

// Returns false on every path: the filter only looks on, and the controls still handle their
// events themselves.
bool GraphicsViewParts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == simulationView_.data()) return SimulationMouse(event);
    if (event->type() != QEvent::MouseMove) return false;
    const auto found = helpControls_.find(watched);
    // The address alone is not enough, since the entry may belong to a deleted control; the
    // QPointer must still lead to this very object.
    if (found == helpControls_.end() || found->second.Control != watched) return false;
    // A move a child control let pass comes on to its panel; the panel's
    // help is for the pointer over the panel itself.
    const auto* widget = static_cast<const QWidget*>(watched);
    if (widget->childAt(EventPosition(event)) != nullptr) return false;
    const bool down3d = c_.Kinds.Views().Views.Pressed == ViewButton::View3d;
    // The panels are laid out again only when the routine returns true, not at every move.
    if (MainWindowMouseMove(found->second.Name, c_.Controls.Buttons().HelpContext, c_.App.Layout.Panels, down3d))
        c_.Window.ApplyPanels();
    return false;
}

// A press decides which picture is grabbed and stores it in press_; moves and the release then go
// by press_ and not by the pointer's place.
bool GraphicsViewParts::SimulationMouse(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* view = static_cast<motion::SimulationView*>(simulationView_.data());
    const motion::DisplayState& d = c_.Display.Display;
    const QPoint at = EventPosition(event);
    // The plan's boxes are measured from the plan's own corner: with the origin at (40, 10), a
    // pointer at (100, 50) is (60, 40) on the plan.
    const QPoint onPlan = at - view->PlanOrigin();
    const QPoint onSide = at - view->SideOrigin();
    // The side panel's box is in the view's coordinates, so it is tested with the unshifted point;
    // the drag routines get onSide.
    const bool overSide = d.SideView && Inside(d.SideViewPanel, at);
    PartZoomContext zoom = PartZoomRecords();
    ToolDragContext drag = ToolDragRecords();

    if (type == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // Cleared first, because a press that hits nothing sets no other value. leftHeld_ is set
        // even then, since it tells of the button and not of a drag.
        press_ = Press::None;
        leftHeld_ = true;
        // The order settles overlaps: the side picture comes before everything on the plan, and on
        // a mill the top rectangle comes before the billet. On a lathe only the chuck can be
        // grabbed there, and only while it is shown.
        if (overSide) {
            press_ = Press::Image6;
            Image6MouseDown(drag, onSide.x(), onSide.y());
        } else if (TurningMode()) {
            if (c_.Kinds.Views().TurnToolChuckVisible && Inside(c_.Tooling.State().Main.TurnToolChuck, onPlan)) {
                press_ = Press::Image7;
                Image7MouseDown(drag, onPlan.x(), onPlan.y());
            }
        } else if (Inside(d.DragTopRect, onPlan)) {
            press_ = Press::DragTopRect;
            DragTopRectMouseDown(zoom, onPlan.x(), onPlan.y());
        } else if (Inside(d.DragBillet, onPlan)) {
            press_ = Press::DragBillet;
            DragBilletMouseDown(zoom, onPlan.x(), onPlan.y());
        }
    } else if (type == QEvent::MouseMove) {
        // The boxes are not tested again, so a drag goes on when the pointer leaves the box it
        // started in.
        switch (press_) {
            case Press::DragBillet: DragBilletMouseMove(zoom, onPlan.x(), onPlan.y()); break;
            case Press::DragTopRect: DragTopRectMouseMove(zoom, onPlan.x(), onPlan.y()); break;
            case Press::Image7: Image7MouseMove(drag, onPlan.x(), onPlan.y()); break;
            case Press::Image6: Image6MouseMove(drag, onSide.x(), onSide.y()); break;
            case Press::None:
                // With nothing grabbed, the side picture still gets its moves, so its routine must
                // cope with a move that no press came before.
                if (overSide) {
                    Image6MouseMove(drag, onSide.x(), onSide.y());
                } else {
                    // Passing over the plan picture (Image4).
                    const bool down3d = c_.Kinds.Views().Views.Pressed == ViewButton::View3d;
                    if (MainWindowMouseMove("Image4", c_.Controls.Buttons().HelpContext, c_.App.Layout.Panels,
                                            down3d))
                        c_.Window.ApplyPanels();
                }
                break;
        }
    } else {
        switch (press_) {
            case Press::DragBillet: DragBilletMouseUp(zoom); break;
            case Press::DragTopRect: DragTopRectMouseUp(zoom); break;
            case Press::Image7: Image7MouseUp(drag); break;
            case Press::Image6: Image6MouseUp(drag); break;
            case Press::None: break;
        }
        // Reset after the switch has read it, so that the next move counts as passing over and not
        // as dragging.
        press_ = Press::None;
        leftHeld_ = false;
    }
    view->update();
    return false;
}

// With no focused widget, or one without an object name, the name is empty. The number passed
// beside it is the same HelpContext record that the mouse moves hand to MainWindowMouseMove.
void GraphicsViewParts::ShowContextHelp() {
    const QWidget* focused = QApplication::focusWidget();
    const std::string name = focused != nullptr ? focused->objectName().toStdString() : std::string();
    c_.WindowParts.Help().ShowContext(F1HelpContext(name, c_.Controls.Buttons().HelpContext));
}

}  // namespace trunovo::app
