// The widest line of a long program edited in the shown editor: the text
// area keeps its width, and only the changed lines and those shown are laid
// out (the plain layout of Qt gave every line of the document a layout of
// its own to find the next widest, a second and a hundred megabytes at half
// a million lines).
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <string>
#include <vector>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/widening_text_layout.h"

namespace trunovo::app {
namespace {

constexpr int kWidest = 7;

std::vector<std::string> RasterWithAComment(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("G01 X" + std::to_string(i % 1000) + ".500 Y1.000 Z-2.037");
    lines[kWidest] += " (THE WIDEST LINE OF THE PROGRAM, A COMMENT)";
    return lines;
}

qreal DocumentWidth(const EditorWidget& editor) { return editor.document()->documentLayout()->documentSize().width(); }

// The caret at the end of the widest line, the line shown.
void ToEndOfWidestLine(EditorWidget& editor) {
    QTextCursor cursor(editor.document()->findBlockByNumber(kWidest));
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    QApplication::processEvents();
}

TEST(EditorWidth, EditingTheWidestLineOfALongProgramLaysOutOnlyWhatChangedAndIsShown) {
    constexpr int kLines = 200000;
    EditorWidget editor;
    editor.resize(400, 200);
    editor.show();
    editor.SetLines(RasterWithAComment(kLines));
    ToEndOfWidestLine(editor);
    const qreal wide = DocumentWidth(editor);
    EXPECT_GT(wide, 0);

    auto* layout = dynamic_cast<WideningTextLayout*>(editor.document()->documentLayout());
    ASSERT_NE(layout, nullptr);
    struct Edit {
        const char* what;
        Qt::Key key;
    };
    for (const Edit& edit : {Edit{"BackSpace", Qt::Key_Backspace}, Edit{"Return", Qt::Key_Return},
                             Edit{"Delete joining the next line", Qt::Key_Delete}}) {
        SCOPED_TRACE(edit.what);
        ToEndOfWidestLine(editor);
        if (edit.key == Qt::Key_Return) {
            QTextCursor cursor = editor.textCursor();
            cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 20);
            editor.setTextCursor(cursor);
        }
        const long before = layout->LaidOutLines();
        QTest::keyClick(&editor, edit.key);
        QApplication::processEvents();
        // The width stays that of the widest line seen since the program
        // was put in.
        EXPECT_EQ(DocumentWidth(editor), wide);
        // The changed lines and the screenful shown, however long the
        // program.
        EXPECT_LT(layout->LaidOutLines() - before, 100);
    }
    EXPECT_EQ(editor.LineCount(), kLines);

    // A line made wider than any widens the text area at once.
    ToEndOfWidestLine(editor);
    QTest::keyClicks(&editor, QStringLiteral(" AND NOW A LONGER COMMENT STILL"));
    QApplication::processEvents();
    EXPECT_GT(DocumentWidth(editor), wide);

    // Another program is measured afresh.
    editor.SetLines({"O0001", "M30"});
    QApplication::processEvents();
    EXPECT_LT(DocumentWidth(editor), wide / 2);
}

}  // namespace
}  // namespace trunovo::app
