#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTextBlock>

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

}  // namespace
}  // namespace trunovo::app
