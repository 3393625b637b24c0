// A long program put into the shown editor: the text as it was given, and
// the text area keeping its width (Qt lays out every line of the document
// anew whenever that width changes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/editor/editor_widget.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

std::vector<std::string> RasterLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("G01 X" + std::to_string(i) + ".500 Y1.000 Z-2.037");
    return lines;
}

TEST(EditorFill, AProgramTallerThanTheTextAreaLeavesItsWidthAsItWas) {
    EditorWidget editor;
    editor.resize(300, 200);
    editor.show();
    editor.SetLines({"O0001", "M30"});
    QApplication::processEvents();
    const int shortWidth = editor.viewport()->width();

    // 2 000 lines are far taller than 200 pixels.
    const std::vector<std::string> tall = RasterLines(2000);
    editor.SetLines(tall);
    QApplication::processEvents();
    EXPECT_EQ(editor.viewport()->width(), shortWidth);
    EXPECT_EQ(editor.Lines(), tall);
    EXPECT_GT(editor.verticalScrollBar()->maximum(), 0);

    editor.SetLines({});
    QApplication::processEvents();
    EXPECT_EQ(editor.viewport()->width(), shortWidth);
}

// The text is written character by character into one string: the lines
// come back as given, bytes above 127 as their Latin-1 characters, empty
// lines and an empty last line kept.
TEST(EditorFill, LinesComeBackAsGiven) {
    const std::vector<std::vector<std::string>> programs = {
        {""},
        {"", ""},
        {"O0001", "", "(\xB0\xE9\xFF)", "M30", ""},
        {"\x01\x7F", "G01 X1."},
    };
    EditorWidget editor;
    for (const auto& lines : programs) {
        editor.SetLines(lines);
        // One empty line is the empty document, which holds no line.
        const std::vector<std::string> expected =
            lines == std::vector<std::string>{""} ? std::vector<std::string>{} : lines;
        EXPECT_EQ(editor.Lines(), expected) << ::testing::PrintToString(lines);
    }
}

// A long program goes in a slice at a time, the event loop served between
// slices: a timer of no interval runs meanwhile (it runs whenever the loop
// is served), the list hears of the change once, and the text is whole.
class LongFill : public ::testing::Test {
protected:
    LongFill() {
        // Served after every slice, however fast the machine.
        editor.SetFillSliceTime(std::chrono::milliseconds(0));
        QObject::connect(&editor, &EditorWidget::LinesChanged, [this] { ++changes; });
        served.setInterval(0);
        QObject::connect(&served, &QTimer::timeout, [this] { ++serves; });
    }
    // Lines enough for the slices: 25 000 lines are 13 slices of 2 048.
    static constexpr int kLines = 25000;
    EditorWidget editor;
    QTimer served;
    int serves = 0;
    int changes = 0;
};

TEST_F(LongFill, ServesTheEventLoopBetweenSlicesAndTellsTheListOnce) {
    const std::vector<std::string> lines = RasterLines(kLines);
    served.start();
    editor.SetLines(lines);
    served.stop();
    // 13 slices: the loop served after each of the 12 that follow the first.
    EXPECT_GE(serves, 12);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editor.Lines(), lines);
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());

    // A short program after it: the long one is taken out in slices too.
    serves = 0;
    served.start();
    editor.SetLines({"O0002", "M30"});
    served.stop();
    EXPECT_GE(serves, 12);
    EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"O0002", "M30"}));
}

TEST_F(LongFill, AProgramPutInWhileALongOneGoesInIsTheOneShown) {
    // A timer's work (a lesson step, a link transfer) puts a program in
    // while the long one is being filled in: the later one stays.
    QTimer later;
    later.setSingleShot(true);
    later.setInterval(0);
    QObject::connect(&later, &QTimer::timeout, [this] { editor.SetLines({"O0003", "G00 X1.", "M30"}); });
    later.start();
    editor.SetLines(RasterLines(kLines));
    EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"O0003", "G00 X1.", "M30"}));
    EXPECT_EQ(editor.LineCount(), 3);
}

// A file's text goes in as the lines the file reader makes of it: CR LF, CR
// and LF each end a line, a last line needs no end, and no empty line is
// made of the end of the last one.
TEST_F(LongFill, AFilesTextGivesTheLinesTheFileReaderMakes) {
    using Lines = std::vector<std::string>;
    const Lines raster = RasterLines(kLines);
    std::string crlf;
    for (const std::string& line : raster) crlf += line + "\r\n";
    Lines rasterThenEnd = raster;
    rasterThenEnd.push_back("M30");
    Lines startThenRaster = {"O0004"};
    startThenRaster.insert(startThenRaster.end(), raster.begin(), raster.end());
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"O0001", {"O0001"}},
        {"O0001\n", {"O0001"}},
        {"O0001\n\n", {"O0001", ""}},
        {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        {"A\r\r\nB\n\rC", {"A", "", "B", "", "C"}},
        {"(\xB0\xE9)\r\nM30\r\n", {"(\xB0\xE9)", "M30"}},
        {crlf, raster},
        {crlf + "M30", rasterThenEnd},
        {"O0004\r" + crlf, startThenRaster},
        {"G00 X1.\n", {"G00 X1."}},
    };
    for (const auto& [text, expected] : cases) {
        editor.SetText(text);
        EXPECT_EQ(editor.Lines(), expected) << ::testing::PrintToString(text.substr(0, 20)) << " of " << text.size();
        // The same lines as the file reader's, which the run reads elsewhere.
        Lines read = platform::SplitTextLines(text);
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace trunovo::app
