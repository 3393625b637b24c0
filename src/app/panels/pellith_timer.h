#pragma once
// The main window's keypad timer (PellithTimer, 10 ms while a keypad link
// is on): the code of the last key pressed on the external keypad goes to
// the first visible panel, in the order 0M, 0T, Heidenhain, 21i-T, 21i-M.
#include <optional>

#include "services/run/panel_host.h"

namespace trunovo::app {

using services::PanelHost;
using services::PanelWindow;

inline constexpr int kPellithTimerMs = 10;

// One tick: nothing while no key is pending (code 0) or no panel is
// visible. Returns the panel that got the code.
std::optional<PanelWindow> PellithTimerTimer(int pendingKeyCode, PanelHost& panels);

}  // namespace trunovo::app
