// The text-command link on a real port, against a Morrel controller played
// by a peer on a pseudo-terminal: the peer echoes each command and answers
// it, ended by DC1, 500 ms after its CR. Time is the link's manual clock,
// stepped a millisecond at a time; the send timer ticks every 10 ms.
#include <gtest/gtest.h>

#include "link/link_messages.h"
#include "link/morrel_link_fixture.h"
#include "support/pty_peer.h"

namespace trunovo::link {
namespace {

// The port as the link uses it, counting what it hands over, so the test
// knows how many bytes the peer is to find on the line.
class CountingLine final : public platform::SerialLine {
public:
    explicit CountingLine(platform::SerialPort& port) : port_(port) {}
    bool Open(const shared::SerialPortSettings& s) override { return port_.Open(s); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    const std::string& ErrorText() const override { return port_.ErrorText(); }
    void PutBytes(std::string_view bytes) override {
        if (port_.IsOpen()) Handed += bytes.size();
        port_.PutBytes(bytes);
    }
    int InCount() const override { return port_.InCount(); }
    int GetChar() override {
        const int b = port_.GetChar();
        if (b >= 0) ++Taken;
        return b;
    }
    std::size_t Handed = 0;
    std::size_t Taken = 0;

private:
    platform::SerialPort& port_;
};

struct PtyMorrelLink : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        Port.SetDevicePath(Peer.SlavePath());
        Port.OnDataAvailable = [this](int) { Link.ApdComPort2TriggerAvail(); };
        Port.OnLineLost = [this](const std::string& reason) { Link.LineLost(reason); };
        ASSERT_TRUE(Link.SwitchLink(true)) << ::testing::PrintToString(Messenger.Texts);
    }

    struct Arrival {
        std::int64_t At;
        char Byte;
    };
    // One millisecond of the program's time: the send timer's tick, the
    // bytes it put on the line taken by the peer, and the peer's answer
    // once due.
    void Step() {
        Clock.Advance(1);
        const std::int64_t now = Clock.MonotonicMs();
        if (now % kMorrelTimerMs == 0) Link.MorrelTimer().Tick();
        if (Line.Handed > Peer.Received().size()) {
            const std::size_t before = Peer.Received().size();
            ASSERT_TRUE(testing::WaitUntil([&] {
                Peer.ReadAvailable();
                return Peer.Received().size() >= Line.Handed;
            }));
            for (std::size_t k = before; k < Peer.Received().size(); ++k) {
                const char c = Peer.Received()[k];
                Arrivals.push_back({now, c});
                if (c == '\r') {
                    ++Commands;
                    if (Answering) {
                        const std::string command = Pending;
                        Due.push_back({now + 500, command + ReplyTo(command) + "\x11"});
                    }
                    Pending.clear();
                } else {
                    Pending.push_back(c);
                }
            }
        }
        while (!Due.empty() && Due.front().first <= now) {
            const std::string answer = Due.front().second;
            Due.erase(Due.begin());
            Peer.Send(answer);
            // The link takes it once the port has announced it.
            ASSERT_TRUE(testing::WaitUntil([&] { return Link.Records().ReplyReceived || Link.Sending(); }));
        }
    }
    void RunFor(int ms) {
        for (int k = 0; k < ms && !HasFatalFailure(); ++k) Step();
    }
    bool RunUntilCommands(int n, int boundMs = 20000) {
        for (int k = 0; k < boundMs && Commands < n && !HasFatalFailure(); ++k) Step();
        return Commands >= n;
    }
    std::string ReplyTo(const std::string& command) const {
        return command == kPositionPoll ? " X1000 Y2000 Z-500 ready" : " ok";
    }
    // The commands the peer has seen, CR ending each.
    std::vector<std::string> CommandsSeen() const {
        std::vector<std::string> lines(1);
        for (const char c : Peer.Received()) {
            if (c == '\r')
                lines.emplace_back();
            else
                lines.back().push_back(c);
        }
        lines.pop_back();
        return lines;
    }
    // The gaps before each character of the n-th command (from its first).
    std::vector<std::int64_t> GapsOfCommand(int n) const {
        int seen = 0;
        std::vector<std::int64_t> gaps;
        for (std::size_t k = 0; k < Arrivals.size(); ++k) {
            if (seen == n && k > 0 && Arrivals[k - 1].Byte != '\r') gaps.push_back(Arrivals[k].At - Arrivals[k - 1].At);
            if (Arrivals[k].Byte == '\r' && ++seen > n) break;
        }
        return gaps;
    }

    testing::PtyPeer Peer;
    platform::SerialPort Port{"APD1.TRC", "APD1.LOG"};
    CountingLine Line{Port};
    platform::ManualClock Clock;
    std::vector<std::string> Comms;
    shared::MessageTable Messages;
    shared::RecordingMessenger Messenger;
    RecordingMorrelNeighbours Neighbours;
    MorrelLink Link{{Line, Clock, Comms, Messages, Messenger, Neighbours}, platform::TimerMode::Manual};
    std::vector<Arrival> Arrivals;
    std::string Pending;
    int Commands = 0;
    bool Answering = true;
    std::vector<std::pair<std::int64_t, std::string>> Due;
};

TEST_F(PtyMorrelLink, AJogIncrementGoesOutAsThreeCommandsOneAtATimeAtTheirPace) {
    ASSERT_TRUE(RunUntilCommands(1));
    Link.JogIncrementChanged("   0.500", 0.5f);
    ASSERT_TRUE(RunUntilCommands(5));
    EXPECT_EQ(CommandsSeen(), (std::vector<std::string>{"xz?", "(G100) X50", "(G100) Y50", "(G100) Z50", "xz?"}));
    // The idle poll at 60 ms a character, the others at the wait's 10 ms
    // (the CR included).
    EXPECT_EQ(GapsOfCommand(0), (std::vector<std::int64_t>{60, 60, 60}));
    for (int n = 1; n <= 3; ++n) {
        const auto gaps = GapsOfCommand(n);
        ASSERT_EQ(gaps.size(), 10u) << n;
        for (const std::int64_t gap : gaps) EXPECT_GE(gap, 10) << n;
    }
    // Never two outstanding: each command starts only after the answer to
    // the one before, 500 ms after its CR.
    std::int64_t lastCr = -1;
    bool first = true;
    for (std::size_t k = 0; k < Arrivals.size(); ++k) {
        if (first && lastCr >= 0) EXPECT_GE(Arrivals[k].At - lastCr, 500) << k;
        first = Arrivals[k].Byte == '\r';
        if (first) lastCr = Arrivals[k].At;
    }
    EXPECT_FLOAT_EQ(Link.Records().LastX, 10.0f);
    EXPECT_FLOAT_EQ(Link.Records().LastZ, -5.0f);
}

TEST_F(PtyMorrelLink, SilenceMovesOnAfterTheTimeOutWithABoxOnlyForACommand) {
    Answering = false;
    Comms = {"M08"};
    ASSERT_TRUE(RunUntilCommands(1));
    ASSERT_TRUE(RunUntilCommands(2));
    ASSERT_TRUE(RunUntilCommands(3));
    EXPECT_EQ(CommandsSeen(), (std::vector<std::string>{"M08", "xz?", "xz?"}));
    // The next command's first character 1.65 s after the one before.
    const auto start = [&](int n) {
        int seen = 0;
        for (std::size_t k = 0; k < Arrivals.size(); ++k) {
            if (seen == n) return Arrivals[k].At;
            if (Arrivals[k].Byte == '\r') ++seen;
        }
        return std::int64_t{-1};
    };
    EXPECT_EQ(start(1) - start(0), 1650);
    EXPECT_EQ(start(2) - start(1), 1650);
    EXPECT_EQ(Neighbours.Boxes, (std::vector<std::string>{Messages.Text(kMsgMorrelNoReply) + " "}));
}

TEST_F(PtyMorrelLink, ALateReplyDoesNotShiftTheNextParse) {
    Answering = false;
    Comms = {"M08"};
    ASSERT_TRUE(RunUntilCommands(1));
    // M08 is given up; the poll goes out; then M08's answer comes late.
    ASSERT_TRUE(RunUntilCommands(2));
    const std::string late = "M08 ok\x11";
    Peer.Send(late);
    ASSERT_TRUE(testing::WaitUntil([&] { return Line.Taken >= late.size(); }));
    RunFor(100);
    EXPECT_EQ(Link.Records().ReturnString, "");
    EXPECT_FALSE(Link.Records().ReplyReceived);
    const std::string reply = "xz? X1000 Y2000 Z-500 ready\x11";
    Peer.Send(reply);
    ASSERT_TRUE(testing::WaitUntil([&] { return Line.Taken >= late.size() + reply.size(); }));
    EXPECT_FLOAT_EQ(Link.Records().LastX, 10.0f);
    EXPECT_EQ(Link.Records().ReturnString, " X1000 Y2000 Z-500 ready");
}

TEST_F(PtyMorrelLink, UntickingClosesThePortAndThePeerSeesTheLineGo) {
    ASSERT_TRUE(RunUntilCommands(1));
    EXPECT_TRUE(Link.MachineLink1Click());
    EXPECT_FALSE(Port.IsOpen());
    Peer.ReadAvailable();
    EXPECT_TRUE(Peer.SawEio());
}

TEST_F(PtyMorrelLink, APeerClosingItsEndSwitchesTheLinkOffWithAMessage) {
    ASSERT_TRUE(RunUntilCommands(1));
    Peer.CloseMaster();
    ASSERT_TRUE(testing::WaitUntil([&] { return !Link.Linked(); }));
    EXPECT_FALSE(Port.IsOpen());
    ASSERT_EQ(Messenger.Texts.size(), 1u);
    EXPECT_EQ(Messenger.Texts[0].rfind(Messages.Text(kMsgLineLost), 0), 0u);
}

}  // namespace
}  // namespace trunovo::link
