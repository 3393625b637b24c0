// The reply stream: status bytes, value replies and position replies.
#include <algorithm>
#include "link/mint_link_fixture.h"

namespace trunovo::link {
namespace {

using MintStatusBytes = MintLinkFixture;

TEST_F(MintStatusBytes, DecodeIdleEmergencyStopAndTheBufferInOrder) {
    struct Case {
        int Byte;
        bool AllIdle;
        bool EmergencyStop;
        bool BufferFull;
        const char* BufferMoves;
    };
    // The buffer texts of a buffer of 8; "7" marks a byte that leaves the
    // count alone.
    const Case cases[] = {
        {0x84, true, false, false, "0"},
        // Full, then half: the half-buffer rule comes after the full one,
        // and idle with a buffer bit is not an empty buffer.
        {0x96, true, false, false, "4"},
        {0x82, false, false, true, "8"},
        {0x90, false, false, false, "4"},
        {0x8C, true, true, false, "0"},
        {0x80, false, false, false, "7"},
        // Bits 0 and 6 mean nothing.
        {0xC1, false, false, false, "7"},
    };
    Buffer = {8, "8", "4"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Byte);
        Link.State().BufferFull = false;
        Link.State().BufferMoves = "7";
        Link.DecodeStatusByte(c.Byte);
        EXPECT_EQ(Link.State().AllIdle, c.AllIdle);
        EXPECT_EQ(Alarms.EmergencyStop, c.EmergencyStop);
        EXPECT_EQ(Link.State().BufferFull, c.BufferFull);
        EXPECT_EQ(Link.State().BufferMoves, c.BufferMoves);
    }
}

TEST_F(MintStatusBytes, AnErrorBitAsksForTheErrorCodeWhileLinked) {
    Link.DecodeStatusByte(0xA4);
    EXPECT_TRUE(Link.State().AllIdle);
    EXPECT_EQ(Link.State().CommsNumber, "99");
    EXPECT_TRUE(Link.State().PendingRead);
    EXPECT_EQ(Link.State().PendingReadLocation, "99");

    // The next poll asks for it.
    Link.Timer1Timer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R MB6 99"});

    Host.Switches().MachineLink = false;
    Link.State().CommsNumber = "4";
    Link.DecodeStatusByte(0xA4);
    EXPECT_EQ(Link.State().CommsNumber, "4");
    EXPECT_FALSE(Link.State().PendingRead);
}

struct MintValueReplies : MintLinkFixture {
    // The link asks for a location and the controller answers.
    void AskAndAnswer(const std::string& location, const std::string& reply) {
        Link.State().CommsNumber = location;
        Link.GetCommsNumberClick();
        Link.Timer1Timer();
        Answer(reply);
        Line.Sent.clear();
    }
};

TEST_F(MintValueReplies, TheFeedComesBackInCountsPerSecond) {
    // mb1250 at scale 200, metric: 1250 × 60 / 200 mm/min.
    AskAndAnswer("3", std::string("mb1250") + kEtxText);
    EXPECT_EQ(Link.State().CommsReturnValue, "1250");
    EXPECT_EQ(Neighbours.Feeds, std::vector<float>{375.0f});
    EXPECT_TRUE(Link.State().EndOfAction);

    // Location numbers compare as numbers, and the same value twice is
    // read twice.
    AskAndAnswer("03", std::string("mb1250") + kEtxText);
    EXPECT_EQ(Neighbours.Feeds, (std::vector<float>{375.0f, 375.0f}));

    // Inch work: 25.4 counts more per inch.
    Link.State().UnitFactor = 25.4f;
    AskAndAnswer("3", std::string("mb2540") + kEtxText);
    EXPECT_FLOAT_EQ(Neighbours.Feeds.back(), 2540.0f * 60 / 200 / 25.4f);
}

// The rate read back while the last rate written was a rapid rate is no
// feed: the F read-out keeps the feed (after a run that ends with rapid
// moves, the one the run's end showed) instead of the rapid rate.
TEST_F(MintValueReplies, ARapidRateReadBackLeavesTheFeedReadOutAlone) {
    // The rapid rate of a running program: 5000 mm/min at scale 200 is
    // 16667 counts per second.
    App.ProgramRunning = true;
    Settings().EditMaxFastTraverse = "5000";
    Link.SendFastTraverseRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,16667");
    AskAndAnswer("3", std::string("mb16667") + kEtxText);
    EXPECT_EQ(Link.State().CommsReturnValue, "16667");
    EXPECT_TRUE(Neighbours.Feeds.empty());

    // The run ends; the controller still holds the rapid rate.
    App.ProgramRunning = false;
    AskAndAnswer("3", std::string("mb16667") + kEtxText);
    EXPECT_TRUE(Neighbours.Feeds.empty());

    // A feed written again is read back as a feed: 150 mm/min is 500
    // counts per second, 500 x 60 / 200 = 150.
    State.FeedRate = 150;
    Link.SendFeedRate();
    EXPECT_EQ(TakeFrames().front(), "W MB6 03,500");
    AskAndAnswer("3", std::string("mb500") + kEtxText);
    EXPECT_EQ(Neighbours.Feeds, std::vector<float>{150.0f});
}

TEST_F(MintValueReplies, SpindleSpeedAndTheSafetyOfTheMachine) {
    // "mb1800" is the value 1800, not an M-function still running.
    AskAndAnswer("24", std::string("mb1800") + kEtxText);
    EXPECT_EQ(Link.State().SpindleReadBack, 1800);
    EXPECT_EQ(Neighbours.Speeds, std::vector<int>{1800});

    // Error 19 marks the machine unsafe at once and asks location 19,
    // which reports it safe again.
    AskAndAnswer("99", std::string("mb19") + kEtxText);
    EXPECT_TRUE(Alarms.UnSafe);
    EXPECT_EQ(Link.State().CommsNumber, "19");
    EXPECT_TRUE(Link.State().PendingRead);
    EXPECT_EQ(Link.State().PendingReadLocation, "19");
    Link.Timer1Timer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R MB6 19"});
    Answer(std::string("mb1") + kEtxText);
    EXPECT_FALSE(Alarms.UnSafe);
    Link.Timer1Timer();
    Answer(std::string("mb0") + kEtxText);
    EXPECT_TRUE(Alarms.UnSafe);

    // Another error code leaves the safety alone.
    Alarms.UnSafe = false;
    AskAndAnswer("99", std::string("mb7") + kEtxText);
    EXPECT_FALSE(Alarms.UnSafe);
    EXPECT_EQ(Link.State().CommsNumber, "99");
}

TEST_F(MintValueReplies, OnlyTheCommandWaitsRequestEndsTheCommandWait) {
    ASSERT_TRUE(Link.SendToolChange("05"));
    ASSERT_TRUE(Link.Comms1Timer().Enabled());
    Line.Sent.clear();
    // The controller's M-function still runs: the wait goes on.
    Link.Comms1TimerTimer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R MB6 01"});
    Answer(std::string("mb18") + kEtxText);
    EXPECT_EQ(Link.State().CommsReturnValue, "0");
    EXPECT_TRUE(Link.Comms1Timer().Enabled());

    // A feed of 0 read meanwhile is a feed, not the end of the command.
    AskAndAnswer("3", std::string("mb0") + kEtxText);
    EXPECT_TRUE(Link.Comms1Timer().Enabled());
    EXPECT_EQ(Neighbours.Feeds, std::vector<float>{0.0f});

    Link.Comms1TimerTimer();
    Answer(std::string("mb0") + kEtxText);
    EXPECT_FALSE(Link.Comms1Timer().Enabled());
}

// The command wait's timer runs at the poll's rate. Ticking right after the
// position poll, it finds that poll's reply outstanding every time: the
// poll itself then asks the command's location every other time, so the
// wait ends once the controller has done the command.
TEST_F(MintValueReplies, TheCommandWaitIsAskedWhenItsTimerAlwaysTicksAfterThePoll) {
    ASSERT_TRUE(Link.SendToolChange("05"));
    ASSERT_TRUE(Link.Comms1Timer().Enabled());
    Line.Sent.clear();
    std::vector<std::string> asked;
    for (int round = 0; round < 4 && Link.Comms1Timer().Enabled(); ++round) {
        Link.Timer1Timer();
        Link.Comms1TimerTimer();
        const std::vector<std::string> sent = TakeFrames();
        ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(sent);
        asked.push_back(sent.front());
        Answer(sent.front() == "R ZZ6" ? std::string("\x84zz0,0,0,") + kEtxText : std::string("mb0") + kEtxText);
    }
    EXPECT_NE(std::find(asked.begin(), asked.end(), "R MB6 01"), asked.end()) << ::testing::PrintToString(asked);
    EXPECT_LE(asked.size(), 2u);
    EXPECT_FALSE(Link.Comms1Timer().Enabled());
    // With no command waiting the poll asks the position only.
    Link.Timer1Timer();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"R ZZ6"});
}

TEST_F(MintValueReplies, RepliesThatAreNoNumbersAreIgnored) {
    for (const char* reply : {"mbxyz", "mb", "mb12,5", "mb-"}) {
        SCOPED_TRACE(reply);
        AskAndAnswer("3", std::string(reply) + kEtxText);
        EXPECT_EQ(Link.State().CommsReturnValue, "0");
        EXPECT_TRUE(Neighbours.Feeds.empty());
        EXPECT_TRUE(Link.State().EndOfAction);
    }
}

using MintPositionReplies = MintLinkFixture;

TEST_F(MintPositionReplies, ALatheReportsXAndZ) {
    MakeLathe();
    Answer(std::string("zz2000,-400,") + kEtxText);
    ASSERT_EQ(Neighbours.TurnMoves.size(), 1u);
    EXPECT_FLOAT_EQ(Neighbours.TurnMoves[0].X, 10.0f);
    EXPECT_FLOAT_EQ(Neighbours.TurnMoves[0].Z, -2.0f);
    EXPECT_EQ(Neighbours.TurningRedraws, 1);
    EXPECT_EQ(Link.State().PositionCounts.X, "2000");
    EXPECT_EQ(Link.State().PositionCounts.Z, "-400");
    // No program runs: the tool position follows the machine.
    EXPECT_FLOAT_EQ(State.ToolPosition.X, 10.0f);
    EXPECT_FLOAT_EQ(State.ToolPosition.Z, -2.0f);
    EXPECT_EQ(Neighbours.GraphicsChanges, 0);

    // The tool-path view draws no turning picture.
    Host.Switches().ToolPath = true;
    Answer(std::string("zz2000,-400,") + kEtxText);
    EXPECT_EQ(Neighbours.TurningRedraws, 1);
}

TEST_F(MintPositionReplies, AMillReportsThreeAxesAndMarksThe3DViewChanged) {
    App.ProgramRunning = true;
    State.ToolPosition = {5, 5, 5};
    Answer(std::string("zz200,400,-600,") + kEtxText);
    ASSERT_EQ(Neighbours.MillMoves.size(), 1u);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[0].X, 1.0f);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[0].Y, 2.0f);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[0].Z, -3.0f);
    EXPECT_EQ(Neighbours.GraphicsChanges, 1);
    // A running program keeps its own tool position.
    EXPECT_FLOAT_EQ(State.ToolPosition.X, 5.0f);

    // Values without their comma read 0.
    Answer(std::string("zz200,400") + kEtxText);
    ASSERT_EQ(Neighbours.MillMoves.size(), 2u);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[1].X, 1.0f);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[1].Y, 0.0f);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[1].Z, 0.0f);
    EXPECT_EQ(Link.State().PositionCounts.Y, "");

    // A position that is no number moves nothing.
    Answer(std::string("zz2x0,400,1,") + kEtxText);
    EXPECT_EQ(Neighbours.MillMoves.size(), 2u);
}

TEST_F(MintPositionReplies, StatusBytesAnywhereAndLeftoversOfUnfinishedReplies) {
    // A status byte inside the reply is decoded and not part of it.
    Answer(std::string("zz20") + "\x84" + "0,400,-600," + kEtxText);
    ASSERT_EQ(Neighbours.MillMoves.size(), 1u);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[0].X, 1.0f);
    EXPECT_TRUE(Link.State().AllIdle);

    // What was left of a reply that never ended does not spoil the next one.
    Answer("mb5");
    Answer(std::string("zz400,0,0,") + kEtxText);
    ASSERT_EQ(Neighbours.MillMoves.size(), 2u);
    EXPECT_FLOAT_EQ(Neighbours.MillMoves[1].X, 2.0f);
    Answer("zz9");
    Answer(std::string("mb1250") + kEtxText);
    EXPECT_EQ(Link.State().CommsReturnValue, "1250");
    EXPECT_EQ(Neighbours.MillMoves.size(), 2u);

    // Bytes after an ETX start a reply of their own.
    Answer(std::string("zz600,0,0,") + kEtxText + "zz");
    EXPECT_EQ(Link.State().ReplyText, "zz");

    // Garbage without an end is kept within bounds.
    Answer(std::string(3 * kMaxReplyLength, 'q'));
    EXPECT_LE(Link.State().ReplyText.size(), kMaxReplyLength);
}

// A reply that cannot be used is noted for the session, with its first
// characters as a box can show them; the replies the controller sends, an
// empty one and the leftovers of an unfinished reply are not faults.
TEST_F(MintPositionReplies, RepliesThatCannotBeUsedAreNotedAsFaults) {
    struct Case {
        std::string bytes;
        ReplyFault fault;
        std::string shown;
    };
    const Case cases[] = {
        {std::string("zz400,0,0,") + kEtxText, ReplyFault::None, ""},
        {std::string("mb5zz400,0,0,") + kEtxText, ReplyFault::None, ""},
        {std::string("mb1250") + kEtxText, ReplyFault::None, ""},
        {std::string(" \r\n") + kEtxText, ReplyFault::None, ""},
        {std::string("\x01#q ok\x7F") + kEtxText, ReplyFault::NotUnderstood, ".#q ok."},
        {std::string("zz4x0,0,0,") + kEtxText, ReplyFault::NotUnderstood, "zz4x0,0,0,"},
        {std::string(kMaxReplyLength + 1, 'A'), ReplyFault::TooLong, std::string(40, 'A')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        Link.State().Fault = ReplyFault::None;
        Link.State().FaultyReply.clear();
        Answer(c.bytes);
        EXPECT_EQ(Link.State().Fault, c.fault);
        EXPECT_EQ(Link.State().FaultyReply, c.shown);
        // Whatever came, the next reply is read as before.
        Answer(std::string(kEtxText) + "zz200,0,0," + kEtxText);
        EXPECT_EQ(Link.State().PositionCounts.X, "200");
    }
}

TEST_F(MintPositionReplies, APendingPartOffHoldsTheReplyBack) {
    MakeLathe();
    Neighbours.PartOff = true;
    Link.State().EndOfAction = false;
    Answer(std::string("zz2000,-400,") + kEtxText);
    EXPECT_TRUE(Link.State().EndOfAction);
    EXPECT_TRUE(Neighbours.TurnMoves.empty());
    EXPECT_EQ(Link.State().PositionCounts.X, "0");
}

TEST_F(MintPositionReplies, TheEndOfHomingSetsTheHomePosition) {
    Link.State().Homing = true;
    Link.State().HomeSetCounts = {"90000", "", ""};
    // Not idle yet: homing goes on.
    Answer(std::string("\x80") + "zz0,0,0," + kEtxText);
    EXPECT_TRUE(Link.State().Homing);
    EXPECT_TRUE(Frames().empty());
    Answer(std::string("\x84") + "zz0,0,0," + kEtxText);
    EXPECT_FALSE(Link.State().Homing);
    EXPECT_TRUE(Link.State().HomedX);
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W PS0 90000"});

    // A lathe sets X and then Z to 0.
    MakeLathe();
    Link.State().Homing = true;
    Link.State().HomedZ = false;
    Answer(std::string("\x84") + "zz0,0," + kEtxText);
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"W PS0 90000", "W PS2 0"}));
    EXPECT_TRUE(Link.State().HomedZ);

    // Y alone, then Z alone.
    Link.State().Homing = true;
    Link.State().HomeSetCounts = {"", "90000", ""};
    Answer(std::string("\x84") + kEtxText);
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W PS1 90000"});
    EXPECT_TRUE(Link.State().HomedY);
    Link.State().Homing = true;
    Link.State().HomeSetCounts = {"", "", "36000"};
    Answer(std::string("\x84") + kEtxText);
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{"W PS2 36000"});
}

}  // namespace
}  // namespace trunovo::link
