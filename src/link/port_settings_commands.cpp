#include "link/port_settings_commands.h"

#include "shared/machine/serial_settings_file.h"

namespace trunovo::link {

namespace {

constexpr const char* kDefaultMachineName = "Milling";

shared::SerialPortSettings& PortOf(shared::SerialPortRole role, shared::MachineTypeContext& c) {
    return role == shared::SerialPortRole::Link ? c.Machine.LinkPort : c.Machine.MintPort;
}

// The dialog for one port; a confirmed choice closes the port before it is
// taken, so an open line never runs on settings it was not opened with.
void EditPort(shared::SerialPortRole role, shared::MachineTypeContext& c, PortOptionsDialog& dialog) {
    const auto chosen = dialog.Execute(PortOf(role, c));
    if (!chosen) return;
    c.Neighbours.CloseSerialPort(role);
    PortOf(role, c) = *chosen;
}

}  // namespace

std::string PortSettingsMachineName(const shared::ConfigurationState& config) {
    return config.MachineFileName.empty() ? kDefaultMachineName : config.MachineFileName;
}

bool SetParameters1Click(shared::MachineTypeContext& c, PortOptionsDialog& dialog) {
    EditPort(shared::SerialPortRole::Link, c, dialog);
    return shared::WriteLinkPortSettings(PortSettingsMachineName(c.Config), c);
}

bool SetMachineComms1Click(shared::MachineTypeContext& c, PortOptionsDialog& dialog) {
    if (c.Neighbours.MachineLinkOn()) return false;
    const std::string name = PortSettingsMachineName(c.Config);
    shared::ReadMintPortSettings(name, c);
    EditPort(shared::SerialPortRole::Mint, c, dialog);
    return shared::WriteMintPortSettings(name, c);
}

}  // namespace trunovo::link
