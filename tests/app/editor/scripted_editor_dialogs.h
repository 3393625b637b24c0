#pragma once
// The editor's dialogs for tests: the font dialog answers from a field,
// the printer set-up is counted, a printed program is recorded (and goes
// into a PDF file when a path is given) unless the print dialog is to be
// cancelled, a printed window goes into a PDF file when a path is given,
// and a printed page is recorded (and goes into a PDF file when a path is
// given) unless the print dialog is to be cancelled.
#include <optional>
#include <string>
#include <vector>

#include "app/ui/editor/program_file_dialogs.h"
#include "platform/ui/printing.h"

namespace trunovo::app {

class ScriptedEditorDialogs final : public EditorDialogs {
public:
    std::optional<QFont> ChooseFont(const QFont& start) override {
        Started = start;
        return Font;
    }
    bool PrintersAvailable() const override { return Printers; }
    void ShowPrinterSetup() override { ++SetUps; }
    void PrintProgram(const std::vector<std::string>& lines, const QFont& font, const std::string& title) override {
        ++PrintDialogs;
        if (CancelPrintDialog) return;
        Printed = lines;
        PrintedTitle = title;
        if (!ListingPdfPath.empty()) platform::PrintTextLinesToPdf(ListingPdfPath, lines, font);
    }
    void PrintWindow(QWidget& window, const std::string& caption) override {
        PrintedWindows.push_back(caption);
        if (!PdfPath.empty()) platform::PrintWindowToPdf(PdfPath, window, caption);
    }

    std::optional<QFont> Font;
    QFont Started;
    bool Printers = true;
    int SetUps = 0;
    std::vector<std::string> Printed;
    std::string PrintedTitle;
    int PrintDialogs = 0;
    bool CancelPrintDialog = false;
    std::string ListingPdfPath;
    void PrintPage(QWidget& page) override {
        ++PageDialogs;
        if (CancelPrintDialog) return;
        PrintedPages.push_back(page.objectName().toStdString());
        if (!PagePdfPath.empty()) platform::PrintWindowToPdf(PagePdfPath, page, std::string());
    }
    std::vector<std::string> PrintedWindows;
    int PageDialogs = 0;
    std::vector<std::string> PrintedPages;
    std::string PagePdfPath;
    std::string PdfPath;
};

}  // namespace trunovo::app
