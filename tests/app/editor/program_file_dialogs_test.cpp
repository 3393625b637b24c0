#include "app/ui/editor/program_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <string>

#include "app/editor/scripted_file_dialogs.h"
#include "platform/paths.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::FileDialogKind;
using services::FileDialogRequest;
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

// On a computer with no printer set up, File > Print's listing, its
// graphics page and a panel's print ask for a PDF file through the file
// dialog (named after the program) and print into it; a cancelled question
// prints nothing. They answered "No printer installed" before, although the
// print dialog's PDF needs no printer.
TEST(QtEditorDialogsPrinting, WithoutAPrinterEachPrintGoesIntoAPdfFileNamedFirst) {
    testing::TempFolder dir;
    ScriptedFileDialogs files;
    QWidget window;
    QtEditorDialogs dialogs(&window, files, [] { return false; });
    EXPECT_FALSE(dialogs.PrintersAvailable());
    QWidget page;
    page.resize(400, 300);
    auto* label = new QLabel(QStringLiteral("Job Details of the slot"), &page);
    label->setGeometry(10, 10, 380, 40);

    struct Case {
        const char* name;
        std::function<void()> print;
        const char* offered;   // the file name the question offers
        const char* expected;  // a text the PDF holds
    };
    const Case cases[] = {
        {"listing", [&] { dialogs.PrintProgram({"      G00 X20 Y20 Z5", "      M30"}, QFont(), "Slot.fnm"); },
         "Slot.pdf", "G00 X20 Y20 Z5"},
        {"graphics page", [&] { dialogs.PrintPage(page); }, "Trunovo.pdf", "Job Details of the slot"},
        {"panel window", [&] { dialogs.PrintWindow(page, "FANUC 0M"); }, "FANUC 0M.pdf", "Job Details of the slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = dir.File(std::string(c.name) + ".pdf");
        // Cancelled: no file.
        files.Requests.clear();
        files.Answers = {std::nullopt};
        c.print();
        ASSERT_EQ(files.Requests.size(), 1u);
        EXPECT_EQ(files.Requests[0].Kind, FileDialogKind::SavePdf);
        EXPECT_EQ(files.Requests[0].FileName, c.offered);
        EXPECT_EQ(files.Requests[0].DefaultExtension, ".pdf");
        EXPECT_FALSE(platform::FileExists(pdf));

        files.Answers = {FileDialogChoice{pdf, 1}};
        c.print();
        ASSERT_TRUE(platform::FileExists(pdf));
        const auto text = trunovo::testing::PdfText(pdf);
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_NE(text->find(c.expected), std::string::npos) << *text;
    }
}

}  // namespace
}  // namespace trunovo::app
