#pragma once
// The main window's Single Edit layout: one editor beside the simulation
// area, the window back to its remembered size in the top left corner.
// Called at start-up and whenever the program returns to the plain editor.
#include "shared/settings/configuration.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::shared {

struct MainWindowLayout {
    // The Options menu's three layouts; one is checked.
    bool SingleEdit1 = false, FullScreen1 = true, DualEdit1 = false;
    bool Maximized = false;
    WindowPlace Window;
    // The editor's bar and the simulation area, in client pixels. The
    // editor bar's size is the resize handler's to set.
    PixelBox EditPanel, SimPanel;
};

// The window's frame: how much wider and taller it is than its client
// area, and the width of the bar that divides the editor from the graphics.
struct MainWindowFrame {
    int FrameWidth = 0, FrameHeight = 0;
    int SplitLinePanelWidth = 4;
};

// Lays the window out at the remembered main-window size (the size it had
// when it was last a normal window), which becomes the window's width and
// height in the configuration too. A remembered size of 0 keeps the
// configuration's current size.
void SingleEditLayout(MainWindowLayout& layout, ConfigurationState& config, const MainWindowFrame& frame);

}  // namespace trunovo::shared
