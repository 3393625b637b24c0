// The design window in the whole program: built hidden at start-up with an
// empty drawing, shown by "&Draventa", following the Control Type menu's
// units, kinds and formats, and hidden again by its Quit.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/editor/editor_tools.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "design/ui/cnc_screen.h"
#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/settings/configuration.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

struct DesignWindowProgram : ::testing::Test {
    DesignWindowProgram() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        // Formats of the test's own beside the shipped ones (such as "Fanuc 0M",
        // "Fanuc 0T"), each with the template a chosen format loads.
        for (const char* format : {"CncFormat/Metric/Milling/Mill A", "CncFormat/Metric/Milling/Mill B",
                                   "CncFormat/Metric/Turning/Lathe A", "CncFormat/Metric/Turning/Lathe B",
                                   "CncFormat/Metric/Turning/Lathe C"})
            Dir.WriteBytes(std::string(format) + "/A New Program.cnc", "%\r\n");
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(Program->Start());
        Boxes.Clear();
    }
    void Choose(const char* control) {
        QAction* item = Program->Window().MenuItem(QString::fromLatin1(control));
        ASSERT_NE(item, nullptr) << control;
        item->trigger();
    }
    design::DesignForm& Form() { return Program->DesignWindow().Form(); }
    const design::DesignSetupState& SetupState() { return Program->DesignWindow().Setup().State(); }
    int ActiveDatums() {
        int count = 0;
        for (int n = 1; n <= Program->Design().EntityCount(); ++n)
            count += Program->Design().Geom(n).GeomType == design::geom_type::ActiveDatum;
        return count;
    }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

TEST_F(DesignWindowProgram, IsBuiltHiddenWithAnEmptyDrawingAndTheFirstShowResetsIt) {
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Program->Design().EntityCount(), 0);
    // The start-up's set-up pointed the dialogs into the students' folder.
    EXPECT_EQ(Program->DrawingFiles().Dialogs.OpenDrawingFolder,
              Program->Config().CncDir + "\\Drawings\\Metric\\Milling");
    // Hidden, the window is laid out all the same: the start-up fitted the
    // zoom to a drawing image of the window's size (at 800 × 600 some
    // 700 × 400 pixels), not to an image of no size.
    const int width = Form().DrawingAreaWidth();
    const int height = Form().DrawingAreaHeight();
    EXPECT_GT(width, 600);
    EXPECT_GT(height, 300);
    const float zoom = Program->Design().View.ViewZoom;
    EXPECT_FLOAT_EQ(zoom, 0.75f * std::min(width / 300.0f, height / 200.0f));

    Choose("DesignOptions");
    EXPECT_TRUE(Form().isVisible());
    // The first show paints the grid round the active datum: 10 units are
    // more than 5 pixels at that zoom, so Grid On stays checked.
    EXPECT_TRUE(Form().Control<QCheckBox>("Gridon")->isChecked());
    const design::ViewTransform& v = Program->Design().View;
    const QImage& image = Form().Image()->Picture();
    const int step = static_cast<int>(std::lround(10 * zoom));
    const QPoint datum(v.WorldToScreenX(0), image.height() - v.WorldToScreenY(0));
    EXPECT_EQ(platform::FromQColor(image.pixelColor(datum + QPoint(step, -step))), platform::kBlack);
    EXPECT_EQ(platform::FromQColor(image.pixelColor(datum + QPoint(step + 2, -step))), platform::kWhite);
    EXPECT_EQ(ActiveDatums(), 3);
    EXPECT_EQ(Program->Design().CurrentPlane, design::drawing_plane::XY);
    // The messages are read after the window is built: its copy button and
    // the centre labels still say what they are.
    EXPECT_EQ(Form().Control<QPushButton>("CopyOn")->text().toStdString(), "Copy Off");
    EXPECT_EQ(Form().Control<QLabel>("CentreXLabel")->text().toStdString(), "Centre X");
    EXPECT_EQ(Form().Control<QLabel>("CentreYlabel")->text().toStdString(), "Centre Y");
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(DesignWindowProgram, AControlChoiceStartsOnTheFirstFormatAndRefillsThePostList) {
    const auto& formats = SetupState().Formats.ListOfCnctypes;
    EXPECT_EQ(formats.Items, (std::vector<std::string>{"Fanuc 0M", "Fanuc 21i-M", "Heidenhain ISO", "Mill A",
                                                       "Mill B", "Siemens 802D Mill"}));
    // LASTMILLINGPOST 1 in the shipped configuration.
    EXPECT_EQ(formats.ItemIndex, 1);
    EXPECT_EQ(Program->PostList().Text, "Fanuc 21i-M");

    Choose("Siemens802DMill");
    EXPECT_EQ(formats.ItemIndex, 0);
    EXPECT_EQ(Program->PostList().Items, formats.Items);
    EXPECT_EQ(Program->PostList().ItemIndex, 0);
    EXPECT_EQ(Program->PostList().Text, "Fanuc 0M");
    EXPECT_EQ(Program->Config().LastMillingPost, 0);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(DesignWindowProgram, ALatheTakesTheTurningPlaneAndKeepsItsFormatAcrossAMillingChoice) {
    Choose("DesignOptions");
    Choose("FanucTurn1");
    EXPECT_EQ(Program->Design().CurrentPlane, design::drawing_plane::ZX);
    EXPECT_TRUE(Form().Control<QPushButton>("ZXbutton")->isChecked());
    // The shipped lathe formats and the test's own, in name order.
    ASSERT_EQ(SetupState().Formats.ListOfCnctypes.Items,
              (std::vector<std::string>{"EmcoTurn 242", "Fanuc 0T", "Fanuc 21i-T", "Lathe A", "Lathe B", "Lathe C",
                                        "Siemens 802D Turn"}));

    auto* list = Form().Control<QListWidget>("ListOfCnctypes");
    list->setCurrentRow(5);
    list->itemClicked(list->item(5));
    EXPECT_EQ(Program->Config().LastTurningPost, 5);

    Choose("FanucMill1");
    EXPECT_EQ(Program->Design().CurrentPlane, design::drawing_plane::XY);
    Choose("FanucTurn1");
    EXPECT_EQ(SetupState().Formats.ListOfCnctypes.ItemIndex, 5);
    EXPECT_EQ(SetupState().Formats.CNCtype, "Lathe C");
    const auto lines = shared::BuildConfigurationLines(Program->Config(), Program->Control(), {});
    const auto key = std::find(lines.begin(), lines.end(), "LASTTURNINGPOST");
    ASSERT_NE(key, lines.end());
    EXPECT_EQ(*(key + 1), "5");
}

TEST_F(DesignWindowProgram, GAndMcodesShowsTheShippedFormatsTemplatesAndUpdateWritesWhatTheNextLoadReads) {
    Choose("DesignOptions");
    auto* list = Form().Control<QListWidget>("ListOfCnctypes");
    list->setCurrentRow(0);
    list->itemClicked(list->item(0));
    ASSERT_EQ(SetupState().Formats.CNCtype, "Fanuc 0M");

    QAction* item = Form().MenuItem(QStringLiteral("GMcodes1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    design::CncScreen* screen = Form().TemplateScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    // Every command the program writer asks for by name is in the format.
    const auto& cycles = Program->DesignWindow().Setup().Templates().State().ListOfCycles.Items;
    for (const char* command : {"A New Program", "Define billet", "Define Tool", "End Program", "First Profile Start",
                                "Next Profile Start", "Move To Sub Depth", "Move To Start Depth",
                                "Incremental Repeat Move", "Add SubRoutine", "End Of SubRoutine",
                                "Return To Profile Start", "Linear Traverse", "Clockwise Arc", "Anti Clockwise Arc",
                                "Point"})
        EXPECT_NE(std::find(cycles.begin(), cycles.end(), command), cycles.end()) << command;
    auto* memo = screen->Control<QPlainTextEdit>(QStringLiteral("CncMemo"));
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("[PROGRAMNAME]")));

    memo->setPlainText(QStringLiteral("%\n[PROGRAMNAME]\n(WRITTEN BY THE CLASS)"));
    QTest::mouseClick(screen->Control<QPushButton>(QStringLiteral("UpdateButton")), Qt::LeftButton);
    design::PostTemplates& templates = Program->DesignWindow().Setup().Templates();
    templates.State().CncMemo.clear();
    EXPECT_TRUE(templates.LoadCycleTemplate("A New Program"));
    EXPECT_EQ(templates.State().CncMemo, (std::vector<std::string>{"%", "[PROGRAMNAME]", "(WRITTEN BY THE CLASS)"}));
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(DesignWindowProgram, QuitHidesTheWindowAndWritesTheDesignConfiguration) {
    Choose("DesignOptions");
    QAction* quit = Form().MenuItem(QStringLiteral("Quit"));
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(platform::ReadTextLines(platform::RealPath(Dir.File("Draventa.cfg"))),
              (std::vector<std::string>{"", "PLANEXYZ", "Milling"}));
    EXPECT_TRUE(platform::FileExists(
        platform::RealPath(Program->Config().CncDir + "\\Drawings\\Metric\\Milling\\Redo Drawing.drf")));
    // Shown again, the drawing stays as it was.
    Choose("DesignOptions");
    EXPECT_EQ(ActiveDatums(), 3);
}

TEST_F(DesignWindowProgram, ALoadedDrawingShowsInTheImageAfterCentreAndTheEndOfAnImportingRunRepaintsIt) {
    Choose("DesignOptions");
    design::DesignModel& model = Program->Design();
    // Two red lines, stored as a user would have stored them.
    model.CurrentColour = 255;
    model.Modes.DrawTool = 2;
    design::AddTraverse(model, {0, 0}, {40, 0});
    design::AddTraverse(model, {40, 0}, {40, 20});
    const std::string drawing = Dir.File("two lines.drf");
    ASSERT_TRUE(Program->DrawingFiles().WriteDrawingFile(drawing, true));
    Program->DrawingFiles().ResetDrawing();
    ASSERT_EQ(ActiveDatums(), 3);

    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{drawing, 1});
    Program->DrawingDialogs().UseInstead(&dialogs);
    Form().MenuItem(QStringLiteral("LoadDrawing"))->trigger();
    Program->DrawingDialogs().UseInstead(nullptr);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    ASSERT_GE(model.EntityCount(), 5);
    QTest::mouseClick(Form().Control<QPushButton>("Centre"), Qt::LeftButton);

    const QImage& image = Form().Image()->Picture();
    auto pixelOf = [&](float x, float y) {
        const design::ViewTransform& v = model.View;
        return platform::FromQColor(image.pixelColor(v.WorldToScreenX(x), image.height() - v.WorldToScreenY(y)));
    };
    // Fitted: 40 drawing units fill 70 % of the width or the height.
    EXPECT_GT(model.View.ViewZoom * 40, 0.69f * std::min(image.width(), 2 * image.height()));
    EXPECT_EQ(pixelOf(10, 0), 255);
    EXPECT_EQ(pixelOf(40, 15), 255);

    // A run that imported geometry ends by repainting the design window;
    // a run that did not leaves the image alone. (The drawing read back
    // brought its own current colour; (15, 20) is off the grid's dots.)
    model.CurrentColour = 255;
    design::AddTraverse(model, {0, 20}, {40, 20});
    EXPECT_EQ(pixelOf(15, 20), 0xFFFFFF);
    Program->Simulation().FinishRun();
    EXPECT_EQ(pixelOf(15, 20), 0xFFFFFF);
    Program->Interpreter().GeometryCaptureMode = 1;
    Program->Simulation().FinishRun();
    EXPECT_EQ(pixelOf(15, 20), 255);
    EXPECT_EQ(Program->Interpreter().GeometryCaptureMode, 0);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}


TEST_F(DesignWindowProgram, TheShippedSampleDrawingLoadsFromTheDrawingsFolderAndFillsTheView) {
    ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "Drawings", Dir.Path()));
    Choose("DesignOptions");
    // The open dialog starts in the students' drawings folder, where the
    // installation ships its sample.
    const std::string folder = Program->DrawingFiles().Dialogs.OpenDrawingFolder;
    const std::string sample = platform::RealPath(folder + "\\Sample profile.drf");
    ASSERT_TRUE(platform::FileExists(sample)) << sample;
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{sample, 1});
    Program->DrawingDialogs().UseInstead(&dialogs);
    Form().MenuItem(QStringLiteral("LoadDrawing"))->trigger();
    Program->DrawingDialogs().UseInstead(nullptr);

    // Three active datums, a fast traverse in, a plate of 80 × 50 with
    // rounded corners (four lines, four arcs) and five holes.
    const design::DesignModel& model = Program->Design();
    ASSERT_EQ(model.EntityCount(), 17);
    // Loading centres the view: the fast traverse starts at (−20, −15), so
    // the drawing spans 100 × 65 units and fills 70 % of the tighter axis.
    const QImage& image = Form().Image()->Picture();
    EXPECT_FLOAT_EQ(model.View.ViewZoom, 0.7f * std::min(image.height() / 65.0f, image.width() / 100.0f));
    auto pixelOf = [&](float x, float y) {
        const design::ViewTransform& v = model.View;
        return platform::FromQColor(image.pixelColor(v.WorldToScreenX(x), image.height() - v.WorldToScreenY(y)));
    };
    EXPECT_EQ(pixelOf(33, 0), platform::kBlue);       // the plate's lower edge
    EXPECT_EQ(pixelOf(80, 23), platform::kBlue);      // its right edge
    EXPECT_EQ(pixelOf(48, 25), platform::kBlack);     // the big hole's right point
    EXPECT_EQ(pixelOf(33, 25), platform::kWhite);     // inside the big hole
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app

namespace trunovo::app {
namespace {

TEST_F(DesignWindowProgram, TheMoveButtonShowsTheMoveFieldsAndAResizeRelaysTheButtonRows) {
    Choose("DesignOptions");
    auto* move = Form().Control<QPushButton>("MoveGeom");
    ASSERT_NE(move, nullptr);
    QTest::mouseClick(move, Qt::LeftButton);
    EXPECT_TRUE(move->isChecked());
    EXPECT_FALSE(Form().Control<QPushButton>("DrawGeom")->isChecked());
    // The labels carry the shipped texts of messages 477 and 479.
    EXPECT_EQ(Form().Control<QLabel>("StartPointLabel")->text().toStdString(), Program->Messages().Text(477));
    EXPECT_EQ(Form().Control<QLabel>("EndPointLabel")->text().toStdString(), Program->Messages().Text(479));
    EXPECT_EQ(Program->Messages().Text(477), "Move From");
    for (const char* name : {"NumberOfCopiesLabel", "NumberOfCopiesEdit", "Go1", "Go2", "EndPointX"})
        EXPECT_TRUE(Form().Control<QWidget>(QString::fromLatin1(name))->isVisible()) << name;

    QWidget* row = Form().Control<QWidget>("PanelC");
    auto* draw = Form().Control<QPushButton>("DrawGeom");
    const int before = draw->width();
    Form().resize(Form().width() + 240, Form().height());
    QApplication::processEvents();
    EXPECT_EQ(draw->width(), (row->width() - 120) / 12);
    EXPECT_EQ(draw->width(), before + 20);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(DesignWindowProgram, ALineDrawnWithTheMouseKeepsAnUndoCopyAndRedoBringsBackWhatQuitStored) {
    Choose("DesignOptions");
    design::DrawingImage* image = Form().Image();
    const auto click = [&](shared::Point2 p) {
        const platform::CanvasPoint at = Program->DesignWindow().Setup().Redraw().DrawingToScreen(p, image->Picture());
        QTest::mouseMove(image, QPoint(at.X, at.Y));
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(at.X, at.Y));
    };
    const auto entities = [&](const std::string& path) {
        int count = 0;
        for (const std::string& line : platform::ReadTextLines(platform::RealPath(path)).value_or(std::vector<std::string>{}))
            count += line == "NEWGEOM";
        return count;
    };
    design::DesignModel& model = Program->Design();
    const int datums = model.EntityCount();
    // The students' drawings of metric milling keep the snapshots.
    const std::string folder = Program->Config().CncDir + "\\Drawings\\Metric\\Milling\\";
    click({10, 10});
    click({30, 20});
    ASSERT_EQ(model.EntityCount(), datums + 1);
    EXPECT_EQ(model.Geom(datums + 1).GeomType, design::geom_type::LinearTraverse);
    EXPECT_EQ(entities(folder + "Undo Drawing.drf"), datums) << "stored before the line was made";

    Form().MenuItem(QStringLiteral("Quit"))->trigger();
    EXPECT_EQ(entities(folder + "Redo Drawing.drf"), datums + 1);
    Choose("DesignOptions");
    click({0, -10});
    click({20, -10});
    EXPECT_EQ(model.EntityCount(), datums + 2);
    QTest::mouseClick(Form().Control<QPushButton>("Redo"), Qt::LeftButton);
    ASSERT_EQ(model.EntityCount(), datums + 1);
    EXPECT_EQ(model.Geom(datums + 1).EndX, 30);
    EXPECT_EQ(model.Geom(datums + 1).EndY, 20);

    // The inspect view: the mouse over the middle of a line traced from
    // program line 2 selects that line in the main editor.
    Program->Window().Editor()->SetLines({"%", "O1000", "G01 X30 Y20", "M30"});
    model.Geom(datums + 1).ProgramLine = 2;
    model.VeskarActive = true;
    model.Settings.SnapGroup = design::snap_group::AllPoints;
    Form().Redraw();
    const design::ScreenRect& mid = model.Geom(datums + 1).HandleRects[2];
    // Offscreen, a move with no button down does not reach the design
    // window of the started program; the move is handed to its mouse.
    Program->DesignWindow().Setup().Mouse().Image1MouseMove(image->Picture(), (mid.Left + mid.Right) / 2,
                                                            (mid.Top + mid.Bottom) / 2);
    EXPECT_EQ(Program->Tools().NavigationBoxes().LineNoEdit, "2");
    EXPECT_EQ(Program->Window().Editor()->textCursor().selectedText(), QStringLiteral("G01 X30 Y20"));
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
