// The pendant window offscreen: its keys show the run's records (at rest,
// and while a cycle runs), a hidden pendant's keys do nothing, passing
// over a key sets its help context, F1 opens the shipped page there, and
// it first shows where the configuration puts it or, with no place there,
// beside the control panel.
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <optional>
#include <string>
#include <vector>

#include "app/run/run_control_fixture.h"
#include "link/ui/pendant_form.h"
#include "platform/help.h"
#include "platform/text_file.h"
#include "support/control_image.h"

namespace trunovo::link {
namespace {

struct PendantWindow : app::testing::RunControlFixture {
    shared::LinkAlarmFlags alarms;
    interpreter::SpindleCoolantDisplay spindle;
    shared::WindowPlace place{40, 60, 0, 0};
    PendantActions pendant{{context, service, around, alarms}};
    TPendantForm form{pendant, {keys, spindle, controls, place}};

    void Shot(const std::string& name) {
        testing::ExpectControlImage(form.grab().toImage(), std::string(TRUNOVO_TEST_DATA) + "/link/cases/pendant",
                                    name);
    }
};

TEST(PendantForm, IsASmallStayOnTopWindowWithItsKeys) {
    PendantWindow w;
    EXPECT_EQ(w.form.windowTitle(), "CNC CONTROL");
    EXPECT_EQ(w.form.objectName(), "TPendantForm");
    EXPECT_TRUE(w.form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(w.form.Key("MinusButton")->text(), "-");
    EXPECT_EQ(w.form.Key("PlusButton")->text(), "+");
    EXPECT_EQ(w.form.FeedOverRide()->minimum(), 1);
    EXPECT_EQ(w.form.FeedOverRide()->maximum(), 150);
    EXPECT_FALSE(w.form.isVisible());
    w.form.ShowPendant();
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_EQ(w.form.pos(), QPoint(40, 60));
}

TEST(PendantForm, TheKeysShowTheRecordsAtRestAndWhileRunning) {
    PendantWindow w;
    w.form.ShowPendant();
    EXPECT_TRUE(w.form.Key("CycleStart")->isEnabled());
    EXPECT_FALSE(w.form.Key("CancelCycle")->isEnabled());
    EXPECT_TRUE(w.form.Key("SpindleOn")->isEnabled());
    EXPECT_FALSE(w.form.Key("SpindleOff")->isEnabled());
    EXPECT_EQ(w.form.FeedOverRide()->value(), 75);
    w.Shot("at_rest");

    // A cycle runs with the spindle on and the override moved elsewhere.
    w.keys[shared::RunPanel::Pendant] = {false, true, true};
    w.spindle.Pendant = {false, true};
    w.controls.PendantFeedOverride = 120;
    w.form.ShowRecords();
    EXPECT_FALSE(w.form.Key("CycleStart")->isEnabled());
    EXPECT_TRUE(w.form.Key("CancelCycle")->isEnabled());
    EXPECT_FALSE(w.form.Key("SpindleOn")->isEnabled());
    EXPECT_TRUE(w.form.Key("SpindleOff")->isEnabled());
    EXPECT_EQ(w.form.FeedOverRide()->value(), 120);
    w.Shot("running");
}

TEST(PendantForm, KeysOfAHiddenPendantDoNothing) {
    PendantWindow w;
    w.app.MachineMode = services::kModeJog;
    w.form.Key("MinusButton")->click();
    w.form.FeedOverRide()->setValue(20);
    EXPECT_TRUE(w.actions.Calls.empty());
    EXPECT_EQ(w.controls.PendantFeedOverride, 75);

    w.form.ShowPendant();
    w.form.Key("MinusButton")->click();
    w.form.Key("CancelCycle")->setEnabled(true);
    w.form.Key("CancelCycle")->click();
    EXPECT_EQ(w.actions.Calls, (std::vector<std::string>{"Press 0 -", "Release 0 -", "Click 0 -", "CancelCycle"}));
    w.state.FeedRate = 240;
    w.form.FeedOverRide()->setValue(20);
    EXPECT_EQ(w.controls.PendantFeedOverride, 20);
    EXPECT_EQ(w.out.Calls, std::vector<std::string>{"ShowFeedRate 240.000"});
}

TEST(PendantForm, PassingOverAKeySetsItsHelpAndF1OpensTheShippedPageThere) {
    PendantWindow w;
    std::vector<int> asked;
    w.form.OnHelp = [&](int context) { asked.push_back(context); };
    EXPECT_EQ(w.form.HelpContext(), 0);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w.form.Key("SpindleOn"), &enter);
    EXPECT_EQ(w.form.HelpContext(), kPendantHelpContext);
    QShortcut* f1 = w.form.findChild<QShortcut*>();
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
    f1->activated();
    EXPECT_EQ(asked, std::vector<int>{kPendantHelpContext});

    // The milling and the lathe help both have the pendant's part.
    struct Viewer final : platform::HelpViewer {
        std::vector<std::pair<std::string, std::string>> Opened;
        void Open(const std::string& path, const std::string& anchor) override { Opened.push_back({path, anchor}); }
    };
    const std::string install = TRUNOVO_DATA;
    for (const char* file : {"Trunovo", "Lathrix"}) {
        Viewer viewer;
        platform::Help help{install, viewer};
        help.SelectFile(file);
        help.ShowContext(kPendantHelpContext);
        ASSERT_EQ(viewer.Opened.size(), 1u) << file;
        const auto page = platform::ReadTextBytes(viewer.Opened[0].first);
        ASSERT_TRUE(page) << file;
        EXPECT_NE(page->find("id=\"" + viewer.Opened[0].second + "\""), std::string::npos) << file;
        EXPECT_NE(page->find("CNC CONTROL"), std::string::npos) << file;
    }
}

TEST(PendantForm, WithoutAPlaceOfItsOwnItFirstShowsWhereTheProgramPutsIt) {
    PendantWindow w;
    w.place = {0, 0, 0, 0};
    QSize asked;
    w.form.FirstPlace = [&asked](const QSize& size) {
        asked = size;
        return QPoint(500, 300);
    };
    w.form.ShowPendant();
    EXPECT_EQ(w.form.pos(), QPoint(500, 300));
    EXPECT_EQ(asked, w.form.sizeHint());
}

TEST(PendantForm, ThePlaceBesideThePanelIsBelowItOrLeftOfItAndOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect main(0, 0, 700, 1024);
    const QSize pendant(200, 150);
    struct Case {
        const char* What;
        std::optional<QRect> Panel;
        QPoint Place;
    };
    const Case cases[] = {
        // A panel 500 high at the right: below it, its left edge.
        {"below", QRect(700, 0, 580, 500), QPoint(700, 500)},
        // A panel reaching the foot of the screen: left of it, level with
        // its foot.
        {"left", QRect(700, 0, 580, 950), QPoint(500, 800)},
        // A panel flush with the screen's left edge and too tall: kept on
        // the screen.
        {"kept on", QRect(0, 0, 580, 1000), QPoint(0, 850)},
        // No panel: the main window's right edge, under its menu bar (its
        // last row 40).
        {"no panel", std::nullopt, QPoint(500, 41)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(PendantPlaceBeside(c.Panel, main, 40, pendant, screen), c.Place);
    }
}

}  // namespace
}  // namespace trunovo::link
