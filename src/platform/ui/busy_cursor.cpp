#include "platform/ui/busy_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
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
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        // A window's repaint leaves out the pages of its scroll areas (the
        // program editor's text): each shown part is marked first, and
        // the repaint then paints them all at once.
        for (QWidget* part : window->findChildren<QWidget*>())
            if (part->isVisible()) part->update();
        window->repaint();
    }
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void KeepWindowsAnswering() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace trunovo::platform
