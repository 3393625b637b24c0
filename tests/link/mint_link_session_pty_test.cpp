// The link window's logic on a real port, with a controller played by a
// peer on a pseudo-terminal: link-up, the poll's time-out, the emergency
// stop, homing and jogging, unlink.
#include <QCoreApplication>
#include <algorithm>

#include "link/mint_link_session_fixture.h"
#include "support/pty_peer.h"

namespace trunovo::link {
namespace {

// Passes everything to the port and notes the clock at every write.
class TimedLine final : public platform::SerialLine {
public:
    // Both are held by reference, so the port and the clock have to outlive this wrapper.
    TimedLine(platform::SerialLine& line, const platform::Clock& clock) : line_(line), clock_(clock) {}
    bool Open(const shared::SerialPortSettings& s) override { return line_.Open(s); }
    void Close() override { line_.Close(); }
    bool IsOpen() const override { return line_.IsOpen(); }
    const std::string& ErrorText() const override { return line_.ErrorText(); }
    void PutBytes(std::string_view bytes) override {
        // One write may carry several frames, and each gets its own entry. Writes therefore counts
        // frames and can be compared one to one with what the peer received.
        for (const std::string& frame : testing::DescribeMintFrames(std::string(bytes)))
            Writes.emplace_back(frame, clock_.MonotonicMs());
        line_.PutBytes(bytes);
    }
    int InCount() const override { return line_.InCount(); }
    int GetChar() override { return line_.GetChar(); }
    std::vector<std::pair<std::string, std::int64_t>> Writes;

private:
    platform::SerialLine& line_;
    const platform::Clock& clock_;
};

// Joins the session to a real port whose other end the test plays. Bytes from the peer come in
// through OnDataAvailable and a lost line through OnLineLost. What the session sends passes
// through the timed line first. The timers are manual, so a poll happens when a test calls
// Timer1Timer.
struct PtySession : ::testing::Test, LinkSurroundings {
    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        // Each test starts unlinked and gets its link through LinkUp.
        Host.Switches().MachineLink = false;
        OpenTravel(Machine.Values);
        Port.SetDevicePath(Peer.SlavePath());
        Clock.RunEvents = true;
        Port.OnDataAvailable = [this](int count) { Session.DataAvailable(count); };
        Port.OnLineLost = [this](const std::string& reason) { Session.LineLost(reason); };
        ASSERT_TRUE(Link.OpenPort()) << ::testing::PrintToString(Messenger.Texts);
        Peer.Listen();
    }
    void LinkUp() {
        ASSERT_TRUE(Session.LinkMachine()) << ::testing::PrintToString(Messenger.Texts);
        // Bytes reach the peer some time after they are written. Waiting until it has as many
        // frames as were written keeps a later look at FrameTexts from missing the last ones.
        ASSERT_TRUE(testing::WaitUntil([&] { return Peer.Frames().size() >= Line.Writes.size(); }));
    }
    // Searches what the peer has received since the start, so a frame that was already there
    // before the step under test also counts.
    bool PeerSees(const std::string& frame) {
        return testing::WaitUntil([&] {
            const auto texts = Peer.FrameTexts();
            return std::find(texts.begin(), texts.end(), frame) != texts.end();
        });
    }
    bool WindowsSee(const std::string& event) {
        return testing::WaitUntil([&] {
            return std::find(Windows.Events.begin(), Windows.Events.end(), event) != Windows.Events.end();
        });
    }

    // The order of these members matters. Line refers to Port and Clock, Link is built on Line,
    // and Session takes Link and Windows. Each is built after what it refers to and destroyed
    // before it.
    testing::PtyPeer Peer;
    platform::SerialPort Port{"APRO.TRC", "APRO.LOG"};
    WaitingClock Clock;
    TimedLine Line{Port, Clock};
    RecordingRunTimers Timers;
    MintLink Link{PartsWith(Line, Clock, Timers), platform::TimerMode::Manual};
    RecordingSessionNeighbours Windows;
    MintLinkSession Session{Link, PartsWith(Line, Clock, Timers), Windows, platform::TimerMode::Manual};
};

TEST_F(PtySession, LinkUpStartsTheControllerThenWritesTheCommsBankInOrderWithTimeBetweenFrames) {
    Settings().FeedPot = true;
    Settings().CimActive = true;
    Settings().MaximumSpindleSpeed = "3000";
    Settings().EditMaxFastTraverse = "6000";  // 6000 / 60 × 200 = 20000 counts/s
    Settings().ToolChangeType = "2";
    LinkUp();
    const auto texts = Peer.FrameTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "T RUN");
    EXPECT_EQ(texts[1], "W CT6");
    std::vector<std::string> writes;
    // The two start frames are checked above; from here on the list holds the comms bank alone.
    for (std::size_t k = 2; k < texts.size(); ++k) writes.push_back(texts[k]);
    // The values go out in pairs: a location with its value, then location 01 with that location's
    // number, as in 14,20000 followed by 01,14. The last pair breaks the pattern, since 22,0 is
    // followed by 01,0.
    EXPECT_EQ(writes, (std::vector<std::string>{"W MB6 10,2", "W MB6 01,10", "W MB6 08,1", "W MB6 01,8",
                                                "W MB6 09,0", "W MB6 01,9", "W MB6 34,1", "W MB6 01,34",
                                                "W MB6 15,3000", "W MB6 01,15", "W MB6 14,20000", "W MB6 01,14",
                                                "W MB6 20,2", "W MB6 01,20", "W MB6 22,0", "W MB6 01,0"}));
    // The controller had a second to start its program, and 50 ms after
    // every write frame.
    ASSERT_EQ(Line.Writes.size(), texts.size());
    EXPECT_GE(Line.Writes[1].second - Line.Writes[0].second, kRunStartWaitMs);
    // Starts at 2 because the gap between frames 0 and 1 is the longer start wait checked just
    // above.
    for (std::size_t k = 2; k < Line.Writes.size(); ++k)
        EXPECT_GE(Line.Writes[k].second - Line.Writes[k - 1].second, kWriteFrameWaitMs) << Line.Writes[k].first;
    EXPECT_TRUE(Session.Linked());
    EXPECT_EQ(Windows.Captions.back(), "Trunovo - Milling  LINKED|GE FANUC 0M LINKED|GE FANUC 0T LINKED");
}

TEST_F(PtySession, ASilentControllerRaisesTheTimeOutAndAnAnswerClosesIt) {
    LinkUp();
    Session.Timer1Timer();
    ASSERT_TRUE(PeerSees("R MB6 03"));  // the first poll reads the position location
    const std::int64_t polled = Clock.MonotonicMs();
    int ticks = 0;
    // The clock moves on 100 ms before each tick, and the cap of 100 ticks ends the loop if no
    // alarm comes. The limits below, 1700 to 2500 ms, are thus 17 to 25 such steps after the poll.
    while (Windows.Events.empty() && ticks < 100) {
        Clock.Advance(100);
        Session.Timer1Timer();
        ++ticks;
    }
    const std::int64_t after = Clock.MonotonicMs() - polled;
    EXPECT_GE(after, 1700);
    EXPECT_LE(after, 2500);
    EXPECT_EQ(Windows.Events, std::vector<std::string>{"alarm RS232 TIMEOUT"});
    // The controller answers the next poll.
    Peer.Reply("R ZZ6", "\x84zz0,0,0,\x03");
    // The peer's reply has to be set up before this tick sends the poll that it answers. It opens
    // with status byte 0x84, idle, and goes on with a position.
    Clock.Advance(100);
    Session.Timer1Timer();
    ASSERT_TRUE(WindowsSee("close"));
    EXPECT_FALSE(Alarms.TimeOut);
}

TEST_F(PtySession, AnEmergencyStopResetsARunningProgram) {
    LinkUp();
    App.ProgramRunning = true;
    // 0x88 carries the emergency stop bit 0x08 without the idle bit 0x04. The 0x84 sent further
    // down is idle without the stop, which closes the alarm.
    Peer.Send("\x88");
    ASSERT_TRUE(WindowsSee("alarm EMERGENCY STOP ACTIVE"));
    EXPECT_EQ(Windows.Events.front(), "reset");
    Peer.Send("\x84");
    ASSERT_TRUE(WindowsSee("close"));
}

TEST_F(PtySession, HomeYThenJogYOnAMill) {
    Settings().HomeSwitches = true;
    LinkUp();
    // Remembers how many frames the link-up took, so that the last check can leave them out.
    const std::size_t linkUp = Peer.Frames().size();
    Session.HomeOnYClick();
    ASSERT_TRUE(PeerSees("W HM1 2"));
    // Homed only once the controller reports the axes idle and the
    // position is set.
    EXPECT_FALSE(Link.State().HomedY);
    Peer.Send("\x84zz0,0,0,\x03");
    ASSERT_TRUE(PeerSees("W PS1 90000"));
    EXPECT_TRUE(Link.State().HomedY);
    // Homing switches are on, so this jog goes out only because Y was homed above. The frame
    // carries the increment and not the new position: 0.5 × 200 = 100 counts in the Y place.
    State.ToolPosition.Y += 0.5f;
    Session.SendJogMove(1, 0.5f);
    ASSERT_TRUE(PeerSees("W MR6 0,100,0"));
    const auto texts = Peer.FrameTexts();
    // Compares the whole rest of the stream, so an extra frame between homing and jog would fail
    // the test too.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(linkUp), texts.end()),
              (std::vector<std::string>{"W HM1 2", "W PS1 90000", "W MR6 0,100,0"}));
}

TEST_F(PtySession, UnlinkClosesThePortAndKeepsTheHomedAxes) {
    LinkUp();
    Link.State().HomedX = true;
    Session.UnlinkMachine();
    EXPECT_FALSE(Session.Linked());
    EXPECT_FALSE(Port.IsOpen());
    // On Linux, reading the master side gives EIO once the slave side has been closed. That shows
    // the device itself was let go, not just marked as closed.
    ASSERT_TRUE(testing::WaitUntil([&] { return Peer.SawEio(); }));
    EXPECT_TRUE(Link.State().HomedX);
    EXPECT_EQ(Windows.Captions.back(), "Trunovo - Milling|FANUC 0M|FANUC 0T");
}

TEST_F(PtySession, APeerThatGoesAwaySwitchesTheLinkOffWithAMessage) {
    LinkUp();
    Peer.CloseMaster();
    ASSERT_TRUE(testing::WaitUntil([&] { return Windows.SwitchedOff == 1; }));
    EXPECT_FALSE(Session.Linked());
    // The count covers the whole test, so the link-up raised no message and the lost line raised
    // exactly one.
    EXPECT_EQ(Messenger.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::link
