// A window's refresh timer runs only while the window is shown.
#include "platform/ui/refresh_while_shown.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace trunovo::platform {
namespace {

TEST(RefreshWhileShown, TheTimerRunsOnlyWhileTheWindowIsShown) {
    QWidget window;
    int refreshed = 0;
    RefreshWhileShown(&window, 200, [&refreshed] { ++refreshed; });
    auto* timer = window.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_FALSE(timer->isActive());
    window.show();
    EXPECT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(refreshed, 1);
    window.hide();
    EXPECT_FALSE(timer->isActive());

    // A window already shown starts its timer at once.
    QWidget shown;
    shown.show();
    RefreshWhileShown(&shown, 50, [] {});
    EXPECT_TRUE(shown.findChild<QTimer*>()->isActive());
}

}  // namespace
}  // namespace trunovo::platform
