#include "app/commands/startup.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/run/startup_steps.h"
#include "shared/machine/machine_type.h"
#include "shared/machine/machine_type_path.h"

namespace trunovo::app {

using services::ApplyProductTexts;

namespace {
constexpr int kMsgConfigurationMissing = 595;
constexpr int kMsgConfigurationDamaged = 804;
constexpr int kMsgMessagesMissing = 808;
}

StartupLoad LoadMessagesAndConfiguration(StartupContext& c, const std::string& startFolder,
                                         const shared::ScreenGeometry& screen) {
    c.App.InstallFolder = startFolder;
    c.Config.StartFolder = startFolder;
    c.Config.CncDir = startFolder;

    const std::string messagesPath =
        platform::RealPath(platform::JoinPath(platform::JoinPath(startFolder, "messages"), "Heiden.msg"));
    if (!c.Messages.LoadMessageList(messagesPath)) {
        // Without the file every message would be empty; this one cannot
        // come from it.
        c.Messenger.ShowMessagePaused("Trunovo cannot start: the message file " + messagesPath +
                                      " is missing or cannot be read.");
        return StartupLoad::MessagesMissing;
    }
    c.Messages.BuildMessageTable(c.Config.TurningMode != 0, c.Captions);

    const std::string configPath = platform::RealPath(platform::JoinPath(startFolder, "Pellith.Cfg"));
    const auto lines = platform::ReadTextLines(configPath);
    if (!lines) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgConfigurationMissing) + "  " + configPath);
        c.App.ConfigFileMissing = true;
        return StartupLoad::ConfigurationMissing;
    }
    if (const std::optional<int> fault = shared::ConfigurationFault(*lines)) {
        // The file stays as it is for whoever can mend it; the program runs
        // on the settings it starts with and asks before it writes over it.
        c.App.ConfigurationDamaged = true;
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgConfigurationDamaged) + "  " + configPath + "  " +
                                      c.Messages.Text(*fault));
        shared::LoadSettings({}, screen, c.Config);
        // Nothing of the user's layout is known: the window is laid out
        // from the screen, as on a first start, with the editor beside the
        // graphics as the shipped configuration has it.
        shared::LayOutFromScreen(c.Config, screen);
        c.Config.EditorBelow = false;
        // The defaults name no control: the program starts on the shipped
        // one, whose set-up picks a machine of its kind.
        c.Config.LastControl = shared::ControlKeyword(shared::ControlType::FanucMill1);
    } else {
        // A file cut short still holds the user's first settings: they are
        // taken, the rest keep their defaults, and the file is not written
        // over without a yes.
        if (shared::ConfigurationCutShort(*lines)) {
            c.App.ConfigurationDamaged = true;
            c.Messenger.ShowMessagePaused(c.Messages.Text(shared::kMsgSettingsFileDamaged) + "  " + configPath + "  " +
                                          c.Messages.Text(shared::kMsgFileCutShort));
        }
        shared::LoadConfigurationFile(*lines, configPath, screen, c.Config, c.Messages, c.Messenger);
    }

    // The folders read from the file last only until here: the program works
    // from the folder it was started in until the set-up window says otherwise.
    c.App.InstallFolder = startFolder;
    c.Config.StartFolder = startFolder;
    c.Config.CncDir = startFolder;

    ApplyProductTexts(c.Captions);
    LoadLanguageTexts(c);
    return StartupLoad::Loaded;
}

void LoadLanguageTexts(StartupContext& c) {
    const bool turning = c.Config.TurningMode != 0;
    c.Messages.LoadMessageList(shared::LanguageFilePath(c.App.InstallFolder, "Heiden", c.Config.Language));
    c.Messages.BuildMessageTable(turning, c.Captions);
    c.Messages.ApplyDesignFormTexts(c.Captions);
    c.Messages.LoadMessageList(shared::LanguageFilePath(c.App.InstallFolder, "Trunovo", c.Config.Language));
    shared::ApplyMenuTexts(c.Messages.MessageList, turning, c.Messages, c.Captions, c.App.MachineMode);
    c.Captions.Changed();
}

void ReportMissingMessages(StartupContext& c) {
    const std::vector<int> missing = c.Messages.MissingNumbers();
    if (missing.empty()) return;
    // The file may lack this text too.
    std::string text = c.Messages.Count() > kMsgMessagesMissing
                           ? c.Messages.Text(kMsgMessagesMissing)
                           : "The message file lacks the texts of these messages, which show their numbers instead:";
    text += "  " + c.Messages.TableFile() + " ";
    for (std::size_t k = 0; k < missing.size(); ++k) text += (k ? ", " : " ") + std::to_string(missing[k]);
    c.Messages.ForgetMissingNumbers();
    c.Messenger.ShowMessagePaused(text);
}

void SelectLastControl(StartupContext& c) {
    c.Config.TurningMode = c.Config.TurningMode ? 0 : 1;
    shared::SelectControlByKeyword(c.Config.LastControl, c.Controls);
}

void LoadMachineTypeAtStartup(StartupContext& c, shared::MachineTypeContext& machine) {
    machine.Machine.Settings.UnitsOfMeasure1 = c.Config.MetricUnits ? 1 : 0;
    shared::ApplyEdition(machine.Machine.Folder);
    // An installation without a machine data tree starts on the settings'
    // own values; the set-up window creates the tree later.
    if (shared::MachineDataFolderExists(machine)) shared::LoadActiveMachineType(machine);
}

void WriteConfigurationOnClose(StartupContext& c, const shared::ScreenGeometry& screen) {
    shared::SavePellithTimerTimer(c.Config, c.Control, screen, c.App.ProgramRunning, c.Messages, c.Messenger);
}

}  // namespace trunovo::app
