// The main window's simulation area: the read-out panel beside it, and the
// run's pictures once the program hands over its records.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/ui/main_window.h"
#include "motion/ui/readout_panel.h"

namespace trunovo::app {

using services::AppState;
namespace {

TEST(MainWindowSimulation, ShowsTheReadOutPanelAndThenTheRunsPictures) {
    AppState state;
    MainWindow window(state);
    motion::ReadoutPanel* panel = window.SwitchPanel();
    ASSERT_NE(panel, nullptr);
    // The read-outs stand at the right edge of the client area, beside the
    // graphics.
    EXPECT_EQ(panel->parentWidget(), window.centralWidget());
    EXPECT_EQ(window.SimulationArea()->parentWidget(), window.centralWidget());
    EXPECT_EQ(window.Simulation(), nullptr);

    motion::DisplayState display;
    motion::GraphicsState graphics;
    motion::HeightGrid grid;
    motion::BilletCulling culling;
    motion::SimulationView* view = window.ShowSimulation({display, graphics, grid, culling});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), window.SimulationArea());
    EXPECT_EQ(window.SimulationArea()->findChildren<QLabel*>(QStringLiteral(""), Qt::FindDirectChildrenOnly).size(), 0);
    // Shown again: one view, not two.
    EXPECT_NE(window.ShowSimulation({display, graphics, grid, culling}), nullptr);
    EXPECT_EQ(window.SimulationArea()->findChildren<QWidget*>(QStringLiteral("SimulationView")).size(), 1);

    window.show();
    EXPECT_TRUE(window.Simulation()->RefreshTimer().Enabled());
    window.hide();
    EXPECT_FALSE(window.Simulation()->RefreshTimer().Enabled());
}

// An idle window wakes no one: the graphics timer rests after a few ticks
// with nothing to do, the user's input wakes it, and a changing picture or
// a run keeps it going.
TEST(MainWindowSimulation, TheGraphicsTimerRestsWhileThereIsNothingToDo) {
    AppState state;
    MainWindow window(state);
    motion::DisplayState display;
    motion::GraphicsState graphics;
    motion::HeightGrid grid;
    motion::BilletCulling culling;
    bool running = false;
    motion::SimulationViewParts parts{display, graphics, grid, culling};
    parts.Busy = [&running] { return running; };
    motion::SimulationView* view = window.ShowSimulation(parts);
    ASSERT_NE(view, nullptr);
    window.show();
    platform::Timer& timer = view->RefreshTimer();
    constexpr int kRest = motion::SimulationView::kIdleTicksBeforeRest;
    const auto tick = [&timer](int n) {
        for (int i = 0; i < n; ++i) timer.Tick();
    };
    tick(kRest - 1);
    EXPECT_TRUE(timer.Enabled());
    tick(1);
    EXPECT_FALSE(timer.Enabled());

    QTest::keyClick(&window, Qt::Key_Shift);
    ASSERT_TRUE(timer.Enabled());
    for (int i = 0; i < 3 * kRest; ++i) {
        ++display.Revision;
        tick(1);
    }
    EXPECT_TRUE(timer.Enabled());
    running = true;
    tick(3 * kRest);
    EXPECT_TRUE(timer.Enabled());
    running = false;
    tick(kRest);
    EXPECT_FALSE(timer.Enabled());
    // A run started without input (a lesson, the cell) wakes it too.
    view->Wake();
    EXPECT_TRUE(timer.Enabled());
}

}  // namespace
}  // namespace trunovo::app
