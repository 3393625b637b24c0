// The design window offscreen: its look with every menu panel folded
// against a stored control image, the panels' headers, the plane buttons and
// menu, the copy button, the menu items present before their commands, and
// the place it keeps in the configuration.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control image (support/control_image.h).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include "design/setup/design_setup_fixture.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_writer.h"
#include "design/ui/drawing_image.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

// Drives the design window through its buttons, menu items and fields and compares what the
// widgets show with the model and the configuration record behind them. The constructor attaches
// the window to the set-up and initialises it but leaves it hidden; a test calls Show once it has
// made its own changes to the configuration or the folders. The destructor detaches the window
// while it still exists, because the set-up lives longer than the window does.
struct DesignFormTest : DesignSetupFixture {
    DesignFormTest() {
        Config.DesignWindow = {0, 0, 800, 600};
        Setup.UseWindow(&Form);
        Setup.InitDesignForm();
        Setup.InitDesignFolders();
    }
    ~DesignFormTest() override { Setup.UseWindow(nullptr); }
    // Showing is kept out of the constructor because the window takes its place from the
    // configuration here; pending events are handled before the test looks at anything.
    void Show() {
        Form.show();
        QApplication::processEvents();
    }
    QPushButton* Button(const char* name) const { return Form.Control<QPushButton>(QString::fromLatin1(name)); }
    QAction* Item(const char* name) const { return Form.MenuItem(QString::fromLatin1(name)); }
    // A failed ASSERT returns from this helper alone, so after a missing button the calling test
    // carries on with its next line.
    void Click(const char* name) const {
        QPushButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    DesignFormWriter Writing{*this};
    DesignForm Form{{Setup, Files, Model, Config, Writing.Writer}};
};

TEST_F(DesignFormTest, LooksAsItsControlImageWithEveryMenuPanelFolded) {
    Show();
    for (int i = 0; i < kMenuPanelCount; ++i) EXPECT_FALSE(Form.PanelOpen(static_cast<MenuPanel>(i))) << i;
    EXPECT_EQ(Form.frameGeometry(), QRect(0, 0, 800, 600));
    const QImage shot = Form.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The first show has reset the drawing: the XY plane's active datum
    // stands in the middle of the paper, black on white.
    const DrawingImage* image = Form.Image();
    const QPoint origin = image->mapTo(&Form, QPoint(0, 0));
    // World heights count up from the bottom edge and widget rows down from the top, hence the
    // subtraction. With a height of 401 the datum is expected at row 401 - 200 = 201, because the
    // halving drops the remainder.
    const QPoint datum(Model.View.WorldToScreenX(0), image->height() - Model.View.WorldToScreenY(0));
    EXPECT_EQ(datum, QPoint(image->width() / 2, image->height() - image->height() / 2));
    // Ten pixels right of the datum is still on its mark; the mask drops the alpha byte, which
    // RGB32 holds at FF, so that black compares as 0.
    EXPECT_EQ(shot.pixel(origin + datum + QPoint(10, 0)) & 0xFFFFFFu, 0u);
    // The picture fills the scroll box, and the drawing area is its size.
    EXPECT_EQ(image->Picture().size(), Form.Control<QScrollArea>("ScrollBox1")->viewport()->size());
    EXPECT_EQ(Form.DrawingAreaWidth(), image->width());

    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/design/cases", "design_window_folded");
}

TEST_F(DesignFormTest, AHeaderOpensItsPanelBelowItsLastControlAfterFoldingTheOthers) {
    Show();
    Click("Snap");
    ASSERT_TRUE(Form.PanelOpen(MenuPanel::GridSnap));
    const QWidget* points = Form.Control<QGroupBox>("PointGroup");
    // bottom() is the last row inside the control, so + 1 gives the edge below it and + 2 the
    // margin. A group at y 30 with height 20 has bottom() 49, which makes the panel 52 high.
    EXPECT_EQ(Form.Panel(MenuPanel::GridSnap)->height(), points->geometry().bottom() + 1 + 2);
    // The panel lies over the drawing.
    EXPECT_GT(Form.Panel(MenuPanel::GridSnap)->height(), Form.Control<QWidget>("ScrollBox1")->y());

    Click("Layer");
    EXPECT_FALSE(Form.PanelOpen(MenuPanel::GridSnap));
    EXPECT_TRUE(Form.PanelOpen(MenuPanel::Layer));
    EXPECT_EQ(Form.Panel(MenuPanel::Layer)->height(),
              Form.Control<QWidget>("NewLayerName")->geometry().bottom() + 1 + 2);
    Click("Layer");
    EXPECT_FALSE(Form.PanelOpen(MenuPanel::Layer));
    EXPECT_EQ(Form.Panel(MenuPanel::Layer)->height(), DesignForm::kHeaderHeight);
}

// The Setup panel's picture kinds read whole at the window's opening size:
// none of them is cut short ("External Tur...").
TEST_F(DesignFormTest, TheSetupPanelsPictureKindsShowTheirWholeCaptions) {
    const auto* group = Form.Control<QGroupBox>("BitMapGroup");
    ASSERT_NE(group, nullptr);
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    // Without a fixed count the loop below would pass on an empty list.
    ASSERT_EQ(items.size(), 7);
    for (const QRadioButton* item : items) {
        EXPECT_LE(item->sizeHint().width(), item->width()) << item->text().toStdString();
        EXPECT_LE(item->geometry().right(), group->contentsRect().right()) << item->text().toStdString();
    }
}

TEST_F(DesignFormTest, PlaneButtonsAndMenuShowTheRefusedPlanesProperButton) {
    Show();
    Click("ZXbutton");
    // The plane is refused with a message, and buttons and menu must go on showing XY, although a
    // click on a checkable button would by itself check it.
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The ZX plane is for turning only"});
    EXPECT_TRUE(Button("XYButton")->isChecked());
    EXPECT_FALSE(Button("ZXbutton")->isChecked());
    EXPECT_TRUE(Item("MillingXYPlane")->isChecked());

    Click("YZbutton");
    EXPECT_EQ(Model.CurrentPlane, drawing_plane::YZ);
    EXPECT_FALSE(Button("XYButton")->isChecked());
    EXPECT_TRUE(Button("YZbutton")->isChecked());
    EXPECT_EQ(Form.Control<QLabel>("Axis1Label")->text(), QStringLiteral("Y"));
    EXPECT_EQ(Form.Control<QLabel>("Axis2Label")->text(), QStringLiteral("Z"));

    // The supervisor's menu, and the help its items give.
    EXPECT_FALSE(Form.Menu(QStringLiteral("DrawingMode"))->menuAction()->isVisible());
    Form.ShowDrawingMode();
    EXPECT_TRUE(Form.Menu(QStringLiteral("DrawingMode"))->menuAction()->isVisible());
    // Choosing through the menu this time shows that the plane buttons follow the menu as well as
    // the other way round.
    Item("MillingXZPlane")->trigger();
    EXPECT_EQ(Model.CurrentPlane, drawing_plane::XZ);
    EXPECT_TRUE(Item("MillingXZPlane")->isChecked());
    EXPECT_FALSE(Item("MillingYZPlane")->isChecked());
    EXPECT_TRUE(Button("XZbutton")->isChecked());
    EXPECT_EQ(Form.HelpContext(), 10007);

    std::vector<std::pair<std::string, int>> helps;
    Form.OnHelp = [&helps](const std::string& file, int context) { helps.emplace_back(file, context); };
    Item("Help2")->trigger();
    EXPECT_EQ(helps, (std::vector<std::pair<std::string, int>>{{"Draventa Milling", 0}}));
}

TEST_F(DesignFormTest, CommandsNotYetThereStandDisabledAndTheFileCommandsAndQuitWork) {
    Show();
    for (const char* on : {"NewDrawing", "LoadDrawing", "StoreDrawing", "AppendDrawing", "LoadTemplate",
                           "SaveTemplate", "ImportDXFFile", "ExportPartDXFfile", "ExportDXF", "Quit", "Help2",
                           "GMcodes1"})
        EXPECT_TRUE(Item(on)->isEnabled()) << on;
    for (const char* off : {"ImportTrunovo", "ExportTrunovo"})
        EXPECT_FALSE(Item(off)->isEnabled()) << off;
    EXPECT_FALSE(Item("PostProcess2")->isVisible());
    EXPECT_EQ(Item("ExportDXF")->text(), QStringLiteral("&Export Whole DXF"));
    EXPECT_EQ(Item("ExportPartDXFfile")->text(), QStringLiteral("Export Part DXF file"));
    // The DXF import's page of the help; its dialog cancelled adds nothing.
    const int entities = Model.EntityCount();
    Item("ImportDXFFile")->trigger();
    EXPECT_EQ(Form.HelpContext(), 10005);
    EXPECT_EQ(Model.EntityCount(), entities);
    EXPECT_TRUE(Button("LineButton")->isEnabled());
    EXPECT_TRUE(Button("FontButton")->isEnabled());
    EXPECT_TRUE(Button("ClipArtButton")->isEnabled());
    // The lettering's text and spacing and the gap check as typed.
    EXPECT_EQ(Form.Control<QLineEdit>("LetteringText")->text(), QStringLiteral("CNC"));
    // The typed character lands after the text already there, and the model has it at once,
    // without the field losing focus.
    QTest::keyClicks(Form.Control<QLineEdit>("LetteringText"), "1");
    EXPECT_EQ(Model.Edits.Fontedit, "CNC1");
    Form.Control<QLineEdit>("GapCheck")->clear();
    QTest::keyClicks(Form.Control<QLineEdit>("GapCheck"), "2");
    EXPECT_EQ(Model.Settings.GapCheck, "2");
    EXPECT_TRUE(Button("Erase")->isEnabled());

    Click("CopyOn");
    EXPECT_EQ(Button("CopyOn")->text(), QStringLiteral("Copy On"));
    Click("CopyOn");
    EXPECT_EQ(Button("CopyOn")->text(), QStringLiteral("Copy Off"));

    // The yes must be waiting before the trigger, as the question is put while the command runs.
    Boxes.QueueYesNo(true);
    Item("NewDrawing")->trigger();
    // A new drawing still holds three entities; its count does not go back to zero.
    EXPECT_EQ(Model.EntityCount(), 3);
    Item("Quit")->trigger();
    EXPECT_FALSE(Form.isVisible());
    EXPECT_TRUE(platform::FileExists(platform::RealPath(Install + "\\Draventa.cfg")));
}

TEST_F(DesignFormTest, TakesItsPlaceFromTheConfigurationAndKeepsItThereOffTheScreenToo) {
    // This replaces the place the constructor set, after InitDesignForm has run, so the window has
    // to read the record when it is shown.
    Config.DesignWindow = {30, 40, 700, 500};
    Show();
    EXPECT_EQ(Form.frameGeometry(), QRect(30, 40, 700, 500));
    Form.move(-60, 140);
    Form.resize(640, 480);
    // The move and resize reach the window as events, which have to be handled before the record
    // is compared.
    QApplication::processEvents();
    // Partly off the screen, and the record follows it there.
    const QRect frame = Form.frameGeometry();
    // The left edge is checked just for being negative, and the record against the frame as it
    // really is, so the test does not depend on the exact x the platform gives.
    EXPECT_LT(frame.x(), 0);
    EXPECT_EQ(Config.DesignWindow.Left, frame.x());
    EXPECT_EQ(Config.DesignWindow.Top, 140);
    EXPECT_EQ(Config.DesignWindow.Width, frame.width());
    EXPECT_EQ(Config.DesignWindow.Height, frame.height());
    EXPECT_EQ(Form.size(), QSize(640, 480));
}

TEST_F(DesignFormTest, TheFormatPanelListsTheFormatsAndAChoiceIsRemembered) {
    MakeFolders("CncFormat/Metric/milling", {"Fanuc", "Heidenhain"});
    // The constructor went through the folders before these two existed, so it has to be done
    // again.
    Setup.InitDesignFolders();
    Show();
    Click("CNC");
    Click("PostButton");
    auto* list = Form.Control<QListWidget>("ListOfCnctypes");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    // Heidenhain is current at first, so the click on row 0 is a real change.
    EXPECT_EQ(list->currentRow(), 1);
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Config.LastMillingPost, 0);
    EXPECT_EQ(Form.Control<QLineEdit>("CNCtype")->text(), QStringLiteral("Fanuc"));
    Click("SpeedButton1");
    EXPECT_FALSE(list->isVisible());
}

}  // namespace
}  // namespace trunovo::design
