/*
 * Routes the QTimer's timeout and manual steps through the same Tick, so the enabled switch and
 * the callback behave alike in both modes.
 */
#include "platform/timer.h"

#include <QTimer>

namespace trunovo::platform {

Timer::Timer(std::string name, int intervalMs, TimerMode mode)
    : name_(std::move(name)), intervalMs_(intervalMs), mode_(mode) {
    if (mode_ == TimerMode::Live) {
        qtimer_ = std::make_unique<QTimer>();
        qtimer_->setInterval(intervalMs_);
        QObject::connect(qtimer_.get(), &QTimer::timeout, [this] { Tick(); });
    }
}

Timer::~Timer() = default;

void Timer::SetInterval(int intervalMs) {
    intervalMs_ = intervalMs < 0 ? 0 : intervalMs;
    if (qtimer_) qtimer_->setInterval(intervalMs_);
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!qtimer_) return;
    if (enabled_) {
        // Starting an active QTimer would begin its interval again, so enabling twice leaves the
        // pending tick where it is.
        if (!qtimer_->isActive()) qtimer_->start();
    } else {
        qtimer_->stop();
    }
}

bool Timer::Tick() {
    if (!enabled_ || !onTick_) return false;
    onTick_();
    return true;
}

}  // namespace trunovo::platform
