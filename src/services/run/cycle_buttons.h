#pragma once
// The cycle buttons: Cycle Start ("go"), Cycle Stop ("stop"), Pause and
// Resume (PauseButton and StartButton in one place) and RESET. Cycle Start
// and the stop's Cancel Cycle are the control panels' shared actions; Pause
// holds a run by stopping its timers and Resume starts them again.
#include "services/run/run_control_context.h"

namespace trunovo::services {

inline constexpr int kCycleButtonsHelpContext = 10019;

// The Fanuc 0M panel's cycle start while that panel stands beside the
// window (and the Heidenhain panel does not) and a program runs; the
// program-wide cycle start as the main window's key otherwise.
void GoClick(RunControlContext& c);
// Cycle Start comes back, Pause shows, and the pendant's Cancel Cycle
// resets the run.
void StopClick(RunControlContext& c);
// Only while a program runs; with the machine link the controller's feed
// goes to 0 (Pause) or back (Resume) as well.
void PauseButtonClick(RunControlContext& c);
// The machine link's unsafe alarm during a run: Pause, with the Pause key
// shown pressed.
void PauseButtonHeldByMachine(RunControlContext& c);
void StartbuttonClick(RunControlContext& c);
void ResetButtonClick(RunControlContext& c);

// Passing over Cycle Start shows the step buttons beside it; passing over
// Cycle Stop hides them.
void GoMouseMove(RunControlContext& c);
void StopMouseMove(RunControlContext& c);

}  // namespace trunovo::services
