#pragma once
// The two menu commands that edit the settings of a link port: "Set DNC
// Comms" for the DNC and keypad port (Rs232Pellith, file ".dnc") and "Set
// &Machine Comms Link" for the framed link's port (ApdComPort1, file
// ".dnf"). The port-options dialog edits a copy of the port's settings; OK
// closes the port and takes the copy, so the next open uses it. The machine
// type's file is written whether the dialog was confirmed or cancelled, so
// it always holds the settings in force.
#include <optional>
#include <string>

#include "platform/serial_port_settings.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::link {

// The port-options dialog, shown for one port.
class PortOptionsDialog {
public:
    virtual ~PortOptionsDialog() = default;
    // The edited copy on OK; nothing on Cancel.
    virtual std::optional<shared::SerialPortSettings> Execute(const shared::SerialPortSettings& port) = 0;
};

// The machine type the settings files are named after: the active one, or
// "Milling" before any has been chosen.
std::string PortSettingsMachineName(const shared::ConfigurationState& config);

// "Set DNC Comms". False when the file could not be written (its message
// has been shown).
bool SetParameters1Click(shared::MachineTypeContext& c, PortOptionsDialog& dialog);
// "Set &Machine Comms Link": nothing at all while the framed link is up, as
// its port is in use; otherwise the ".dnf" file is read first, so the
// dialog starts from what the file holds. False when nothing was written.
bool SetMachineComms1Click(shared::MachineTypeContext& c, PortOptionsDialog& dialog);

}  // namespace trunovo::link
