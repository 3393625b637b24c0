#pragma once
// The Heidenhain graphics screen in the program: the screen and its window
// (built hidden at start-up), its timers (the cut lines' 100 ms timers and
// the 3D-VIEW's one-second timer, which runs from start-up), where the
// window stands when shown, what hiding it ends, and the keys of the
// Heidenhain panel that open, leave and close it.
//
// The Control Type menu reaches the window through the panel host's
// Graphics3d entry, so every layout that hides the panels hides it too.
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/billet/height_grid.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/display/heidenhain_screen.h"
#include "motion/slice_view/slice_view.h"
#include "motion/ui/form_3d_graphics.h"
#include "panels/heidenhain/screen/graphics_screen.h"
#include "platform/timer.h"
#include "shared/messages/message_table.h"
#include "shared/run/heidenhain_panel_state.h"

class QWidget;

namespace trunovo::app {

struct HeidenhainGraphicsPartsContext {
    motion::HeightGrid& Grid;  // renewed by the fresh-billet key
    const motion::GraphicsState& Graphics;
    motion::DisplayForm& Display;  // the tool's place and the record of the choice
    motion::TForm3dSlices& Slices;
    const motion::MainViewSizes& Sizes;  // SimPanel's height, the plan panel's bevel
    const QImage& Ramp;                  // HeidenFill
    interpreter::InterpreterHost& Host;  // ParameterMode, ShowMdiPanel1
    interpreter::InterpreterState& State;  // the status text, ToolPosition
    shared::HeidenhainPanelState& Panel;
    const shared::MessageTable& Messages;
    QWidget* Owner;  // the main window
    platform::TimerMode Timers = platform::TimerMode::Live;
};

class HeidenhainGraphicsParts final : public heidenhain::GraphicsScreen {
public:
    explicit HeidenhainGraphicsParts(const HeidenhainGraphicsPartsContext& context);
    ~HeidenhainGraphicsParts() override;
    HeidenhainGraphicsParts(const HeidenhainGraphicsParts&) = delete;
    HeidenhainGraphicsParts& operator=(const HeidenhainGraphicsParts&) = delete;

    motion::HeidenhainGraphicsScreen& Screen() { return screen_; }
    motion::TForm3dGraphics& Form() { return *form_; }
    platform::Timer& Timerx() { return timerx_; }
    platform::Timer& TimerY() { return timerY_; }
    platform::Timer& HeidTimer() { return heidTimer_; }

    // --- the panel host's Graphics3d window ---
    // Shows the window where FormShow puts it and lays the screen out.
    void ShowWindow();
    // Hides it; a shown window runs FormHide.
    void HideWindow();
    bool WindowVisible() const;
    int WindowWidth() const;
    void SetWindowLeft(int left);

    // --- the Heidenhain panel's keys on the screen ---
    // MOD: opens the screen in parameter mode with the current line's view,
    // or, when open, shows the menu.
    void ModKey();
    void ShowGraphicsScreen() override;
    void ShowGraphicsMenu() override;
    void MenuSelected() override { screen_.MenuSelected(); }
    void ArrowKey(heidenhain::GraphicsArrow arrow) override;
    int GraphicsMenuItem() const override { return screen_.Choice(); }
    void SectionModeOn() override { screen_.SectionMode = true; }
    // The height grid sized anew from the plan view (width x height cells,
    // all at the side view's full height), then the chosen view again.
    void RenewBillet() override;
    void CycleStart() override;
    // NO ENT: leaves the screen; the slice view takes its own sizes and
    // zoom back and the tool is drawn again.
    void NoEntKey();
    // The 145 and 355 panels' NO ENT: the screen left as NO ENT leaves it,
    // the zoom kept as chosen.
    void HideGraphicsScreen() override;
    // STOP: a running program reset, section mode off, the cut lines
    // stopped and drawn short again.
    void StopGraphicsRun() override;
    // GraphicsMenuShown: the run's switch and the copy the material stamp
    // reads change together, here only.
    void SetGraphicsMenuShown(bool shown);
    // Closes the screen from the panel's mode keys or a panel layout: the
    // dialogue ends, the status says the program ended, and a new billet.
    void CloseHeidenhainGraphics();

    // --- neighbours ---
    // FormHide: ResetInterpreter, then FinishRun.
    std::function<void()> OnFormHide;
    // The main window's New Billet.
    std::function<void()> OnNewBillet;
    // The panel's second prompt line cleared (its first holds the mode's
    // title, which stays).
    std::function<void()> OnClearPanelPrompt;
    // The running program reset through RESET as a panel's key resets it;
    // nothing while no program runs.
    std::function<void()> OnResetRunningProgram;
    // START on the open screen: the program-wide Cycle Start, which runs
    // the program into the screen.
    std::function<void()> OnCycleStart;
    // The Heidenhain panel window's frame, where the screen stands while
    // the panel is shown.
    std::function<QRect()> OnPanelFrame;
    // The main window's width.
    std::function<int()> OnMainWindowWidth;
    std::function<void()> OnHelp;

private:
    // Where FormShow puts the window: over the panel's screen, or at the
    // top left with the main window's width and the simulation's height.
    QRect ShowPlace() const;
    // The window hidden, the slice view sized again with the zoom item,
    // and the tool drawn where it stands.
    void LeaveScreen(int zoomItem);

    HeidenhainGraphicsPartsContext c_;
    motion::HeidenhainGraphicsScreen screen_;
    std::unique_ptr<motion::TForm3dGraphics> form_;
    platform::Timer timerx_;
    platform::Timer timerY_;
    platform::Timer heidTimer_;
};

}  // namespace trunovo::app
