#pragma once
// The serial-settings files of a machine type: ".dnc" for the DNC and keypad
// port, ".dnf" for the framed link's port. Ten lines each: COM number,
// parity (0 none, 1 odd, 2 even, 3 mark, 4 space), data bits, stop bits,
// baud, DTR and RTS ("1" on, anything else off), software flow control
// (0 none, 1 receive, 2 transmit, 3 both), the XOff and the XOn character.
#include <cstddef>
#include <string>
#include <vector>

#include "shared/machine/machine_type_context.h"
#include "shared/text/read_fault.h"

namespace trunovo::shared {

inline constexpr std::size_t kSerialSettingsLines = 10;

std::vector<std::string> BuildSerialSettingsLines(const SerialPortSettings& port);
// Sets the properties line by line; a missing line or a value that is not
// one the property takes leaves that property as it was. Each line that
// holds such a value is returned ("line 3"), so that it can be named.
std::vector<ReadFault> ApplySerialSettingsLines(const std::vector<std::string>& lines, SerialPortSettings& port);

// Reading closes the port first; a missing file is written from the port's
// current settings and then read back. The values not taken are named
// with the file in one message; so is an empty file, and one cut short
// (fewer than its ten lines), whose lines there are still taken. None of
// these is written over without a yes.
bool ReadLinkPortSettings(const std::string& name, MachineTypeContext& c);
bool WriteLinkPortSettings(const std::string& name, MachineTypeContext& c);
bool ReadMintPortSettings(const std::string& name, MachineTypeContext& c);
bool WriteMintPortSettings(const std::string& name, MachineTypeContext& c);

}  // namespace trunovo::shared
