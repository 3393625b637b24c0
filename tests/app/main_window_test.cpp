#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

#include "app/ui/editor_widget.h"

namespace trunovo::app {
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

// The lines the editor keeps for the run follow every kind of change of the
// text, each change ending with them equal to the editor's own lines; a
// line the change did not touch is not made anew (its text stays where it
// was in memory).
TEST(EditorWidget, KeptLinesFollowEveryChangeOfTheText) {
    EditorWidget editor;
    std::vector<std::string> kept{"left from before"};
    editor.SetLines({"O0001", "G01 X10.000 Y20.000 Z-1.000", "G01 X11.000 Y20.000 Z-1.000", "M30"});
    editor.KeepLinesIn(&kept);
    EXPECT_TRUE(editor.KeepsLinesIn(kept));
    EXPECT_EQ(kept, editor.Lines());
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
        EXPECT_EQ(kept, editor.Lines()) << name;
    }

    // A line away from the change keeps its own text.
    editor.SetLines({"G01 X10.000 Y20.000 Z-1.000", "G01 X11.000 Y20.000 Z-1.000", "M30"});
    const char* second = kept[1].data();
    at(2).insertText(QStringLiteral("1"));
    EXPECT_EQ(kept[1].data(), second);
    EXPECT_EQ(kept[0], "G011 X10.000 Y20.000 Z-1.000");

    // Lines replaced from outside with another length are taken again.
    kept = {"a", "b"};
    at(0).insertText(QStringLiteral("N5 "));
    EXPECT_EQ(kept, editor.Lines());

    editor.KeepLinesIn(nullptr);
    EXPECT_FALSE(editor.KeepsLinesIn(kept));
    editor.SetLines({"O0004"});
    EXPECT_EQ(kept.size(), 3u);
}

}  // namespace
}  // namespace trunovo::app
