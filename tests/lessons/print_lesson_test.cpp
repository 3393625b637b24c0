// The lesson editor's window on its own: its actions, which pane the
// character commands change, the paragraph commands that always change the
// notes, the ruler, the script pane on the lesson record, and the notes
// to and from the record.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include "app/editor/scripted_file_dialogs.h"
#include "lessons/ui/lesson_ruler.h"
#include "lessons/ui/print_lesson.h"
#include "platform/richtext/rich_text.h"
#include "platform/scripted_responder.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;

// Opens the lesson editor's window on plain state objects and checks what its commands do to the
// two panes and to the lesson record. SetUp builds the window, fills it from the record and makes
// it active; the tests then focus a pane, press buttons found by their object names, and read back
// the documents, the ruler or the record. The script pane writes its edits to Lesson.Script as
// they are made, while the notes are loaded and stored by calls of their own. A test that changes
// Lesson.Script itself must call ShowRecords to bring it into the pane.
struct EditorWindow : ::testing::Test {
    void SetUp() override {
        Window = std::make_unique<TPrintLesson>(
            PrintLessonParts{Lesson, Bar, Editor, Config, Title, Folder, Dialogs, Boxes, Messages}, nullptr);
        Editor.AuthoringShown = true;
        Window->ShowRecords();
        Window->show();
        // A widget has the keyboard focus only in the active window; without this the check in
        // Focus would fail.
        QApplication::setActiveWindow(Window.get());
    }
    // click() sends no mouse events and leaves the focus where it is, so the pane chosen with
    // Focus stays the one the command sees. A failed assertion ends only this helper, not the test
    // that called it.
    void Press(const char* name) {
        auto* button = Window->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    void Focus(QTextEdit* pane) {
        pane->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(pane->hasFocus());
    }

    LessonState Lesson;
    LessonBarState Bar;
    LessonEditorState Editor;
    shared::ConfigurationState Config;
    const std::string Title = "Trunovo";
    const std::string Folder = "/install";
    app::ScriptedFileDialogs Dialogs;
    platform::ScriptedResponder Boxes;
    shared::MessageTable Messages;
    // Declared last, so it is destroyed first, while the state and the dialogs it was given still
    // exist.
    std::unique_ptr<TPrintLesson> Window;
};

TEST_F(EditorWindow, TheActionsHaveTheirCaptionsAndKeys) {
    // Empty keys mean that the action must have no shortcut.
    const struct {
        const char* name;
        const char* caption;
        const char* keys;
    } actions[] = {
        {"FileNewCmd", "&New", "Ctrl+N"},      {"FileOpenCmd", "&Open...", "Ctrl+O"},
        {"FileSaveCmd", "&Save", "Ctrl+S"},    {"FilePrintCmd", "&Print", "Ctrl+P"},
        {"FileExitCmd", "E&xit", "Alt+X"},     {"FileSaveAsCmd", "Save &As...", ""},
        {"EditUndoCmd", "&Undo", "Ctrl+Z"},    {"EditCutCmd", "Cu&t", "Ctrl+X"},
        {"EditCopyCmd", "&Copy", "Ctrl+C"},    {"EditPasteCmd", "&Paste", "Ctrl+V"},
        {"EditFontCmd", "&Font...", ""},
    };
    for (const auto& a : actions) {
        auto* action = Window->findChild<QAction*>(QString::fromLatin1(a.name));
        ASSERT_NE(action, nullptr) << a.name;
        EXPECT_EQ(action->text().toStdString(), a.caption);
        // toString gives the portable spelling by default, so the expected keys read the same on
        // every platform.
        EXPECT_EQ(action->shortcut().toString().toStdString(), a.keys) << a.name;
    }
    EXPECT_TRUE(Window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Window->windowTitle().toStdString(), "Untitled - Trunovo");
    EXPECT_EQ(LessonRuler::RulerText().count(QStringLiteral("\t|")), 100);
    EXPECT_EQ(Window->findChild<QLineEdit*>(QStringLiteral("SecsEdit"))->text(), QStringLiteral("3"));
    EXPECT_EQ(Window->findChild<QLineEdit*>(QStringLiteral("MessageEdit"))->text(), QStringLiteral("Enter message here"));
    EXPECT_EQ(Window->findChild<QToolButton*>(QStringLiteral("RightAlign"))->property("tag").toInt(), 1);
    EXPECT_EQ(Window->findChild<QToolButton*>(QStringLiteral("CenterAlign"))->property("tag").toInt(), 2);
}

// Bold with the script pane focused and nothing selected there changes the
// pane's defaults; the notes keep theirs.
TEST_F(EditorWindow, BoldGoesToThePaneWithTheFocusAndWithoutSelectionToItsDefaults) {
    Window->Notes()->setPlainText(QStringLiteral("notes text"));
    Lesson.Script = {"G00 X10"};
    Window->ShowRecords();
    Focus(Window->Script());
    Press("BoldButton");
    // With nothing selected the command changes the document's default font, not the format of
    // characters.
    EXPECT_TRUE(Window->Script()->document()->defaultFont().bold());
    EXPECT_FALSE(Window->Notes()->document()->defaultFont().bold());
    QTextCursor notes(Window->Notes()->document());
    notes.setPosition(2);
    EXPECT_NE(notes.charFormat().fontWeight(), QFont::Bold);

    // With a selection in the notes, only the selection.
    Focus(Window->Notes());
    QTextCursor select = Window->Notes()->textCursor();
    // Selects positions 0 to 5, the word "notes".
    select.setPosition(0);
    select.setPosition(5, QTextCursor::KeepAnchor);
    Window->Notes()->setTextCursor(select);
    Press("BoldButton");  // the button shows the selection: not bold, so down
    // A cursor reports the format of the character before it: position 3 looks inside the selected
    // word, position 8 beyond it.
    QTextCursor at(Window->Notes()->document());
    at.setPosition(3);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(8);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(Window->Notes()->document()->defaultFont().bold());
    // The script is the lesson record's.
    EXPECT_EQ(Lesson.Script, Lines{"G00 X10"});
}

TEST_F(EditorWindow, AlignmentAndBulletsChangeTheNotesWhicheverPaneHasTheFocus) {
    Window->Notes()->setPlainText(QStringLiteral("first\nsecond"));
    QTextCursor second = Window->Notes()->textCursor();
    // Paragraph commands act on the paragraph that holds the notes' cursor. It is put in the
    // second one, so the first can show that nothing else changed.
    second.movePosition(QTextCursor::End);
    Window->Notes()->setTextCursor(second);
    Focus(Window->Script());
    Press("CenterAlign");
    EXPECT_TRUE(Window->Notes()->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(Window->Notes()->document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(Window->Script()->document()->begin().blockFormat().alignment() & Qt::AlignHCenter);
    Press("RightAlign");
    EXPECT_TRUE(Window->Notes()->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignRight);
    Press("BulletsButton");
    // A paragraph has a text list only while it is bulleted.
    EXPECT_NE(Window->Notes()->document()->findBlockByNumber(1).textList(), nullptr);
    EXPECT_EQ(Window->Script()->document()->begin().textList(), nullptr);
    // The button shows the focused pane's paragraph: the notes' own, once
    // they have the focus.
    Focus(Window->Notes());
    EXPECT_TRUE(Window->findChild<QToolButton*>(QStringLiteral("BulletsButton"))->isChecked());
    // The button is down by now, so this press lets it up and takes the paragraph out of its list.
    Press("BulletsButton");
    EXPECT_EQ(Window->Notes()->document()->findBlockByNumber(1).textList(), nullptr);
}

// The ruler shows the paragraph's indents and a released marker sets them.
TEST_F(EditorWindow, TheRulerShowsAndSetsTheIndents) {
    Window->Notes()->setPlainText(QStringLiteral("text"));
    QTextBlockFormat format;
    // The indents are in points, and the left one counts from the first.
    platform::SetIndents(format, {18, 18, 0});
    QTextCursor cursor(Window->Notes()->document());
    cursor.setBlockFormat(format);
    Window->Notes()->setTextCursor(cursor);
    Focus(Window->Notes());
    Window->SelectionChange();
    LessonRuler* ruler = Window->Ruler();
    // At 4/3 pixels to a point the first indent of 18 points is 24 pixels, and the left one, 18 +
    // 18 = 36 points, is 48. Each marker stands 2 pixels further right, at 26 and 50.
    EXPECT_EQ(ruler->MarkerLeft(RulerMarker::First), 26);
    EXPECT_EQ(ruler->MarkerLeft(RulerMarker::Left), 50);

    // LeftInd taken at its middle (offset 5) and dragged 2 pixels left:
    // left 48, so round((48 + 5 - 6) x 3/4) - 18 = 35 - 18 = 17 points.
    QLabel* left = ruler->Marker(RulerMarker::Left);
    QTest::mousePress(left, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Taking hold of a marker must not move it.
    EXPECT_EQ(left->x(), 50);
    // Built by hand so that it carries the left button as held down, as a move during a drag does.
    // The marker was taken at x 5 and the pointer is now at x 3 in it, so it goes from 50 to 48.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 5), left->mapToGlobal(QPointF(3, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(left, &move);
    EXPECT_EQ(left->x(), 48);
    // The position is relative to the marker, which has followed the pointer, so the pointer is at
    // offset 5 in it again.
    QTest::mouseRelease(left, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(Editor.Dragging);
    const platform::ParagraphIndents in = platform::IndentsOf(Window->Notes()->textCursor().blockFormat());
    // Dragging the left marker leaves the first indent alone; only the distance from it to the
    // left indent shrinks, from 18 to 17.
    EXPECT_DOUBLE_EQ(in.First, 18.0);
    EXPECT_DOUBLE_EQ(in.Left, 17.0);
}

TEST_F(EditorWindow, TheScriptPaneEditsTheRecordAndTheNotesGoToItAsRtf) {
    Lesson.Script = {"?[X] )X(=1"};
    Window->ShowRecords();
    EXPECT_EQ(Window->Script()->toPlainText(), QStringLiteral("?[X] )X(=1"));
    // The text goes in at the pane's cursor, so the cursor is moved to the end first; the leading
    // line break then starts a new script line.
    QTextCursor end = Window->Script()->textCursor();
    end.movePosition(QTextCursor::End);
    Window->Script()->setTextCursor(end);
    Window->InsertIntoScript("\n)Hello(3");
    // No call stores the script: the edit in the pane has already reached the record.
    EXPECT_EQ(Lesson.Script, (Lines{"?[X] )X(=1", ")Hello(3"}));

    Lesson.Notes = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\qc\\b Centred bold\\par}";
    Window->LoadNotesFromRecord();
    EXPECT_EQ(Window->Notes()->toPlainText(), QStringLiteral("Centred bold"));
    // Loading must not count as an edit, or an untouched lesson would look changed.
    EXPECT_FALSE(Window->Notes()->document()->isModified());
    // A new cursor on a document stands at its start, so the words go before the loaded text.
    QTextCursor(Window->Notes()->document()).insertText(QStringLiteral("More "));
    Window->StoreNotesInRecord();
    // The stored notes are read into a fresh document and compared by text and alignment, so the
    // test does not depend on how the RTF is spelled.
    QTextDocument back;
    ASSERT_EQ(platform::ReadNotes(Lesson.Notes, back), platform::NotesFormat::RichText);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("More Centred bold"));
    EXPECT_TRUE(back.begin().blockFormat().alignment() & Qt::AlignHCenter);

    // Clear Page empties both panes, and so the script.
    Window->ClearPageClick();
    EXPECT_TRUE(Window->Notes()->toPlainText().isEmpty());
    // An empty pane gives a script of no lines, not one empty line.
    EXPECT_TRUE(Lesson.Script.empty());
}

}  // namespace
}  // namespace trunovo::lessons
