#include "platform/ui/busy_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

namespace trunovo::platform {

namespace {
bool busyShown = false;
}  // namespace

void ShowBusyUntilIdle() {
    if (busyShown) return;
    busyShown = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QTimer::singleShot(0, [] {
        busyShown = false;
        QApplication::restoreOverrideCursor();
    });
}

void PaintWindowsNow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->repaint();
}

}  // namespace trunovo::platform
