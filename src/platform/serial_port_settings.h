#pragma once
// The ten settings of a serial port as the serial-settings files keep them.
// The machine link applies them to its two ports: the DNC and keypad port and
// the port of the framed (Mint) link.
#include <string>

namespace trunovo::shared {

enum class SerialParity { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class SoftwareFlow { None = 0, Receive = 1, Transmit = 2, Both = 3 };

// Which port: the DNC transfer and keypad port (file ".dnc") or the framed
// link's port (file ".dnf").
enum class SerialPortRole { Link, Mint };

struct SerialPortSettings {
    int ComNumber = 1;
    SerialParity Parity = SerialParity::None;
    int DataBits = 8;
    int StopBits = 1;
    int Baud = 9600;
    bool Dtr = true;
    bool Rts = true;
    SoftwareFlow Flow = SoftwareFlow::None;
    char XOffChar = '\x13';
    char XOnChar = '\x11';

    bool operator==(const SerialPortSettings&) const = default;
};

// The ports as they stand when the program starts: the DNC port on COM 2 at
// 9600 baud, even parity, 7 data bits; the framed link's motion controller
// on COM 1 at 19200 baud, no parity, 8 data bits, 1 stop bit.
inline SerialPortSettings LinkPortAtStart() {
    SerialPortSettings s;
    s.ComNumber = 2;
    s.Baud = 9600;
    s.Parity = SerialParity::Even;
    s.DataBits = 7;
    return s;
}
inline SerialPortSettings MintPortAtStart() {
    SerialPortSettings s;
    s.ComNumber = 1;
    s.Baud = 19200;
    return s;
}

}  // namespace trunovo::shared
