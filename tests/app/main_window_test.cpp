#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenu>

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

}  // namespace
}  // namespace trunovo::app
