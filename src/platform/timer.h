#pragma once
// A named timer: interval, enabled switch and a callback. In the program it
// runs on a QTimer of the GUI thread; in manual mode nothing fires by itself
// and a test steps it with Tick().
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace trunovo::platform {

enum class TimerMode { Live, Manual };

class Timer {
public:
    Timer(std::string name, int intervalMs, TimerMode mode = TimerMode::Live);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    TimerMode Mode() const { return mode_; }

    void SetCallback(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    void SetInterval(int intervalMs);
    int Interval() const { return intervalMs_; }

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // Runs the callback once when the timer is enabled; returns whether it ran.
    // Live timers call this from their QTimer; tests call it directly.
    bool Tick();

private:
    std::string name_;
    int intervalMs_;
    TimerMode mode_;
    bool enabled_ = false;
    std::function<void()> onTick_;
    std::unique_ptr<QTimer> qtimer_;
};

}  // namespace trunovo::platform
