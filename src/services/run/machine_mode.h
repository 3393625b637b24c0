#pragma once
// The machine mode and the buttons that choose it: EDIT, AUTO, MANUAL,
// RAPID, JOG, HOME and DATUM under the editor, and the step buttons that
// choose single-block and step-by-step runs. While a program runs only AUTO
// may be pressed; the others are refused with message 160 and the button
// group is put back.
#include "services/run/run_control_context.h"

namespace trunovo::services {

inline constexpr int kMsgModeRefusedInParameterMode = 128;
inline constexpr int kMsgRefusedWhileRunning = 160;
inline constexpr int kMsgTopLineHintAuto = 199;
inline constexpr int kMsgDownArrowHintAuto = 200;
inline constexpr int kMsgTopLineHintEdit = 610;
inline constexpr int kMsgDownArrowHintEdit = 669;

// The control mode each mode button tells the machine link: 0 home, 1 jog,
// 2 auto.
inline constexpr int kLinkModeHome = 0;
inline constexpr int kLinkModeJog = 1;
inline constexpr int kLinkModeAuto = 2;

// Applies AppState::MachineMode: refused (message 128) in the Heidenhain
// panel's parameter mode; otherwise the run timers stop and the mode's
// button, calculator strip, hints and single-block switch follow. MANUAL
// keeps the button that chose it and tells the link rapid or feed; SINGLE
// starts the run timers again.
void ApplyMachineMode(RunControlContext& c);

// The mode buttons. EDIT does nothing at all while start-up found no
// configuration file.
void EditButtonClick(RunControlContext& c);
void AutoButtonClick(RunControlContext& c);
void ManualButtonClick(RunControlContext& c);
void RapidButtonClick(RunControlContext& c);
void JogButtonClick(RunControlContext& c);
void HomeButtonClick(RunControlContext& c);
void DatumButtonClick(RunControlContext& c);
void ModeButtonClick(RunControlContext& c, ModeButton button);

// The step buttons: single block on with SingleStepButton, off with the
// other two; StepByStep being down is what the simulation timer reads.
void AutoStepClick(RunControlContext& c);
void SingleStepButtonClick(RunControlContext& c);
void StepByStepClick(RunControlContext& c);
// A click on a step button; the lit single-block or step-by-step button
// clicked again clicks AutoStep instead.
void StepButtonClick(RunControlContext& c, StepButton button);
// Puts a step button down without its click.
void PressStepButton(RunControlContext& c, StepButton button);

}  // namespace trunovo::services
