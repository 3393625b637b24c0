// A long program put into the shown editor: the text as it was given, and
// the text area keeping its width (Qt lays out every line of the document
// anew whenever that width changes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include <string>
#include <vector>

#include "app/ui/editor_widget.h"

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

}  // namespace
}  // namespace trunovo::app
