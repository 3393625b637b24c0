#pragma once
// A syntax check runs in slices of a few milliseconds between the window's
// events, so on a loaded machine even a short program can take more than one
// slice. A test that reads the check's result first steps the check's timer
// until the check has ended, and shows the panel's state as the last slice
// would have.
#include "app/ui/editor/editor_tools.h"
#include "app/ui/panels/check_panel.h"

namespace trunovo::app {

inline void FinishCheck(EditorTools& tools) {
    platform::Timer& timer = tools.CheckCommands().CheckTimer;
    for (int slice = 0; slice < 100000 && timer.Enabled(); ++slice) timer.Tick();
    tools.CheckPanelWindow().Refresh();
}

}  // namespace trunovo::app
