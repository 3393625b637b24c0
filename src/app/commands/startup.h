#pragma once
// The start-up steps that load the message texts and the configuration, and
// the close step that writes the configuration back.
#include <string>

#include "services/run/app_state.h"
#include "shared/machine/control_switch.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"

namespace trunovo::app {

using services::AppState;

struct StartupContext {
    AppState& App;
    shared::MessageTable& Messages;
    shared::CaptionStore& Captions;
    shared::ConfigurationState& Config;
    shared::ControlSelection& Control;
    shared::Messenger& Messenger;
    shared::ControlSwitch& Controls;
};

enum class StartupLoad {
    Loaded,
    // Message 595 was shown; the caller closes the main window, which
    // writes a configuration file for the next start.
    ConfigurationMissing,
    // The program cannot speak to the user without its message file; an
    // English text naming the missing file was shown.
    MessagesMissing,
};

// Reads the message files and "Pellith.Cfg" from the start folder, in the
// order start-up needs them: "Heiden.msg" first, so that a missing
// configuration file can be reported (message 595, two blanks, the path);
// then the product's texts, the language files and the menu texts.
StartupLoad LoadMessagesAndConfiguration(StartupContext& context, const std::string& startFolder,
                                         const shared::ScreenGeometry& screen);

// Selects the control the configuration names. The machine kind is inverted
// first, so that the control's own set-up always runs a kind switch.
void SelectLastControl(StartupContext& context);

// The edition's machine-tools folder; then, when the students' tree holds
// machine data for the units and kind, the machine type the configuration
// names. The settings dialog's units follow the configuration.
void LoadMachineTypeAtStartup(StartupContext& context, shared::MachineTypeContext& machine);

// Every close of the main window writes the configuration file.
void WriteConfigurationOnClose(StartupContext& context, const shared::ScreenGeometry& screen);

// Once start-up has shown its windows: a message file too short for the
// texts they asked for is named, with the numbers it lacks.
void ReportMissingMessages(StartupContext& context);

// Reloads the message and menu-text files for the language, as start-up and
// the set-up window do.
void LoadLanguageTexts(StartupContext& context);

}  // namespace trunovo::app
