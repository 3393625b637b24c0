// The lesson help window in the whole program, on a copy of the installation
// whose Fanuc 0M folder holds a lesson with notes and a picture: G M Help
// (the data-entry strip's button) shows and hides it with the
// lesson's notes and picture, the supervisor gets the lesson editor with
// it, the level captions it, File > Print prints the notes while it shows,
// and the window against its control image.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextEdit>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/program_lessons.h"
#include "lessons/lesson_help.h"
#include "lessons/ui/cnc_help_form.h"
#include "lessons/ui/print_form.h"
#include "lessons/ui/print_lesson.h"
#include "motion/ui/simulation_view.h"
#include "platform/text_file.h"
#include "support/control_image.h"
#include "support/pdf_text.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

struct LessonHelpProgram : StartedProgramTest {
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        QDir(QString::fromStdString(Dir.File("CncFiles/Fanuc0M/Quenwick"))).removeRecursively();
        Put("Drilling/Holes.tch", "[BITMAP] hole picture.bmp\r\n?[X] )Rapid to X(=10\r\n");
        Put("Drilling/Holes.txt", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Drill {\\b two} holes.\\par}");
        Put("Drilling/Lost.tch", "[BITMAP] gone.bmp\r\n");
        // A 200 x 100 picture: blue with a red left half.
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QPainter(&picture).fillRect(0, 0, 100, 100, Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(Dir.File("CncFiles/Fanuc0M/Quenwick/Drilling/holepicture.bmp"))));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    void TearDown() override {
        if (!Program) return;
        Program->Lessons().HelpWindow().hide();
        Program->Lessons().Editor().hide();
        Program->Lessons().PrintForm().hide();
    }
    void Put(const std::string& relative, const std::string& bytes) {
        Dir.WriteBytes("CncFiles/Fanuc0M/Quenwick/" + relative, bytes);
    }
    void ChooseLesson(const std::string& name) {
        Program->Lessons().Bar().TopicText = "Drilling";
        Program->Lessons().Bar().LessonText = name;
        Program->Lessons().CNCComboBoxClick();
    }
    lessons::TCNChelpForm& Help() { return Program->Lessons().HelpWindow(); }
};

TEST_F(LessonHelpProgram, GMHelpShowsTheLessonsNotesUnderItsPictureAndHidesThemAgain) {
    lessons::TCNChelpForm& help = Help();
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("QUENWICK"));  // the wizard level's caption
    help.resize(400, 500);
    ChooseLesson("Holes");
    Click(*Program, "GMHelpButton");
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.Editor()->toPlainText(), QStringLiteral("Drill two holes."));
    EXPECT_TRUE(help.Editor()->isReadOnly());
    // The 200 x 100 picture centred in the 400 wide panel; the notes under it.
    EXPECT_TRUE(help.BitmapPanel()->isVisible());
    EXPECT_EQ(help.BitmapPanel()->geometry(), QRect(0, 0, 400, 100));
    EXPECT_EQ(help.BitMapHelp()->geometry(), QRect(100, 0, 200, 100));
    EXPECT_EQ(help.Editor()->geometry(), QRect(0, 100, 400, 400));
    const QImage shown = help.BitMapHelp()->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(10, 50), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(190, 50), QColor(Qt::blue));
    // A narrower window: the picture is shrunk to its width.
    help.resize(100, 500);
    EXPECT_EQ(help.BitMapHelp()->geometry(), QRect(0, 0, 100, 50));
    EXPECT_EQ(help.Editor()->geometry(), QRect(0, 50, 100, 450));
    // The student is no author; the button again hides the window.
    EXPECT_FALSE(Program->Lessons().State().LessonAuthoring);
    EXPECT_FALSE(Program->Lessons().Editor().isVisible());
    Click(*Program, "GMHelpButton");
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(LessonHelpProgram, AMissingPictureIsReportedOnceAndTheTeachLevelCaptionsTheWindow) {
    Help().resize(400, 500);
    ChooseLesson("Lost");
    for (int width = 300; width < 310; ++width) Help().resize(width, 500);
    const std::string path = Dir.File("CncFiles/Fanuc0M/Quenwick/Drilling") + "/gone.bmp";
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(lessons::kMsgPictureMissing) + "  " + path});
    Click(*Program, "LorvaneButton");
    EXPECT_EQ(Help().windowTitle(), QStringLiteral("LORVANE"));
}

TEST_F(LessonHelpProgram, TheSupervisorGetsTheLessonEditorWithTheHelpWindow) {
    Program->Config().SupervisorMode = true;
    Click(*Program, "GMHelpButton");
    EXPECT_TRUE(Help().isVisible());
    EXPECT_TRUE(Program->Lessons().State().LessonAuthoring);
    EXPECT_TRUE(Program->Lessons().Editor().isVisible());
    // Closing the editor hides the help window too.
    Program->Lessons().Editor().close();
    EXPECT_FALSE(Help().isVisible());
}

TEST_F(LessonHelpProgram, FilePrintPrintsTheNotesWhileTheHelpWindowShows) {
    ChooseLesson("Holes");
    Click(*Program, "GMHelpButton");
    const std::string pdf = Dir.File("notes.pdf");
    Program->Lessons().Editor().RunPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    Trigger("Print1");
    const auto text = testing::PdfText(pdf);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("Drill two holes."), std::string::npos) << *text;
}

// File > Print while the notes are hidden: the print window, composed from
// the program after a short run; its pictures against a control image (the
// job details above them hold the date and time).
TEST_F(LessonHelpProgram, FilePrintOpensThePrintFormWithThePictureOfTheRun) {
    Program->Window().Editor()->SetLines({"G90 G21", "G00 X20 Y20 Z5", "G01 Z-2 F200", "G01 X80 Y60", "G00 Z5", "M30"});
    Program->Lessons().CycleStart();
    for (int tick = 0; tick < 20000 && Program->App().ProgramRunning; ++tick)
        Program->Simulation().MachineTimer().Tick();
    ASSERT_FALSE(Program->App().ProgramRunning);
    // The views draw the run's end, as their timer does soon after it; the
    // page takes the picture the view shows.
    ASSERT_NE(Program->Window().Simulation(), nullptr);
    Program->Window().Simulation()->Refresh();
    Trigger("Print1");
    lessons::TPrintForm& form = Program->Lessons().PrintForm();
    ASSERT_TRUE(form.isVisible());
    QApplication::processEvents();
    Lines tools;
    for (const QString& line : form.Toollist()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        tools.push_back(line.toStdString());
    Lines expected;
    for (const std::string& line : Program->MachineType().ToolLibraryList) expected.push_back(QString::fromStdString(line).toUpper().toStdString());
    EXPECT_EQ(tools, expected);
    EXPECT_NE(form.Memo1()->toPlainText().indexOf(QString::fromStdString(Program->Files().State().EditorTitle)), -1);
    const int top = form.Panel("ToolListPanel")->y();
    const QImage page = form.Page()->grab(QRect(0, top, form.Page()->width(), form.Page()->height() - top)).toImage();
    const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/lessons/cases";
    testing::ExpectControlImage(page, folder, "print_form_after_run");
    form.close();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(LessonHelpProgram, TheHelpWindowLooksAsDesigned) {
    lessons::TCNChelpForm& help = Help();
    help.resize(360, 260);
    ChooseLesson("Holes");
    Click(*Program, "GMHelpButton");
    QApplication::processEvents();
    const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/lessons/cases";
    testing::ExpectControlImage(help.grab().toImage(), folder, "lesson_help_window");
}

}  // namespace
}  // namespace trunovo::app
