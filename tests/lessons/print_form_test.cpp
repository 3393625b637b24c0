// The print window on a fake program: the composed page (title, job
// details, upper-cased tool list, the tool pictures side by side, the
// empty library), the graphics page and the listing printed into PDF files
// (checked with pdftotext), no printer and a cancelled dialog.
#include "lessons/ui/print_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <cmath>

#include "platform/paths.h"
#include "platform/ui/printing.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;

// Composes the print window from made-up program data and checks what lands on its page and in
// print. The fixture hands the form a FakeSources object; a test may change that object first, and
// FormShow or showing the window then builds the page from it. The print tests replace the form's
// OnPrintPage or OnPrintListing hook with one that writes a PDF into a temporary folder, and read
// its text back. Pictures are filled with a single colour, so one pixel tells which picture, or
// the background, is at a point.
QImage Filled(int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Stands in for the program behind the form. Tools is what a test varies before the page is
// composed; Shown and Fetched record what the form asked of it.
class FakeSources final : public PrintPageSources {
public:
    // A font whose text pdftotext reads back.
    QFont EditorFont() const override { return QApplication::font(); }
    std::vector<std::string> ProgramLines() override {
        ++Fetched;
        return Program;
    }
    std::string JobTitle() const override { return "Holes.nc"; }
    JobDetails Details() const override {
        JobDetails d;
        d.Heading = "Job Details";
        d.LengthCaption = "Billet Length";
        d.Length = "150";
        d.WidthCaption = "Billet Width";
        d.Width = "100";
        d.DepthCaption = "Billet Depth";
        d.Depth = "20";
        d.MachineCaption = "Active Machine Type";
        d.MachineFile = "Mill";
        d.ProgramName = "Holes.nc";
        d.Date = "15/12/2026";
        d.Time = "10:20:30";
        d.TimeLabel = "Machining Time";
        d.JobTime = "1.25";
        return d;
    }
    // Gives the number back in the text, so an expected caption also pins which message the form
    // cites.
    std::string Message(int number) const override { return "message " + std::to_string(number); }
    void ShowMessagePaused(const std::string& text) override { Shown.push_back(text); }
    std::vector<std::string> ToolLibrary() const override { return Tools; }
    int ToolLibraryListHeight() const override { return 150; }
    QSize ToolPicturePanel() const override { return QSize(50, 40); }
    // One picture for each tool, red and green in turn, so neighbours can be told apart. With
    // Tools empty there are no pictures either.
    std::vector<QImage> ToolPictures() override {
        std::vector<QImage> pictures;
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green};
        for (std::size_t i = 0; i < Tools.size(); ++i) pictures.push_back(Filled(50, 40, colours[i % 2]));
        return pictures;
    }
    // The plan billet is given the full 600 of the panel's height, so the plan picture takes the
    // whole main picture and the side picture can stay a null image.
    MainPictureSources MainPicture() const override {
        MainPictureSources in;
        in.SimPanelWidth = 800;
        in.SimPanelHeight = 600;
        in.PlanBilletHeight = 600;
        return in;
    }
    QImage PlanPicture() const override { return Filled(800, 600, Qt::blue); }
    QImage SidePicture() const override { return {}; }
    QColor BackgroundColour() const override { return QColor(Qt::yellow); }
    int ScreenHeight() const override { return 900; }

    Lines Program = {"G00 X10 Y10", "M30"};
    Lines Tools = {"T1 Slot drill", "T2 Centre drill"};
    Lines Shown;
    int Fetched = 0;
};

// Sources is declared before Form because the form is built on it and reads it again later: a
// change to Sources.Tools made after construction shows on the page.
struct PrintFormTest : ::testing::Test {
    FakeSources Sources;
    TPrintForm Form{Sources, nullptr};
    trunovo::testing::TempFolder Dir;

    // Empty parts are kept, so blank lines in a memo count in the comparison.
    Lines MemoLines(QPlainTextEdit* memo) {
        Lines lines;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
        return lines;
    }
};

TEST_F(PrintFormTest, ThePageListsTheJobAndTheToolsWithTheirPictures) {
    // Called directly, so the page is composed without the window being put on the screen.
    Form.FormShow();
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("PRINT FORM"));
    EXPECT_EQ(Form.findChild<QLabel*>(QStringLiteral("TitleText"))->text(), QStringLiteral("TRUNOVO message 626"));
    for (const char* item : {"PrintGraphics1", "PrintCncProgram1", "Quit1"})
        EXPECT_NE(Form.findChild<QAction*>(QString::fromLatin1(item)), nullptr) << item;
    // The expected sizes are worked out from the editor font at 8 points, because its pixel size
    // differs between machines. With a letter 7 pixels wide the form is 80 x 7 = 560 wide, and the
    // panels, 50 in from each side, are 460.
    QFont font = Sources.EditorFont();
    font.setPointSize(8);
    const QFontMetrics letters(font);
    const int h = letters.height(), w = letters.horizontalAdvance(QLatin1Char('A'));
    EXPECT_EQ(Form.width(), 80 * w);
    EXPECT_EQ(Form.height(), 900);
    EXPECT_EQ(Form.pos(), QPoint(0, 0));
    EXPECT_EQ(Form.Panel("JobDetailsPanel")->height(), 10 * h);
    // One text line for each of the two tools.
    EXPECT_EQ(Form.Panel("ToolListPanel")->height(), 2 * h);
    // Half the tool library list's height and 50 more: 75 + 50 = 125.
    EXPECT_EQ(Form.Panel("ToolingPanel")->height(), 150 / 2 + 50);
    EXPECT_EQ(Form.Panel("TitlePanel")->geometry().left(), 50);
    EXPECT_EQ(Form.Panel("ToolingPanel")->width(), 80 * w - 100);

    EXPECT_EQ(MemoLines(Form.Memo1()),
              (Lines{"", "Job Details", " ", "Billet Length 150 Billet Width 100 Billet Depth 20", "Active Machine Type...Mill",
                     "Holes.nc", "Date...15/12/2026  Time...10:20:30", "Machining Time 1.25"}));
    EXPECT_EQ(MemoLines(Form.Toollist()), (Lines{"T1 SLOT DRILL", "T2 CENTRE DRILL"}));

    // The two pictures at half size, 35 pixels apart; the background round them.
    const QImage tools = Form.ToolImage()->pixmap().toImage();
    // Each 50 x 40 picture is drawn as 25 x 20. The first covers x 2 to 26 and y 2 to 21, so these
    // two points are its opposite corners. The second starts at 2 + 35 = 37 and ends at 61, which
    // leaves 30 and 62 to the background.
    EXPECT_EQ(tools.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(tools.pixelColor(26, 21), QColor(Qt::red));
    EXPECT_EQ(tools.pixelColor(30, 10), QColor(Qt::yellow));
    EXPECT_EQ(tools.pixelColor(37, 2), QColor(Qt::green));
    EXPECT_EQ(tools.pixelColor(62, 10), QColor(Qt::yellow));
    // The plan picture over the whole main picture, scaled to the panel's width.
    const int width = 80 * w - 100;
    EXPECT_EQ(Form.Image1()->width(), width);
    // The main picture is 800 x 600, so its height is 0.75 of the width: 460 wide gives 345. The
    // half pixel allows for rounding to whole pixels.
    EXPECT_LE(std::abs(Form.Image1()->height() - 0.75 * width), 0.5);
    EXPECT_EQ(Form.Image1()->pixmap().toImage().pixelColor(width / 2, 10), QColor(Qt::blue));
}

TEST_F(PrintFormTest, AnEmptyToolLibraryLeavesNoToolListAndABlankToolImage) {
    Sources.Tools.clear();
    Form.FormShow();
    EXPECT_EQ(Form.Panel("ToolListPanel")->height(), 0);
    const QImage tools = Form.ToolImage()->pixmap().toImage();
    // The last point is taken from the image's own size, so a null image fails too: a point
    // outside an image has an invalid colour, not yellow.
    for (const QPoint at : {QPoint(2, 2), QPoint(20, 20), QPoint(tools.width() - 1, tools.height() - 1)})
        EXPECT_EQ(tools.pixelColor(at), QColor(Qt::yellow));
}

TEST_F(PrintFormTest, TheGraphicsPagePrintsIntoAPdf) {
    // Shown, as the window is when its menu is used: showing composes it.
    Form.show();
    QApplication::processEvents();
    // FormShow is not called in this test, so a filled tool list proves that showing the window
    // composed the page.
    EXPECT_EQ(MemoLines(Form.Toollist()), (Lines{"T1 SLOT DRILL", "T2 CENTRE DRILL"}));
    const std::string pdf = Dir.File("page.pdf");
    // Takes the place of the real printing, so no dialog waits for an answer during the test.
    Form.OnPrintPage = [&](QWidget& page) { platform::PrintWindowToPdf(pdf, page, ""); };
    Form.PrintGraphics1Click();
    // The program's printing asks where (a printer or a PDF file): the
    // window refuses nothing for want of a printer.
    EXPECT_TRUE(Sources.Shown.empty());
    const auto text = trunovo::testing::PdfText(pdf);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    // Each search starts where the last text was found, so the texts must follow one another down
    // the page as well as be there.
    std::size_t at = 0;
    for (const char* expected : {"TRUNOVO message 626", "Job Details", "Billet Length 150", "Active Machine Type...Mill",
                                 "Date...15/12/2026", "Machining Time 1.25", "T1 SLOT DRILL", "T2 CENTRE DRILL"}) {
        const std::size_t found = text->find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " in order in\n" << *text;
        at = found;
    }
}

TEST_F(PrintFormTest, TheListingPrintsTheProgramUnderItsNameIntoAPdf) {
    const std::string pdf = Dir.File("listing.pdf");
    Lines printed;
    std::string title;
    // The lines and the title are kept as the form hands them over, so they are checked even where
    // pdftotext is not installed.
    Form.OnPrintListing = [&](const Lines& lines, const QFont& font, const std::string& job) {
        printed = lines;
        title = job;
        platform::PrintTextLinesToPdf(pdf, lines, font);
    };
    Form.PrintCncProgram1Click();
    EXPECT_TRUE(Sources.Shown.empty());
    EXPECT_EQ(Sources.Fetched, 1);  // the editor brought up to date first
    // The listing gets three blank lines above it and a margin of six blanks before each program
    // line.
    EXPECT_EQ(printed, (Lines{"", "", "", "      G00 X10 Y10", "      M30"}));
    EXPECT_EQ(title, "Holes.nc");
    const auto text = trunovo::testing::PdfText(pdf);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("G00 X10 Y10"), std::string::npos) << *text;
    EXPECT_NE(text->find("M30"), std::string::npos) << *text;
}

}  // namespace
}  // namespace trunovo::lessons
