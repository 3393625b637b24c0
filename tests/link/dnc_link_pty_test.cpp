// DNC transfer and the keypad on a real port, against a machine control
// played by a peer on a pseudo-terminal. Time is the link's manual clock,
// stepped a millisecond at a time; the send timer ticks every 10 ms.
#include <gtest/gtest.h>

#include <termios.h>

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "link/dnc_link.h"
#include "link/link_messages.h"
#include "platform/paths.h"
#include "support/pty_peer.h"
#include "support/temp_folder.h"

namespace trunovo::link {
namespace {

class RecordingDncNeighbours final : public DncLinkNeighbours {
public:
    void SwitchTextLinkOff() override { ++TextLinkOff; }
    shared::SerialPortSettings LinkPortSettings() const override { return Port; }
    const shared::MachineSettings& Settings() const override { return Machine; }
    shared::EditorLines& MainEditor() override { return Main; }
    shared::EditorLines& SecondEditor() override { return Second; }
    shared::EditorLines& ActiveEditor() override { return SecondActive ? Second : Main; }
    bool DualEdit() const override { return Dual; }
    void Inform(const std::string& text) override { Boxes.push_back(text); }
    std::string TraceFolder() const override { return Folder; }
    void EnablePellithTimer(bool on) override { PellithTimer = on; }

    int TextLinkOff = 0;
    shared::SerialPortSettings Port = shared::LinkPortAtStart();
    shared::MachineSettings Machine;
    shared::PlainEditorLines Main, Second;
    bool SecondActive = false;
    bool Dual = false;
    std::vector<std::string> Boxes;
    std::string Folder;
    bool PellithTimer = false;
};

struct PtyDncLink : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        Link.Rs232Pellith().SetDevicePath(Peer.SlavePath());
        Neighbours.Folder = Dir.Path();
    }
    platform::SerialPort& Port() { return Link.Rs232Pellith(); }
    // Bytes that have left the port for the line (not held back by it).
    std::size_t OnTheLine() {
        const int pending = platform::SerialPort::kOutputSize - Port().OutBuffFree();
        return static_cast<std::size_t>(Port().HandedCount() - pending);
    }
    // One millisecond of the program's time: the send timer's tick, and
    // whatever the tick put on the line taken by the peer.
    void Step() {
        Clock.Advance(1);
        if (Clock.MonotonicMs() % kSendTimerMs == 0) Link.SendTimer().Tick();
        const std::size_t due = OnTheLine();
        ASSERT_TRUE(testing::WaitUntil([&] {
            Peer.ReadAvailable();
            return Peer.Received().size() >= due;
        }));
    }
    bool RunUntil(const std::function<bool()>& done, int boundMs = 20000) {
        for (int k = 0; k < boundMs && !HasFatalFailure(); ++k) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Listen() {
        ASSERT_TRUE(Port().IsOpen()) << Port().ErrorText();
        Peer.Listen();
    }
    // The peer's bytes, each taken by the link before the next goes.
    void Deliver(const std::string& bytes) {
        const std::int64_t before = Port().TakenCount();
        ASSERT_TRUE(Peer.SendInChunks(bytes, 1, [&](std::size_t sent) {
            return Port().TakenCount() - before >= static_cast<std::int64_t>(sent);
        }));
    }
    std::string Text(int number) const { return Messages.Text(number); }

    testing::PtyPeer Peer;
    testing::TempFolder Dir;
    platform::ManualClock Clock;
    std::vector<std::string> Comms;
    shared::MessageTable Messages;
    shared::RecordingMessenger Messenger;
    RecordingDncNeighbours Neighbours;
    DncLink Link{{Clock, Comms, Messages, Messenger, Neighbours}, platform::TimerMode::Manual};
};

// The editor G00 X0, an empty line, M30: the control gets the four framed
// lines, each a character every 10 ms with CR and LF, a line a tick. By
// hand: "%" at 10 ms, CR 20, LF 30; "G00 X0" from 40 to LF at 110; "M30"
// 120 to 160; "%" 170 to 190; the tick at 200 finds the output drained.
TEST_F(PtyDncLink, TheEditorGoesOutFramedAndPacedAndTheEndIsReportedOnceDrained) {
    Neighbours.Main.SetLines({"G00 X0", "", "M30"});
    Link.CncEditorRS2321Click();
    const std::vector<std::string> framed{"%", "G00 X0", "M30", "%"};
    EXPECT_EQ(Neighbours.Second.Lines(), framed);
    EXPECT_EQ(Comms, framed);

    Link.SendFile1Click();
    EXPECT_EQ(Neighbours.TextLinkOff, 1);
    EXPECT_TRUE(Link.Sending());
    Listen();
    ASSERT_TRUE(RunUntil([&] { return !Neighbours.Boxes.empty(); }));
    EXPECT_EQ(Clock.MonotonicMs(), 200);
    EXPECT_EQ(Peer.Received(), "%\r\nG00 X0\r\nM30\r\n%\r\n");
    EXPECT_EQ(Neighbours.Boxes, std::vector<std::string>{Text(kMsgProgramSent)});
    EXPECT_TRUE(Messenger.Texts.empty()) << ::testing::PrintToString(Messenger.Texts);
    EXPECT_FALSE(Link.Sending());
    // The port stays open after a transfer, and its trace is written.
    EXPECT_TRUE(Port().IsOpen());
    EXPECT_TRUE(platform::FileExists(Dir.File("APD.TRC")));
    EXPECT_TRUE(platform::FileExists(Dir.File("APD.LOG")));
}

// A control that says XOFF holds the rest of the program in the port; XON
// lets it go on, with nothing lost and nothing reported before the end.
TEST_F(PtyDncLink, AnXoffHoldsTheBytesAndAnXonResumesThemWithNoneLost) {
    Neighbours.Port.Flow = shared::SoftwareFlow::Transmit;
    std::vector<std::string> program;
    std::string expected = "%\r\n";
    for (int n = 1; n <= 40; ++n) {
        program.push_back("N" + std::to_string(n) + " G01 X" + std::to_string(n));
        expected += program.back() + "\r\n";
    }
    expected += "%\r\n";
    Neighbours.Main.SetLines(program);
    Link.CncEditorRS2321Click();
    Link.SendFile1Click();
    Listen();
    Peer.Send("\x13");
    ASSERT_TRUE(RunUntil([&] { return Port().OutBuffFree() < platform::SerialPort::kOutputSize; }));
    ASSERT_TRUE(Neighbours.Boxes.empty());
    const std::size_t held = Peer.Received().size();
    ASSERT_LT(held, expected.size());
    for (int k = 0; k < 1000; ++k) Step();
    Peer.ReadAvailable();
    EXPECT_EQ(Peer.Received().size(), held);
    EXPECT_TRUE(Link.Sending());
    EXPECT_TRUE(Neighbours.Boxes.empty());

    Peer.Send("\x11");
    ASSERT_TRUE(RunUntil([&] { return !Neighbours.Boxes.empty(); }, 60000));
    Peer.ReadAvailable();
    EXPECT_EQ(Peer.Received(), expected);
    EXPECT_EQ(Neighbours.Boxes, std::vector<std::string>{Text(kMsgProgramSent)});
}

TEST_F(PtyDncLink, AReceptionInOneByteChunksSkipsTheGarbageAndEndsAtTheFinalCharacter) {
    Link.ReceiveFile1Click();
    EXPECT_EQ(Neighbours.TextLinkOff, 1);
    EXPECT_TRUE(Link.Receiving());
    Listen();
    Deliver("xx\n%\nG01 X5\r\n%");
    EXPECT_EQ(Comms, std::vector<std::string>{"G01 X5"});
    EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(kMsgProgramReceived)});
    EXPECT_FALSE(Link.Receiving());

    // What comes after the end, or between receptions, is dropped: the
    // next reception holds its own program only.
    Deliver("%\nOLD\n%");
    EXPECT_EQ(Comms, std::vector<std::string>{"G01 X5"});
    Link.ReceiveFile1Click();
    EXPECT_TRUE(Comms.empty());
    Deliver("%\nNEW\nM30%");
    EXPECT_EQ(Comms, (std::vector<std::string>{"NEW", "M30"}));

    // "&Rs232-Cnc Editor": the editor that had the focus last takes them.
    Neighbours.SecondActive = true;
    Neighbours.Second.SetLines({"old"});
    Link.Rs232CncEditor1Click();
    EXPECT_EQ(Neighbours.Second.Lines(), (std::vector<std::string>{"NEW", "M30"}));
    EXPECT_TRUE(Neighbours.Main.Lines().empty());
}

TEST_F(PtyDncLink, WithDualEditTheLinesGoStraightIntoTheActiveEditor) {
    Neighbours.Dual = true;
    Neighbours.SecondActive = true;
    Neighbours.Second.SetLines({"N5"});
    Link.ReceiveFile1Click();
    Listen();
    Deliver("%\nN10\nN20\n%");
    EXPECT_EQ(Neighbours.Second.Lines(), (std::vector<std::string>{"N5", "N10", "N20"}));
    EXPECT_TRUE(Comms.empty());
}

TEST_F(PtyDncLink, TheDncSettingsAreAppliedAtEveryOpen) {
    Neighbours.Port.Baud = 19200;
    Neighbours.Port.StopBits = 2;
    Link.ReceiveFile1Click();
    ASSERT_TRUE(Port().IsOpen());
    // Parity and 7 data bits are refused by a pseudo-terminal: logged only.
    EXPECT_TRUE(Messenger.Texts.empty()) << ::testing::PrintToString(Messenger.Texts);
    termios t = Peer.Attributes();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_TRUE(t.c_cflag & CSTOPB);

    Link.ClosePort();
    EXPECT_FALSE(Port().IsOpen());
    Neighbours.Port.Baud = 4800;
    Neighbours.Port.StopBits = 1;
    Link.ReceiveFile1Click();
    t = Peer.Attributes();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
    EXPECT_FALSE(t.c_cflag & CSTOPB);
}

TEST_F(PtyDncLink, CancelStopsTheTransferInProgressAndOnlyThat) {
    Link.CancelComms1Click();
    EXPECT_TRUE(Messenger.Texts.empty());

    Link.ReceiveFile1Click();
    Listen();
    Deliver("%\nN1\nN2");
    EXPECT_EQ(Comms, std::vector<std::string>{"N1"});
    Link.CancelComms1Click();
    EXPECT_FALSE(Link.Receiving());
    EXPECT_TRUE(Comms.empty());
    EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(kMsgReceiveCancelled)});
    EXPECT_TRUE(platform::FileExists(Dir.File("APD.TRC")));
    // The half line and the seen first character went with the cancel.
    Link.ReceiveFile1Click();
    Deliver("N3\n%\nN4\n%");
    EXPECT_EQ(Comms, std::vector<std::string>{"N4"});

    Messenger.Texts.clear();
    Neighbours.Main.SetLines({"G00 X100 Y100 Z100"});
    Link.CncEditorRS2321Click();
    Link.SendFile1Click();
    for (int k = 0; k < 60; ++k) Step();
    Link.CancelComms1Click();
    EXPECT_FALSE(Link.Sending());
    EXPECT_TRUE(Comms.empty());
    EXPECT_EQ(Messenger.Texts, std::vector<std::string>{Text(kMsgSendCancelled)});
    const std::size_t sent = Peer.Received().size();
    for (int k = 0; k < 200; ++k) Step();
    Peer.ReadAvailable();
    EXPECT_EQ(Peer.Received().size(), sent);
    EXPECT_TRUE(Neighbours.Boxes.empty());
}

// While a keypad link is on every byte is a key event, a reception running
// or not; the 0M and 0T items close the port when they go off.
TEST_F(PtyDncLink, AKeypadLinkTakesEveryByteAsAKeyEvent) {
    ASSERT_TRUE(Link.SwitchKeypadLink(KeypadItem::Heidenhain, true));
    EXPECT_EQ(Neighbours.TextLinkOff, 1);
    EXPECT_TRUE(Neighbours.PellithTimer);
    EXPECT_EQ(Comms, std::vector<std::string>{""});
    Listen();
    Link.ReceiveFile1Click();
    Deliver("%\x25");
    EXPECT_EQ(Link.Keypad().PendingKeyCode, 37);
    EXPECT_FALSE(Link.Keypad().KeyReleased);
    Deliver("\xA5");
    EXPECT_EQ(Link.Keypad().PendingKeyCode, 37);
    EXPECT_TRUE(Link.Keypad().KeyReleased);
    EXPECT_TRUE(Comms.empty());
    EXPECT_TRUE(Messenger.Texts.empty());

    ASSERT_TRUE(Link.SwitchKeypadLink(KeypadItem::Fanuc0M, true));
    ASSERT_TRUE(Link.SwitchKeypadLink(KeypadItem::Heidenhain, false));
    EXPECT_TRUE(Neighbours.PellithTimer);
    EXPECT_TRUE(Port().IsOpen());
    ASSERT_TRUE(Link.SwitchKeypadLink(KeypadItem::Fanuc0M, false));
    EXPECT_FALSE(Neighbours.PellithTimer);
    EXPECT_FALSE(Link.KeypadLinkOn());
    EXPECT_FALSE(Port().IsOpen());
}

TEST_F(PtyDncLink, APortThatCannotBeOpenedIsNamedAndNothingStarts) {
    const std::string device = Dir.File("no-such-device");
    Port().SetDevicePath(device);
    Neighbours.Main.SetLines({"M30"});
    Link.CncEditorRS2321Click();
    Link.SendFile1Click();
    EXPECT_FALSE(Link.Sending());
    Link.ReceiveFile1Click();
    EXPECT_FALSE(Link.Receiving());
    EXPECT_FALSE(Link.SwitchKeypadLink(KeypadItem::Fanuc0T, true));
    EXPECT_FALSE(Link.KeypadLinkOn());
    EXPECT_FALSE(Neighbours.PellithTimer);
    ASSERT_EQ(Messenger.Texts.size(), 3u);
    for (const std::string& text : Messenger.Texts) {
        EXPECT_TRUE(text.starts_with(Text(kMsgPortNotOpened))) << text;
        EXPECT_NE(text.find(device), std::string::npos) << text;
    }
}

// A line that goes away during a send is reported, never as a sent program.
TEST_F(PtyDncLink, ALineLostDuringASendIsReportedInsteadOfTheEnd) {
    Neighbours.Main.SetLines({"G00 X0", "G01 X10", "G01 Y10", "M30"});
    Link.CncEditorRS2321Click();
    Link.SendFile1Click();
    Listen();
    for (int k = 0; k < 50; ++k) Step();
    Peer.CloseMaster();
    for (int k = 0; k < 2000 && Messenger.Texts.empty(); ++k) {
        Clock.Advance(1);
        if (Clock.MonotonicMs() % kSendTimerMs == 0) Link.SendTimer().Tick();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(Link.Sending());
    ASSERT_EQ(Messenger.Texts.size(), 1u);
    EXPECT_TRUE(Messenger.Texts[0].starts_with(Text(kMsgLineLost))) << Messenger.Texts[0];
    EXPECT_TRUE(Neighbours.Boxes.empty());
}

}  // namespace
}  // namespace trunovo::link
