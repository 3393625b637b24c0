// Printing text into a PDF file, read back with pdftotext.
#include "platform/ui/printing.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <algorithm>
#include <optional>
#include <QProcess>
#include <QStandardPaths>

#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

// The text of a PDF file, or nothing when pdftotext is not installed.
std::optional<std::string> PdfText(const std::string& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, {QString::fromStdString(path), QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

TEST(Printing, LinesArePrintedPageAfterPageIntoAPdf) {
    testing::TempFolder dir;
    std::vector<std::string> lines{"O0001 (PRINT TEST)", "G00 X10 Y10", "(caf\xE9)"};
    for (int k = 0; k < 150; ++k) lines.push_back("N" + std::to_string(k) + " G01 X" + std::to_string(k));
    lines.push_back("M30 END OF LISTING");
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ASSERT_TRUE(PrintTextLinesToPdf(dir.File("program.pdf"), lines, font));

    const auto text = PdfText(dir.File("program.pdf"));
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("O0001 (PRINT TEST)"), std::string::npos);
    EXPECT_NE(text->find("caf\xC3\xA9"), std::string::npos);
    EXPECT_NE(text->find("M30 END OF LISTING"), std::string::npos);
    // 154 lines do not fit one page: pdftotext ends each page with a form feed.
    EXPECT_GE(std::count(text->begin(), text->end(), '\f'), 2);
}

TEST(Printing, AnUnwritablePdfIsReported) {
    testing::TempFolder dir;
    dir.WriteBytes("file", "x");
    EXPECT_FALSE(PrintTextLinesToPdf(dir.File("file/program.pdf"), {"G00"}, QFont()));
}

}  // namespace
}  // namespace trunovo::platform
