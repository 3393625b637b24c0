/*
 * Turns clicks on the mode and step buttons into the state a run reads. A mode handler stores the
 * new mode in App.MachineMode, ApplyMachineMode derives the lit button, calculator strip, hints,
 * single-block switch and timers from it, and the link's control mode goes out last.
 * ApplyMachineMode takes no mode argument, so the mode must be stored before the call. The step
 * handlers bypass all this and set only the step button and its two run switches, also while a
 * program runs.
 */
#include "services/run/machine_mode.h"

#include "services/run/program_run_start.h"

namespace trunovo::services {

const char* ModeButtonName(ModeButton button) {
    switch (button) {
        case ModeButton::None: return "";
        case ModeButton::EditButton: return "EditButton";
        case ModeButton::AutoButton: return "AutoButton";
        case ModeButton::ManualButton: return "ManualButton";
        case ModeButton::RapidButton: return "RapidButton";
        case ModeButton::JogButton: return "JogButton";
        case ModeButton::HomeButton: return "HomeButton";
        case ModeButton::DatumButton: return "DatumButton";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when an enumerator lacks its case.
    return "";
}

const char* StepButtonName(StepButton button) {
    switch (button) {
        case StepButton::AutoStep: return "AutoStep";
        case StepButton::SingleStepButton: return "SingleStepButton";
        case StepButton::StepByStep: return "StepByStep";
    }
    return "";
}

namespace {

// Takes message numbers and looks the texts up at each call. Only EDIT and AUTO use it; the other
// modes leave the hints as they find them.
void SetHints(RunControlContext& c, int topLine, int downArrow) {
    c.Buttons.TopLineHint = c.Messages.Text(topLine);
    c.Buttons.DownArrowHint = c.Messages.Text(downArrow);
}

// A mode change while a program runs: message 160, and the group shows the
// run's own button again (AUTO while the mode is AUTO, else single step).
bool RefusedWhileRunning(RunControlContext& c) {
    if (!c.ProgramRunning()) return false;
    c.ShowMessage(kMsgRefusedWhileRunning);
    if (c.App.MachineMode == kModeAuto)
        c.Buttons.ModeDown = ModeButton::AutoButton;
    else
        PressStepButton(c, StepButton::SingleStepButton);
    // True tells the caller to return at once, before it has changed the mode or RapidMove under
    // the running program.
    return true;
}

// The two numbers are separate codes: mode is the program's own, linkMode the link's. Several
// modes share one link code; MANUAL, JOG and DATUM all go out as 1.
void SelectMode(RunControlContext& c, int mode, int linkMode) {
    c.App.MachineMode = mode;
    ApplyMachineMode(c);
    c.Out.SendControlMode(linkMode);
}

void SelectManual(RunControlContext& c, bool rapid, ModeButton button) {
    if (RefusedWhileRunning(c)) return;
    // Must be set before SelectMode, because the MANUAL case of ApplyMachineMode reads it to
    // choose between the traverse rate and the feed rate.
    c.State.RapidMove = rapid ? 1 : 0;
    // MANUAL keeps the button that chose it down.
    c.Buttons.ModeDown = button;
    SelectMode(c, kModeManual, kLinkModeJog);
}

}  // namespace

// StepDown holds a single button, so pressing one releases the others, and StepByStep is cleared
// by either of the other two. SingleBlock is left to the caller.
void PressStepButton(RunControlContext& c, StepButton button) {
    c.Buttons.StepDown = button;
    c.Controls.StepByStep = button == StepButton::StepByStep;
}

void ApplyMachineMode(RunControlContext& c) {
    if (c.ParameterMode()) {
        c.ShowMessage(kMsgModeRefusedInParameterMode);
        return;
    }
    // Has to come before the switch: the SINGLE case starts the timers again, and a stop after it
    // would undo that.
    c.Out.StopRunTimers();
    bool& calculatorShown = c.App.Layout.Panels.CalcFormPanel.Visible;
    switch (c.App.MachineMode) {
        case kModeEdit:
            calculatorShown = true;
            c.Buttons.ModeDown = ModeButton::EditButton;
            SetHints(c, kMsgTopLineHintEdit, kMsgDownArrowHintEdit);
            break;
        case kModeManual: {
            calculatorShown = false;
            const bool rapid = c.State.RapidMove != 0;
            // The link's rapid setting is kept up to date even with the link off; only the rates
            // below wait for it to be on.
            c.Out.SetLinkFastTraverse(rapid);
            if (c.MachineLinkOn()) {
                if (rapid)
                    c.Out.SendFastTraverseRate();
                else
                    c.Out.SendFeedRate();
            }
            break;
        }
        case kModeAuto:
            c.Buttons.ModeDown = ModeButton::AutoButton;
            c.Controls.SingleBlock = false;
            calculatorShown = false;
            SetHints(c, kMsgTopLineHintAuto, kMsgDownArrowHintAuto);
            break;
        case kModeSingle:
            calculatorShown = false;
            c.Out.StartRunTimers();
            c.Controls.SingleBlock = true;
            PressStepButton(c, StepButton::SingleStepButton);
            break;
        case kModeJog:
            calculatorShown = false;
            c.Buttons.ModeDown = ModeButton::JogButton;
            break;
        case kModeHome:
            calculatorShown = false;
            c.Buttons.ModeDown = ModeButton::HomeButton;
            break;
        case kModeDatum:
            calculatorShown = false;
            c.Buttons.ModeDown = ModeButton::DatumButton;
            break;
        default:
            // Not a mode of the list: nothing follows it.
            break;
    }
    c.Out.PanelsChanged();
}

void EditButtonClick(RunControlContext& c) {
    if (c.App.ConfigFileMissing) return;
    if (RefusedWhileRunning(c)) return;
    c.Out.ShowEditor(true);
    c.App.MachineMode = kModeEdit;
    c.Out.ClearEditorSelection();
    ApplyMachineMode(c);
    c.Out.SendControlMode(kLinkModeJog);
}

void AutoButtonClick(RunControlContext& c) {
    // Allowed during a run: applying the mode stops the run timers, which
    // holds the run until Cycle Start.
    c.App.MachineMode = kModeAuto;
    // Zero-based index of the last line: 120 lines give 119, an empty editor gives -1.
    c.State.LastLineIndex = c.Out.EditorLineCount() - 1;
    ApplyMachineMode(c);
    c.Out.ShowEditorAsList();
    c.Out.ShowEditor(false);
    // The list marks the line the next run starts at.
    if (!c.ProgramRunning()) c.State.CurrentLine = RunStartLine(c.Run.ProgramLines, c.State.CurrentLine);
    // During a run this is the line the run has reached. Otherwise RunStartLine has just adjusted
    // it: with ten lines and the current one at a blank index 9, it becomes 0; at index 4 with a
    // block still at 7, it stays 4.
    c.Out.ShowCurrentLine(c.State.CurrentLine);
    c.Out.SendControlMode(kLinkModeAuto);
}

void ManualButtonClick(RunControlContext& c) { SelectManual(c, false, ModeButton::ManualButton); }

void RapidButtonClick(RunControlContext& c) { SelectManual(c, true, ModeButton::RapidButton); }

void JogButtonClick(RunControlContext& c) {
    if (RefusedWhileRunning(c)) return;
    SelectMode(c, kModeJog, kLinkModeJog);
}

void HomeButtonClick(RunControlContext& c) {
    if (RefusedWhileRunning(c)) return;
    SelectMode(c, kModeHome, kLinkModeHome);
}

void DatumButtonClick(RunControlContext& c) {
    if (RefusedWhileRunning(c)) return;
    SelectMode(c, kModeDatum, kLinkModeJog);
}

// Goes through the click handlers, so their refusals hold here too.
void ModeButtonClick(RunControlContext& c, ModeButton button) {
    switch (button) {
        case ModeButton::None: return;
        case ModeButton::EditButton: return EditButtonClick(c);
        case ModeButton::AutoButton: return AutoButtonClick(c);
        case ModeButton::ManualButton: return ManualButtonClick(c);
        case ModeButton::RapidButton: return RapidButtonClick(c);
        case ModeButton::JogButton: return JogButtonClick(c);
        case ModeButton::HomeButton: return HomeButtonClick(c);
        case ModeButton::DatumButton: return DatumButtonClick(c);
    }
}

void AutoStepClick(RunControlContext& c) {
    PressStepButton(c, StepButton::AutoStep);
    c.Controls.SingleBlock = false;
}

// SingleBlock and StepByStep are not both left on by these handlers: this one gives true and
// false, StepByStepClick false and true, AutoStepClick false for both.
void SingleStepButtonClick(RunControlContext& c) {
    PressStepButton(c, StepButton::SingleStepButton);
    c.Controls.SingleBlock = true;
}

void StepByStepClick(RunControlContext& c) {
    PressStepButton(c, StepButton::StepByStep);
    c.Controls.SingleBlock = false;
}

void StepButtonClick(RunControlContext& c, StepButton button) {
    // The lit stepping button pressed again puts the run back to automatic,
    // as a switch that is pressed off.
    if (button != StepButton::AutoStep && c.Buttons.StepDown == button) button = StepButton::AutoStep;
    // Works on the replaced value: a first click on SingleStepButton turns SingleBlock on, a
    // second arrives here as AutoStep and turns it off, a third turns it on again.
    switch (button) {
        case StepButton::AutoStep: return AutoStepClick(c);
        case StepButton::SingleStepButton: return SingleStepButtonClick(c);
        case StepButton::StepByStep: return StepByStepClick(c);
    }
}

}  // namespace trunovo::services
