#pragma once
// A window's read-outs refreshed by a timer that runs only while the window
// is shown: a hidden window wakes no one.
#include <functional>

class QWidget;

namespace trunovo::platform {

// Every intervalMs while window is shown, refresh runs; the timer starts
// when the window is shown (at once if it already is) and stops when it is
// hidden. The timer and its watcher are children of the window.
void RefreshWhileShown(QWidget* window, int intervalMs, std::function<void()> refresh);

}  // namespace trunovo::platform
