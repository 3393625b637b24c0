// The Single Edit layout puts the window back at its remembered size in the
// top left corner, with the simulation area beside the divider bar.
#include <gtest/gtest.h>

#include "shared/settings/single_edit_layout.h"

namespace trunovo::shared {
namespace {

TEST(SingleEditLayout, RememberedSizeTopLeftAndTheSimulationAreaBesideTheBar) {
    ConfigurationState config;
    config.MainWidth = 1200;
    config.MainHeight = 800;
    config.RememberedMainWidth = 900;
    config.RememberedMainHeight = 650;
    MainWindowLayout layout;
    layout.Maximized = true;
    layout.DualEdit1 = true;
    SingleEditLayout(layout, config, {8, 30, 4});

    EXPECT_TRUE(layout.SingleEdit1);
    EXPECT_FALSE(layout.FullScreen1 || layout.DualEdit1 || layout.Maximized);
    EXPECT_EQ(layout.Window.Left, 0);
    EXPECT_EQ(layout.Window.Top, 0);
    EXPECT_EQ(layout.Window.Width, 900);
    EXPECT_EQ(layout.Window.Height, 650);
    EXPECT_EQ(config.MainWidth, 900);
    EXPECT_EQ(config.MainHeight, 650);
    EXPECT_EQ(layout.EditPanel.Left, 4);
    EXPECT_EQ(layout.EditPanel.Top, 0);
    EXPECT_EQ(layout.SimPanel, (PixelBox{4, 0, 900 - 8 - 4, 650 - 30}));

    // Nothing remembered yet: the window keeps the size it has.
    config.RememberedMainWidth = config.RememberedMainHeight = 0;
    config.MainWidth = 700;
    SingleEditLayout(layout, config, {8, 30, 4});
    EXPECT_EQ(layout.Window.Width, 700);
    EXPECT_EQ(layout.Window.Height, 650);
}

}  // namespace
}  // namespace trunovo::shared
