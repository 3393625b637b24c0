#pragma once
// Printing text as the program prints it: lines of 8-bit text in one font,
// page after page, to the system's printer or into a PDF file. Which printer
// and its settings are the caller's QPrinter; a PDF needs none.
#include <QFont>

#include <string>
#include <vector>

class QPagedPaintDevice;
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
// looks on screen, scaled to fit the rest of the page. Its texts stay
// texts.
void PrintWindow(QPagedPaintDevice& device, QWidget& window, const std::string& caption);
bool PrintWindowToPdf(const std::string& path, QWidget& window, const std::string& caption);

}  // namespace trunovo::platform
