// Serial ports: COM numbers and the trace without a
// device, and a port on a pseudo-terminal against a peer at the other end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "support/pty_peer.h"
#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

// COM n is /dev/ttyS(n - 1), so COM 4 is ttyS3, and COM 0 has no device and gives an empty path.
// TRUNOVO_COM2 replaces the path of COM 2 and leaves COM 1 alone. The variables are cleared first,
// as the user's environment may have set them.
TEST(SerialPort, ComNumbersNameTheSerialDevicesUnlessTheEnvironmentNamesAnother) {
    ::unsetenv("TRUNOVO_COM1");
    ::unsetenv("TRUNOVO_COM2");
    EXPECT_EQ(ComDevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(ComDevicePath(4), "/dev/ttyS3");
    EXPECT_EQ(ComDevicePath(0), "");
    ::setenv("TRUNOVO_COM2", "/dev/ttyUSB0", 1);
    EXPECT_EQ(ComDevicePath(2), "/dev/ttyUSB0");
    EXPECT_EQ(ComDevicePath(1), "/dev/ttyS0");
    ::unsetenv("TRUNOVO_COM2");

    SerialPort port("APRO.TRC", "APRO.LOG");
    EXPECT_EQ(port.DeviceFor(3), "/dev/ttyS2");
    // A path set on the port goes before the COM number.
    port.SetDevicePath("/dev/pts/7");
    EXPECT_EQ(port.DeviceFor(3), "/dev/pts/7");
}

TEST(SerialPort, TheTraceKeepsTheLastBytesInBothDirections) {
    SerialTrace trace;
    // A trace line holds the time, T for sent or R for received, the bytes in hex, and the same
    // bytes as text with a dot for control characters.
    trace.Record(SerialTrace::Direction::Out, std::string("\x04ZZ6\x05", 5), 7);
    trace.Record(SerialTrace::Direction::In, "zz1,", 9);
    const auto lines = trace.TraceLines();
    ASSERT_EQ(lines.size(), 2u);
    // rfind() with position 0 looks at the start alone, so 0 means that the line begins with this
    // text.
    EXPECT_EQ(lines[0].rfind("7 ms  T: 04 5A 5A 36 05 ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(".ZZ6."), std::string::npos);
    EXPECT_EQ(lines[1].rfind("9 ms  R: 7A 7A 31 2C ", 0), 0u) << lines[1];

    // A port that runs for days keeps the last 4096 bytes.
    for (int k = 0; k < 300; ++k) trace.Record(SerialTrace::Direction::Out, std::string(20, 'x'), k);
    std::size_t bytes = 0;
    // The text after the last space has one character per byte, so its length counts the bytes.
    // This holds as none of the recorded bytes is a space. The 300 records make 6000 bytes, and as
    // 4096 is no multiple of 20, the limit falls inside a record.
    for (const auto& line : trace.TraceLines()) bytes += line.substr(line.rfind(' ') + 1).size();
    EXPECT_EQ(bytes, SerialTrace::kTraceBytes);
    for (int k = 0; k < 500; ++k) trace.Log("event", k);
    EXPECT_EQ(trace.LogLines().size(), SerialTrace::kLogLines);
}

TEST(SerialPort, AFailedOpenLeavesThePortClosedAndNamesTheDevice) {
    SerialPort port("APRO.TRC", "APRO.LOG");
    port.SetDevicePath("/nonexistent/ttyTRUNOVO");
    EXPECT_FALSE(port.Open(shared::MintPortAtStart()));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.ErrorText().find("/nonexistent/ttyTRUNOVO"), std::string::npos) << port.ErrorText();
    // Writing to a closed port drops the bytes, and reading gives -1, the value for "nothing
    // there".
    port.PutBytes("lost");
    EXPECT_EQ(port.InCount(), 0);
    EXPECT_EQ(port.GetChar(), -1);

    // The path is emptied first, or it would go before the COM number and the error would not be
    // about COM 0.
    port.SetDevicePath("");
    shared::SerialPortSettings noPort = shared::MintPortAtStart();
    noPort.ComNumber = 0;
    EXPECT_FALSE(port.Open(noPort));
    EXPECT_NE(port.ErrorText().find("COM 0"), std::string::npos) << port.ErrorText();
}

// The peer holds the master end and the port opens the slave end. Peer is declared first, so Port
// is destroyed before it.
struct PtySerialPort : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        Port.SetDevicePath(Peer.SlavePath());
    }
    testing::PtyPeer Peer;
    SerialPort Port{"APRO.TRC", "APRO.LOG"};
};

TEST_F(PtySerialPort, TheLineTakesTheFramedLinksStartValues) {
    ASSERT_TRUE(Port.Open(shared::MintPortAtStart())) << Port.ErrorText();
    termios t = Peer.Attributes();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B19200));
    // CSIZE is a field of several bits, so it is masked and compared with CS8 rather than tested
    // as a flag.
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & PARENB, 0u);
    EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);

    // The DNC port's even parity and 7 data bits are more than a
    // pseudo-terminal takes: they are logged and the port opens; two stop
    // bits and software flow with its characters it takes.
    shared::SerialPortSettings dnc = shared::LinkPortAtStart();
    dnc.StopBits = 2;
    dnc.Flow = shared::SoftwareFlow::Both;
    // Not the usual XOFF, 0x13, so the check of VSTOP shows that the character comes from the
    // settings.
    dnc.XOffChar = '\x19';
    ASSERT_TRUE(Port.Open(dnc)) << Port.ErrorText();
    t = Peer.Attributes();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(t.c_cc[VSTOP], 0x19);
    EXPECT_EQ(t.c_cc[VSTART], 0x11);
    bool parityLogged = false;
    for (const auto& line : Port.Trace().LogLines()) parityLogged |= line.find("refused parity") != std::string::npos;
    EXPECT_TRUE(parityLogged);
}

TEST_F(PtySerialPort, BytesAreOnTheLineWhenPutReturnsAndAZeroByteGoesToo) {
    ASSERT_TRUE(Port.Open(shared::MintPortAtStart()));
    // The length is given because the frame ends in a zero byte, which a string built from the
    // literal alone would lose.
    const std::string frame("\x04HM02\x03\x00", 7);
    Port.PutBytes(frame);
    // No event loop has run.
    Peer.ReadAvailable();
    EXPECT_EQ(Peer.Received(), frame);
    EXPECT_EQ(Peer.FrameTexts(), std::vector<std::string>{"W HM0 2"});
    EXPECT_EQ(Port.OutBuffFree(), SerialPort::kOutputSize);
}

TEST_F(PtySerialPort, ReceivedBytesAreAnnouncedCountedPeekedAndTaken) {
    ASSERT_TRUE(Port.Open(shared::MintPortAtStart()));
    int announced = 0;
    Port.OnDataAvailable = [&](int count) { announced = count; };
    Peer.Send("ab\x84");
    // The callback and the count are awaited together, as the bytes may arrive in more than one
    // piece.
    ASSERT_TRUE(testing::WaitUntil([&] { return Port.InCount() == 3 && announced > 0; }));
    EXPECT_EQ(Port.PeekChar(), 'a');
    EXPECT_EQ(Port.InCount(), 3);
    EXPECT_EQ(Port.GetChar(), 'a');
    EXPECT_EQ(Port.GetChar(), 'b');
    // A byte above 0x7F comes back as a positive number, so it cannot be mistaken for the -1 of an
    // empty buffer.
    EXPECT_EQ(Port.GetChar(), 0x84);
    EXPECT_EQ(Port.GetChar(), -1);
    EXPECT_EQ(Port.PeekChar(), -1);

    // The trace and the log are written whole into the students' folder.
    testing::TempFolder students;
    // The file names are those given to the constructor; the call adds the folder.
    ASSERT_TRUE(Port.DumpTrace(students.Path()));
    ASSERT_TRUE(Port.DumpLog(students.Path()));
    const auto trace = ReadTextLines(students.File("APRO.TRC"));
    ASSERT_TRUE(trace.has_value());
    ASSERT_EQ(trace->size(), 1u);
    EXPECT_NE(trace->front().find("R: 61 62 84"), std::string::npos) << trace->front();
    const auto log = ReadTextLines(students.File("APRO.LOG"));
    ASSERT_TRUE(log.has_value());
    bool opened = false;
    for (const auto& line : *log) opened |= line.find("opened " + Peer.SlavePath() + " 19200 N81") != std::string::npos;
    EXPECT_TRUE(opened) << ::testing::PrintToString(*log);
}

TEST_F(PtySerialPort, ClosingThePortMakesTheMasterReadEio) {
    ASSERT_TRUE(Port.Open(shared::MintPortAtStart()));
    // The peer must be reading before the port closes. On Linux a read from the master fails with
    // EIO once the last descriptor of the slave is closed.
    Peer.Listen();
    Port.Close();
    EXPECT_FALSE(Port.IsOpen());
    ASSERT_TRUE(testing::WaitUntil([&] { return Peer.SawEio(); }));
}

TEST_F(PtySerialPort, ThePeerClosingItsEndIsReportedOnceAndClosesThePort) {
    ASSERT_TRUE(Port.Open(shared::MintPortAtStart()));
    std::vector<std::string> reports;
    Port.OnLineLost = [&](const std::string& message) {
        // The port is already closed when the report arrives, so a handler may rely on that.
        EXPECT_FALSE(Port.IsOpen());
        reports.push_back(message);
    };
    Peer.CloseMaster();
    ASSERT_TRUE(testing::WaitUntil([&] { return !reports.empty(); }));
    // These rounds, and the write after them, give a second report the chance to turn up before
    // the count is checked.
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    Port.PutBytes("after");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(Peer.SlavePath()), std::string::npos) << reports[0];
    EXPECT_FALSE(Port.IsOpen());
}

}  // namespace
}  // namespace trunovo::platform
