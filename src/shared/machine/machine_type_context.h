#pragma once
// Everything the machine-type files are read into and written from, and the
// services their readers and writers need. The composition root owns one
// MachineTypeState for the program and builds the context around it once.
#include <string>
#include <vector>

#include "platform/serial_port_settings.h"
#include "shared/machine/machine_data_path.h"
#include "shared/machine/machine_neighbours.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/text/number_text.h"
#include "shared/text/syntax_checker.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::shared {

// The names of the billet pictures the picture designer offers for each
// machine kind; the first is the picture a billet falls back to.
struct BilletPictureLists {
    std::vector<std::string> Punch;
    std::vector<std::string> Mill;
    std::vector<std::string> Turn;
};

struct MachineTypeState {
    MachineDataFolder Folder;
    MachineSettings Settings;
    MachineValues Values;
    ToolTable Tools;
    // The tool library window's list: one tool line each.
    std::vector<std::string> ToolLibraryList;
    SerialPortSettings LinkPort = LinkPortAtStart();  // DNC and keypad, ".dnc"
    SerialPortSettings MintPort = MintPortAtStart();  // framed link, ".dnf"
    // The machine's M codes, "action=code" each, as the interpreters search them.
    std::vector<std::string> McodeList;
    SyntaxCheckerState Syntax;
    BilletPictureLists BilletPictures;
    // A machine file has been read since start: only then are there
    // settings of a machine type to save.
    bool MachineLoaded = false;
    // Files of the machine type read but not whole (damaged, or a value in
    // them out of bounds and not taken), by real path: the settings in use
    // are not what they hold, so none is written over without a yes.
    std::vector<std::string> FilesNotReadWhole;
};

struct MachineTypeContext {
    MachineTypeState& Machine;
    // CncDir (where machine types are read and saved), the units, the kind
    // and the active machine type (MachineFileName) with the one remembered
    // for each control.
    ConfigurationState& Config;
    const ControlSelection& Control;
    // Root of the installation: the machine list, M codes, syntax checker
    // files and billet pictures.
    const std::string& InstallFolder;
    const NumberStyle& Numbers;
    const MessageTable& Messages;
    shared::Messenger& Messenger;
    MachineNeighbours& Neighbours;
};

}  // namespace trunovo::shared
