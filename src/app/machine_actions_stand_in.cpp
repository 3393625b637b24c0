/*
 * Turns key presses into calls on the attached run-control context; until Attach has been called
 * they do nothing. Cycle start either resumes a held run or prepares a new one, and sets the
 * panels' CycleStart and CancelCycle flags to match. The axis keys choose by machine mode between
 * one incremental move, a timer-driven jog and merely noting the axis. StartJog and StopJog share
 * JogTimer, and a linked machine takes a separate path through both.
 */
#include "app/machine_actions_stand_in.h"

#include "app/cycle_buttons.h"

namespace trunovo::app {

void MachineActionsStandIn::CycleStartClick(CycleStartKey key) {
    if (c_ == nullptr) return;
    RunControlContext& c = *c_;
    const interpreter::HostSwitches& switches = c.Host.Switches();
    c.Out.HideDwellPanel();
    // The 0M panel's own key resumes a held cycle as Resume does.
    if (key == CycleStartKey::Fanuc0M && c.ProgramRunning()) {
        StartbuttonClick(c);
        c.Keys[shared::RunPanel::Fanuc0M].CycleStart = false;
        c.Keys[shared::RunPanel::Fanuc0M].CancelCycle = true;
        return;
    }
    // A linked machine whose axes are not all homed is refused without a message; the dwell panel
    // is already hidden by then.
    if (c.MachineLinkOn() && !c.Out.AllAxesHomed()) return;
    const int mode = c.App.MachineMode;
    if (!switches.ShowMdiPanel1 && !switches.PostProcess && mode != kModeAuto && mode != kModeSingle) {
        c.ShowMessage(kMsgCycleStartWrongMode);
        return;
    }

    // Asked once, before anything is started, so that the preparation here and the choice further
    // down agree.
    const bool newRun = !c.ProgramRunning();
    if (newRun) {
        c.Out.ShowEditorAsList();
        c.Out.ShowEditor(false);
        c.Out.ShowCurrentLine(c.State.CurrentLine);
    }
    if (switches.MachineLink1) c.JogTimer.SetEnabled(false);
    c.Keys[shared::RunPanel::Fanuc0M].CycleStart = false;
    c.Keys[shared::RunPanel::Fanuc0M].CancelCycle = true;
    // In parameter mode the pendant's and the 21iM's keys stay as they are.
    if (!switches.ParameterMode) {
        for (shared::RunPanel panel : {shared::RunPanel::Pendant, shared::RunPanel::Fanuc21iM}) {
            c.Keys[panel].CycleStart = false;
            c.Keys[panel].CancelCycle = true;
        }
    }
    c.Keys[shared::RunPanel::MachineLink].CycleStart = false;
    c.Keys[shared::RunPanel::MachineLink].CancelCycle = true;
    if (newRun) {
        // Sets the run's state, takes the editor's program and starts the
        // run timers.
        c.Out.StartProgramRun();
        return;
    }
    // A run held by a program stop, a manual tool change or single block.
    c.Run.CycleActive = true;
    c.Out.StartRunTimers();
}

void MachineActionsStandIn::PendantCancelCycleClick() {
    if (c_ != nullptr) c_->Out.ResetButtonClick(ResetSender::Pendant);
}

void MachineActionsStandIn::AxisKeyClick(int axis, int direction) {
    if (c_ == nullptr) return;
    RunControlContext& c = *c_;
    switch (c.App.MachineMode) {
        case kModeJog:
            c.Jog.JogDirection = direction;
            c.Jog.JogAxisIndex = axis;
            // The direction gives the increment its sign: -1 with an increment of 0.5 jogs by
            // -0.5.
            interpreter::JogAxis(c.State, c.MachineLinkOn(), c.Out, axis,
                                 static_cast<float>(direction) * c.Jog.JogIncrement);
            break;
        case kModeHome:
        case kModeDatum:
            // Only the plus key acts in HOME and DATUM; the minus key is ignored.
            if (direction > 0) AxisButtonClick(axis);
            break;
        default:
            break;
    }
}

void MachineActionsStandIn::AxisKeyPress(int axis, int direction) {
    if (c_ != nullptr && c_->App.MachineMode == kModeManual) StartJog(axis, direction);
}

// The mode is not asked, so a jog begun in MANUAL also ends when the mode has changed before the
// release.
void MachineActionsStandIn::AxisKeyRelease(int, int) { StopJog(); }

void MachineActionsStandIn::StartJog(int axis, int direction) {
    if (c_ == nullptr) return;
    c_->Jog.JogDirection = direction;
    c_->Jog.JogAxisIndex = axis;
    // A linked machine moves on its own controller's jog.
    if (!c_->MachineLinkOn()) c_->JogTimer.SetEnabled(true);
}

void MachineActionsStandIn::StopJog() {
    if (c_ == nullptr) return;
    if (c_->MachineLinkOn() && c_->App.MachineMode == kModeManual) {
        // StartJog never enabled the timer for a linked machine, so the link's stop takes the
        // place of the steps below.
        c_->Out.LinkStopClick();
        return;
    }
    c_->Out.EmptyMoveQueue();
    c_->JogTimer.SetEnabled(false);
}

void MachineActionsStandIn::AxisButtonClick(int axis) {
    if (c_ != nullptr) c_->Jog.JogAxisIndex = axis;
}

}  // namespace trunovo::app
