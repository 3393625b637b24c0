// The plain simulation view and the main window's read-out panel, offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "motion/pictures/plan_picture.h"
#include "motion/tools/tool_drawing_fixture.h"
#include "motion/ui/readout_panel.h"
#include "motion/ui/simulation_view.h"

namespace trunovo::motion {
namespace {

struct DrawingViews : ::testing::Test, testing::ToolDrawingFixture {};

TEST_F(DrawingViews, TheViewPaintsTheRunFromTheRecordAndRepaintsOnlyWhenItChanged) {
    SimulationView view({display, graphics, grid, culling}, nullptr, platform::TimerMode::Manual);
    view.resize(600, 300);
    drawing.ShowNewMove({50, 50, -5});
    drawing.ShowNewMove({80, 80, 5});

    QImage shot = view.grab().toImage();
    EXPECT_EQ(view.PaintedRevision(), display.Revision);
    // The cut floor, uncut material beside it, the tool where it went.
    EXPECT_EQ(platform::FromQColor(shot.pixel(kLeft + 100, kTop + 108)), DepthColour(kFull - 10, kFull));
    EXPECT_EQ(platform::FromQColor(shot.pixel(kLeft + 100, kTop + 150)), kUncutColour);
    EXPECT_EQ(platform::FromQColor(shot.pixel(kLeft + 161, kTop + 41)), 8421504);

    // The side view is painted beside the plan: the cut seen from the side.
    display.SideView = true;
    drawing.ShowNewMove({50, 50, 5});
    shot = view.grab().toImage();
    const int sideLeft = display.Image4.Width();
    const int floor = display.SidePanel.Top + display.SidePanel.Height;
    EXPECT_EQ(platform::FromQColor(shot.pixel(sideLeft + kLeft + 100, floor - 5)), DepthColour(kFull - 10, kFull));
    EXPECT_EQ(platform::FromQColor(shot.pixel(sideLeft + kLeft + 100, floor - 35)), platform::kWhite);
    EXPECT_EQ(platform::FromQColor(shot.pixel(sideLeft + kLeft + 150, floor - 35)), kUncutColour);
}

TEST_F(DrawingViews, TheReadOutPanelIsTheMainWindowsSinkByFieldName) {
    QWidget window;
    ReadoutPanel panel(&window);
    EXPECT_EQ(panel.objectName(), QStringLiteral("SwitchPanel"));
    for (const ReadoutField field : {ReadoutField::FeedLabel, ReadoutField::ToolLabel, ReadoutField::Speedlabel})
        EXPECT_NE(panel.findChild<QLineEdit*>(QString::fromLatin1(ReadoutFieldName(field))), nullptr);
    for (const char* name : {"X_Axes", "Y_Axes", "Z_Axes"})
        EXPECT_NE(panel.findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;

    panel.SetText(ReadoutField::Y_AXes, "  12,5\xB0");
    EXPECT_EQ(panel.Text(ReadoutField::Y_AXes), "  12,5\xB0");
    // Fields of other windows: nothing shown, nothing kept.
    panel.SetText(ReadoutField::X_axes155, "1");
    EXPECT_EQ(panel.Text(ReadoutField::X_axes155), "");
    EXPECT_FALSE(panel.Focused(ReadoutField::FeedLabel));

    // Its own switch decides, not the window's: the read-outs write it
    // before the main window is first shown.
    EXPECT_TRUE(panel.Visible());
    panel.hide();
    EXPECT_FALSE(panel.Visible());

    // Through the read-outs: the main window's form, and the comma rule.
    sinks.Main = &panel;
    panel.show();
    readouts.ShowFeedRate(100);
    readouts.ShowPositionXYZ(12.5f, 0, 0);
    EXPECT_EQ(panel.Text(ReadoutField::FeedLabel), " 100.000");
    EXPECT_EQ(fanuc0M[ReadoutField::XLabel], "  12.500");
    panel.hide();
    readouts.ShowPositionXYZ(12.5f, 0, 0);
    EXPECT_EQ(fanuc0M[ReadoutField::XLabel], "  12,500");
}

}  // namespace
}  // namespace trunovo::motion
