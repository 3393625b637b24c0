// The Heidenhain graphics screen in the whole program: built hidden at
// start-up and reached through the panel host, opened over a Fanuc 0M run
// as the panel's MOD key opens it, cutting into its shaded plan, redrawn at
// the end of the run, left by NO ENT and closed with a new billet. The
// views after the run are compared with stored control images.
//
// With TRUNOVO_REGENERATE_GOLDEN set the run writes the control images
// instead of comparing: do that on purpose, and look at them first.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "app/ui/trunovo_program.h"
#include "motion/display/heidenhain_sections.h"
#include "platform/scripted_responder.h"
#include "support/control_image.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::PanelWindow;
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
const std::string kImages = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/heidenhain_screen";

// A 30 x 20 pocket 3 mm deep, then a 6 mm hole in its corner.
const std::vector<std::string> kPocket = {
    "G21 G17 G40 G90",    "G00 X20. Y20. Z5.", "G01 Z-3. F400.", "X50.",      "Y40.",
    "X20.",               "Y20.",              "G00 Z5.",        "X50. Y40.", "G01 Z-6. F200.",
    "G00 Z50.",           "M30"};

struct HeidenhainGraphicsProgram : ::testing::Test {
    HeidenhainGraphicsProgram() {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
        boxes.Clear();
    }
    HeidenhainGraphicsParts& Graphics() { return program.HeidenhainGraphics(); }
    motion::HeidenhainGraphicsScreen& Screen() { return Graphics().Screen(); }
    bool ParameterMode() { return program.Host().Switches().ParameterMode; }
    // Ticks while the timer runs, at most n; the ticks that ran.
    static int TickWhileEnabled(platform::Timer& timer, int n) {
        int ran = 0;
        while (ran < n && timer.Tick()) ++ran;
        return ran;
    }
    // The screen's window as it shows now.
    QImage Grab() { return Graphics().Form().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int CountPixels(const QImage& picture, QRgb colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) == colour;
        return n;
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST_F(HeidenhainGraphicsProgram, IsBuiltHiddenAndIsThePanelHostsGraphicsWindow) {
    ASSERT_TRUE(started);
    motion::TForm3dGraphics& form = Graphics().Form();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("HEIDENHAIN 155 CNC CONTROL"));
    ControlPanelWindows& panels = program.ControlMenus().Panels();
    EXPECT_EQ(panels.Window(PanelWindow::Graphics3d), &form);
    EXPECT_EQ(program.Display().Heidenhain.View, &Screen());
    EXPECT_EQ(Screen().Choice(), motion::kChoiceThreePlanes);
    // The rows' timer runs from start-up.
    EXPECT_TRUE(Graphics().HeidTimer().Enabled());

    Graphics().ModKey();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(panels.WindowVisible(PanelWindow::Graphics3d));
    EXPECT_TRUE(ParameterMode());
    EXPECT_TRUE(Screen().ThreePlanesShown);
    // A panel layout hides it with the other panel windows.
    panels.HideWindow(PanelWindow::Graphics3d);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Screen().Open);
}

TEST_F(HeidenhainGraphicsProgram, APocketRunPaintsTheShadedPlanAndTheEndOfTheRunRedrawsIt) {
    ASSERT_TRUE(started);
    program.Window().Editor()->SetLines(kPocket);
    Click(program, "AutoButton");
    // MOD opens the screen at the current line (three planes); MOD again
    // shows the menu, the down key and ENT choose PLAN VIEW 1.
    Graphics().ModKey();
    ASSERT_TRUE(ParameterMode());
    Graphics().ModKey();
    ASSERT_TRUE(Screen().MenuOn);
    Screen().DownKey();
    Screen().EntKey();
    ASSERT_EQ(Screen().Choice(), motion::kChoicePlanView1);
    EXPECT_FALSE(Screen().MenuOn);
    const QImage before = Screen().Image1.copy();
    const motion::HeidenhainInk ink(program.SliceView().Shading().Store().HeidenFill());
    const QRgb uncut = ink.Depth(program.Graphics().SideBilletHeight);
    ASSERT_EQ(CountPixels(before, uncut), before.width() * before.height());

    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    // Cut cells are painted as the stamp lowers them, in deeper colours.
    int painted = 0;
    for (int tick = 0; tick < 5000 && painted == 0 && timer.Tick(); ++tick) {
        const QImage& plan = Screen().Image1;
        painted = plan.width() * plan.height() - CountPixels(plan, uncut);
    }
    EXPECT_GT(painted, 0);
    EXPECT_TRUE(program.App().ProgramRunning);
    EXPECT_EQ(CountPixels(Screen().Image1, kWhite), 0);

    TickWhileEnabled(timer, 200000);
    ASSERT_FALSE(program.App().ProgramRunning);
    // The end of the run redraws the whole shaded plan from the grid.
    QImage expected(Screen().Image1.size(), QImage::Format_RGB32);
    const motion::HeightGrid& grid = program.Grid();
    motion::DrawShadedPlan(expected, {grid, grid.Width(), grid.Height(), program.Graphics().SideBilletHeight,
                                      Screen().GraphicsPlanScale},
                           ink);
    EXPECT_EQ(Screen().Image1, expected);

    // With VIEW IN THREE PLANES the end of a run redraws the contour plan.
    Screen().SetChoice(motion::kChoiceThreePlanes);
    Screen().MenuSelected();
    Screen().Image1.fill(kWhite);
    program.Simulation().FinishRun();
    EXPECT_EQ(CountPixels(Screen().Image1, kWhite), 0);
    EXPECT_GT(CountPixels(Screen().Image1, ink.Edge()), 0);

    // The control images of the views after the run, the cut lines moved
    // through the pocket by the arrow keys' timers.
    Screen().DownKey();
    Screen().LeftKey();
    ASSERT_TRUE(Graphics().TimerY().Enabled());
    for (int tick = 0; tick < 250; ++tick) Graphics().TimerY().Tick();
    for (int tick = 0; tick < 300; ++tick) Graphics().Timerx().Tick();
    EXPECT_EQ(Screen().CutPlaneY, 250);
    EXPECT_EQ(Screen().CutPlaneX, 300);
    testing::ExpectControlImage(Grab(), kImages, "three_planes");
    Screen().SetChoice(motion::kChoicePlanView1);
    Screen().MenuSelected();
    testing::ExpectControlImage(Grab(), kImages, "plan_view_1");
    Screen().SetChoice(motion::kChoice3dView);
    Screen().MenuSelected();
    Graphics().HeidTimer().Tick();
    EXPECT_TRUE(Screen().ShowImageShown);
    testing::ExpectControlImage(Grab(), kImages, "view_3d");

    // Closing the screen (a mode key of the panel) ends the mode and makes
    // a new billet.
    const std::uint64_t billet = program.Grid().Generation();
    program.HeidenhainPanel().DialogueKind = 7;
    Graphics().CloseHeidenhainGraphics();
    EXPECT_FALSE(Graphics().Form().isVisible());
    EXPECT_FALSE(ParameterMode());
    EXPECT_NE(program.Grid().Generation(), billet);
    EXPECT_EQ(program.HeidenhainPanel().DialogueKind, -1);
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(HeidenhainGraphicsProgram, ClearingThePlanPictureOutlinesTheBilletsPlaceInWhite) {
    ASSERT_TRUE(started);
    program.Billets().ClearPlanImage();
    const motion::DisplayState& d = program.Display().Display;
    const motion::ScreenBox& b = d.BilletRect;
    ASSERT_GT(b.Width, 2);
    ASSERT_GT(b.Height, 2);
    const QImage& image4 = d.Image4.Image();
    const int r = b.Left + b.Width - 1, bottom = b.Top + b.Height - 1;
    for (const QPoint& corner : {QPoint(b.Left, b.Top), QPoint(r, b.Top), QPoint(b.Left, bottom), QPoint(r, bottom)})
        EXPECT_EQ(image4.pixel(corner) & 0xFFFFFFu, 0u) << corner.x() << "," << corner.y();
    EXPECT_EQ(image4.pixel(b.Left + b.Width / 2, b.Top + 1), kWhite);
    EXPECT_EQ(image4.pixel(b.Left + 1, b.Top + b.Height / 2), kWhite);
    EXPECT_EQ(image4.pixel(r - 1, bottom - 1), kWhite);
}

TEST_F(HeidenhainGraphicsProgram, LeavingWithNoEntRestoresTheZoomAndKeysThenDoNothing) {
    ASSERT_TRUE(started);
    motion::TForm3dSlices& slices = program.SliceView().Slices();
    slices.RadioGroup1Click(0);
    ASSERT_NE(slices.ViewZoomFactor, 1.0f);
    Click(program, "AutoButton");
    Graphics().ModKey();
    ASSERT_TRUE(Graphics().Form().isVisible());
    Graphics().NoEntKey();
    EXPECT_FALSE(Graphics().Form().isVisible());
    EXPECT_FALSE(ParameterMode());
    EXPECT_FLOAT_EQ(slices.ViewZoomFactor, 1.0f);
    EXPECT_FLOAT_EQ(program.Display().Display.ZoomScale, 1.0f);
    // The choice is kept for the next showing; keys on the hidden screen do
    // nothing.
    Screen().Showmenu();
    Screen().DownKey();
    EXPECT_EQ(Screen().Choice(), motion::kChoiceThreePlanes);
    Graphics().ModKey();
    EXPECT_EQ(Screen().Choice(), motion::kChoiceThreePlanes);
    EXPECT_TRUE(Screen().ThreePlanesShown);
}

}  // namespace
}  // namespace trunovo::app
