/*
 * Checks the modal message panel that holds a machine run while the operator reads it. On opening,
 * the panel stops the run timers through a RunTimerControl, and on closing it asks for them to be
 * started again, but only if a run was going. The recording runner stands in for the real one: it
 * counts the calls and remembers which timers were on. The tests act on the open panel through
 * WhileModal, because ShowMessagePanel blocks until it closes.
 */
#include "shared/ui/message_panel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>

#include "modal_dialog_helper.h"

namespace trunovo::shared {
namespace {

using testing::WhileModal;

// The order of the four timers is fixed here, and StartRunTimers below relies on the same
// positions.
std::array<bool, 4> Enabled(const platform::RunTimers& t) {
    return {t.MachineTimer.Enabled(), t.Vuzu328Timer.Enabled(), t.NextMoveTimer.Enabled(),
            t.PostProcessTimer.Enabled()};
}

// The runner as the panel sees it: stopping stops every run timer, starting
// starts the consumers of the run again, and asked to start with no run it
// starts the simulation's, as a runner that does not know better would.
class RecordingRunner final : public RunTimerControl {
public:
    explicit RecordingRunner(platform::RunTimers& timers) : timers_(timers) {}
    void StopRunTimers() override {
        ++stops;
        // Must come before DisableAll, or the runner would remember four stopped timers and have
        // nothing to resume.
        stopped_ = Enabled(timers_);
        timers_.DisableAll();
    }
    void StartRunTimers() override {
        ++starts;
        // With nothing remembered it starts the machine timer anyway. A panel that asked for a
        // start without a run would thus set a machine moving, and the test for that case would
        // see it.
        if (stopped_ == std::array<bool, 4>{}) stopped_[0] = true;
        timers_.MachineTimer.SetEnabled(stopped_[0]);
        timers_.Vuzu328Timer.SetEnabled(stopped_[1]);
        timers_.NextMoveTimer.SetEnabled(stopped_[2]);
        timers_.PostProcessTimer.SetEnabled(stopped_[3]);
        // Forgets the run once it is resumed, so a second start without a stop in between is
        // treated as a start with no run.
        stopped_ = {};
    }
    int stops = 0;
    int starts = 0;

private:
    platform::RunTimers& timers_;
    std::array<bool, 4> stopped_{};
};

class MessagePanelTest : public ::testing::Test {
protected:
    // The runner and the panel both work on these timers, so they are built first and destroyed
    // last.
    platform::RunTimers timers{platform::TimerMode::Manual};
    RecordingRunner runner{timers};
    TMessagePanel panel{timers, runner};
};

TEST_F(MessagePanelTest, IsAStayOnTopModalBoxWithARedRaisedTextAndOk) {
    EXPECT_EQ(panel.size(), QSize(449, 82));
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowCloseButtonHint);
    auto* text = panel.findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font().pixelSize(), 16);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(text->frameShadow(), QFrame::Raised);
    auto* ok = panel.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
}

TEST_F(MessagePanelTest, HoldsARunWhileOpenAndResumesItOnOk) {
    timers.Vuzu328Timer.SetEnabled(true);
    timers.PostProcessTimer.SetEnabled(true);
    // Begins as all true, so the check for four stopped timers fails if the action never runs.
    std::array<bool, 4> whileOpen{true, true, true, true};
    QString shown;
    WhileModal(panel, [&] {
        whileOpen = Enabled(timers);
        shown = panel.findChild<QLabel*>(QStringLiteral("Panel1"))->text();
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    panel.ShowMessagePanel("Set Spindle Speed to 2500RPM");

    EXPECT_EQ(shown, QStringLiteral("Set Spindle Speed to 2500RPM"));
    EXPECT_EQ(whileOpen, (std::array<bool, 4>{}));
    EXPECT_EQ(runner.stops, 1);
    EXPECT_EQ(runner.starts, 1);
    // Only the two timers that were on come back; the other two stay off.
    EXPECT_EQ(Enabled(timers), (std::array<bool, 4>{false, true, false, true}));
}

TEST_F(MessagePanelTest, StartsNoRunThatWasNotRunningWhenItOpened) {
    WhileModal(panel, [&] { panel.close(); });
    panel.ShowMessagePanel("Switch Spindle Off");
    EXPECT_EQ(runner.starts, 0);
    EXPECT_FALSE(timers.AnyEnabled());
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(MessagePanelTest, EveryWayOfClosingResumesTheRunOnce) {
    // The OK button, closing the window and Escape may reach the panel by different routes, and
    // one close must not resume the run twice.
    const std::function<void()> closers[] = {
        [&] { QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton); },
        [&] { panel.close(); },
        [&] { QTest::keyClick(&panel, Qt::Key_Escape); },
    };
    int expectedStarts = 0;
    for (const auto& closeIt : closers) {
        // Each pass needs a run in progress, or the panel would have nothing to resume and the
        // start count would not rise.
        timers.PostProcessTimer.SetEnabled(true);
        WhileModal(panel, [&] {
            EXPECT_FALSE(timers.AnyEnabled());
            closeIt();
        });
        panel.ShowMessagePanel("Switch Spindle Off");
        EXPECT_EQ(runner.starts, ++expectedStarts);
        timers.DisableAll();
    }
    // Three ways of closing give three starts, and each needs exactly one stop to match.
    EXPECT_EQ(runner.stops, expectedStarts);
}

}  // namespace
}  // namespace trunovo::shared
