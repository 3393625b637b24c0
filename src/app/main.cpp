// Trunovo: the composition root. Builds every service and window once, in
// start-up order, and enters the event loop.
#include <QApplication>
#include <QDir>

#include "app/app_state.h"
#include "app/restoring_run_timers.h"
#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/run_timers.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/paused_message.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trunovo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trunovo"));

    using namespace trunovo;
    app::AppState state;
    // The installation folder is the working folder at start.
    state.InstallFolder = platform::FromQt(QDir::currentPath());

    platform::SystemClock clock;
    platform::RunTimers runTimers;
    platform::QtMessageBoxes boxes;
    app::RestoringRunTimers runControl(runTimers);
    shared::PausedMessageBox pausedBox(boxes, runTimers, runControl);

    app::MainWindow mainWindow(state);
    boxes.SetParent(&mainWindow);
    mainWindow.show();

    return QApplication::exec();
}
