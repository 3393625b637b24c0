#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/editor/editor_widget.h"
#include "shared/text/run_lines.h"

namespace trunovo::app {

using services::AppState;
namespace {

TEST(MainWindow, IsTheSingleInstanceWithItsMenusAndEditor) {
    AppState state;
    MainWindow window(state);
    EXPECT_EQ(MainWindow::Instance(), &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Trunovo"));
    for (const char* name : {"File1", "Edit1", "ControlType1", "Options1", "Tooling1", "Help1"})
        EXPECT_NE(window.Menu(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_FALSE(state.StartupFinished);
    window.show();
    EXPECT_TRUE(state.StartupFinished);
}

TEST(EditorWidget, ReadsLinesAsLatin1AndALineBeyondTheLastAsEmpty) {
    EditorWidget editor;
    editor.SetLines({"O0001", "G01 X10 \xB0", "M30"});
    EXPECT_EQ(editor.LineCount(), 3);
    EXPECT_EQ(editor.Line(1), "G01 X10 \xB0");
    EXPECT_EQ(editor.Line(3), "");
    EXPECT_EQ(editor.Line(-1), "");
    EXPECT_EQ(editor.Lines().back(), "M30");
    editor.SetModified(false);
    EXPECT_FALSE(editor.Modified());
    editor.SetLines({});
    EXPECT_EQ(editor.LineCount(), 0);
    EXPECT_EQ(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
}

// One line is replaced in its own block: the other blocks are the same
// blocks as before (a state set on them survives), where writing the
// document again would make every block anew.
TEST(EditorWidget, SetLineReplacesOneBlockInPlace) {
    EditorWidget editor;
    editor.SetLines({"O0001", "G01 X10 Y5.5", "M30"});
    constexpr int kMark = 7;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) b.setUserState(kMark);
    editor.SetLine(1, "G01 X10. Y5.5 \xB0");
    editor.SetLine(3, "beyond the last");
    editor.SetLine(-1, "before the first");
    EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"O0001", "G01 X10. Y5.5 \xB0", "M30"}));
    EXPECT_EQ(editor.document()->findBlockByNumber(0).userState(), kMark);
    EXPECT_EQ(editor.document()->findBlockByNumber(2).userState(), kMark);
}

// The run reads its lines from the editor's document itself: after every
// kind of change of the text, the run's lines (found one by one, or walked
// in turn from any line on) are the editor's lines as they now stand.
// A line read is kept for the next read of it and of the line after; a
// change of the text anywhere, however made, is read at once.
TEST(EditorWidget, ALineReadAgainAfterAChangeIsTheNewText) {
    EditorWidget editor;
    editor.SetLines({"O0001", "G00 X1.", "G01 Y2.", "M30"});
    EXPECT_EQ(editor.Line(1), "G00 X1.");
    editor.SetLine(1, "G00 X5.");
    EXPECT_EQ(editor.Line(1), "G00 X5.");
    // Typed into the document: a line put in ahead of the one read.
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    cursor.insertText(QStringLiteral("G17\n"));
    EXPECT_EQ(editor.Line(1), "G17");
    EXPECT_EQ(editor.Line(2), "G00 X5.");
    // The line after the one read last, after a line taken out before it.
    cursor = QTextCursor(editor.document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_EQ(editor.Line(2), "G01 Y2.");
    EXPECT_EQ(editor.Line(3), "M30");
    editor.document()->undo();
    EXPECT_EQ(editor.Line(3), "G01 Y2.");
}

TEST(EditorWidget, TheRunReadsTheTextAsItStandsAfterEveryChange) {
    EditorWidget editor;
    shared::RunLines run{std::vector<std::string>{"left from before"}};
    editor.SetLines({"O0001", "G01 X10.000 Y20.000 Z-1.000", "G01 X11.000 Y20.000 Z-1.000", "M30"});
    run.ReadFrom(&editor);
    EXPECT_TRUE(run.ReadsFrom(editor));
    const auto walked = [&run](std::size_t first) {
        std::vector<std::string> lines;
        run.ForEachLine(first, [&lines](std::string_view line) {
            lines.emplace_back(line);
            return true;
        });
        return lines;
    };
    const auto expectRunIsTheText = [&](const std::string& name) {
        const std::vector<std::string> text = editor.Lines();
        EXPECT_EQ(run, text) << name;
        ASSERT_EQ(run.size(), text.size()) << name;
        for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(run[i], text[i]) << name << " line " << i;
        EXPECT_EQ(walked(0), text) << name;
        // From the second line on: all but the first (none from an empty text).
        const std::vector<std::string> rest(text.begin() + (text.empty() ? 0 : 1), text.end());
        EXPECT_EQ(walked(1), rest) << name;
        EXPECT_TRUE(walked(text.size()).empty()) << name;
    };
    expectRunIsTheText("the program put in");
    const auto at = [&editor](int position) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(position);
        return cursor;
    };
    // Offsets: "O0001\n" is 6 characters, each G01 line 28 with its end.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a key typed", [&] { at(8).insertText(QStringLiteral("1")); }},
        {"Enter in a line", [&] { at(14).insertText(QStringLiteral("\n")); }},
        {"a line break deleted", [&] { at(6).deleteChar(); }},
        {"lines pasted", [&] { at(0).insertText(QStringLiteral("%\nN1\nN2\n")); }},
        {"a selection over lines removed",
         [&] {
             QTextCursor c = at(3);
             c.setPosition(20, QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"a line put in by the run", [&] { editor.SetLine(1, "G01 X12.000 Y20.000 Z-1.000"); }},
        {"undone", [&] { editor.document()->undo(); }},
        {"typed at the end", [&] { at(editor.document()->characterCount() - 1).insertText(QStringLiteral("\nM02")); }},
        {"all selected and deleted",
         [&] {
             QTextCursor c = at(0);
             c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"typed into the empty editor", [&] { at(0).insertText(QStringLiteral("G00 X0.\nM30")); }},
        {"a new program", [&] { editor.SetLines({"O0002", "G01 X10.000 Y20.000 Z-1.000", "M30"}); }},
        {"no program", [&] { editor.SetLines({}); }},
        {"a program after none", [&] { editor.SetLines({"O0003", "M30"}); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        expectRunIsTheText(name);
    }

    // A walk ends where its reader says so.
    editor.SetLines({"N1", "N2", "N3", "N4"});
    std::vector<std::string> read;
    run.ForEachLine(1, [&read](std::string_view line) {
        read.emplace_back(line);
        return read.size() < 2;
    });
    EXPECT_EQ(read, (std::vector<std::string>{"N2", "N3"}));

    // Lines given to the run go into the editor; let go of the editor, the
    // run holds lines of its own again and the editor keeps its text.
    run = std::vector<std::string>{"G00 X1.", "M30"};
    EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"G00 X1.", "M30"}));
    run.ReadFrom(nullptr);
    EXPECT_FALSE(run.ReadsFrom(editor));
    EXPECT_TRUE(run.empty());
    editor.SetLines({"O0004"});
    EXPECT_TRUE(run.empty());
}

}  // namespace
}  // namespace trunovo::app
