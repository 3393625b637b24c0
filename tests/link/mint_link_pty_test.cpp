// The Mint link on a real port, against a controller played by a peer on a
// pseudo-terminal. The link's waits run the event loop, as in the program,
// and its timers are stepped from the waits.
#include "link/link_messages.h"
#include "link/mint_link_fixture.h"
#include "platform/text_file.h"
#include "shared/machine/serial_settings_file.h"
#include "support/pty_peer.h"

namespace trunovo::link {
namespace {

struct PtyMintLink : ::testing::Test, LinkSurroundings {
    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        Port.SetDevicePath(Peer.SlavePath());
        Clock.RunEvents = true;
        Port.OnDataAvailable = [this](int count) {
            const int before = Port.InCount();
            Link.ApdComPort1TriggerAvail(count);
            Taken += static_cast<std::size_t>(before - Port.InCount());
        };
        Port.OnLineLost = [this](const std::string& reason) { Link.LineLost(reason); };
        ASSERT_TRUE(Link.OpenPort()) << ::testing::PrintToString(Messenger.Texts);
        Peer.Listen();
    }
    bool PeerHasFrames(std::size_t n) {
        return testing::WaitUntil([&] { return Peer.Frames().size() >= n; });
    }
    // The poll's position request, answered by the peer with the bytes
    // given in chunks; true once the link has taken them all.
    bool PollAnsweredInChunks(const std::string& reply, std::size_t chunk) {
        const std::size_t frames = Peer.Frames().size();
        Link.Timer1Timer();
        if (!PeerHasFrames(frames + 1)) return false;
        const std::size_t from = Taken;
        return Peer.SendInChunks(reply, chunk, [&](std::size_t sent) { return Taken >= from + sent; });
    }

    testing::PtyPeer Peer;
    platform::SerialPort Port{"APRO.TRC", "APRO.LOG"};
    WaitingClock Clock;
    RecordingRunTimers Timers;
    MintLink Link{PartsWith(Port, Clock, Timers), platform::TimerMode::Manual};
    std::size_t Taken = 0;
};

TEST_F(PtyMintLink, TheLineTakesTheShippedControllerPortSettings) {
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/Metric/Machine Tools/Milling/Milling.dnf");
    ASSERT_TRUE(lines.has_value());
    shared::SerialPortSettings shipped;
    shared::ApplySerialSettingsLines(*lines, shipped);
    EXPECT_EQ(shipped, shared::MintPortAtStart());
    Link.ClosePort();
    PortSettings = shipped;
    ASSERT_TRUE(Link.OpenPort()) << ::testing::PrintToString(Messenger.Texts);
    termios t = Peer.Attributes();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
}

TEST_F(PtyMintLink, ACommsBankWriteArrivesAsTwoFramesWithNoneBetweenEvenWhenAPollIsDue) {
    Link.Timer1().SetEnabled(true);
    // Every wait finds the poll due and the line busy with the peer's
    // replies.
    Peer.Reply("R ZZ6", std::string("\x84zz0,0,0,\x03"));
    Clock.OnWait = [this] { Link.Timer1().Tick(); };
    Link.SendBufferSize();
    Link.SendCssOff();
    ASSERT_TRUE(PeerHasFrames(5)) << ::testing::PrintToString(Peer.FrameTexts());
    const auto frames = Peer.FrameTexts();
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 2),
              (std::vector<std::string>{"W MB6 20,2", "W MB6 01,20"}));
    EXPECT_EQ(frames[2], "R ZZ6");
    // The second write came whole as well, whatever polls fell around it.
    const auto css = std::find(frames.begin(), frames.end(), "W MB6 22,0");
    ASSERT_NE(css, frames.end());
    ASSERT_NE(css + 1, frames.end());
    EXPECT_EQ(*(css + 1), "W MB6 01,0");
    for (const auto& frame : Peer.Frames()) EXPECT_TRUE(frame.CheckOk) << frame.Describe();
}

TEST_F(PtyMintLink, RepliesInOneByteChunksOrWithAStatusByteInsideParseLikeTheWholeReply) {
    const std::string whole = "zz200,400,-600,\x03";
    ASSERT_TRUE(PollAnsweredInChunks(whole, whole.size()));
    ASSERT_TRUE(PollAnsweredInChunks("zz400,800,-1200,\x03", 1));
    ASSERT_TRUE(PollAnsweredInChunks("zz60\x84" "0,1200,-1800,\x03", 3));
    ASSERT_EQ(Neighbours.MillMoves.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(Neighbours.MillMoves[k].X, 1.0f * (k + 1));
        EXPECT_FLOAT_EQ(Neighbours.MillMoves[k].Y, 2.0f * (k + 1));
        EXPECT_FLOAT_EQ(Neighbours.MillMoves[k].Z, -3.0f * (k + 1));
    }
    EXPECT_TRUE(Link.State().AllIdle);
    EXPECT_EQ(Link.State().PositionCounts.X, "600");
}

TEST_F(PtyMintLink, LateRepliesSilenceAndGarbage) {
    // The reply comes only when the peer lets it go: the link waits.
    Peer.Reply("R MB6 3", "mb1250\x03");
    Peer.HoldReplies(true);
    Link.State().CommsNumber = "3";
    Link.GetCommsNumberClick();
    Link.Timer1Timer();
    ASSERT_TRUE(PeerHasFrames(1));
    EXPECT_FALSE(Link.State().EndOfAction);
    Link.Timer1Timer();
    EXPECT_EQ(Peer.Frames().size(), 1u);
    Peer.HoldReplies(false);
    Peer.ReleaseHeld();
    ASSERT_TRUE(testing::WaitUntil([&] { return Link.State().EndOfAction; }));
    EXPECT_EQ(Neighbours.Feeds, std::vector<float>{375.0f});

    // Garbage, then the real reply.
    const std::size_t before = Taken;
    Peer.Send(std::string("\x01\x02q?zz", 6));
    ASSERT_TRUE(testing::WaitUntil([&] { return Taken == before + 6; }));
    ASSERT_TRUE(PollAnsweredInChunks("zz200,0,0,\x03", 4));
    ASSERT_EQ(Neighbours.MillMoves.size(), 1u);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[0].X, 1.0f);
}

TEST_F(PtyMintLink, AControllerThatGoesAwayGivesOneMessage) {
    Peer.CloseMaster();
    ASSERT_TRUE(testing::WaitUntil([&] { return !Messenger.Texts.empty(); }));
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    ASSERT_EQ(Messenger.Texts.size(), 1u);
    EXPECT_EQ(Messenger.Texts[0].rfind(Text(kMsgLineLost) + " " + Peer.SlavePath(), 0), 0u) << Messenger.Texts[0];
    EXPECT_FALSE(Port.IsOpen());
    // Sending on the closed port does nothing.
    Link.SendBufferSize();
    EXPECT_EQ(Messenger.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::link
