// Exchanges stay whole while their waits let timers run, and the poll and
// the command wait ask the controller in turn.
#include "link/mint_link_fixture.h"

namespace trunovo::link {
namespace {

using MintExchanges = MintLinkFixture;

TEST_F(MintExchanges, APollDueDuringACommsBankWriteFollowsIt) {
    Link.Timer1().SetEnabled(true);
    // The poll is due at every wait, as a 100 ms timer would be.
    Clock.OnWait = [this] { Link.Timer1().Tick(); };
    Link.SendBufferSize();
    EXPECT_EQ(Frames(), (std::vector<std::string>{"W MB6 20,2", "W MB6 01,20", "R ZZ6"}));
    EXPECT_FALSE(Link.State().EndOfAction);
    EXPECT_EQ(Link.Sender().Held(), 0u);
}

TEST_F(MintExchanges, AWriteAskedForDuringAnotherWaitsForItWhole) {
    int inner = 0;
    Clock.OnWait = [this, &inner] {
        if (inner++ == 0) Link.SendMCode("08");
    };
    Controls.PendantFeedOverride = 75;
    Link.SendFeedRate();
    EXPECT_EQ(Frames(),
              (std::vector<std::string>{"W MB6 03,1250", "W MB6 01,3", "W MB6 18,08", "W MB6 01,18"}));
    // Asked for at once, even while its frames waited.
    EXPECT_TRUE(Link.Comms1Timer().Enabled());
}

TEST_F(MintExchanges, RequestsPiledUpDuringOneWaitAreBounded) {
    Clock.OnWait = [this] {
        for (std::size_t k = 0; k < FrameSender::kMaxHeld + 5; ++k) Link.SendPollFrame(6, "ZZ", "");
    };
    Link.SendWriteFrame(6, "", "ST");
    const auto frames = Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), "W ST6");
    EXPECT_EQ(frames.size(), 1 + FrameSender::kMaxHeld);
    EXPECT_EQ(Link.Sender().Dropped(), 5);
}

TEST_F(MintExchanges, TextCommandsEmptyTheReplyAndHoldThePoll) {
    Link.Timer1().SetEnabled(true);
    Link.State().ReplyText = "zz1";
    bool pollWhileSending = true;
    Line.OnPut = [&] { pollWhileSending = Link.Timer1().Enabled(); };
    Link.SendTextCommand("RUN");
    EXPECT_EQ(Frames(), std::vector<std::string>{"T RUN"});
    EXPECT_TRUE(Link.State().ReplyText.empty());
    EXPECT_FALSE(pollWhileSending);
    EXPECT_TRUE(Link.Timer1().Enabled());

    // Raw text goes as it stands: the single byte of the "M30" button.
    Line.OnPut = nullptr;
    Link.SendRawText(std::string(1, kEnq));
    EXPECT_EQ(Line.Sent.back(), kEnq);
}

// A stop asked for inside a wait (a click handled while a comms-bank write
// gives the controller its 50 ms): "ST" is on the line at once, ahead of the
// second frame of that write, and no motion frame goes after it, whether it
// was asked for before the stop (held during the wait), inside the same
// wait, or later. The write the stop cut in half is dropped, not finished
// (its command word would make the controller act); frames asked for once
// it is over still go. Only a start outside a run lets the machine move
// again.
TEST_F(MintExchanges, AStopGoesAtOnceAndHoldsEveryMotionFrameUntilTheUserStarts) {
    struct Motion {
        const char* name;
        std::function<void(MintLink&)> send;
    };
    const Motion motions[] = {
        {"buffered move", [](MintLink& l) { l.SendWriteFrame(6, "2000,2000,200", "VA"); }},
        {"absolute move", [](MintLink& l) { l.SendWriteFrame(6, "2000,2000,200", "MA"); }},
        {"jog", [](MintLink& l) { l.SendWriteFrame(6, "100,0,0", "MR"); }},
        {"arc", [](MintLink& l) { l.SendArcMove(true, "XYPLANE", 0.0f, 1.5708f, 10.0f, 20.0f); }},
        {"home", [](MintLink& l) { l.SendWriteFrame(0, "2", "HM"); }},
        {"thread", [](MintLink& l) { l.SendWriteFrame(3, "400,0", "TC"); }},
    };
    for (const Motion& motion : motions) {
        SCOPED_TRACE(motion.name);
        Link.AllowMotion();
        TakeFrames();
        int waits = 0;
        Clock.OnWait = [&] {
            if (waits++ != 0) return;
            motion.send(Link);  // held: the write is in its wait
            Link.StopMotion();
            EXPECT_EQ(Frames(), (std::vector<std::string>{"W MB6 03,1000", "W ST6"}));
            motion.send(Link);
        };
        Link.WriteCommsBank("03", "1000", "01,3");
        Clock.OnWait = nullptr;
        motion.send(Link);
        Link.SendFeedPerMinute();
        EXPECT_EQ(TakeFrames(),
                  (std::vector<std::string>{"W MB6 03,1000", "W ST6", "W MB6 21,0", "W MB6 01,0"}));
        EXPECT_TRUE(Link.MotionHeld());
        // A start while a run still counts as running is no start.
        App.ProgramRunning = true;
        Link.AllowMotion();
        motion.send(Link);
        EXPECT_TRUE(TakeFrames().empty());
        App.ProgramRunning = false;
        Link.AllowMotion();
        motion.send(Link);
        EXPECT_FALSE(TakeFrames().empty());
    }
}

using MintPoll = MintLinkFixture;

TEST_F(MintPoll, AsksForThePositionOrTheRequestedValueOnceTheLastReplyEnded) {
    Link.Timer1Timer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R ZZ6"});
    EXPECT_FALSE(Link.State().EndOfAction);
    // No reply yet: nothing more is asked.
    Link.Timer1Timer();
    EXPECT_TRUE(Frames().empty());

    Answer(std::string("zz0,0,0,") + kEtxText);
    Link.State().CommsNumber = "24";
    Link.GetCommsNumberClick();
    Link.Timer1Timer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R MB6 24"});
    EXPECT_FALSE(Link.State().PendingRead);

    // The mouse held on a graphics view skips the tick.
    Answer(std::string("mb0") + kEtxText);
    Neighbours.MouseHeld = true;
    Link.Timer1Timer();
    Link.Comms1TimerTimer();
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(Link.State().EndOfAction);
}

TEST_F(MintPoll, ASilentControllerTimesOutAfterSixLapsesAndIsPolledAgain) {
    // 100 ms poll: a lapse is counted when more than two intervals have
    // passed since the poll or the last lapse.
    Link.Timer1Timer();
    TakeFrames();
    int ticks = 0;
    while (!Alarms.TimeOut && ticks < 100) {
        Clock.Advance(100);
        Link.Timer1Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 19);
    EXPECT_TRUE(Link.State().EndOfAction);
    EXPECT_TRUE(Frames().empty());
    // The next tick asks again; the alarm stays until an answer comes.
    Clock.Advance(100);
    Link.Timer1Timer();
    EXPECT_TRUE(Alarms.TimeOut);
    EXPECT_EQ(Frames(), std::vector<std::string>{"R ZZ6"});
    Answer(std::string("\x84zz0,0,0,") + kEtxText);
    EXPECT_FALSE(Alarms.TimeOut);
}

TEST_F(MintPoll, TheCommandWaitAsksLocationOneWhenTheLastReplyEnded) {
    Link.Comms1TimerTimer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R MB6 01"});
    Link.Comms1TimerTimer();
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Link.State().RequestedLocation, "01");
}

}  // namespace
}  // namespace trunovo::link
