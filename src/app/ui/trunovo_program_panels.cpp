// The composition root, wiring the operator panels: the Heidenhain panel, its
// menu, graphics and mode keys, the main view keys.
#include "app/ui/trunovo_program.h"

#include <algorithm>

#include "app/commands/help_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/run/run_control_strips.h"
#include "interpreter/state/reset_interpreter.h"
#include "motion/ui/bitmap_form.h"
#include "services/run/cycle_buttons.h"

namespace trunovo::app {

using services::MainViewKey;
using services::PanelWindow;
using services::ResetSender;

void TrunovoProgram::WireHeidenhainMenu() {
    // The panel's menu captions (its items and Inc Jog Table) are the
    // caption store's.
    dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(&heidenhainParts_->Window(), captions_));
    HeidenhainPanelHooks hooks;
    hooks.Help = &windowParts_->Help();
    hooks.GMHelpButtonClick = [this] { lessons_->GMHelpButtonClick(); };
    hooks.Vuzu328LinkClick = [this] { machineLink_->Menu().Vuzu328LinkClick(); };
    hooks.HomeOnClick = [this](int axis) { controlStrips_->LinkCalls().HomeOnClick(axis); };
    // The whole window on the page, without a heading.
    hooks.PrintWindow = [this](QWidget& window) { programFiles_->PrintWindow(window, std::string()); };
    link::DncLink& dnc = dncLink_->Link();
    hooks.SwitchKeypadLink = [&dnc](heidenhain::PellithItem item, bool on) {
        return dnc.SwitchKeypadLink(
            item == heidenhain::PellithItem::PellithLink ? link::KeypadItem::Heidenhain : link::KeypadItem::HeidenhainOld,
            on);
    };
    hooks.KeypadReleaseSeen = &dnc.Keypad().KeyReleased;
    hooks.MainViewKeyClick = [this](MainViewKey key) { PressMainViewKey(key); };
    hooks.SetLinkNextCommand = [this](const std::string& command) {
        morrelLink_->Link().Records().SendString = command;
    };
    heidenhainParts_->UseProgramHooks(std::move(hooks));
    controlMenus_->Panels().OnHeidenhainPellithAction = [this](int code) { heidenhainParts_->PellithAction(code); };
}

void TrunovoProgram::PressMainViewKey(fanuc::MainViewKey key) {
    GraphicsViewParts& views = *views_;
    switch (key) {
        case fanuc::MainViewKey::View3d: views.Button3dViewClick(); break;
        case fanuc::MainViewKey::Plan: views.ButtonPlanViewClick(); break;
        case fanuc::MainViewKey::ToolPath: views.ButtonToolPathClick(); break;
        case fanuc::MainViewKey::Side: views.ButtonSideViewClick(); break;
        case fanuc::MainViewKey::ZoomIn: views.ExtraScaleUpClick(); break;
        case fanuc::MainViewKey::ZoomOut: views.ExtraScaleDownClick(); break;
    }
}

void TrunovoProgram::WireHeidenhainPanel() {
    HeidenhainPanelParts& panel = *heidenhainParts_;
    simulation_->OnHeidenhainPanelView = [&panel](interpreter::PanelView& view) { panel.FillPanelView(view); };
    simulation_->OnShowHeidenhainDisplay = [&panel](const interpreter::HeidenhainDisplay& display) {
        panel.Window().ShowHeidenhainDisplay(display);
    };
    simulation_->OnShowIsoPage = [&panel](int line) { panel.ShowIsoPage(line); };
    panel.OnAskText = [this](const std::string& caption, const std::string& prompt) {
        return boxes_.AskText(caption, prompt, std::string());
    };
    // One help file serves the four dialects; F1 in the main window takes
    // the main window's back.
    panel.Window().OnActivate = [this] { windowParts_->Help().SelectFile("HeidISO"); };
    windowParts_->OnHighlightSelectedAxis = [&panel] { panel.Window().HighlightSelectedAxis(); };
    windowParts_->OnPlaceHeidenhainPanel = [this, &panel] { panel.PlaceAtRightEdge(Screen().Width); };
}

void TrunovoProgram::WireHeidenhainGraphics(platform::TimerMode timerMode) {
    heidenhainGraphics_ = std::make_unique<HeidenhainGraphicsParts>(HeidenhainGraphicsPartsContext{
        heightGrid_, graphics_, display_, sliceView_->Slices(), sliceView_->Sizes(),
        sliceView_->Shading().Store().HeidenFill(), interpreterHost_, machine_, heidenhainPanel_, messages_,
        window_.get(), timerMode});
    HeidenhainGraphicsParts& g = *heidenhainGraphics_;
    g.OnFormHide = [this] {
        interpreter::ResetInterpreter(simulation_->Interpreter());
        simulation_->FinishRun();
    };
    g.OnNewBillet = [this] { kinds_->NewBillet(); };
    g.OnClearPanelPrompt = [this] { heidenhainParts_->Window().ClearPrompt(); };
    g.OnCycleStart = [this] { controlStrips_->Strips().Run(services::GoClick); };
    // The graphics window covers the panel's screen, above its keypad, all
    // but the first row: the error line says there why a key was refused.
    g.OnPanelFrame = [this] {
        QWidget* panel = controlMenus_->Panels().Window(PanelWindow::Heidenhain);
        if (!panel || !panel->isVisible()) return QRect();
        QRect frame = panel->geometry();
        heidenhain::CrtForm& crt = heidenhainParts_->Window();
        if (const int height = crt.Screen().CrtScreenHeight; height > 0) frame.setHeight(height);
        frame.setTop(std::min(frame.bottom(), frame.top() + crt.ErrorLineBottom()));
        return frame;
    };
    heidenhainParts_->OnGraphicsMenuShown = [this] { return interpreterHost_.Switches().ParameterMode; };
    heidenhainParts_->OnCloseGraphicsMenu = [&g] {
        g.HideWindow();
        g.SetGraphicsMenuShown(false);
    };
    g.OnMainWindowWidth = [this] { return window_->width(); };
    g.OnHelp = [this] { HeidenhainGraphicsHelpClick(windowParts_->Help()); };
    sliceView_->OnClear3dImage = [&g] { g.Screen().Clear3dImage(); };
    sliceView_->OnHeidTimerTimer = [&g] { g.Screen().HeidTimerTimer(); };
    simulation_->OnPlanView = [&g] { g.Screen().PlanView(true); };
    simulation_->OnPlanViewShaded = [&g] { g.Screen().PlanViewShaded(); };
    controlMenus_->Panels().UseGraphicsScreen(&g);
    controlMenus_->OnCloseHeidenhainGraphics = [&g] { g.CloseHeidenhainGraphics(); };
    heidenhainParts_->OnCloseHeidenhainGraphics = [&g] { g.CloseHeidenhainGraphics(); };
    // The panel's keys drive the screen; its own M key is the panel's MOD.
    heidenhainParts_->UseGraphicsScreen(&g);
    g.Form().OnModKey = [this] { heidenhainParts_->Window().Keys().Press(heidenhain::PanelKey::ModButton); };
    g.OnResetRunningProgram = [this] {
        if (app_.ProgramRunning) simulation_->ResetButtonClick(ResetSender::Panel);
    };
}

void TrunovoProgram::WireHeidenhainModeKeys() {
    heidenhainParts_->UseModeKeys(controlStrips_->Context(), numbers_, simulation_->CommsArray());
}

}  // namespace trunovo::app
