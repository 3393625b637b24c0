#pragma once
// The dialogs of the File and Edit menus on Qt: the four file dialogs, the
// font dialog, the printer set-up and the printing of the program. Tests put
// scripted ones in their place.
#include <QFont>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/programs/program_files.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::FileDialogFilter;
using services::FileDialogRequest;
using services::FileDialogs;

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // The font dialog started on a font; nothing when it was cancelled.
    virtual std::optional<QFont> ChooseFont(const QFont& start) = 0;
    virtual bool PrintersAvailable() const = 0;
    virtual void ShowPrinterSetup() = 0;
    // The print dialog on the printer set up, then the lines printed in the
    // font under the job title; nothing when the dialog is cancelled.
    virtual void PrintProgram(const std::vector<std::string>& lines, const QFont& font, const std::string& title) = 0;
    // A window printed on one page, scaled to fit, on the printer set up,
    // without asking (the window asked its own question); but when that
    // printer prints into a file, the print dialog asks where first.
    virtual void PrintWindow(QWidget& window, const std::string& caption) = 0;
    // The print dialog, then the page (a window) on one page of paper,
    // scaled to fit; nothing when the dialog is cancelled.
    virtual void PrintPage(QWidget& page) = 0;
};

// The Qt filter text of one entry: its label, followed by its mask in
// brackets when the label does not end in that mask already (Qt takes the
// patterns from the last brackets).
QString QtFilterText(const FileDialogFilter& filter);

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<FileDialogChoice> Run(const FileDialogRequest& request) override;
    // Tests answer the dialogs from a script instead; nullptr: Qt's again.
    void UseInstead(FileDialogs* dialogs) { instead_ = dialogs; }

private:
    // The dialog itself, gone with its pop-ups when this returns.
    std::optional<FileDialogChoice> RunDialog(const FileDialogRequest& request);

    QPointer<QWidget> parent_;
    FileDialogs* instead_ = nullptr;
};

// With a printer set up on the computer, printing asks through the print
// dialog; without one (Qt prints into a PDF file with none) it asks for the
// PDF file through the file dialogs. printers: whether the computer has a
// printer; the system's answer when empty.
class QtEditorDialogs final : public EditorDialogs {
public:
    QtEditorDialogs(QWidget* parent, FileDialogs& files, std::function<bool()> printers = {});
    ~QtEditorDialogs() override;
    std::optional<QFont> ChooseFont(const QFont& start) override;
    bool PrintersAvailable() const override;
    void ShowPrinterSetup() override;
    void PrintProgram(const std::vector<std::string>& lines, const QFont& font, const std::string& title) override;
    void PrintWindow(QWidget& window, const std::string& caption) override;
    void PrintPage(QWidget& page) override;

private:
    // The print dialog on the printer set up, or without a printer the
    // PDF file's name (offered after the title); false when it is
    // cancelled. It names the file a print to a file goes into, and asks
    // before it overwrites one.
    bool AskWhereToPrint(const std::string& title);
    bool AskPdfFile(const std::string& title);

    QPointer<QWidget> parent_;
    FileDialogs& files_;
    std::function<bool()> printers_;
    // The printer set up by Printer Set Up, which printing uses.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace trunovo::app
