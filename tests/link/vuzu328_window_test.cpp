// The link window offscreen: it shows the link's state and the alarms,
// keeps its poll interval apart, and hides the moving test buttons from
// everybody but a supervisor.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "link/mint_link_session_fixture.h"
#include "link/ui/vuzu328_window.h"
#include "support/control_image.h"

namespace trunovo::link {
namespace {

// Members are built in the order written, so Windows must precede Session, and Session must
// precede Window. The lambda reads Supervisor each time it is called, which lets a test change the
// mode after the window exists.
struct Vuzu328Offscreen : MintLinkFixture {
    RecordingSessionNeighbours Windows;
    MintLinkSession Session{Link, PartsWith(Line, Clock, Timers), Windows, platform::TimerMode::Manual};
    bool Supervisor = false;
    Vuzu328Window Window{Session, Alarms, [this] { return Supervisor; }};
};

TEST_F(Vuzu328Offscreen, ShowsTheStateStaysOnTopAndKeepsItsOwnPollInterval) {
    EXPECT_EQ(Window.windowTitle(), "Vuzu328");
    EXPECT_TRUE(Window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(Window.isVisible());
    Link.State().HomeSetCounts.X = "90000";
    Alarms.TimeOut = true;
    // The reply ends in control character 3, which has no visible form; the field is expected to
    // spell it as "#3".
    Link.State().ReplyText = std::string("zz1,2,3,") + kEtxText;
    Window.ShowState();
    EXPECT_EQ(Window.Field("XEdit")->text(), "90000");
    EXPECT_EQ(Window.Field("TimeOut")->text(), "True");
    EXPECT_EQ(Window.Field("ReplyText")->text(), "zz1,2,3,#3");
    auto* interval = Window.findChild<QLineEdit*>("TimerInterval");
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->text(), "100");
    auto* timerOn = Window.findChild<QCheckBox*>("CheckBox1");
    ASSERT_NE(timerOn, nullptr);
    EXPECT_EQ(timerOn->text(), "TimerOn");
    EXPECT_TRUE(timerOn->isChecked());
    // One check box governs both of the session's timers, so clearing it has to disable the speed
    // timer and the feed timer alike.
    timerOn->setChecked(false);
    EXPECT_FALSE(Session.SpeedTimer().Enabled());
    EXPECT_FALSE(Session.FeedTimer().Enabled());

    Window.resize(900, 600);
    // grab() renders the widget without it being shown, so this works although the window is still
    // hidden.
    const QImage shot = Window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The window is drawn, not left blank: more than one colour shows.
    const QRgb corner = shot.pixel(2, 2);
    bool varied = false;
    // Every seventh pixel in each direction is sampled, at most 129 x 86 points for a 900 x 600
    // image, and both loops stop at the first pixel that differs from the corner.
    for (int y = 0; y < shot.height() && !varied; y += 7)
        for (int x = 0; x < shot.width() && !varied; x += 7) varied = shot.pixel(x, y) != corner;
    EXPECT_TRUE(varied);
}

// A linked mill at rest after homing, with the loaded program's error list,
// as the window draws it.
TEST_F(Vuzu328Offscreen, MatchesItsControlImage) {
    MintLinkState& s = Link.State();
    s.AllIdle = true;
    s.HomedX = s.HomedY = s.HomedZ = true;
    s.HomeSetCounts = {"90000", "90000", "36000"};
    s.PositionCounts = {"90000", "90000", "36000"};
    s.ReplyText = std::string("\x84zz90000,90000,36000,") + kEtxText;
    s.CommsNumber = "03";
    s.LineNumber = "12";
    s.ThisFeedRate = "300";
    Alarms.UnSafe = true;
    Session.ErrorList = {"E1 Tool 3 is not in the library", "E2 Feed above the machine's limit"};
    // The size is fixed before the picture is taken, because the stored image can only match a
    // window of the same size.
    Window.resize(900, 640);
    Window.ShowState();
    testing::ExpectControlImage(Window.grab().toImage(), std::string(TRUNOVO_TEST_DATA) + "/link/cases/vuzu328",
                                "linked_mill");
}

TEST_F(Vuzu328Offscreen, MovingTestButtonsOnlyForASupervisorAndTheySendTheirFrames) {
    // The window must be shown first: children of a hidden window report isVisible() as false, so
    // the checks below would pass whatever the mode.
    Window.show();
    for (const char* name : {"MOVE", "JOG X +", "JOG X -", "SET POS"}) {
        auto* b = Window.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->isVisible()) << name;
    }
    Supervisor = true;
    // Supervisor is a plain flag that notifies nobody, so the window has to be told to apply the
    // mode again.
    Window.ApplySupervisorMode();
    auto* jog = Window.findChild<QPushButton*>("JOG X -");
    ASSERT_TRUE(jog->isVisible());
    jog->click();
    // Frames are taken after each click, and each expectation covers only what that click sent.
    // Jogging X backwards is a move of -1000 with the other two axes at 0.
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W MR6 -1000,0,0"});
    Window.findChild<QPushButton*>("CONT OFF")->click();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W CO6"});
    Window.findChild<QPushButton*>("MOVE")->click();
    const auto moves = TakeFrames();
    // This is an assertion that ends the test, so the loop below runs only when one click on MOVE
    // has sent exactly two frames.
    ASSERT_EQ(moves.size(), 2u);
    for (const std::string& m : moves) {
        // rfind with position 0 can match only at the start of the string, which makes this a test
        // for the prefix.
        EXPECT_EQ(m.rfind("W MR6 ", 0), 0u);
        // The last four characters pin the second and third axes at zero; the first axis's
        // distance is left open.
        EXPECT_EQ(m.substr(m.size() - 4), ",0,0");
    }
}

}  // namespace
}  // namespace trunovo::link
