#pragma once
// Switching the emulated control is the main window's Control Type menu;
// shared services that must select a control (start-up, the set-up window,
// lessons) ask it through this interface.
#include "shared/machine/control_type.h"

namespace trunovo::shared {

class ControlSwitch {
public:
    virtual ~ControlSwitch() = default;
    // Runs the control's menu handler. fromMenu is true only for a user's
    // choice in the menu; a selection by program skips saving the previous
    // machine's billet settings.
    virtual void SelectControl(ControlType type, bool fromMenu) = 0;
};

}  // namespace trunovo::shared
