// Printing text into a PDF file, read back with pdftotext.
#include "platform/ui/printing.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <QProcess>
#include <QStandardPaths>

#include "support/pdf_text.h"
#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

using testing::PdfText;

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

// A window printed keeps its texts as text, on the PDF writer and on a
// printer that prints into a PDF file alike: a label's, a line edit's and a
// read-only memo's lines are found by pdftotext, with the window scaled to
// the page and a picture under them.
TEST(Printing, AWindowPrintedKeepsItsTextsAsText) {
    testing::TempFolder dir;
    QWidget window;
    window.resize(640, 480);
    auto* picture = new QLabel(&window);
    QImage grey(640, 480, QImage::Format_RGB32);
    grey.fill(Qt::lightGray);
    picture->setPixmap(QPixmap::fromImage(grey));
    picture->setGeometry(0, 0, 640, 480);
    auto* title = new QLabel(QStringLiteral("TRUNOVO PAGE TITLE"), &window);
    title->setGeometry(20, 10, 400, 30);
    auto* memo = new QPlainTextEdit(&window);
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("BILLET LENGTH 100\nTOOL T1 SLOT DRILL"));
    memo->setGeometry(20, 50, 400, 80);
    auto* name = new QLineEdit(QStringLiteral("STUDENT NAME"), &window);
    name->setGeometry(20, 140, 300, 24);

    ASSERT_TRUE(PrintWindowToPdf(dir.File("writer.pdf"), window, "WINDOW CAPTION"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(dir.File("printer.pdf")));
        PrintWindow(printer, window, std::string());
    }
    for (const char* file : {"writer.pdf", "printer.pdf"}) {
        const auto text = PdfText(dir.File(file));
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        for (const char* expected : {"TRUNOVO PAGE TITLE", "BILLET LENGTH 100", "TOOL T1 SLOT DRILL", "STUDENT NAME"})
            EXPECT_NE(text->find(expected), std::string::npos) << file << ": " << expected << " in\n" << *text;
    }
}

TEST(Printing, AnUnwritablePdfIsReported) {
    testing::TempFolder dir;
    dir.WriteBytes("file", "x");
    EXPECT_FALSE(PrintTextLinesToPdf(dir.File("file/program.pdf"), {"G00"}, QFont()));
}

}  // namespace
}  // namespace trunovo::platform

namespace trunovo::platform {
namespace {

// Margins from the paper's edges, in the printable area's coordinates:
// round(15 / 25.4 x 600) = 354 pixels, less where the printable area
// starts.
TEST(Printing, MarginsAreMeasuredFromThePaperEdges) {
    const PrinterPage a4{600, 600, 25, 30, 4960, 7016};
    EXPECT_EQ(MarginRect(a4, 15), QRect(354 - 25, 354 - 30, (4960 - 354 - 25) - (354 - 25), (7016 - 354 - 30) - (354 - 30)));
    // 300 by 150 dpi, no offsets: 177 and round(88.58) = 89.
    const PrinterPage coarse{300, 150, 0, 0, 2480, 1754};
    EXPECT_EQ(MarginRect(coarse, 15), QRect(177, 89, 2480 - 2 * 177, 1754 - 2 * 89));
    // Margins wider than the paper leave nothing to print on.
    EXPECT_TRUE(MarginRect({600, 600, 0, 0, 100, 100}, 15).isEmpty());
}

}  // namespace
}  // namespace trunovo::platform
