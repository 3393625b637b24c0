#pragma once
// Printing text as the program prints it: lines of 8-bit text in one font,
// page after page, to the system's printer or into a PDF file. Which printer
// and its settings are the caller's QPrinter; a PDF needs none.
#include <QFont>
#include <QRect>

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

namespace trunovo::platform {

// The system knows at least one printer.
bool PrintersAvailable();

// The lines (Latin-1) on as many pages of the device as they need, in the
// font; long lines are wrapped at the page's edge.
void PrintTextLines(QPagedPaintDevice& device, const std::vector<std::string>& lines, const QFont& font);

// The same into a PDF file; false when the file could not be written.
bool PrintTextLinesToPdf(const std::string& path, const std::vector<std::string>& lines, const QFont& font);

// A window on one page: its caption as a heading, then the window as it
// looks on screen, scaled to fit the rest of the page (the whole page for
// an empty caption). Its texts stay texts, also on a printer that prints
// into a PDF file.
void PrintWindow(QPagedPaintDevice& device, QWidget& window, const std::string& caption);
bool PrintWindowToPdf(const std::string& path, QWidget& window, const std::string& caption);

// A printer's page in its own pixels: the resolution, where the printable
// area starts on the paper, and the paper's size.
struct PrinterPage {
    int DpiX = 0, DpiY = 0;
    int OffsetX = 0, OffsetY = 0;
    int Width = 0, Height = 0;
};
PrinterPage PageOf(const QPrinter& printer);
// The rectangle that leaves the margin (millimetres) on all four sides of
// the paper, in the coordinates of the printable area a painter gets.
QRect MarginRect(const PrinterPage& page, double millimetres);
// A rich-text document on as many pages as it needs, inside the area of
// each page. False when the printer could not be started.
bool PrintDocument(QPrinter& printer, const QTextDocument& document, const QRect& area);

}  // namespace trunovo::platform
