// The lesson editor in the whole program, started in supervisor mode on a
// copy of the installation whose Fanuc 0M folder holds a small lesson tree:
// "Write Lessons" opens it in the supervisor's layout at the configured
// place, Store Page writes the lesson's three files, a run decodes one
// block a tick while it is shown, the notes print into a PDF, and the
// window against its control image.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextEdit>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "lessons/ui/colour_grid.h"
#include "lessons/ui/print_lesson.h"
#include "platform/richtext/rich_text.h"
#include "platform/text_file.h"
#include "support/control_image.h"
#include "support/pdf_text.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

struct LessonEditorProgram : StartedProgramTest {
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        QDir(QString::fromStdString(Dir.File("CncFiles/Fanuc0M/Quenwick"))).removeRecursively();
        Put("Drilling/Holes.tch", "?[X] )Rapid to X(=10\r\n");
        Put("Drilling/Holes.exm", "G00 X10 Y10 Z5 )Over the hole(\r\nM30\r\n");
        Put("Drilling/Holes.txt", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Two {\\b moves}.\\par}");
        // The supervisor's place of the lesson editor.
        auto config = *platform::ReadTextLines(Dir.File("Pellith.Cfg"));
        const std::pair<const char*, const char*> place[] = {
            {"LORVANELEFT", "40"}, {"LORVANETOP", "30"}, {"LORVANEWIDTH", "900"}, {"LORVANEHEIGHT", "560"}};
        for (std::size_t i = 0; i + 1 < config.size(); ++i)
            for (const auto& [key, value] : place)
                if (config[i] == key) config[i + 1] = value;
        ASSERT_TRUE(platform::WriteTextLines(Dir.File("Pellith.Cfg"), config));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        // The set-up window's password taken.
        Program->Config().SupervisorMode = true;
        Program->Lessons().MakeTopicBoxesEditable();
        Boxes.Clear();
    }
    void TearDown() override {
        if (Program) Program->Lessons().Editor().hide();
    }
    void Put(const std::string& relative, const std::string& bytes) {
        Dir.WriteBytes("CncFiles/Fanuc0M/Quenwick/" + relative, bytes);
    }
    lessons::TPrintLesson& Editor() { return Program->Lessons().Editor(); }
    template <class T = QWidget>
    T* InEditor(const char* name) {
        return Editor().findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(LessonEditorProgram, WriteLessonsOpensTheEditorInTheSupervisorsLayoutAtItsPlace) {
    Program->App().MachineMode = 2;
    Trigger("Quenwick");
    lessons::TPrintLesson& editor = Editor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.pos(), QPoint(40, 30));
    EXPECT_EQ(editor.size(), QSize(900, 560));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("QUENWICK"));
    // EDIT mode and the pendant's override at 100 per cent.
    EXPECT_EQ(Program->App().MachineMode, 0);
    EXPECT_TRUE(Program->Lessons().State().LessonAuthoring);

    // The authoring panel half the width, the script pane under the colour
    // grid down to the button area.
    QWidget* panel = InEditor("WritePanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->width(), panel->parentWidget()->width() / 2);
    QWidget* script = InEditor("CncEDit1");
    EXPECT_EQ(script->x(), 0);
    EXPECT_EQ(script->width(), panel->width());
    EXPECT_EQ(script->y(), InEditor("ColorGrid1")->geometry().bottom() + 1 + 10);
    EXPECT_EQ(script->geometry().bottom() + 1, InEditor("Panel3")->y());
    EXPECT_TRUE(InEditor("Ruler")->isVisible());
    EXPECT_TRUE(InEditor("StandardToolBar")->isVisible());

    // The first lesson: its script in the pane, its notes in the editor.
    EXPECT_EQ(editor.Script()->toPlainText(), QStringLiteral("?[X] )Rapid to X(=10"));
    EXPECT_EQ(editor.Notes()->toPlainText(), QStringLiteral("Two moves."));
    // The command list of a mill, its first item shown; the lessons menu
    // hidden while the editor is open.
    auto* commands = InEditor<QComboBox>("CommandList");
    EXPECT_EQ(commands->currentText(), QStringLiteral("[BILLET] X150 Y100 Z20"));
    EXPECT_EQ(commands->itemText(commands->count() - 2), QStringLiteral(")AUTO"));
    EXPECT_FALSE(Program->Window().Menu(QStringLiteral("CNClessons1"))->menuAction()->isVisible());
    // The place is kept for the configuration file.
    EXPECT_EQ(Program->Config().LessonWindow.Left, 40);
    EXPECT_EQ(Program->Config().LessonWindow.Width, 900);

    // Closing: the tool offsets automatic again, the menus back.
    Program->MachineType().Settings.AutoToolOffsets = false;
    editor.close();
    EXPECT_TRUE(Program->MachineType().Settings.AutoToolOffsets);
    EXPECT_TRUE(Program->Window().Menu(QStringLiteral("CNClessons1"))->menuAction()->isVisible());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(LessonEditorProgram, StorePageWritesTheScriptAnEmptyExampleAndTheNotesAsRtf) {
    Trigger("Quenwick");
    lessons::TPrintLesson& editor = Editor();
    Program->Lessons().Bar().LessonText = "Circle";
    editor.Script()->setPlainText(QStringLiteral("[NEWCOMMAND]=G02\n?[R] )Radius(=5"));
    editor.Notes()->setPlainText(QStringLiteral("A circle"));
    QTextCursor bold(editor.Notes()->document());
    bold.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(format);
    // Add Message at the wizard level: the framed text only.
    InEditor<QLineEdit>("MessageEdit")->setText(QStringLiteral("Hello"));
    editor.Script()->moveCursor(QTextCursor::End);
    editor.Script()->insertPlainText(QStringLiteral("\n"));
    InEditor<QPushButton>("AddMessage")->click();

    InEditor<QPushButton>("StorePage")->click();
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(289)});
    const std::string folder = "CncFiles/Fanuc0M/Quenwick/Drilling/";
    EXPECT_EQ(platform::ReadTextLines(Dir.File(folder + "Circle.tch")),
              (Lines{"[NEWCOMMAND]=G02", "?[R] )Radius(=5", ")Hello("}));
    EXPECT_EQ(Dir.ReadBytes(folder + "Circle.exm"), "");
    const std::string notes = Dir.ReadBytes(folder + "Circle.txt");
    ASSERT_TRUE(notes.starts_with("{\\rtf1"));
    QTextDocument back;
    platform::ReadNotes(notes, back);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("A circle"));
    QTextCursor first(&back);
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    first.setPosition(4);
    EXPECT_NE(first.charFormat().fontWeight(), QFont::Bold);
}

// While the editor is shown the run decodes at most one block a tick.
TEST_F(LessonEditorProgram, WhileTheEditorIsShownARunDecodesOneBlockATick) {
    const Lines program = {"G90", "G17", "G21", "G40", "G80", "G94", "M30"};
    // The blocks the first tick that decodes any decodes.
    auto ticked = [this, &program] {
        Program->Window().Editor()->SetLines(program);
        Program->Lessons().CycleStart();
        int decoded = 0;
        for (int tick = 0; tick < 1000 && Program->App().ProgramRunning; ++tick) {
            const int before = Program->Interpreter().CurrentLine;
            Program->Simulation().MachineTimer().Tick();
            if (decoded == 0) decoded = Program->Interpreter().CurrentLine - before;
        }
        return decoded;
    };
    EXPECT_GT(ticked(), 1);
    Trigger("Quenwick");
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(ticked(), 1);
}

TEST_F(LessonEditorProgram, TheNotesPrintIntoAPdfWithTheFileNameAsTitle) {
    Trigger("Quenwick");
    const std::string pdf = Dir.File("notes.pdf");
    std::string title;
    int asked = 0;
    Editor().RunPrintDialog = [&](QPrinter& printer) {
        ++asked;
        if (asked == 1) return false;  // cancelled: nothing printed
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    InEditor<QAction>("FilePrintCmd")->trigger();
    EXPECT_FALSE(platform::FileExists(pdf));
    InEditor<QAction>("FilePrintCmd")->trigger();
    EXPECT_EQ(Editor().Printer().docName(), QStringLiteral("Untitled"));
    const auto text = testing::PdfText(pdf);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("Two moves."), std::string::npos) << *text;
}

TEST_F(LessonEditorProgram, TheEditorLooksAsDesignedInTheSupervisorsLayout) {
    // A caret that does not blink: the same picture however long it takes.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    Trigger("Quenwick");
    lessons::TPrintLesson& editor = Editor();
    editor.resize(760, 420);
    QApplication::processEvents();
    const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/lessons/cases";
    testing::ExpectControlImage(editor.grab().toImage(), folder, "lesson_editor_supervisor");
    QApplication::setCursorFlashTime(flash);
}

}  // namespace
}  // namespace trunovo::app
