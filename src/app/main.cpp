// Trunovo: builds the program once on the folder it was started in and runs
// the event loop until the main window closes.
#include <QApplication>
#include <QDir>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/ui/declared_fonts.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/shared_dialogs.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trunovo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trunovo"));
    trunovo::platform::UseDeclaredFonts();

    using namespace trunovo;
    shared::SharedDialogs boxes;
    // The installation folder is the working folder at start.
    app::TrunovoProgram program(platform::FromQt(QDir::currentPath()), boxes);
    program.UseDialogs(boxes);
    if (!program.Start()) return program.ExitStatus();
    program.Setup().ShowSetupWindow();
    return QApplication::exec();
}
