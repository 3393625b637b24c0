// The main window's simulation area: the read-out panel beside it, and the
// run's pictures once the program hands over its records.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/ui/main_window.h"
#include "motion/ui/readout_panel.h"

namespace trunovo::app {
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

}  // namespace
}  // namespace trunovo::app
