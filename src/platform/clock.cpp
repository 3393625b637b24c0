/*
 * Implements the real clock: elapsed time comes from one timer shared by the process, and the
 * waits run a nested Qt event loop, so other handlers can run before a wait returns.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

namespace trunovo::platform {

namespace {
QElapsedTimer& ProcessTimer() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
}  // namespace

// Starts the shared timer now, not at the first reading.
SystemClock::SystemClock() { ProcessTimer(); }

std::int64_t SystemClock::MonotonicMs() const { return ProcessTimer().elapsed(); }

TimeOfDay SystemClock::Now() const {
    const QTime t = QTime::currentTime();
    return {t.hour(), t.minute(), t.second(), t.msec()};
}

void SystemClock::WaitFor(int ms, const std::function<bool()>& done) {
    if (ms <= 0 || done()) return;
    QEventLoop loop;
    // Tied to loop, so the timeout is dropped if the wait ends early.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // Looked at every millisecond: a reply read in between ends the wait.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    look.start(1);
    loop.exec();
}

void SystemClock::Wait(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace trunovo::platform
