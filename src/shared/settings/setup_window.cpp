/*
 * Runs the set-up window from a record of its state, and Changed tells the window when that record
 * has altered. FormShow fills the record, the edit and click handlers alter it or the shared
 * configuration, and OKBtnClick applies the result. A units change goes through the settings
 * dialog and back into FormShow, so showing can also happen in the middle of a configuration
 * reload. The machine type travels as a name in the configuration, which LoadNamedMachine turns
 * into loaded data.
 */
#include "shared/settings/setup_window.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/mcode_list.h"
#include "shared/machine/students_tree.h"
#include "shared/messages/shared_messages.h"
#include "shared/settings/file_name_parts.h"
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgStudentsFolder = 224;

constexpr float kMetricStartFeed = 500;
constexpr float kInchStartFeed = 5;

// The settings a supervisor may reach whatever the machine link offers.
constexpr const char* kSupervisorMenuItems[] = {"SetMachineComms1", "Setparameters1", "Tooling1",
                                                "NextMoveSt1",      "NextMoveESB",    "RS232Options1",
                                                "NextStep",         "NextMoveESBUSB"};

}  // namespace

void SetupWindow::Changed() {
    if (OnChanged) OnChanged();
}

void SetupWindow::SetHelpContext(int context) {
    state_.HelpContext = context;
    Changed();
}

void SetupWindow::FormShow() {
    MachineTypeContext& m = c_.Machine;
    state_.Visible = true;
    state_.CopyPanelVisible = false;
    c_.Settings.ApplyUnitsOfMeasure();
    FillMachineFileList();
    if (!platform::FolderExists(m.Config.CncDir)) m.Config.CncDir = m.InstallFolder;
    state_.StudentsDirCaption = m.Messages.Text(kMsgStudentsFolder);
    Changed();
}

void SetupWindow::FormClose() {
    state_.Visible = false;
    c_.Neighbours.SetSettingsUnitsChoiceEnabled(false);
    c_.Neighbours.ShowCurrentLine(0);
    c_.Neighbours.SetStartupFinished();
    Changed();
}

void SetupWindow::FormHelp() { c_.Neighbours.SelectHelpFile(c_.Machine.Config.TurningMode ? "Lathrix" : "Trunovo"); }

void SetupWindow::HelpKeyPress() {
    // ShowHelpContext opens the file in force, so the file has to be selected before the topic.
    FormHelp();
    c_.Neighbours.ShowHelpContext(state_.HelpContext);
}

bool SetupWindow::PasswordMatches() const {
    return shared::PasswordMatches(c_.Machine.Config.SupervisorPassword, state_.Password);
}

void SetupWindow::PasswordEditChange(const std::string& text) {
    state_.Password = text;
    if (PasswordMatches()) {
        state_.SupervisorFieldsEnabled = true;
        state_.UnitsEnabled = true;
    } else {
        // The units stay open once a supervisor opened them.
        state_.SupervisorFieldsEnabled = false;
    }
    Changed();
}

void SetupWindow::SetUnitsOfMeasure(int item) {
    // Setting the item already shown stops here, which keeps the dialog's switch and FormShow from
    // running again for no change.
    if (state_.UnitsOfMeasure1 == item) return;
    state_.UnitsOfMeasure1 = item;
    UnitsOfMeasure1Click();
}

void SetupWindow::UnitsOfMeasure1Click() {
    // The settings dialog switches the units while this window is shown.
    c_.Settings.SetUnitsOfMeasure(state_.UnitsOfMeasure1);
    // A refused switch put the dialog's choice back; this window shows it.
    state_.UnitsOfMeasure1 = c_.Machine.Machine.Settings.UnitsOfMeasure1;
    // Showing again refreshes the machine list and the folder check, and marks the window visible;
    // a caller that means to close it has to do so afterwards.
    FormShow();
}

void SetupWindow::SpeedButton1Click() {
    // With the two folders equal, OKBtnClick skips both the configuration reload and the students'
    // tree.
    c_.Machine.Config.CncDir = c_.Machine.InstallFolder;
    Changed();
}

void SetupWindow::LoadNamedMachine() {
    MachineTypeContext& m = c_.Machine;
    LoadMachineType(m.Config.MachineFileName, m);
    // A missing machine file falls back to another one; the M codes and the
    // error list follow the machine type actually loaded.
    LoadMcodeList(m.Config.MachineFileName, m);
    c_.SettingsAround.LoadProgramErrorList(m.Config.MachineFileName);
}

void SetupWindow::ListBox1Click(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= state_.MachineNames.size()) return;
    state_.SelectedMachine = index;
    c_.Machine.Config.MachineFileName = state_.MachineNames[static_cast<std::size_t>(index)];
    LoadNamedMachine();
    c_.Settings.OKBtnClick();
    Changed();
}

void SetupWindow::FillMachineFileList() {
    MachineTypeContext& m = c_.Machine;
    const std::vector<std::string> files =
        platform::ListFolder(platform::JoinPath(m.InstallFolder, m.Machine.Folder.MachineDataPath), "*.mch");
    state_.MachineNames.clear();
    state_.SelectedMachine = -1;
    const std::string active = UpperAscii(m.Config.MachineFileName);
    for (const std::string& file : files) {
        state_.MachineNames.push_back(CutAtFirstDot(file));
        // The comparison ignores ASCII case, and with several matches the last one stays selected.
        // The entry was just appended, so its index is the new size less one: a match on the third
        // file gives 3 - 1 = 2.
        if (UpperAscii(state_.MachineNames.back()) == active)
            state_.SelectedMachine = static_cast<int>(state_.MachineNames.size()) - 1;
    }
    // An empty machine folder leaves the active machine type and its label
    // as they are: there is nothing better to name.
    if (state_.MachineNames.empty()) {
        Changed();
        return;
    }
    // An active name with no file here is replaced by the first listed one, in the configuration
    // as well as on screen. The replacement is only named at this point; its data is loaded by
    // LoadNamedMachine, on a list click or OK.
    if (state_.SelectedMachine < 0) {
        m.Config.MachineFileName = state_.MachineNames.front();
        state_.SelectedMachine = 0;
    }
    m.Neighbours.ShowMachineLabel(m.Messages.Text(kMsgActiveMachine) + "  " + m.Config.MachineFileName);
    Changed();
}

bool SetupWindow::ReloadConfigurationFromCncDir() {
    ConfigurationState& config = c_.Machine.Config;
    const std::string path = platform::RealPath(platform::JoinPath(config.CncDir, "Pellith.Cfg"));
    // A missing or unreadable file returns before anything is changed, so the configuration in
    // force stays.
    if (!platform::FileExists(path)) return false;
    const auto lines = platform::ReadTextLines(path);
    if (!lines) return false;
    LoadConfigurationFile(*lines, path, c_.Neighbours.Screen(), config, c_.Machine.Messages, c_.Machine.Messenger);
    c_.Neighbours.ConfigurationReloaded();

    const int units = config.MetricUnits ? 1 : 0;
    // The dialog is told directly because this window's SetUnitsOfMeasure returns early when its
    // own item already equals units. With the item at 1 and a metric file, only this first call
    // reaches the dialog.
    c_.Settings.SetUnitsOfMeasure(units);
    SetUnitsOfMeasure(units);
    c_.Neighbours.SetupMachineKind(config.TurningMode != 0);
    c_.Neighbours.SetFeedRate(config.MetricUnits ? kMetricStartFeed : kInchStartFeed);
    return true;
}

void SetupWindow::ApplySupervisorSettings() {
    SupervisorControls& s = c_.Supervisor;
    s.EnableToolOptions();
    s.MakeTopicBoxesEditable();
    s.SetLessonButtonCaptions("Create Lessons", "Create Examples");
    s.ShowMainMenuItem("ShowVuzu328", true);

    // The link setting decides two pages: with it MachineControl and SelectTooling are shown and
    // BilletSettings becomes the active page; without it both are hidden along with their menu
    // items, and the active page is left as it is.
    if (c_.Machine.Config.MachineLinkMenuVisible) {
        for (SettingsPage page : {SettingsPage::MachineControl, SettingsPage::RS232Options,
                                  SettingsPage::MachineSettings, SettingsPage::SelectTooling,
                                  SettingsPage::BilletSettings, SettingsPage::ToolOffsets})
            s.ShowSettingsPage(page, true);
        for (const char* item : {"MachineSettings1", "BilletSettings1", "MachineControl1"})
            s.ShowMainMenuItem(item, true);
        s.SetActiveSettingsPage(SettingsPage::BilletSettings);
    } else {
        s.ShowSettingsPage(SettingsPage::MachineControl, false);
        s.ShowSettingsPage(SettingsPage::SelectTooling, false);
        for (SettingsPage page : {SettingsPage::RS232Options, SettingsPage::MachineSettings,
                                  SettingsPage::BilletSettings, SettingsPage::ToolOffsets})
            s.ShowSettingsPage(page, true);
        for (const char* item : {"MachineSettings1", "BilletSettings1", "ToolOffsets1", "RS232Options1"})
            s.ShowMainMenuItem(item, true);
        for (const char* item : {"SelectTooling1", "MachineControl1"}) s.ShowMainMenuItem(item, false);
    }
    for (const char* item : kSupervisorMenuItems) s.ShowMainMenuItem(item, true);
    s.ShowDrawingMode();
}

void SetupWindow::CreateStudentsTree() {
    MachineTypeContext& m = c_.Machine;
    // The callback puts each path it is given into the record and calls Changed, so the window can
    // show progress while the tree is being made.
    const StudentsTreeReport report = shared::CreateStudentsTree(
        m.InstallFolder, m.Config.CncDir, m.Machine.Folder.MachineToolsFolder, [this](const std::string& path) {
            state_.CopyPanelVisible = true;
            state_.CopyEdit = path;
            Changed();
        });
    state_.CopyPanelVisible = false;
    Changed();
    if (report.FailedPaths.empty()) return;
    // One message for the lot: a folder that cannot be written usually
    // fails every copy below it.
    std::string text = m.Messages.Text(kMsgCannotBeWritten) + "  ";
    for (std::size_t i = 0; i < report.FailedPaths.size(); ++i) text += (i ? "\n" : "") + report.FailedPaths[i];
    m.Messenger.ShowMessagePaused(text);
}

void SetupWindow::OKBtnClick() {
    MachineTypeContext& m = c_.Machine;
    ConfigurationState& config = m.Config;
    state_.SavedMainCaption = c_.Neighbours.MainCaption();
    SelectControlByKeyword(config.LastControl, c_.Controls);

    // A matching password turns supervisor mode on before the reload test below, so such an OK
    // keeps the current configuration. The mode is not switched off here, and the extra controls
    // need the password itself, not just a mode set earlier.
    if (PasswordMatches()) config.SupervisorMode = true;
    if (config.SupervisorMode && PasswordMatches()) ApplySupervisorSettings();

    if (!config.CncDir.empty() && config.CncDir != m.InstallFolder) {
        if (!config.SupervisorMode) ReloadConfigurationFromCncDir();
        CreateStudentsTree();
    }

    // Closing has to follow the reload, because a units change in there runs FormShow and sets
    // Visible again.
    FormClose();
    c_.Neighbours.ClearSecondEditor();
    c_.Neighbours.LoadLanguageTexts();
    if (config.SelectFanucPanel) c_.Neighbours.ShowMdiPanel1Click();
    c_.Neighbours.SetAboutNameLabel(UpperAscii(FileNamePart(c_.Neighbours.ProgramFilePath())));
    // The name is read last, since the reload and the refilled list may both have changed it.
    LoadNamedMachine();
}

}  // namespace trunovo::shared
