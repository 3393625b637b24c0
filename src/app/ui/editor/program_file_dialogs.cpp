#include "app/ui/editor/program_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTreeView>

#include <algorithm>
#include <filesystem>

#include "platform/paths.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/printing.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::FileDialogFilter;
using services::FileDialogKind;
using services::FileDialogRequest;
using services::FileDialogs;

namespace {
// Wide enough for a long name beside its size, kind and date.
constexpr int kDialogWidth = 860;

// A folder typed into the name field is opened, as file dialogs do. Qt's
// own dialog looks for a typed relative name in the program's working
// folder, not in the folder shown, so "Quenwick/Profiles" got the default
// extension and came back as the file ".../Profiles.fnm" that nobody has.
class FolderOpeningFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (const std::optional<QString> folder = TypedFolder()) {
            setDirectory(*folder);
            if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
            return;
        }
        QFileDialog::accept();
    }

private:
    std::optional<QString> TypedFolder() const {
        const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return std::nullopt;
        QString typed = name->text().trimmed();
        // Several names in quotes are a choice of files.
        if (typed.isEmpty() || typed.contains(QLatin1Char('"'))) return std::nullopt;
        if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
            typed.replace(0, 1, QDir::homePath());
        const QFileInfo info(directory().filePath(typed));
        if (!info.isDir()) return std::nullopt;
        return info.absoluteFilePath();
    }
};
}  // namespace

QString QtFilterText(const FileDialogFilter& filter) {
    const QString label = platform::ToQt(filter.Label);
    const QString bracketed = QLatin1Char('(') + platform::ToQt(filter.Mask) + QLatin1Char(')');
    if (label.endsWith(bracketed, Qt::CaseInsensitive)) return label;
    return label + QLatin1Char(' ') + bracketed;
}

std::optional<FileDialogChoice> QtFileDialogs::Run(const FileDialogRequest& request) {
    if (instead_) return instead_->Run(request);
    std::optional<FileDialogChoice> choice = RunDialog(request);
    if (!choice) return choice;
    // The file is read or written next, and may be long: the window is
    // painted where the dialog and its name list were (they are gone by
    // now), and the busy cursor shows.
    platform::PaintWindowsNow();
    platform::ShowBusyUntilIdle();
    return choice;
}

std::optional<FileDialogChoice> QtFileDialogs::RunDialog(const FileDialogRequest& request) {
    const bool save = request.Kind == FileDialogKind::SaveProgram || request.Kind == FileDialogKind::SaveTextFile ||
                      request.Kind == FileDialogKind::StoreDrawing || request.Kind == FileDialogKind::SaveNotes ||
                      request.Kind == FileDialogKind::SaveDxf || request.Kind == FileDialogKind::SaveBitmap ||
                      request.Kind == FileDialogKind::SaveTemplate || request.Kind == FileDialogKind::SavePdf;
    FolderOpeningFileDialog dialog(parent_);
    // The design window's tool designs and shape pictures are saved too.
    const bool designSave =
        request.Kind == FileDialogKind::SaveTooling || request.Kind == FileDialogKind::SaveShapePicture;
    dialog.setAcceptMode(save || designSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist is the command's to report, and Save As
    // asks its own question before it overwrites.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A print into a PDF file has no question of its own: the dialog asks.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, request.Kind != FileDialogKind::SavePdf);
    QStringList filters;
    for (const FileDialogFilter& f : request.Filters) filters << QtFilterText(f);
    dialog.setNameFilters(filters);
    // The data trees spell extensions in several cases: the filters match
    // them all.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.FilterIndex - 1));
    if (!request.InitialFolder.empty()) dialog.setDirectory(platform::PathToQt(request.InitialFolder));
    if (!request.FileName.empty()) dialog.selectFile(platform::PathToQt(request.FileName));
    QString suffix = platform::ToQt(request.DefaultExtension);
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    // The detail view's columns start too narrow for a long name, a size in
    // bytes or a date with its time: each takes the width of its contents.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        dialog.resize(std::max(dialog.width(), kDialogWidth), dialog.height());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    return FileDialogChoice{platform::PathFromQt(dialog.selectedFiles().constFirst()),
                            index >= 0 ? static_cast<int>(index) + 1 : request.FilterIndex};
}

QtEditorDialogs::QtEditorDialogs(QWidget* parent, FileDialogs& files, std::function<bool()> printers)
    : parent_(parent), files_(files), printers_(std::move(printers)) {}

QtEditorDialogs::~QtEditorDialogs() = default;

std::optional<QFont> QtEditorDialogs::ChooseFont(const QFont& start) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, start, parent_);
    if (!ok) return std::nullopt;
    return font;
}

bool QtEditorDialogs::PrintersAvailable() const { return printers_ ? printers_() : platform::PrintersAvailable(); }

void QtEditorDialogs::ShowPrinterSetup() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.exec();
}

bool QtEditorDialogs::AskWhereToPrint(const std::string& title) {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    if (!PrintersAvailable()) return AskPdfFile(title);
    QPrintDialog dialog(printer_.get(), parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtEditorDialogs::AskPdfFile(const std::string& title) {
    FileDialogRequest request;
    request.Kind = FileDialogKind::SavePdf;
    // Named after the program, as the print dialog's file would be.
    const std::string base = std::filesystem::path(title).stem().string();
    request.FileName = (base.empty() ? std::string("Trunovo") : base) + ".pdf";
    request.Filters = {{"PDF files (*.pdf)", "*.pdf"}};
    request.DefaultExtension = ".pdf";
    const std::optional<FileDialogChoice> choice = files_.Run(request);
    if (!choice || choice->FileName.empty()) return false;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(platform::PathToQt(choice->FileName));
    return true;
}

void QtEditorDialogs::PrintProgram(const std::vector<std::string>& lines, const QFont& font,
                                   const std::string& title) {
    if (!AskWhereToPrint(title)) return;
    printer_->setDocName(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
    platform::PrintTextLines(*printer_, lines, font);
}

void QtEditorDialogs::PrintWindow(QWidget& window, const std::string& caption) {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    // The file an earlier print went into is not written over unasked;
    // without a printer the print goes into a file named first.
    if ((!printer_->outputFileName().isEmpty() || !PrintersAvailable()) && !AskWhereToPrint(caption)) return;
    platform::PrintWindow(*printer_, window, caption);
}

void QtEditorDialogs::PrintPage(QWidget& page) {
    if (!AskWhereToPrint(std::string())) return;
    platform::PrintWindow(*printer_, page, std::string());
}

}  // namespace trunovo::app
