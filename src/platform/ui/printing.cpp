#include "platform/ui/printing.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTextDocument>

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

}  // namespace trunovo::platform
