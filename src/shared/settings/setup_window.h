#pragma once
// The set-up window's logic: at start-up the operator confirms the
// students' folder, the language, the units and the machine type, and may
// give the supervisor password. OK applies the choices: the students'
// configuration, their data tree, supervisor mode, the texts of the
// language and the active machine type.
//
// The folder, the language and the "Select Fanuc Panel" box are fields of
// the configuration (CncDir, Language, SelectFanucPanel), because the rest
// of the program reads them; the window shows them and this class's own
// record, and writes what the operator types straight into them.
#include <functional>
#include <string>
#include <vector>

#include "shared/machine/control_switch.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"
#include "shared/settings/settings_dialog.h"
#include "shared/settings/settings_neighbours.h"

namespace trunovo::shared {

// The controls a supervisor is given, in windows the set-up window does
// not own. Each call does nothing here; the composition root forwards the
// ones whose windows exist, and tests record them.
class SupervisorControls {
public:
    virtual ~SupervisorControls() = default;

    // The tool library window's "Tool Options" menu (ToolOptions1).
    virtual void EnableToolOptions() {}
    // The main window's topic box (Folders) and CNCComboBox take typing.
    virtual void MakeTopicBoxesEditable() {}
    // The main window's lesson buttons WriteButton and LorvaneButton.
    virtual void SetLessonButtonCaptions(const std::string& /*write*/, const std::string& /*lorvane*/) {}
    // A main menu item or top menu by its control name.
    virtual void ShowMainMenuItem(const std::string& /*name*/, bool /*visible*/) {}
    // A page of the settings dialog with its tab.
    virtual void ShowSettingsPage(SettingsPage /*page*/, bool /*visible*/) {}
    virtual void SetActiveSettingsPage(SettingsPage /*page*/) {}
    // The design window's DrawingMode menu item.
    virtual void ShowDrawingMode() {}
};

// What the set-up window asks of windows and services owned elsewhere.
// Each call does nothing here; the composition root forwards to the
// owners, and tests record the calls.
class SetupWindowNeighbours {
public:
    virtual ~SetupWindowNeighbours() = default;

    // --- main window ---
    virtual std::string MainCaption() const { return {}; }
    // The configuration was read again: the main window takes its size,
    // layout, editor font and machine-link menu from it.
    virtual void ConfigurationReloaded() {}
    virtual ScreenGeometry Screen() const { return {}; }
    virtual void ClearSecondEditor() = 0;
    // "Show MdiPanel": shows the checked control's panel.
    virtual void ShowMdiPanel1Click() {}
    // The program's own file, whose name the About box shows.
    virtual std::string ProgramFilePath() const { return {}; }
    virtual void SetAboutNameLabel(const std::string& text) = 0;
    virtual void SelectHelpFile(const std::string& /*name*/) {}
    // Opens the help file in force at the topic.
    virtual void ShowHelpContext(int context) = 0;
    virtual void SetStartupFinished() {}

    // --- settings dialog: its units choice ---
    virtual void SetSettingsUnitsChoiceEnabled(bool /*enabled*/) {}

    // --- interpreter and run ---
    virtual void ShowCurrentLine(int /*line*/) {}
    // FeedRate and the active feed.
    virtual void SetFeedRate(float /*feed*/) {}

    // --- messages ---
    // The numbered messages and the menu texts of the configured language.
    virtual void LoadLanguageTexts() {}

    // --- machine kind ---
    // The set-up of the lathe or of the milling machine.
    virtual void SetupMachineKind(bool /*turning*/) {}
};

struct SetupWindowContext {
    // The configuration (CncDir, Language, password, units, kind), the
    // installation folder, the messages and the machine label.
    MachineTypeContext& Machine;
    SettingsDialog& Settings;
    // The program error list of a machine type.
    SettingsNeighbours& SettingsAround;
    ControlSwitch& Controls;
    SetupWindowNeighbours& Neighbours;
    SupervisorControls& Supervisor;
};

// The window's own controls.
struct SetupWindowState {
    bool Visible = false;
    std::string Password;
    // CncDir, Language and SpeedButton1.
    bool SupervisorFieldsEnabled = false;
    bool UnitsEnabled = false;
    int UnitsOfMeasure1 = 1;  // 0 "Imperial Programming", 1 "Metric Programming"
    // ListBox1: the machine types of the machine folder.
    std::vector<std::string> MachineNames;
    int SelectedMachine = -1;
    std::string StudentsDirCaption = "Students Dir";
    int HelpContext = 10002;
    // CopyPanel and CopyEdit: what the students' tree is making.
    bool CopyPanelVisible = false;
    std::string CopyEdit;
    // The main window's caption as OK found it; the machine link puts it
    // back when it unlinks.
    std::string SavedMainCaption;
};

inline constexpr int kSetupHelpContext = 10002;
inline constexpr int kMachineListHelpContext = 10003;
inline constexpr int kUnitsHelpContext = 10004;
inline constexpr int kStudentsFolderHelpContext = 10005;
inline constexpr int kLanguageHelpContext = 10006;

class SetupWindow {
public:
    explicit SetupWindow(SetupWindowContext context) : c_(context) {}

    const SetupWindowState& State() const { return state_; }
    ConfigurationState& Config() { return c_.Machine.Config; }

    // The window shows the record again, and closes once the record says
    // it is closed; set by the window.
    std::function<void()> OnChanged;

    void FormShow();
    void FormClose();
    void FormHelp();
    // The help key: the window's help file, opened at the window's topic
    // (the part the pointer passed over last).
    void HelpKeyPress();

    // The operator typed into the password box.
    void PasswordEditChange(const std::string& text);
    // Sets the units item as code or a click does; a change runs the
    // click handler.
    void SetUnitsOfMeasure(int item);
    void UnitsOfMeasure1Click();
    // A machine type of the list was clicked.
    void ListBox1Click(int index);
    void SpeedButton1Click();
    void LanguageMouseMove() { SetHelpContext(kLanguageHelpContext); }
    void ListBox1MouseMove() { SetHelpContext(kMachineListHelpContext); }
    void CncDirMouseMove() { SetHelpContext(kStudentsFolderHelpContext); }
    void OKBtnClick();

    // The machine types of the installation's machine folder, with the
    // active one selected; the machine label follows.
    void FillMachineFileList();
    // Reads the students' configuration file when there is one; true when
    // it was read.
    bool ReloadConfigurationFromCncDir();
    void ApplySupervisorSettings();

private:
    void SetHelpContext(int context);
    void Changed();
    bool PasswordMatches() const;
    void CreateStudentsTree();
    // The machine type by the active name, its M codes and its program
    // error list.
    void LoadNamedMachine();

    SetupWindowContext c_;
    SetupWindowState state_;
};

}  // namespace trunovo::shared
