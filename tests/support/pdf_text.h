#pragma once
// The text of a PDF file as pdftotext reads it, for the printing tests.
#include <QProcess>
#include <QStandardPaths>

#include <optional>
#include <string>

namespace trunovo::testing {

// Nothing when pdftotext is not installed or does not finish.
inline std::optional<std::string> PdfText(const std::string& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, {QString::fromStdString(path), QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

}  // namespace trunovo::testing
