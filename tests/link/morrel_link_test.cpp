// The text-command link on a recording line: what goes out and when, how
// replies and their time-outs are read, and the keys that queue commands.
#include <algorithm>

#include "link/link_messages.h"
#include "link/morrel_link_fixture.h"

namespace trunovo::link {
namespace {

// Drives the text-command link through its switch, its queue, its replies and its time-outs, with
// a recording line in place of a port. Nothing moves unless a test advances the manual clock, so
// bytes sent can be checked to the millisecond against PutTimes. Most tests switch the link on,
// queue text in Comms or let the idle poll go out, hand reply bytes in through Answer, then
// compare the line, the link's records and the calls its neighbours received. Commands to be sent
// are queued after SwitchOn, because switching on empties the queue.
struct MorrelExchange : MorrelLinkFixture {
    // Runs until the command going out has gone and waits for its reply,
    // then the controller echoes it and answers.
    void AnswerNext(const std::string& reply) {
        // A reply can only be answered while one is awaited, so this waits until the last
        // character's pause is over and no reply has been taken. The bound of 5000 ms makes a link
        // that never gets there fail the asserts below instead of hanging.
        for (int k = 0; k < 5000 && (Link.Sending() || R().ReplyReceived); ++k) RunFor(1);
        ASSERT_FALSE(Link.Sending());
        ASSERT_FALSE(R().ReplyReceived);
        // The echo must be the command last sent, since the link matches a reply by it, and DC1
        // ends the reply. Both are stripped before the text reaches ReturnString.
        Answer(R().LastSent + reply + "\x11");
    }
};

TEST_F(MorrelExchange, SwitchingOnOpensTheLinePortAndClearsTheQueueSwitchingOffClosesIt) {
    Line.Close();
    // Queued before the switch, so that the empty queue below shows that switching on cleared it.
    Comms = {"M08"};
    SwitchOn();
    EXPECT_TRUE(Line.IsOpen());
    EXPECT_EQ(Line.Opened.ComNumber, 2);
    EXPECT_EQ(Line.Opened.Baud, 9600);
    EXPECT_EQ(Line.Opened.Parity, shared::SerialParity::Even);
    EXPECT_EQ(Line.Opened.DataBits, 7);
    EXPECT_FALSE(Line.Opened.Dtr);
    EXPECT_FALSE(Line.Opened.Rts);
    EXPECT_TRUE(Comms.empty());
    EXPECT_TRUE(Link.MorrelTimer().Enabled());
    EXPECT_TRUE(Neighbours.Ticked);
    EXPECT_EQ(Neighbours.WindowShown, 1);

    EXPECT_TRUE(Link.MachineLink1Click());
    EXPECT_FALSE(Line.IsOpen());
    EXPECT_FALSE(Link.MorrelTimer().Enabled());
    EXPECT_FALSE(Neighbours.Ticked);
    // With the link off, no command counts as awaiting a reply.
    EXPECT_TRUE(R().ReplyReceived);
}

TEST_F(MorrelExchange, APortThatWillNotOpenLeavesTheLinkOffAndNamesTheDevice) {
    Line.Close();
    Line.OpenSucceeds = false;
    EXPECT_FALSE(Link.MachineLinkButtonClick());
    EXPECT_FALSE(Link.Linked());
    EXPECT_FALSE(R().LinkLamp);
    EXPECT_FALSE(Neighbours.Ticked);
    EXPECT_FALSE(Link.MorrelTimer().Enabled());
    EXPECT_EQ(Messenger.Texts, (std::vector<std::string>{Messages.Text(kMsgPortNotOpened) + " " + Line.Error}));
}

TEST_F(MorrelExchange, TheIdlePollGoesOutSixtyMillisecondsACharacterAndWaitsForItsReply) {
    SwitchOn();
    // Stays below the poll's time-out, which would start a second poll at 1660 ms.
    RunFor(1000);
    // x at the first tick, then z, ? and CR 60 ms apart; nothing more until
    // the reply.
    EXPECT_EQ(Line.Sent, "xz?\r");
    EXPECT_EQ(PutTimes, (std::vector<std::int64_t>{10, 70, 130, 190}));
}

TEST_F(MorrelExchange, AQueuedCommandReplacesTheNextPollAndGoesOutAtTheWaitOfTheWaitField) {
    SwitchOn();
    // The poll's CR goes at 190 ms and its pause ends at 250, so at 300 the link is only waiting.
    // The answer is then taken at once and M08 starts at the next tick, 310.
    RunFor(300);
    Comms = {"M08", "M10"};
    Line.Sent.clear();
    PutTimes.clear();
    Answer("xz?\x11");
    RunFor(1000);
    // One command outstanding: M10 waits for M08's reply.
    EXPECT_EQ(Line.Sent, "M08\r");
    EXPECT_EQ(PutTimes, (std::vector<std::int64_t>{310, 320, 330, 340}));
    EXPECT_EQ(Comms, (std::vector<std::string>{"M10"}));
    AnswerNext("");
    RunFor(500);
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"M08", "M10"}));
}

TEST_F(MorrelExchange, ResetQueuesMillContinAndAPollAndGivesMillAHundredMillisecondsMore) {
    SwitchOn();
    RunFor(300);
    Answer("xz?\x11");
    Line.Sent.clear();
    PutTimes.clear();
    Link.ResetButtonClick();
    EXPECT_EQ(Comms, (std::vector<std::string>{"mill", "contin", "xz?"}));
    EXPECT_EQ(Neighbours.AutoSelected, 1);
    ASSERT_TRUE(RunUntilSent("mill\r"));
    // The reply comes while the pauses after mill run: it is taken once
    // they are over, and contin follows at once.
    Answer("mill\x11");
    ASSERT_TRUE(RunUntilSent("c"));
    // The six puts are m, i, l, l, CR and the c of contin, so index 4 is the CR and index 5 the
    // next command's first character.
    ASSERT_EQ(PutTimes.size(), 6u);
    EXPECT_EQ(PutTimes[4] - PutTimes[3], 10);   // l to CR
    EXPECT_EQ(PutTimes[5] - PutTimes[4], 110);  // CR to contin: the wait and 100 ms
    ASSERT_TRUE(RunUntilSent("contin\r"));
    // RunUntilSent stops in the millisecond the text is complete, so the last put here is contin's
    // CR. The x that follows comes one ordinary wait later, as only mill gets the extra 100 ms.
    const std::size_t cr = PutTimes.size() - 1;
    Answer("contin\x11");
    ASSERT_TRUE(RunUntilSent("contin\rx"));
    EXPECT_EQ(PutTimes.back() - PutTimes[cr], 10);
}

TEST_F(MorrelExchange, ARepliedPositionIsReadInHundredthsOfAMillimetre) {
    struct Case {
        const char* reply;
        float x, y, z;
        bool moved;
    };
    // Numbers are hundredths, so X12345 gives 123.45. The first reply has 21 characters, one more
    // than the second, which is just too short to be read as a position.
    const Case cases[] = {
        {"X12345 Y-2000 Z500 ok", 123.45f, -20.0f, 5.0f, true},
        // 20 characters: no position reply.
        {"X12345 Y-2000 Z500 o", 7.0f, 8.0f, 9.0f, false},
        // A letter not there keeps its axis; the controller may answer in
        // lower case.
        {"x100 z-250 and more text", 1.0f, 8.0f, -2.5f, true},
        // Control bytes are not part of the reply.
        {"X\x01" "200 Y300\x02 Z400 padding!!", 2.0f, 3.0f, 4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each case starts from a fresh link, so the poll left over from the case before cannot
        // take this reply.
        Link.SwitchLink(false);
        SwitchOn();
        // Values that no reply contains, so an axis that was left alone can be told from one that
        // was read.
        R().LastX = 7;
        R().LastY = 8;
        R().LastZ = 9;
        Neighbours.Moves.clear();
        AnswerNext(c.reply);
        EXPECT_FLOAT_EQ(R().LastX, c.x);
        EXPECT_FLOAT_EQ(R().LastY, c.y);
        EXPECT_FLOAT_EQ(R().LastZ, c.z);
        EXPECT_EQ(Neighbours.Moves.size(), c.moved ? 1u : 0u);
        EXPECT_EQ(R().ReturnString.find_first_of("\x01\x02\x11"), std::string::npos);
    }
    EXPECT_EQ(R().ReturnString, "X200 Y300 Z400 padding!!");
}

TEST_F(MorrelExchange, APositionIsNotReadWhileAProgramRuns) {
    SwitchOn();
    // The reply is long enough to be a position, so only the running program keeps it from being
    // read. The text itself is still stored.
    Neighbours.Running = true;
    AnswerNext("X12345 Y-2000 Z500 ok");
    EXPECT_EQ(R().LastX, 0.0f);
    EXPECT_TRUE(Neighbours.Moves.empty());
    EXPECT_EQ(R().ReturnString, "X12345 Y-2000 Z500 ok");
}

TEST_F(MorrelExchange, AnOpenGuardIsShownAndClosingItQueuesClearOnce) {
    SwitchOn();
    AnswerNext("X0 Y0 Z0 the guard: go");
    EXPECT_TRUE(R().GuardOpen);
    EXPECT_EQ(R().Memo[0], "Close the door guard ");
    EXPECT_EQ(R().Memo[1], "To continue!!");
    // Once for switching on and once for the guard opening.
    EXPECT_EQ(Neighbours.WindowShown, 2);
    AnswerNext("X0 Y0 Z0 all is well now");
    EXPECT_FALSE(R().GuardOpen);
    EXPECT_EQ(R().Memo[0], "");
    EXPECT_EQ(R().Memo[1], "");
    AnswerNext("");  // to clear
    AnswerNext("X0 Y0 Z0 all is well now");
    AnswerNext("X0 Y0 Z0 all is well now");
    RunFor(300);
    // The second poll's reply closes the guard and queues clear, which goes out ahead of the next
    // poll. The later good replies queue no further clear, because the guard is already known to
    // be closed.
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"xz?", "xz?", "clear", "xz?", "xz?", "xz?"}));
}

TEST_F(MorrelExchange, AnEmergencyStopClearsTheDatumsUntilTheControllerReportsItOut) {
    SwitchOn();
    // All three start true so that the loss of each one shows.
    R().DatumOnX = R().DatumOnY = R().DatumOnZ = true;
    AnswerNext("X0 Y0 Z0 stop pressed es?");
    EXPECT_TRUE(R().EmergencyStop);
    EXPECT_FALSE(R().DatumOnX || R().DatumOnY || R().DatumOnZ);
    EXPECT_EQ(R().Memo[0], "Pull the emergency stop out ");
    EXPECT_EQ(R().Memo[1], "and press Reset to continue!!");
    AnswerNext("X0 Y0 Z0 all is well now");
    EXPECT_FALSE(R().EmergencyStop);
    EXPECT_EQ(R().Memo[0], "");
}

TEST_F(MorrelExchange, WithoutADc1TheNextCommandGoesAfterTheTimeOutOfTheCommand) {
    struct Case {
        const char* command;
        int ticks;
        bool box;
    };
    // Ticks here are 55 ms long: 30 give 1650 ms, 1000 give 55 s and 2000 give 110 s. The time
    // runs from the command's first character, not from its CR.
    const Case cases[] = {
        {"park", 1000, true}, {"G0 X10", 2000, true}, {"M08", 30, true}, {"(G100) X50", 30, true}, {"xz?", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Link.SwitchLink(false);
        SwitchOn();
        Line.Sent.clear();
        PutTimes.clear();
        Neighbours.Boxes.clear();
        R().ReturnString = "last words";
        // The poll is what goes out when nothing is queued, so its case leaves the queue empty.
        if (std::string(c.command) != "xz?") Comms = {c.command};
        const std::int64_t start = Clock.MonotonicMs();
        // The peer echoes without ever ending the reply.
        RunFor(c.ticks * 55 + 300);
        ASSERT_GE(SentCommands().size(), 2u) << Line.Sent;
        EXPECT_EQ(SentCommands()[0], c.command);
        const std::int64_t firstSent = PutTimes.front();
        // Skips the command's characters and its CR. For M08 those are puts 0 to 3, so put 4
        // starts the next command.
        const std::int64_t nextSent = PutTimes[std::string(c.command).size() + 1];
        EXPECT_EQ(firstSent, start + 10);
        EXPECT_EQ(nextSent - firstSent, c.ticks * 55);
        if (c.box)
            EXPECT_EQ(Neighbours.Boxes, (std::vector<std::string>{Messages.Text(kMsgMorrelNoReply) + " last words"}));
        else
            EXPECT_TRUE(Neighbours.Boxes.empty());
    }
}

TEST_F(MorrelExchange, NoTimeOutBoxInHomeMode) {
    SwitchOn();
    Neighbours.Home = true;
    Comms = {"M08"};
    // M08 times out at 1660 and the poll's x goes then, but SentCommands counts a line only at its
    // CR, which follows at 1840. Hence one command at 1700 and two at 1900.
    RunFor(1700);
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"M08"}));
    RunFor(200);
    EXPECT_EQ(SentCommands().size(), 2u);
    EXPECT_TRUE(Neighbours.Boxes.empty());
}

TEST_F(MorrelExchange, AReplyAfterItsTimeOutIsNotReadAsTheNextCommandsReply) {
    SwitchOn();
    Comms = {"M08"};
    RunFor(1660);  // M08 times out at 1660; the poll goes out from there
    ASSERT_EQ(Neighbours.Boxes.size(), 1u);
    RunFor(300);
    ASSERT_EQ(R().LastSent, "xz?");
    // The echo names M08 while xz? is outstanding, so the whole reply is dropped and the link goes
    // on waiting.
    Answer("M08 done\x11");
    EXPECT_FALSE(R().ReplyReceived);
    EXPECT_EQ(R().ReturnString, "");
    Answer("xz?X100 Y200 Z300 and the rest\x11");
    EXPECT_TRUE(R().ReplyReceived);
    EXPECT_FLOAT_EQ(R().LastX, 1.0f);
    EXPECT_FLOAT_EQ(R().LastZ, 3.0f);
}

TEST_F(MorrelExchange, InputPendingAtATimeOutIsThrownAwayAndHeldInputIsCapped) {
    SwitchOn();
    RunFor(200);
    // There is no DC1 in this flood, so it never completes a reply and the poll runs into its
    // time-out at 1660, where held and pending bytes go.
    Answer(std::string(5000, 'a'));
    // The link holds at most its limit; the port keeps the rest.
    EXPECT_EQ(Line.InCount(), 5000 - static_cast<int>(kMorrelInputLimit));
    EXPECT_FALSE(R().ReplyReceived);
    RunFor(1500);
    EXPECT_EQ(Line.InCount(), 0);
    // The next poll's reply is read as its own.
    AnswerNext("X500 Y0 Z0 padding after");
    EXPECT_FLOAT_EQ(R().LastX, 5.0f);
}

TEST_F(MorrelExchange, AReplyEndingWhileTheCommandStillGoesOutIsTakenAfterItsLastPause) {
    SwitchOn();
    RunFor(140);  // x, z and ? are out; CR goes at 190, the last pause ends at 250
    Answer("xz?X100 Y200 Z300 and the rest\x11");
    EXPECT_FALSE(R().ReplyReceived);
    EXPECT_EQ(R().LastX, 0.0f);
    RunFor(100);  // 240
    EXPECT_EQ(R().LastX, 0.0f);
    RunFor(10);  // 250
    EXPECT_FLOAT_EQ(R().LastX, 1.0f);
    // The tick that takes the reply also starts the next poll.
    EXPECT_EQ(PutTimes.back(), 250);  // the next poll's x
}

TEST_F(MorrelExchange, AJogIncrementQueuesThreeG100CommandsOnlyWhileLinked) {
    Link.JogIncrementChanged("   0.500", 0.5f);
    EXPECT_TRUE(Comms.empty());
    SwitchOn();
    // The count is the increment in hundredths: 0.5 gives 50 and 10 gives 1000. As a float 0.01
    // lies slightly below a hundredth, so a conversion that cut off the fraction could give 0
    // instead of 1.
    const std::pair<float, const char*> cases[] = {{0.5f, "50"}, {0.01f, "1"}, {10.0f, "1000"}, {0.1f, "10"}};
    for (const auto& [increment, n] : cases) {
        Comms.clear();
        // The text is empty here, so the number can only come from the float.
        Link.JogIncrementChanged("", increment);
        const std::string v = n;
        EXPECT_EQ(Comms, (std::vector<std::string>{"(G100) X" + v, "(G100) Y" + v, "(G100) Z" + v}));
    }
}

TEST_F(MorrelExchange, ExtractorAndVacuumKeysToggleTheirLampsAndQueueTheirMCodes) {
    // The link is off in this test: the keys switch their lamps and queue their codes regardless.
    // The extractor goes on with M08 and off with M09, the vacuum on with M10.
    Link.ExtractorButtonClick();
    Link.VacuumButtonClick();
    Link.ExtractorButtonClick();
    EXPECT_FALSE(R().ExtractorLamp);
    EXPECT_TRUE(R().VacuumLamp);
    EXPECT_EQ(Comms, (std::vector<std::string>{"M08", "M10", "M09"}));
}

TEST_F(MorrelExchange, ThePortCannotChangeWhileLinkedOtherwiseTheChoiceIsWritten) {
    SwitchOn();
    EXPECT_FALSE(Link.ComboBox1Change(1));
    EXPECT_EQ(Messenger.Texts, (std::vector<std::string>{Messages.Text(kMsgMorrelPortInUse)}));
    EXPECT_EQ(R().ComNumber, 2);
    EXPECT_TRUE(Neighbours.Written.empty());
    Link.SwitchLink(false);
    // The wait is written along with the port, so a changed field shows that its current text is
    // used.
    R().Wait = "25";
    EXPECT_TRUE(Link.ComboBox1Change(1));
    EXPECT_EQ(R().ComNumber, 1);
    EXPECT_EQ(Neighbours.Written, (std::vector<std::string>{"COM 1|25"}));
}

TEST_F(MorrelExchange, AWaitFieldThatIsNoNumberSendsAtTheUsualPace) {
    SwitchOn();
    RunFor(300);
    R().Wait = "fast";
    Comms = {"M08"};
    PutTimes.clear();
    Answer("xz?\x11");
    RunFor(100);
    // The same times as with the default wait, 10 ms a character, so text that does not parse
    // neither stops the sending nor removes the pauses.
    EXPECT_EQ(PutTimes, (std::vector<std::int64_t>{310, 320, 330, 340}));
}

TEST_F(MorrelExchange, ALostLineSwitchesTheLinkOffWithAMessage) {
    SwitchOn();
    Link.LineLost("/dev/pts/9: hung up");
    EXPECT_FALSE(Link.Linked());
    EXPECT_FALSE(Line.IsOpen());
    EXPECT_FALSE(Neighbours.Ticked);
    EXPECT_EQ(Messenger.Texts, (std::vector<std::string>{Messages.Text(kMsgLineLost) + " /dev/pts/9: hung up"}));
}

}  // namespace
}  // namespace trunovo::link
