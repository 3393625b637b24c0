/*
 * Ties a repeating timer to a window's visibility through an event filter that reacts to the
 * window's Show and Hide events.
 */
#include "platform/ui/refresh_while_shown.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace trunovo::platform {

namespace {

// Starts and stops the timer with the window's show and hide.
class ShownWatcher final : public QObject {
public:
    ShownWatcher(QWidget* window, QTimer* timer) : QObject(window), timer_(timer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) timer_->start();
        else if (event->type() == QEvent::Hide) timer_->stop();
        // The base class returns false, so the window still gets the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer* timer_;
};

}  // namespace

void RefreshWhileShown(QWidget* window, int intervalMs, std::function<void()> refresh) {
    auto* timer = new QTimer(window);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, window, std::move(refresh));
    window->installEventFilter(new ShownWatcher(window, timer));
    // A window already on screen may get no further Show event, so the filter alone would not
    // start the timer.
    if (window->isVisible()) timer->start();
}

}  // namespace trunovo::platform
