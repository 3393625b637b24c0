// The tool library window and the tool view window (offscreen): the frames a
// tool picture gives, the library window's lists, picture and buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "motion/ui/cnc_display.h"
#include "motion/ui/tool_view_form.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::motion {
namespace {

// Checks how a tool picture is turned into a frame, then how the tool view and library windows
// behave around it. The frame tests call ComposeToolFrame directly on a two-colour picture, where
// red marks the top row and so shows where each row lands. The window tests fill the fixture's
// table, library lines and captions first, then build a window and work its lists, buttons and
// menu items. Results are read from the widgets and from the fixture, which records calls and
// supplies queued answers to input boxes.
QImage Work(int width, int height) {
    // A picture whose top row is red and the rest blue.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int x = 0; x < width; ++x) image.setPixel(x, 0, qRgb(255, 0, 0));
    return image;
}

TEST(ToolFrame, ThePictureStandsOnTheBottomAndItsTopRowReachesUp) {
    // The 20-row picture starts at row 50 - 20 = 30 of the frame, so row 30 is its red top row and
    // row 49 its blue bottom row.
    const QImage frame = ComposeToolFrame(Work(10, 20), 16, 50);
    ASSERT_EQ(frame.size(), QSize(16, 50));
    EXPECT_EQ(frame.pixel(3, 49), qRgb(0, 0, 255));
    EXPECT_EQ(frame.pixel(3, 30), qRgb(255, 0, 0));
    // Rows 0 to 30 repeat the top row across the whole frame, white
    // beyond the picture.
    EXPECT_EQ(frame.pixel(3, 0), qRgb(255, 0, 0));
    // Column 12 lies beyond the 10-pixel picture, so it stays white both in the repeated rows and
    // beside the picture itself.
    EXPECT_EQ(frame.pixel(12, 0), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(12, 45), qRgb(255, 255, 255));
}

TEST(ToolFrame, EdgeSizes) {
    // As high as the frame: drawn at the top, row 0 copied onto itself.
    QImage frame = ComposeToolFrame(Work(8, 20), 8, 20);
    EXPECT_EQ(frame.pixel(4, 0), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(4, 1), qRgb(0, 0, 255));
    // Higher than the frame: the top is cut off and nothing is copied.
    frame = ComposeToolFrame(Work(8, 30), 8, 20);
    // The picture starts at 20 - 30 = -10, so row 0 of the frame shows picture row 10, which is
    // blue. Red here would mean that the cut-off top row had been copied in.
    EXPECT_EQ(frame.pixel(4, 0), qRgb(0, 0, 255));
    // No picture or no frame.
    EXPECT_EQ(ComposeToolFrame(QImage(), 4, 4).pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_TRUE(ComposeToolFrame(Work(8, 8), 0, 0).isNull());
}

// The store starts without captions, so a window shows its built-in English texts unless a test
// sets some before building it.
struct ToolWindowsTest : shared::ToolingFixture, ::testing::Test {
    shared::CaptionStore Captions;
};

TEST_F(ToolWindowsTest, TheToolViewComposesTheThreeFrames) {
    WritePicture("Milling Tools/ENDMILL1.bmp", 10, 30);
    WritePicture("Milling Tools/ENDMILL2.bmp", 10, 30);
    WritePicture("Milling Tools/ENDMILL3.bmp", 10, 30);
    Table().SetCell(1, 1, "ENDMILL");
    TToolViewForm view(Tooling);
    EXPECT_FALSE(view.isVisible());
    shared::ToolViewFit fit;
    fit.ScrollBoxWidth = 12;
    fit.ScrollBoxHeight = 36;
    fit.BitmapPanel = {0, 0, 12, 40};
    fit.ToolViewPanel = {0, 0, 50, 30};
    // Fitting alone loads the pictures here, because the tool was named beforehand; no button is
    // pressed.
    view.Fit(fit);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(view.Frame(k).size(), QSize(12, 40)) << k;
        EXPECT_EQ(view.FramePanelSize(k), QSize(12, 40));
    }
    // The main window's holder shows the frames.
    EXPECT_EQ(Tools.Main.Image2.Image.size(), QSize(12, 40));
    // The picture is 10 wide in a frame of 12, so column 11 is white while column 5 of the bottom
    // row belongs to the tool.
    EXPECT_EQ(Tools.Main.Image3.Image.pixel(11, 39), qRgb(255, 255, 255));
    EXPECT_NE(Tools.Main.Image3.Image.pixel(5, 39), qRgb(255, 255, 255));
}

TEST_F(ToolWindowsTest, TheLibraryWindowShowsAndRunsTheLibrary) {
    WritePicture("Milling Tools/DRILL1.bmp", 30, 90);
    Table().SetCell(3, 1, "DRILL");
    Table().SetCell(3, 3, "   8.000");
    Library() = {"Tool 1    ENDMILL   12.000mm", "Tool 3    DRILL      8.000mm"};
    Tools.Library.ToolList = {"DRILL", "ENDMILL"};
    Around.Label = "3";
    TCncDisplay window(Commands, Captions);
    EXPECT_EQ(window.windowTitle(), "CNC DISPLAY");
    EXPECT_EQ(window.ToolLibraryList()->count(), 2);
    EXPECT_EQ(window.Button("AddAtool")->text(), "Add Tool To Library");

    window.ToolLibraryList()->setCurrentRow(1);
    // The selected line is at index 1 but reads "Tool 3", so the tool row comes from the number in
    // the text and not from the position in the list. The same line names DRILL, which selects
    // index 0 of the tool list.
    EXPECT_EQ(Around.ToolRow, 3);
    EXPECT_EQ(window.ToolList()->currentRow(), 0);
    // The 30 by 90 picture is enlarged by 5/3 in both directions, giving 50 by 150 with its
    // proportions kept.
    EXPECT_EQ(window.Panel6()->geometry(), QRect(6, 178, 50, 150));
    EXPECT_FALSE(window.Panel6()->pixmap().isNull());

    window.Button("DeleteTool")->click();
    EXPECT_EQ(window.ToolLibraryList()->count(), 1);
    EXPECT_EQ(window.ToolLibraryList()->currentRow(), 0);

    // Adding: the tool number, then the milling tool's diameter.
    window.ToolList()->setCurrentRow(0);
    // The answers must be queued before the click, since the boxes ask for them while the click is
    // being handled.
    Boxes.QueueText("3");
    Boxes.QueueText("8");
    window.Button("AddAtool")->click();
    EXPECT_EQ(window.ToolLibraryList()->count(), 2);
    EXPECT_EQ(window.ToolLibraryList()->currentRow(), 1);
    // The typed diameter goes into the line as entered, "8mm", unlike the "8.000mm" of the line
    // that was deleted.
    EXPECT_EQ(window.ToolLibraryList()->item(1)->text(), "Tool 3    DRILL   8mm");

    // Shown first, because a window that was never visible would pass the hidden check below
    // without the button doing anything.
    window.show();
    window.Button("Button1")->click();
    EXPECT_FALSE(window.isVisible());
    // The whole list is compared, so selecting, deleting and adding must not have recorded a call
    // of their own.
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button"}));
}

TEST_F(ToolWindowsTest, TheToolListIsAsWideAsItsLongestNameAndTheButtonsMakeRoom) {
    // Short names: the list as designed, the window 480 wide.
    Tools.Library.ToolList = {"DRILL", "ENDMILL"};
    TCncDisplay window(Commands, Captions);
    window.ShowTools();
    QListWidget* list = window.ToolList();
    EXPECT_EQ(list->width(), 102);
    EXPECT_EQ(window.width(), TCncDisplay::kWidth);
    EXPECT_EQ(window.Button("AddAtool")->x(), 340);

    // A generated tool's long name: every name shows whole beside the
    // frame and a scroll bar, the buttons stand right of the list and the
    // window holds them.
    Tools.Library.ToolList = {"DRILL", "EXTERNAL GROOVE 3_00MM", "EXTERNAL THREADING TOOL 60 DEGREES"};
    window.ShowTools();
    // The width left for text is the list's width less a frame on both sides and the scroll bar,
    // which is counted by its size hint whether or not it is showing.
    const int room = list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width();
    EXPECT_GE(room, list->sizeHintForColumn(0));
    for (const char* name : {"AddAtool", "DeleteTool", "SaveTooling", "LoadTooling", "Button1"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(window.Button(name)->x(), list->x() + list->width());
        EXPECT_LE(window.Button(name)->x() + window.Button(name)->width(), window.width());
    }
    EXPECT_GT(window.width(), TCncDisplay::kWidth);
}

TEST_F(ToolWindowsTest, TheLibraryWindowFollowsTheCaptions) {
    // The key is the window's class name, a dot and the widget's object name. Captions are set
    // before the window is built, as nothing here asks it to read them again.
    Captions.Set("TCncDisplay.Label2", "Werkzeuge");
    Captions.Set("TCncDisplay.SaveTooling", "Speichern");
    TCncDisplay window(Commands, Captions);
    EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), "Werkzeuge");
    EXPECT_EQ(window.Button("SaveTooling")->text(), "Speichern");
}

TEST_F(ToolWindowsTest, TheToolOptionsMenuFollowsTheSetUpAndResizesTheTool) {
    TCncDisplay window(Commands, Captions);
    EXPECT_FALSE(window.ToolOptions1()->menuAction()->isVisible());
    // The window has not been shown, so isVisible would be false in either case. isVisibleTo asks
    // whether the bar would appear once its window does.
    EXPECT_FALSE(window.MenuBar()->isVisibleTo(&window));
    EXPECT_EQ(window.height(), TCncDisplay::kHeight);

    // A lathe for a student: shown, greyed; for a supervisor: enabled.
    window.ShowToolOptions(true, false);
    EXPECT_TRUE(window.ToolOptions1()->menuAction()->isVisible());
    EXPECT_FALSE(window.ToolOptions1()->menuAction()->isEnabled());
    EXPECT_TRUE(window.MenuBar()->isVisibleTo(&window));
    EXPECT_GT(window.height(), TCncDisplay::kHeight);
    EXPECT_EQ(window.ToolOptions1()->title(), "&Tool Options");
    window.ShowToolOptions(true, true);
    EXPECT_TRUE(window.ToolOptions1()->menuAction()->isEnabled());
    // One resize item plus the nine generators checked below makes ten.
    ASSERT_EQ(window.ToolOptions1()->actions().size(), 10);
    EXPECT_EQ(window.CreateNewTool1()->text(), "Resize Active Tool");
    // The generators below it; each item makes the tool of its own kind.
    const std::pair<TurningToolKind, const char*> generators[] = {
        {TurningToolKind::ExternalGrooving, "Add External Grooving Tool"},
        {TurningToolKind::InternalGrooving, "Add Internal Grooving Tool"},
        {TurningToolKind::ExternalThreading, "Add External Threading Tool"},
        {TurningToolKind::InternalThreading, "Add Internal Threading Tool"},
        {TurningToolKind::ExternalProfile, "Add External Profile Tool"},
        {TurningToolKind::InternalProfile, "Add Internal Profile Tool"},
        {TurningToolKind::ExternalLefthand, "Add External Lefthand Tool"},
        {TurningToolKind::ExternalRighthand, "Add External Righthand Tool"},
        {TurningToolKind::InternalLefthand, "Add Internal Lefthand Tool"},
    };
    std::vector<TurningToolKind> made;
    window.OnGenerateTool = [&made](TurningToolKind kind) { made.push_back(kind); };
    for (const auto& [kind, caption] : generators) {
        QAction* item = window.GeneratorItem(kind);
        ASSERT_NE(item, nullptr) << caption;
        EXPECT_EQ(item->text(), caption);
        item->trigger();
        // Stops the test if the trigger did not reach the hook, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back(), kind) << caption;
    }
    // Nine items triggered once each must give nine calls; a double call would slip past the check
    // of the last kind.
    EXPECT_EQ(made.size(), 9u);

    UseLathe();
    WriteLines("Turning Tools/ROUGH.dsg", {"DESIGN SIZE MM EXT TURN", "LENGTH", "20", "WIDTH", "8"});
    shared::ReadTurningToolDesign(Tooling, Dir.File("Turning Tools/ROUGH.dsg"));
    Boxes.QueueText("10");
    window.CreateNewTool1()->trigger();
    EXPECT_EQ(Tools.ToolDesignLines[2], "10.000");
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button"}));
}

TEST_F(ToolWindowsTest, TheHiddenModeComboMirrorsTheMachineMode) {
    Captions.Set("TCncDisplay.ComboBox1.item4", "TIPPEN");
    TCncDisplay window(Commands, Captions);
    // With its window shown, the combo can only be invisible because it is itself hidden.
    window.show();
    QComboBox* combo = window.ComboBox1();
    EXPECT_FALSE(combo->isVisible());
    ASSERT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->currentText(), "MANUAL");
    EXPECT_EQ(combo->itemText(6), "DATUM");
    EXPECT_EQ(combo->property("helpContext").toInt(), 1190);
    // Modes are zero-based positions in the combo, so mode 4 picks the text set through the item4
    // caption.
    window.ShowMachineMode(4);
    EXPECT_EQ(combo->currentText(), "TIPPEN");
    window.ShowMachineMode(0);
    EXPECT_EQ(combo->currentText(), "EDIT");
    // Nothing else is a mode.
    window.ShowMachineMode(7);
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(ToolWindowsTest, TheHelpKeyOpensTheContextUnderTheMouse) {
    TCncDisplay window(Commands, Captions);
    std::vector<int> helped;
    window.OnHelp = [&helped](int context) { helped.push_back(context); };
    window.show();
    // Sends the enter event straight to the widget, so the test does not depend on where the real
    // mouse pointer is.
    const auto enter = [](QWidget* widget) {
        QEvent event(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &event);
    };
    enter(window.findChild<QLabel*>("Label2"));
    QTest::keyClick(&window, Qt::Key_F1);
    enter(window.ToolList());
    QTest::keyClick(&window, Qt::Key_F1);
    enter(window.Button("SaveTooling"));
    // Entering the button leaves the help context at the tool list's 10022, so the third key press
    // repeats the second one's result.
    QTest::keyClick(&window, Qt::Key_F1);
    // Showing the menu changes the window's menu.
    window.ShowToolOptions(true, true);
    // No widget is entered after the menu is shown, so the change from 10022 to 10059 comes from
    // ShowToolOptions alone.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(helped, (std::vector<int>{10059, 10022, 10022, 10059}));
}

}  // namespace
}  // namespace trunovo::motion
