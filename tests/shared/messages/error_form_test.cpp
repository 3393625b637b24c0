/*
 * Checks the alarm window, which shows its text without blocking, so these tests read it directly
 * after the call that opens it. SharedDialogs keeps one such window and reuses it for each later
 * alarm. Closing the window runs the OnFormClose hook, through which the machine link's alarm
 * flags are cleared.
 */
#include "shared/ui/error_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "shared/machine/link_alarm.h"
#include "shared/ui/shared_dialogs.h"

namespace trunovo::shared {
namespace {

// Searches the whole application by object name, so a second alarm window is counted whoever
// created it. Hidden windows are left out, which is why the count returns to 0 after CloseAlarm.
int ErrorWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("TErrorForm") && w->isVisible()) ++count;
    return count;
}

TEST(ErrorForm, IsAModelessStayOnTopAlarmWithARedLeftAlignedText) {
    TErrorForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ERROR MESSAGE"));
    EXPECT_EQ(form.size(), QSize(430, 53));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    auto* panel = form.findChild<QLabel*>(QStringLiteral("ErrorPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->font().pixelSize(), 19);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(panel->alignment() & Qt::AlignLeft);

    form.ShowErrorMessage("Machine Time Out");  // returns without waiting
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(panel->text(), QStringLiteral("Machine Time Out"));
    form.close();
}

TEST(ErrorForm, ASecondAlarmReplacesTheTextInTheOneWindow) {
    SharedDialogs dialogs;
    dialogs.ShowAlarm("Machine Time Out");
    dialogs.ShowAlarm("Emergency Stop \xB0");
    EXPECT_TRUE(dialogs.AlarmShown());
    EXPECT_EQ(ErrorWindows(), 1);
    // The byte \xB0 must come back unchanged, so the text survives the way into the label and out
    // again as Latin-1.
    EXPECT_EQ(dialogs.ErrorForm().ErrorText(), "Emergency Stop \xB0");
    dialogs.CloseAlarm();
    EXPECT_FALSE(dialogs.AlarmShown());
    EXPECT_EQ(ErrorWindows(), 0);
}

TEST(ErrorForm, ClosingClearsTheLinkAlarmWhetherOrNotTheLinkIsOn) {
    platform::Timer speed("SpeedTimer", 100, platform::TimerMode::Manual);
    struct Case {
        const char* name;
        platform::Timer* speedTimer;
    } const cases[] = {{"link on", &speed}, {"link off", nullptr}};
    for (const Case& c : cases) {
        LinkAlarmFlags link{true, true, true, c.speedTimer};
        // Both rows share this timer and the first one ends with it running. Without the reset,
        // the second row would find it enabled and fail, although a null speedTimer touches
        // nothing.
        speed.SetEnabled(false);
        SharedDialogs dialogs;
        int closes = 0;
        // The hook refers to link, which is declared before dialogs and so outlives the window
        // that calls it.
        dialogs.ErrorForm().OnFormClose = [&] {
            ++closes;
            ClearLinkAlarm(link);
        };
        dialogs.ShowAlarm("Unsafe");
        EXPECT_TRUE(link.TimeOut) << c.name;  // nothing is cleared while it is open
        dialogs.ErrorForm().close();
        EXPECT_EQ(closes, 1) << c.name;
        EXPECT_FALSE(link.TimeOut) << c.name;
        EXPECT_FALSE(link.EmergencyStop) << c.name;
        EXPECT_FALSE(link.UnSafe) << c.name;
        EXPECT_EQ(speed.Enabled(), c.speedTimer != nullptr) << c.name;
        // Closing what is not open is not an operator closing an alarm.
        dialogs.CloseAlarm();
        EXPECT_EQ(closes, 1) << c.name;
    }
}

}  // namespace
}  // namespace trunovo::shared
