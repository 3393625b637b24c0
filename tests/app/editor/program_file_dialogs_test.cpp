#include "app/ui/editor/program_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <string>

#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

struct TypedFolderCase {
    const char* Name;
    // What is typed into the name field; "@" stands for the folder the
    // dialog starts in.
    std::string Typed;
};

// A teacher types a folder into the Load dialog's name field and presses
// Open: the dialog shows that folder, as file dialogs do, and a program
// chosen there comes back with its own path. Qt's dialog alone looked for a
// relative name in the program's working folder, gave it the default
// extension and returned ".../Quenwick/Profiles.fnm" (or ".../Profiles/.fnm").
TEST(QtFileDialogsFolders, AFolderTypedAsTheNameOpensThatFolder) {
    const TypedFolderCase cases[] = {
        {"relative", "Quenwick/Profiles"},
        {"relative, final separator", "Quenwick/Profiles/"},
        {"absolute", "@/Quenwick/Profiles"},
        {"with blanks round it", "  Quenwick/Profiles "},
    };
    for (const TypedFolderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::TempFolder root;
        root.WriteBytes("Quenwick/Profiles/Square.fnm", "O1\n");
        const std::string topic = root.Path() + "/Quenwick/Profiles";
        std::string typed = c.Typed;
        if (const auto at = typed.find('@'); at != std::string::npos) typed.replace(at, 1, root.Path());

        FileDialogRequest request;
        request.Kind = FileDialogKind::OpenProgram;
        request.InitialFolder = root.Path();
        request.Filters = {{"Fanuc Mill(*.fnm)", "*.fnm"}};
        request.DefaultExtension = ".fnm";

        std::string shownAfterFolder;
        bool openAfterFolder = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(typed));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            openAfterFolder = dialog->isVisible();
            shownAfterFolder = QDir(dialog->directory()).absolutePath().toStdString();
            if (!openAfterFolder) return;
            // A plain name is a program in the folder shown, with the
            // default extension.
            name->setText(QStringLiteral("Square"));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            if (dialog->isVisible()) dialog->reject();
        });
        QtFileDialogs dialogs(nullptr);
        const std::optional<FileDialogChoice> choice = dialogs.Run(request);

        EXPECT_TRUE(openAfterFolder) << "the folder was taken for a file";
        EXPECT_EQ(shownAfterFolder, topic);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->FileName, topic + "/Square.fnm");
    }
}

}  // namespace
}  // namespace trunovo::app
