/*
 * Prints text lines, a window or a rich-text document through Qt's paint devices. Text lines are
 * left to QTextDocument's own paging, and a window is scaled onto a single page by WindowOnPage.
 * PrintDocument does its paging itself, inside a rectangle given in the painter's coordinates.
 * PageOf and MarginRect can supply that rectangle: the first reads the printer's geometry, the
 * second takes the margins off the paper.
 */
#include "platform/ui/printing.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QAbstractTextDocumentLayout>
#include <QTextFrame>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/paths.h"

namespace trunovo::platform {

bool PrintersAvailable() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void PrintTextLines(QPagedPaintDevice& device, const std::vector<std::string>& lines, const QFont& font) {
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) text << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text.join(QLatin1Char('\n')));
    document.print(&device);
}

bool PrintTextLinesToPdf(const std::string& path, const std::vector<std::string>& lines, const QFont& font) {
    const QString file = PathToQt(RealPath(path));
    {
        // The writer lives only in this block, so that it has let go of the file before the file's
        // existence and size are checked below.
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrintTextLines(writer, lines, font);
    }
    const QFileInfo written(file);
    return written.exists() && written.size() > 0;
}

namespace {

// The window on one page of the device, under its caption.
void WindowOnPage(QPagedPaintDevice& device, QWidget& window, const std::string& caption) {
    QPainter painter;
    if (!painter.begin(&device)) return;
    const QRect page = painter.viewport();
    QFont heading = window.font();
    heading.setPointSize(14);
    heading.setBold(true);
    painter.setFont(heading);
    // A window that is a page of its own prints without a heading.
    const int headingHeight = caption.empty() ? 0 : QFontMetrics(heading, &device).height() * 2;
    painter.drawText(QRect(page.left(), page.top(), page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
    const QSize size = window.size();
    if (size.isEmpty()) return;
    // The smaller ratio keeps the proportions and lets both sides fit. On a page of 1000 by 700
    // with a heading of 100, a window of 800 by 600 gives 1.25 and 1.0, so it is drawn at 1.0.
    const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                  static_cast<double>(page.height() - headingHeight) / size.height());
    // Happens when the heading takes up the whole height of the page; only the heading is printed
    // then.
    if (scale <= 0) return;
    // Moved before scaling, because the offset is in device pixels and would otherwise be scaled
    // as well.
    painter.translate(page.left(), page.top() + headingHeight);
    painter.scale(scale, scale);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace

void PrintWindow(QPagedPaintDevice& device, QWidget& window, const std::string& caption) {
    // Qt renders a window onto a printer as one picture, so its texts would
    // be pixels in the file of a printer that prints into a PDF: that file
    // is written by a PDF writer with the printer's page instead.
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer != nullptr && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        QPdfWriter writer(printer->outputFileName());
        // With the printer's layout and resolution the writer's page has the same pixel size as
        // the printer's, so the window is scaled as it would be there. The printer itself is not
        // painted on.
        writer.setPageLayout(printer->pageLayout());
        writer.setResolution(printer->resolution());
        writer.setTitle(printer->docName());
        WindowOnPage(writer, window, caption);
        return;
    }
    WindowOnPage(device, window, caption);
}

bool PrintWindowToPdf(const std::string& path, QWidget& window, const std::string& caption) {
    const QString file = PathToQt(RealPath(path));
    {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        PrintWindow(writer, window, caption);
    }
    const QFileInfo written(file);
    return written.exists() && written.size() > 0;
}

PrinterPage PageOf(const QPrinter& printer) {
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    // A full-page printer's painter starts at the paper's corner, so both offsets come out as 0.
    // Otherwise they are the distance from that corner to the printable area.
    const QRect paint = printer.fullPage() ? full : layout.paintRectPixels(dpi);
    return {dpi, dpi, paint.left() - full.left(), paint.top() - full.top(), full.width(), full.height()};
}

QRect MarginRect(const PrinterPage& page, double millimetres) {
    // At 600 dpi, 25.4 mm make 600 pixels. With an offset of 100 and a paper width of 4960, left
    // is 500 and right is 4260, which leaves 3760, the paper's width less two margins.
    const int marginX = static_cast<int>(std::nearbyint(millimetres / 25.4 * page.DpiX));
    const int marginY = static_cast<int>(std::nearbyint(millimetres / 25.4 * page.DpiY));
    const int left = marginX - page.OffsetX, top = marginY - page.OffsetY;
    const int right = page.Width - marginX - page.OffsetX, bottom = page.Height - marginY - page.OffsetY;
    // Margins that meet or cross give a width or height of 0 rather than a negative one, and
    // PrintDocument refuses such an area.
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

bool PrintDocument(QPrinter& printer, const QTextDocument& document, const QRect& area) {
    if (area.width() <= 0 || area.height() <= 0) return false;
    // A copy laid out for the printer: fonts at its resolution, its page
    // as wide and high as the area.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    // The area is already the space meant for the text; a margin or padding left in the copy would
    // push the text in further.
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setPadding(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setDocumentMargin(0);
    // The page size decides where the text breaks, so it must be set before pageCount is asked
    // for.
    copy->setPageSize(area.size());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int pages = std::max(1, copy->pageCount());
    for (int page = 0; page < pages; ++page) {
        // The printer is already on its first page after begin, so a new page is started only
        // between pages; doing it each time would leave a blank sheet.
        if (page > 0) printer.newPage();
        painter.save();
        // Shifts the page's slice of the long layout up into the area. With a top of 100 and a
        // height of 1000, page index 2 moves by -1900, so the text at 2000 lands at 100. The
        // rectangle given to drawContents clips away the neighbouring pages, and save and restore
        // keep the shifts from adding up.
        painter.translate(area.left(), area.top() - page * area.height());
        copy->drawContents(&painter, QRectF(0, page * area.height(), area.width(), area.height()));
        painter.restore();
    }
    painter.end();
    return true;
}

}  // namespace trunovo::platform
