/*
 * Switches the main window to one editor and derives the panel boxes from the window size less its
 * frame.
 */
#include "shared/settings/single_edit_layout.h"

#include <algorithm>

namespace trunovo::shared {

void SingleEditLayout(MainWindowLayout& layout, ConfigurationState& config, const MainWindowFrame& frame) {
    layout.SingleEdit1 = true;
    layout.FullScreen1 = false;
    layout.DualEdit1 = false;
    layout.Maximized = false;

    if (config.RememberedMainWidth > 0) config.MainWidth = config.RememberedMainWidth;
    if (config.RememberedMainHeight > 0) config.MainHeight = config.RememberedMainHeight;
    layout.Window = {0, 0, config.MainWidth, config.MainHeight};

    const int split = frame.SplitLinePanelWidth;
    // With a width of 800, a frame of 16 and a split of 4, the client is 784 wide and SimPanel
    // 780; a window smaller than its frame gives 0.
    const int clientWidth = std::max(0, config.MainWidth - frame.FrameWidth);
    const int clientHeight = std::max(0, config.MainHeight - frame.FrameHeight);
    layout.EditPanel.Left = split;
    layout.EditPanel.Top = 0;
    layout.SimPanel = {split, 0, std::max(0, clientWidth - split), clientHeight};
}

}  // namespace trunovo::shared
