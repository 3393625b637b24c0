#include "platform/ui/printing.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <algorithm>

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
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrintTextLines(writer, lines, font);
    }
    const QFileInfo written(file);
    return written.exists() && written.size() > 0;
}

void PrintWindow(QPagedPaintDevice& device, QWidget& window, const std::string& caption) {
    QPainter painter;
    if (!painter.begin(&device)) return;
    const QRect page = painter.viewport();
    QFont heading = window.font();
    heading.setPointSize(14);
    heading.setBold(true);
    painter.setFont(heading);
    const int headingHeight = QFontMetrics(heading, &device).height() * 2;
    painter.drawText(QRect(page.left(), page.top(), page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
    const QSize size = window.size();
    if (size.isEmpty()) return;
    const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                  static_cast<double>(page.height() - headingHeight) / size.height());
    if (scale <= 0) return;
    painter.translate(page.left(), page.top() + headingHeight);
    painter.scale(scale, scale);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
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

}  // namespace trunovo::platform
