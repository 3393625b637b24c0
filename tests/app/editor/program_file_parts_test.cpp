// The program's File and Edit menus in the whole program, started headless
// on a scratch installation with scripted dialogs: the menu items, loading
// and saving through them, the title under the editors, which editor is
// active and how the editors are coloured, the edit commands, the font,
// printing, and the close's "save the changed program?".
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>


#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/program_lessons.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/run/run_control_strips.h"
#include "app/ui/editor/editor_tools.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/pdf_text.h"
#include "app/editor/scripted_editor_dialogs.h"
#include "app/editor/scripted_file_dialogs.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::FileDialogs;
using services::LayoutSender;
namespace {

using Lines = std::vector<std::string>;

class ProgramFileMenus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        auto config = *platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/Pellith.Cfg");
        for (auto& line : config)
            if (line == "SCREENWIDTH" || line == "SCREENHEIGHT") line = "-";
        ASSERT_TRUE(platform::WriteTextLines(Dir.File("Pellith.Cfg"), config));
        Dir.WriteBytes("CncFiles/Fanuc0M/.keep", "");
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start()) << ::testing::PrintToString(Boxes.Texts());
        Program->Files().UseDialogs(&FileDialogs, &EditorDialogs);
        Boxes.Clear();
    }
    void TearDown() override {
        if (Program) Program->Files().UseDialogs(nullptr, nullptr);
    }

    MainWindow& Window() { return Program->Window(); }
    EditorWidget& Main() { return *Window().Panels()->MainEditor(); }
    EditorWidget& Second() { return *Window().Panels()->SecondEditor(); }
    void Trigger(const char* item) { Window().MenuItem(QString::fromLatin1(item))->trigger(); }
    void Focus(QWidget& editor) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&editor, &in);
    }
    QColor Base(QWidget& editor) { return editor.palette().color(QPalette::Base); }
    std::string Text(int number) const { return Program->Messages().Text(number); }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    ScriptedFileDialogs FileDialogs;
    ScriptedEditorDialogs EditorDialogs;
    std::unique_ptr<TrunovoProgram> Program;
};

TEST_F(ProgramFileMenus, TheFileAndEditMenusCarryTheCommandsWithTheirCaptions) {
    Lines file, edit;
    for (QAction* a : Window().Menu(QStringLiteral("File1"))->actions())
        if (!a->isSeparator()) file.push_back(a->objectName().toStdString() + " " + a->text().toStdString());
    for (QAction* a : Window().Menu(QStringLiteral("Edit1"))->actions())
        edit.push_back(a->objectName().toStdString() + " " + a->text().toStdString());
    EXPECT_EQ(file, (Lines{"NewCncProgram1 &New Cnc Program", "LoadCncProgram1 &Load Cnc Program",
                           "SaveCncProgram1 &Save Cnc Program", "SaveAs1 Save &As",
                           "SaveAsCimProgram1 Save As &Cim Program", "EditFile1 &Edit File",
                           "SaveFile1 Save &File", "CncEditorRS2321 &Cnc Editor-RS232",
                           "Rs232CncEditor1 &Rs232-Cnc Editor", "StoreMemory1 Store &Memory",
                           "PrinterSetUp1 Printer Set &Up",
                           "Print1 &Print", "Quit1 &Quit"}));
    EXPECT_EQ(edit, (Lines{"Undo1 &Undo", "Cut1 Cu&t", "Copy1 &Copy", "Paste1 &Paste", "Font1 &Font"}));
}

TEST_F(ProgramFileMenus, LoadAndSaveThroughTheMenuShowTheTitle) {
    const std::string path = Dir.File("CncFiles/Fanuc0M/slot.fnm");
    ASSERT_TRUE(platform::WriteTextLines(path, {"O0001", "G00 X10 Y10", "M30"}));
    FileDialogs.Answers.push_back(FileDialogChoice{path, 2});
    Trigger("LoadCncProgram1");
    EXPECT_EQ(Main().Lines(), (Lines{"O0001", "G00 X10 Y10", "M30"}));
    EXPECT_EQ(Program->Run().ProgramLines, Main().Lines());
    EXPECT_FALSE(Main().Modified());
    EXPECT_EQ(Program->App().ProgramFileName, path);
    EXPECT_EQ(Program->Files().TitleLabel()->text(), QStringLiteral("slot.fnm   "));
    // The dialog opened in the control's program folder, on its extension.
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(FileDialogs.Requests[0].InitialFolder, Dir.File("CncFiles/Fanuc0M"));
    EXPECT_EQ(FileDialogs.Requests[0].DefaultExtension, ".fnm");
    // The program has no billet settings of its own beside it.
    EXPECT_EQ(Boxes.Texts(), Lines{Dir.File("CncFiles/Fanuc0M/slot") + ".set  Does not exist"});

    Main().appendPlainText(QStringLiteral("(typed)"));
    EXPECT_TRUE(Main().Modified());
    Trigger("SaveCncProgram1");
    EXPECT_EQ(Dir.ReadBytes("CncFiles/Fanuc0M/slot.fnm"), "O0001\r\nG00 X10 Y10\r\nM30\r\n(typed)\r\n");
    EXPECT_FALSE(Main().Modified());
    EXPECT_TRUE(platform::FileExists(Dir.File("CncFiles/Fanuc0M/slot.set")));

    // New stops jogging and returns to EDIT.
    Program->ControlStrips().JogTimer().SetEnabled(true);
    Program->App().MachineMode = 4;
    Trigger("NewCncProgram1");
    EXPECT_FALSE(Program->ControlStrips().JogTimer().Enabled());
    EXPECT_EQ(Program->App().MachineMode, 0);
    EXPECT_EQ(Main().LineCount(), 0);
    EXPECT_EQ(Program->Files().TitleLabel()->text(), QStringLiteral("Untitled.fnm     "));
}

// A name typed into the Open dialog that names no file is reported; the
// editor keeps its program.
TEST_F(ProgramFileMenus, LoadingANameThatIsNoFileSaysSo) {
    Main().SetLines({"O0001", "M30"});
    const std::string path = Dir.File("CncFiles/Fanuc0M/nothing.fnm");
    FileDialogs.Answers.push_back(FileDialogChoice{path, 2});
    Trigger("LoadCncProgram1");
    EXPECT_EQ(Boxes.Texts(), Lines{Text(154) + " " + path});
    EXPECT_EQ(Main().Lines(), (Lines{"O0001", "M30"}));
}

// A program file past the largest the program reads is refused before
// anything else happens, in one message: no question about the changed
// program in the editor, which keeps it, and no second "cannot be read".
// The same with Edit File, which reads through the same reader.
TEST_F(ProgramFileMenus, AProgramTooLargeToReadIsRefusedOnceBeforeReading) {
    const std::string path = Dir.File("CncFiles/Fanuc0M/huge.fnm");
    Dir.WriteBytes("CncFiles/Fanuc0M/huge.fnm", "O0001\r\n");
    // One byte past the limit, the rest a hole in the file: nothing on disk.
    std::filesystem::resize_file(path, platform::kLargestReadFile + 1);
    Main().SetLines({"O0002", "M30"});
    Main().SetModified(true);
    FileDialogs.Answers.push_back(FileDialogChoice{path, 2});
    Trigger("LoadCncProgram1");
    const Lines refused{Text(739) + "  " + path};
    EXPECT_EQ(Boxes.Texts(), refused);
    EXPECT_EQ(Main().Lines(), (Lines{"O0002", "M30"}));
    EXPECT_TRUE(Main().Modified());

    Boxes.Clear();
    FileDialogs.Answers.push_back(FileDialogChoice{path, 0});
    Trigger("EditFile1");
    EXPECT_EQ(Boxes.Texts(), refused);
    EXPECT_EQ(Main().Lines(), (Lines{"O0002", "M30"}));
}

// A new program has not run: the job time and the line-number box left by
// the last run go back to the start.
TEST_F(ProgramFileMenus, ANewProgramShowsNoJobTimeAndItsFirstLine) {
    auto* jobTime = Window().findChild<QLineEdit*>(QStringLiteral("JobTime"));
    auto* lineNo = Window().findChild<QLineEdit*>(QStringLiteral("LineNoEdit"));
    ASSERT_NE(jobTime, nullptr);
    ASSERT_NE(lineNo, nullptr);
    Program->ControlStrips().Strips().ShowJobTime("3min 20secs");
    Program->Tools().ShowLineNumber(57);
    const std::string path = Dir.File("CncFiles/Fanuc0M/slot.fnm");
    ASSERT_TRUE(platform::WriteTextLines(path, {"O0001", "G00 X10 Y10", "M30"}));
    FileDialogs.Answers.push_back(FileDialogChoice{path, 2});
    Trigger("LoadCncProgram1");
    EXPECT_EQ(jobTime->text(), QStringLiteral("0min 0secs"));
    EXPECT_EQ(lineNo->text(), QStringLiteral("0"));
}

TEST_F(ProgramFileMenus, TheFocusedEditorIsActiveAndAqua) {
    Window().DualEdit1Click(LayoutSender::DualEdit1);
    const QColor aqua(0, 255, 255);
    Focus(Second());
    EXPECT_EQ(Program->Files().State().ActiveEditor, 1);
    EXPECT_EQ(Base(Second()), aqua);
    EXPECT_EQ(Base(Main()), QApplication::palette().color(QPalette::Window));
    Focus(Main());
    EXPECT_EQ(Program->Files().State().ActiveEditor, 0);
    EXPECT_EQ(Base(Main()), aqua);
    EXPECT_EQ(Base(Second()), QApplication::palette().color(QPalette::Base));

    // A layout without the second editor gives the typing back to the main one.
    Focus(Second());
    Window().SingleEdit1Click(LayoutSender::SingleEdit1);
    EXPECT_EQ(Program->Files().State().ActiveEditor, 0);
    EXPECT_EQ(Base(Main()), aqua);
}

TEST_F(ProgramFileMenus, EditCommandsWorkOnTheActiveEditorAndUndoOnlyOnTheMainOne) {
    Window().DualEdit1Click(LayoutSender::DualEdit1);
    Main().setPlainText(QStringLiteral("MAIN"));
    Second().setPlainText(QStringLiteral("SECOND"));
    for (EditorWidget* editor : {&Main(), &Second()}) editor->moveCursor(QTextCursor::End);
    Main().insertPlainText(QStringLiteral("X"));
    Second().insertPlainText(QStringLiteral("Y"));

    Focus(Second());
    Trigger("Undo1");
    EXPECT_EQ(Second().toPlainText(), QStringLiteral("SECONDY"));
    EXPECT_EQ(Main().toPlainText(), QStringLiteral("MAINX"));
    Second().selectAll();
    Trigger("Cut1");
    EXPECT_EQ(Second().toPlainText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("SECONDY"));

    Focus(Main());
    Trigger("Undo1");
    EXPECT_EQ(Main().toPlainText(), QStringLiteral("MAIN"));
    Main().selectAll();
    Trigger("Copy1");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("MAIN"));
    Focus(Second());
    Trigger("Paste1");
    EXPECT_EQ(Second().toPlainText(), QStringLiteral("MAIN"));
    EXPECT_EQ(Main().toPlainText(), QStringLiteral("MAIN"));
}

TEST_F(ProgramFileMenus, FontSetsTheActiveEditorAndAlwaysTheDisplayFont) {
    Window().DualEdit1Click(LayoutSender::DualEdit1);
    const QFont mainFont = Main().font();
    const QFont secondFont = Second().font();
    QFont chosen = mainFont;
    chosen.setPointSize(mainFont.pointSize() + 7);
    EditorDialogs.Font = chosen;
    Focus(Second());
    Trigger("Font1");
    EXPECT_EQ(EditorDialogs.Started, secondFont);
    EXPECT_EQ(Second().font().pointSize(), chosen.pointSize());
    EXPECT_EQ(Main().font(), mainFont);
    EXPECT_EQ(Program->Files().DisplayFont().pointSize(), chosen.pointSize());

    // Cancelled: the display font takes the font the dialog started from.
    Focus(Main());
    EditorDialogs.Font.reset();
    Trigger("Font1");
    EXPECT_EQ(Main().font(), mainFont);
    EXPECT_EQ(Program->Files().DisplayFont(), mainFont);
}

TEST_F(ProgramFileMenus, PrintingAndPrinterSetUp) {
    // Print opens the print window, whose listing goes through the print
    // dialog (the second time cancelled) with the program's name as title.
    Main().SetLines({"O0001", "M30"});
    Program->Window().Panels()->SecondEditor()->SetLines({"POST OUTPUT"});
    Trigger("Print1");
    lessons::TPrintForm& form = Program->Lessons().PrintForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("PRINT FORM"));
    form.findChild<QAction*>(QStringLiteral("PrintCncProgram1"))->trigger();
    EXPECT_EQ(EditorDialogs.Printed, (Lines{"", "", "", "      O0001", "      M30"}));
    EXPECT_EQ(EditorDialogs.PrintedTitle, Program->Files().State().EditorTitle);
    EditorDialogs.Printed.clear();
    EditorDialogs.CancelPrintDialog = true;
    form.findChild<QAction*>(QStringLiteral("PrintCncProgram1"))->trigger();
    EXPECT_EQ(EditorDialogs.PrintDialogs, 2);
    EXPECT_TRUE(EditorDialogs.Printed.empty());
    // The second editor is left as it was.
    EXPECT_EQ(Program->Window().Panels()->SecondEditor()->Lines(), Lines{"POST OUTPUT"});
    // Print Graphics asks where each time as well (before, it printed
    // unasked into whatever the listing's dialog had chosen): cancelled it
    // prints nothing; accepted, the page goes there, its title as text.
    EditorDialogs.PagePdfPath = Dir.File("page.pdf");
    form.findChild<QAction*>(QStringLiteral("PrintGraphics1"))->trigger();
    EXPECT_EQ(EditorDialogs.PageDialogs, 1);
    EXPECT_TRUE(EditorDialogs.PrintedPages.empty());
    EXPECT_FALSE(platform::FileExists(EditorDialogs.PagePdfPath));
    EditorDialogs.CancelPrintDialog = false;
    form.findChild<QAction*>(QStringLiteral("PrintGraphics1"))->trigger();
    EXPECT_EQ(EditorDialogs.PageDialogs, 2);
    EXPECT_EQ(EditorDialogs.PrintedPages, Lines{"Page"});
    EXPECT_TRUE(EditorDialogs.PrintedWindows.empty());
    if (const auto text = testing::PdfText(EditorDialogs.PagePdfPath))
        EXPECT_NE(text->find("TRUNOVO " + Text(626)), std::string::npos) << *text;
    form.findChild<QAction*>(QStringLiteral("Quit1"))->trigger();
    EXPECT_FALSE(form.isVisible());
    Trigger("PrinterSetUp1");
    EXPECT_EQ(EditorDialogs.SetUps, 1);
    EditorDialogs.Printers = false;
    Trigger("PrinterSetUp1");
    EXPECT_EQ(EditorDialogs.SetUps, 1);
    EXPECT_EQ(Boxes.Texts(), Lines{Text(438)});
}

TEST_F(ProgramFileMenus, SavingTheChangedProgramAtCloseSavesTheMainEditor) {
    Window().DualEdit1Click(LayoutSender::DualEdit1);
    Main().SetLines({"G00 X10"});
    Main().SetModified(true);
    Second().SetLines({"POST"});
    Focus(Second());
    FileDialogs.Answers.push_back(FileDialogChoice{Dir.File("CncFiles/Fanuc0M/kept.fnm"), 2});
    Boxes.QueueYesNo(true);   // save it
    Boxes.QueueYesNo(false);  // but do not close
    Window().close();
    EXPECT_EQ(Boxes.Texts(), (Lines{Text(270), Text(268)}));
    EXPECT_EQ(Dir.ReadBytes("CncFiles/Fanuc0M/kept.fnm"), "G00 X10\r\n");
    EXPECT_FALSE(Main().Modified());
}

}  // namespace
}  // namespace trunovo::app
