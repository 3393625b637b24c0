/*
 * Gives a waiting key code to a single panel, the first visible one in a fixed order.
 */
#include "app/panels/pellith_timer.h"

namespace trunovo::app {

using services::PanelHost;
using services::PanelWindow;

// The code comes by value, so clearing it after delivery is left to the caller.
std::optional<PanelWindow> PellithTimerTimer(int pendingKeyCode, PanelHost& panels) {
    if (pendingKeyCode == 0) return std::nullopt;
    constexpr PanelWindow kOrder[] = {PanelWindow::Fanuc0M, PanelWindow::Fanuc0T, PanelWindow::Heidenhain,
                                      PanelWindow::Fanuc21iT, PanelWindow::Fanuc21iM};
    for (const PanelWindow panel : kOrder) {
        if (!panels.WindowVisible(panel)) continue;
        panels.PellithAction(panel, pendingKeyCode);
        return panel;
    }
    return std::nullopt;
}

}  // namespace trunovo::app
