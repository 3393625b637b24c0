#include "shared/machine/serial_settings_file.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"

namespace trunovo::shared {

namespace {

const char* Extension(SerialPortRole role) { return role == SerialPortRole::Link ? ".dnc" : ".dnf"; }

SerialPortSettings& Port(SerialPortRole role, MachineTypeContext& c) {
    return role == SerialPortRole::Link ? c.Machine.LinkPort : c.Machine.MintPort;
}

// A line break cannot stand alone on a line: it is written as an empty line,
// which reads back as "leave the character as it is".
std::string CharacterLine(char c) { return c == '\r' || c == '\n' ? std::string() : std::string(1, c); }

// The file's lines have no keys: a value is named by its line.
std::string LineKey(std::size_t index) { return "line " + std::to_string(index + 1); }

void ReadInteger(std::size_t index, const std::string& line, int low, int high, int& out,
                 std::vector<ReadFault>& faults) {
    if (const auto n = ReadBoundedInteger(LineKey(index), line, low, high, faults)) out = *n;
}

template <typename Enum>
void ReadOrdinal(std::size_t index, const std::string& line, int high, Enum& out, std::vector<ReadFault>& faults) {
    int value = static_cast<int>(out);
    ReadInteger(index, line, 0, high, value, faults);
    out = static_cast<Enum>(value);
}

bool WritePortSettings(SerialPortRole role, const std::string& name, MachineTypeContext& c) {
    const auto path = MachineTypeFile(c, name, Extension(role));
    if (!path) {
        ReportRefusedName(c, name, Extension(role));
        return false;
    }
    if (!MayWriteOver(*path, c)) return true;
    return WriteSettingsLines(*path, BuildSerialSettingsLines(Port(role, c)), c.Messages, c.Messenger);
}

bool ReadPortSettings(SerialPortRole role, const std::string& name, MachineTypeContext& c) {
    c.Neighbours.CloseSerialPort(role);
    const auto path = MachineTypeFile(c, name, Extension(role));
    if (!path) return false;
    if (!platform::FileExists(*path) && !WritePortSettings(role, name, c)) return false;
    const auto lines = platform::ReadTextLines(*path);
    if (!lines) return false;
    const bool blank = std::all_of(lines->begin(), lines->end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    });
    if (blank) {
        // An empty file sets nothing: the port keeps its values, and the
        // file is not written over with them without a yes.
        ReportDamagedSettingsFile(*path, kMsgFileEmpty, c);
        return true;
    }
    // The program writes all ten lines, the last two even when their
    // characters are line breaks (as empty lines): fewer lines were cut
    // off. The lines there are still taken.
    if (lines->size() < kSerialSettingsLines) ReportDamagedSettingsFile(*path, kMsgFileCutShort, c);
    const std::vector<ReadFault> faults = ApplySerialSettingsLines(*lines, Port(role, c));
    if (!faults.empty()) {
        c.Messenger.ShowMessagePaused(ReadFaultText(*path, faults, c.Messages));
        MarkNotReadWhole(*path, c);
    }
    return true;
}

}  // namespace

std::vector<std::string> BuildSerialSettingsLines(const SerialPortSettings& p) {
    return {std::to_string(p.ComNumber),
            std::to_string(static_cast<int>(p.Parity)),
            std::to_string(p.DataBits),
            std::to_string(p.StopBits),
            std::to_string(p.Baud),
            p.Dtr ? "1" : "0",
            p.Rts ? "1" : "0",
            std::to_string(static_cast<int>(p.Flow)),
            CharacterLine(p.XOffChar),
            CharacterLine(p.XOnChar)};
}

std::vector<ReadFault> ApplySerialSettingsLines(const std::vector<std::string>& lines, SerialPortSettings& p) {
    const auto line = [&](std::size_t i) -> const std::string* { return i < lines.size() ? &lines[i] : nullptr; };
    constexpr int kMax16 = 65535;
    constexpr int kMaxInt = 0x7fffffff;
    std::vector<ReadFault> faults;
    if (auto* l = line(0)) ReadInteger(0, *l, 0, kMax16, p.ComNumber, faults);
    if (auto* l = line(1)) ReadOrdinal(1, *l, 4, p.Parity, faults);
    if (auto* l = line(2)) ReadInteger(2, *l, 0, kMax16, p.DataBits, faults);
    if (auto* l = line(3)) ReadInteger(3, *l, 0, kMax16, p.StopBits, faults);
    if (auto* l = line(4)) ReadInteger(4, *l, 0, kMaxInt, p.Baud, faults);
    if (auto* l = line(5)) p.Dtr = *l == "1";
    if (auto* l = line(6)) p.Rts = *l == "1";
    if (auto* l = line(7)) ReadOrdinal(7, *l, 3, p.Flow, faults);
    if (auto* l = line(8); l && !l->empty()) p.XOffChar = l->front();
    if (auto* l = line(9); l && !l->empty()) p.XOnChar = l->front();
    return faults;
}

bool ReadLinkPortSettings(const std::string& name, MachineTypeContext& c) {
    return ReadPortSettings(SerialPortRole::Link, name, c);
}
bool WriteLinkPortSettings(const std::string& name, MachineTypeContext& c) {
    return WritePortSettings(SerialPortRole::Link, name, c);
}
bool ReadMintPortSettings(const std::string& name, MachineTypeContext& c) {
    return ReadPortSettings(SerialPortRole::Mint, name, c);
}
bool WriteMintPortSettings(const std::string& name, MachineTypeContext& c) {
    return WritePortSettings(SerialPortRole::Mint, name, c);
}

}  // namespace trunovo::shared
