/*
 * Runs the Heidenhain graphics screen: it joins the screen's logic, its window and three timers to
 * hooks that the rest of the program fills in. Key presses arrive from the window's hooks or
 * through the GraphicsScreen interface, and change screen_, whose Open flag decides what MOD and
 * START do. Opening sets parameter mode, shows the window and draws the chosen view. The ways out
 * all pass through HideWindow, which stops the cut-line timers and reports the hiding, and then
 * give the slice view its own sizes back.
 */
#include "app/ui/panels/heidenhain_graphics_parts.h"

#include <QWidget>

#include <algorithm>

namespace trunovo::app {

namespace {

constexpr int kCutLineTimerMs = 100;
constexpr int kRowsTimerMs = 1000;
// The screen's place while no panel is shown.
constexpr int kLoosePlace = 10;
// The status text CloseHeidenhainGraphics leaves: the end of the program.
constexpr int kMsgProgramEnded = 58;

}  // namespace

// The form and the timers work on screen_, so screen_ is built before them. The callbacks below
// hold this object's address.
HeidenhainGraphicsParts::HeidenhainGraphicsParts(const HeidenhainGraphicsPartsContext& context)
    : c_(context),
      screen_({context.Grid, context.Graphics, context.Display.Display, context.Display.Cut,
               context.Slices.Geometry, context.Display.Heidenhain, context.Ramp,
               context.Host.Switches().ParameterMode, context.Slices.Update.SliceViewReady}),
      form_(std::make_unique<motion::TForm3dGraphics>(screen_, context.Owner)),
      timerx_("Timerx", kCutLineTimerMs, context.Timers),
      timerY_("TimerY", kCutLineTimerMs, context.Timers),
      heidTimer_("HeidTimer", kRowsTimerMs, context.Timers) {
    form_->hide();
    timerx_.SetCallback([this] { screen_.TimerxTimer(); });
    timerY_.SetCallback([this] { screen_.TimerYTimer(); });
    // The screen switches its cut-line timers on itself through these two hooks; HideWindow and
    // StopGraphicsRun switch them off.
    screen_.StartTimerx = [this] { timerx_.SetEnabled(true); };
    screen_.StartTimerY = [this] { timerY_.SetEnabled(true); };
    // The rows' timer runs from start-up; its handler waits for the slice
    // view and draws only in the 3D-VIEW.
    heidTimer_.SetCallback([this] { screen_.HeidTimerTimer(); });
    heidTimer_.SetEnabled(true);
    form_->OnModKey = [this] { ModKey(); };
    form_->OnNoEntKey = [this] { NoEntKey(); };
    // The window's START needs an open screen, while CycleStart below passes the key on without
    // that test.
    form_->OnStartKey = [this] {
        if (screen_.Open && OnCycleStart) OnCycleStart();
    };
    form_->OnStopKey = [this] { StopGraphicsRun(); };
    form_->OnHelp = [this] {
        if (OnHelp) OnHelp();
    };
}

// Timers and form hooks call back into this object, so they are silenced before the members start
// to go.
HeidenhainGraphicsParts::~HeidenhainGraphicsParts() {
    timerx_.SetEnabled(false);
    timerY_.SetEnabled(false);
    heidTimer_.SetEnabled(false);
    form_->OnModKey = nullptr;
    form_->OnNoEntKey = nullptr;
    form_->OnStartKey = nullptr;
    form_->OnStopKey = nullptr;
    form_->OnHelp = nullptr;
}

// A panel frame that is not valid falls through to the loose place. There the size is kept to at
// least 1, so a main window width of 0 gives a window 1 wide.
QRect HeidenhainGraphicsParts::ShowPlace() const {
    if (c_.Host.Switches().ShowMdiPanel1 && OnPanelFrame) {
        const QRect panel = OnPanelFrame();
        if (panel.isValid()) return panel;
    }
    const int width = OnMainWindowWidth ? OnMainWindowWidth() : c_.Sizes.SimPanelWidth;
    return {kLoosePlace, kLoosePlace, std::max(1, width), std::max(1, c_.Sizes.SimPanelHeight)};
}

void HeidenhainGraphicsParts::ShowWindow() {
    motion::TForm3dGraphics& form = *form_;
    const QRect place = ShowPlace();
    // A maximised or minimised window would not take the place and size that follow, so it is made
    // normal first.
    form.setWindowState(Qt::WindowNoState);
    form.move(place.topLeft());
    form.resize(place.size());
    // The screen is laid out from the size just set, before the window appears.
    screen_.FormShow(form.size(), c_.Sizes.PlanViewPanelBevel);
    form.show();
    form.raise();
}

void HeidenhainGraphicsParts::HideWindow() {
    timerx_.SetEnabled(false);
    timerY_.SetEnabled(false);
    // Visibility is noted before hiding, since afterwards it would read false. A second call
    // therefore does not run OnFormHide again.
    const bool shown = form_->isVisible();
    form_->hide();
    screen_.Open = false;
    if (shown && OnFormHide) OnFormHide();
}

bool HeidenhainGraphicsParts::WindowVisible() const { return form_->isVisible(); }

int HeidenhainGraphicsParts::WindowWidth() const { return form_->frameGeometry().width(); }

void HeidenhainGraphicsParts::SetWindowLeft(int left) { form_->move(left, form_->y()); }

void HeidenhainGraphicsParts::SetGraphicsMenuShown(bool shown) {
    c_.Host.Switches().ParameterMode = shown;
    c_.Display.Heidenhain.ParameterMode = shown;
}

void HeidenhainGraphicsParts::ModKey() {
    if (screen_.Open)
        ShowGraphicsMenu();
    else
        ShowGraphicsScreen();
}

void HeidenhainGraphicsParts::ShowGraphicsScreen() {
    SetGraphicsMenuShown(true);
    ShowWindow();
    screen_.Open = true;
    screen_.MenuSelected();
}

// The window stays up and Open stays true, so a further MOD shows the menu again.
void HeidenhainGraphicsParts::ShowGraphicsMenu() {
    c_.Display.Display.FullRedrawPending = true;
    screen_.Image3dShown = false;
    screen_.Hide3planes();
    screen_.Showmenu();
}

void HeidenhainGraphicsParts::ArrowKey(heidenhain::GraphicsArrow arrow) {
    using heidenhain::GraphicsArrow;
    switch (arrow) {
        case GraphicsArrow::Down: screen_.DownKey(); break;
        case GraphicsArrow::Up: screen_.UpKey(); break;
        case GraphicsArrow::Right: screen_.RightKey(); break;
        case GraphicsArrow::Left: screen_.LeftKey(); break;
    }
}

void HeidenhainGraphicsParts::RenewBillet() {
    // Turning work gets the same milling grid.
    c_.Grid.Allocate(c_.Graphics.PlanBilletWidth, c_.Graphics.PlanBilletHeight, c_.Graphics.SideBilletHeight);
    screen_.MenuSelected();
}

void HeidenhainGraphicsParts::CycleStart() {
    if (OnCycleStart) OnCycleStart();
}

// Either sign of the screen is enough to leave it; with neither, the key must not touch the slice
// view's zoom.
void HeidenhainGraphicsParts::NoEntKey() {
    if (!screen_.Open && !form_->isVisible()) return;
    LeaveScreen(motion::kZoomStartItem);
}

void HeidenhainGraphicsParts::HideGraphicsScreen() { LeaveScreen(c_.Slices.ZoomItemIndex); }

// Parameter mode goes off before the window hides, so OnFormHide already sees it off. The bitmap
// size is put back before the zoom item is applied, and the tool is drawn last, on the restored
// view.
void HeidenhainGraphicsParts::LeaveScreen(int zoomItem) {
    SetGraphicsMenuShown(false);
    HideWindow();
    c_.Slices.FixBitMapSize();
    c_.Slices.RadioGroup1Click(zoomItem);
    c_.Display.ShowNewMove(c_.State.ToolPosition);
}

// The window stays open. Both cut-line flags are cleared before ShowArrowLines, so that the lines
// are drawn from the stopped state.
void HeidenhainGraphicsParts::StopGraphicsRun() {
    if (OnResetRunningProgram) OnResetRunningProgram();
    screen_.SectionMode = false;
    timerx_.SetEnabled(false);
    timerY_.SetEnabled(false);
    screen_.CutLinesFull = false;
    screen_.ShowArrowLines();
}

// Unlike LeaveScreen, this hides the window while parameter mode is still on, and applies no zoom
// item and draws no tool; the new billet comes last, after the sizes are restored.
void HeidenhainGraphicsParts::CloseHeidenhainGraphics() {
    // A dialogue the screen's keys left open (a GOTO) ends with it: its
    // prompt would stay with no screen to answer it, and the mode keys
    // would refuse while it lasts.
    if (c_.Panel.DialogueOpen) shared::ResetCrtScreen(c_.Panel);
    c_.Panel.DialogueKind = -1;
    c_.State.RunStatusText = c_.Messages.Text(kMsgProgramEnded);
    HideWindow();
    SetGraphicsMenuShown(false);
    c_.Slices.FixBitMapSize();
    if (OnClearPanelPrompt) OnClearPanelPrompt();
    if (OnNewBillet) OnNewBillet();
}

}  // namespace trunovo::app
