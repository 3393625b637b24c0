/*
 * Turns the cycle keys into shared panel actions, timer calls and button flags. Pause stops the
 * run's timers and offers Resume in place of Cycle Start; Resume reverses both, and Stop restores
 * the same flags before it cancels the cycle.
 */
#include "services/run/cycle_buttons.h"

namespace trunovo::services {

void GoClick(RunControlContext& c) {
    const interpreter::HostSwitches& switches = c.Host.Switches();
    if (switches.ShowMdiPanel1 && !c.Out.HeidenhainPanelVisible() && c.ProgramRunning())
        c.Actions.CycleStartClick(CycleStartKey::Fanuc0M);
    else
        c.Actions.ProgramCycleStartClick(Sender::MainWindow);
}

// Unlike Pause and Resume this does not ask whether a program runs, so the buttons return to their
// idle state in either case.
void StopClick(RunControlContext& c) {
    c.Buttons.GoEnabled = true;
    c.Buttons.StartButtonShown = false;
    c.Buttons.PauseDown = false;
    c.Actions.PendantCancelCycleClick();
}

void PauseButtonClick(RunControlContext& c) {
    if (!c.ProgramRunning()) return;
    if (c.MachineLinkOn()) c.Out.LinkPauseClick();
    c.Buttons.GoEnabled = false;
    c.Buttons.StartButtonShown = true;
    c.Out.StopRunTimers();
}

void PauseButtonHeldByMachine(RunControlContext& c) {
    if (!c.ProgramRunning()) return;
    PauseButtonClick(c);
    // PauseButtonClick leaves this flag alone; Resume and Stop clear it.
    c.Buttons.PauseDown = true;
}

void StartbuttonClick(RunControlContext& c) {
    if (!c.ProgramRunning()) return;
    if (c.MachineLinkOn()) c.Out.LinkStartClick();
    c.Buttons.GoEnabled = true;
    c.Buttons.StartButtonShown = false;
    c.Buttons.PauseDown = false;
    c.Out.StartRunTimers();
}

void ResetButtonClick(RunControlContext& c) { c.Out.ResetButtonClick(ResetSender::ResetButton); }

void GoMouseMove(RunControlContext& c) {
    c.Buttons.HelpContext = kCycleButtonsHelpContext;
    c.App.Layout.Panels.StepByStepPanel.Visible = true;
    c.Out.PanelsChanged();
}

void StopMouseMove(RunControlContext& c) {
    c.Buttons.HelpContext = kCycleButtonsHelpContext;
    c.App.Layout.Panels.StepByStepPanel.Visible = false;
    c.Out.PanelsChanged();
}

}  // namespace trunovo::services
