/*
 * Checks that the reported primary screen size equals the one Qt gives and has a width above zero;
 * a QGuiApplication must already be running.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace trunovo::platform {
namespace {

TEST(Screen, PrimaryScreenSizeIsTheScreensSize) {
    const ScreenSize size = PrimaryScreenSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(size.Width, screen->size().width());
    EXPECT_EQ(size.Height, screen->size().height());
    EXPECT_GT(size.Width, 0);
}

}  // namespace
}  // namespace trunovo::platform
