/*
 * Checks the ten-line text files that hold the settings of the link port (.dnc) and the Mint port
 * (.dnf). Some tests go through the context, where reading finds or creates the file, closes the
 * port and fills the machine state; others call the line builder and the line reader directly. The
 * line order is fixed: port number, parity, data bits, stop bits, baud, DTR, RTS, flow, XOff and
 * XOn character. A value that is not taken leaves its property as it was and is reported as a
 * fault.
 */
#include "shared/machine/serial_settings_file.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

TEST(SerialSettings, AMissingDncFileIsCreatedAndReadBackWithTheSameValues) {
    MachineTypeFixture f;
    // An empty name gives the folder itself; it has to exist before the read can create a file in
    // it.
    ASSERT_TRUE(platform::MakeFolders(f.DataFile("")));
    f.Machine.LinkPort.Baud = 4800;
    f.Machine.LinkPort.Dtr = false;
    const SerialPortSettings before = f.Machine.LinkPort;

    ASSERT_TRUE(ReadLinkPortSettings("Milling.Mch", f.Context));
    EXPECT_EQ(f.ReadDataLines("Milling.dnc"),
              (std::vector<std::string>{"2", "2", "7", "1", "4800", "0", "1", "0", "\x13", "\x11"}));
    EXPECT_EQ(f.Machine.LinkPort, before);
    // The port is closed once during the read, although the file had to be created first.
    EXPECT_EQ(f.Neighbours.Calls, std::vector<std::string>{"close dnc"});

    // A second read finds the file and gives the same values.
    f.Machine.LinkPort = SerialPortSettings{};
    // The name without its extension leads to the same Milling.dnc. The port was reset just
    // before, so equal values can only come from the file.
    ASSERT_TRUE(ReadLinkPortSettings("Milling", f.Context));
    EXPECT_EQ(f.Machine.LinkPort, before);
    EXPECT_TRUE(f.Shown.Texts.empty());
}

// Uses a bare MachineTypeState, since these values come from the state's own initialisation. The
// file expected in the test above depends on them: port 2, even parity written as 2, and 7 data
// bits.
TEST(SerialSettings, PortsStartAsTheMachineLinkExpects) {
    MachineTypeState machine;
    EXPECT_EQ(machine.LinkPort.ComNumber, 2);
    EXPECT_EQ(machine.LinkPort.Baud, 9600);
    EXPECT_EQ(machine.LinkPort.Parity, SerialParity::Even);
    EXPECT_EQ(machine.LinkPort.DataBits, 7);
    EXPECT_EQ(machine.MintPort.ComNumber, 1);
}

TEST(SerialSettings, ReadingLines) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(const SerialPortSettings&)> check;
    };
    // Every case starts from a default port, so a property that keeps its default was not taken
    // from its line. In the third case 70000 is over 65535, parity 5 is over 4 and flow 9 is over
    // 3, while an empty character line keeps the character.
    const Case cases[] = {
        {"every property",
         {"3", "4", "8", "2", "115200", "1", "0", "3", "S", "Q"},
         [](const SerialPortSettings& p) {
             EXPECT_EQ(p.ComNumber, 3);
             EXPECT_EQ(p.Parity, SerialParity::Space);
             EXPECT_EQ(p.DataBits, 8);
             EXPECT_EQ(p.StopBits, 2);
             EXPECT_EQ(p.Baud, 115200);
             EXPECT_TRUE(p.Dtr);
             EXPECT_FALSE(p.Rts);
             EXPECT_EQ(p.Flow, SoftwareFlow::Both);
             EXPECT_EQ(p.XOffChar, 'S');
             EXPECT_EQ(p.XOnChar, 'Q');
         }},
        {"DTR and RTS are on only for exactly 1",
         {"1", "0", "8", "1", "9600", "2", "on"},
         [](const SerialPortSettings& p) {
             EXPECT_FALSE(p.Dtr);
             EXPECT_FALSE(p.Rts);
         }},
        {"values out of range or not numbers keep the property",
         {"70000", "5", "x", "-1", "fast", "1", "1", "9", "", ""},
         [](const SerialPortSettings& p) {
             const SerialPortSettings start;
             EXPECT_EQ(p.ComNumber, start.ComNumber);
             EXPECT_EQ(p.Parity, start.Parity);
             EXPECT_EQ(p.DataBits, start.DataBits);
             EXPECT_EQ(p.StopBits, start.StopBits);
             EXPECT_EQ(p.Baud, start.Baud);
             EXPECT_EQ(p.Flow, start.Flow);
             EXPECT_EQ(p.XOffChar, start.XOffChar);
         }},
        {"missing lines keep the rest",
         {"4"},
         [](const SerialPortSettings& p) {
             EXPECT_EQ(p.ComNumber, 4);
             EXPECT_EQ(p.Baud, SerialPortSettings{}.Baud);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPortSettings port;
        ApplySerialSettingsLines(c.lines, port);
        c.check(port);
    }
}

// Each line whose value the port does not take is named by its line, with
// the bound it passed; DTR, RTS and the characters take any line. A file
// the program wrote names none.
TEST(SerialSettings, EveryValueNotTakenIsNamedByItsLine) {
    SerialPortSettings port;
    const std::vector<ReadFault> faults =
        ApplySerialSettingsLines({"70000", "5", "x", "-1", "fast", "yes", "", "9", "", ""}, port);
    EXPECT_EQ(faults, (std::vector<ReadFault>{{"line 1", "70000", kMsgReadAboveMaximum, "65535"},
                                              {"line 2", "5", kMsgReadAboveMaximum, "4"},
                                              {"line 3", "x", kMsgReadNotWholeNumber, ""},
                                              {"line 4", "-1", kMsgReadBelowMinimum, "0"},
                                              {"line 5", "fast", kMsgReadNotWholeNumber, ""},
                                              {"line 8", "9", kMsgReadAboveMaximum, "3"}}));
    EXPECT_EQ(port.ComNumber, SerialPortSettings{}.ComNumber);

    SerialPortSettings again;
    // What the builder writes must be read back without a fault and with equal values, so a change
    // to the format has to be made on both sides.
    EXPECT_TRUE(ApplySerialSettingsLines(BuildSerialSettingsLines(LinkPortAtStart()), again).empty());
    EXPECT_EQ(again, LinkPortAtStart());
}

// A carriage return or line feed written as it is would add a line to the file. It is written as
// an empty line instead, so the count stays at ten. Reading that line keeps the port's own
// character, which means such a character does not survive a save.
TEST(SerialSettings, LineBreakCharactersCannotBreakTheFile) {
    SerialPortSettings port;
    port.XOffChar = '\r';
    port.XOnChar = '\n';
    const auto lines = BuildSerialSettingsLines(port);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "");
    SerialPortSettings read;
    ApplySerialSettingsLines(lines, read);
    EXPECT_EQ(read.XOffChar, SerialPortSettings{}.XOffChar);
}

TEST(SerialSettings, TheMintPortUsesItsOwnFile) {
    MachineTypeFixture f;
    f.WriteDataLines("Milling.dnf", {"5", "1", "8", "1", "38400", "1", "1", "0", "a", "b"});
    ASSERT_TRUE(ReadMintPortSettings("Milling", f.Context));
    EXPECT_EQ(f.Machine.MintPort.ComNumber, 5);
    EXPECT_EQ(f.Machine.MintPort.Baud, 38400);
    // Reading one port's file must leave the other port's settings untouched.
    EXPECT_EQ(f.Machine.LinkPort, LinkPortAtStart());
    EXPECT_EQ(f.Neighbours.Calls, std::vector<std::string>{"close dnf"});
    EXPECT_FALSE(WriteMintPortSettings("..", f.Context));  // cut at its "." the name is empty
    // One text in all: the refused name was told, and the successful read before it said nothing.
    EXPECT_EQ(f.Shown.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::shared
