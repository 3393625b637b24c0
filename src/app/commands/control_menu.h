#pragma once
// The Control Type menu: choosing the emulated control, switching its
// operator panel on and off, and the three layouts that go with the panel.
// A switch makes the chosen item the one checked control and sets what
// follows from it (lesson delimiters, machine kind, program folders and
// extension, memory folder, machine files, training level, design folders)
// and lays out and starts the control's panel while "Show MdiPanel" is
// checked.
//
// A switch that cannot be made (the Heidenhain graphics screen is open, or
// the machine link is on) is refused before anything is saved or any check
// mark moves, so the previous control stays fully in force.
#include <optional>
#include <string>

#include "app/commands/new_billet.h"
#include "interpreter/state/interpreter_host.h"
#include "services/programs/program_dialog_settings.h"
#include "services/run/app_state.h"
#include "services/run/control_table.h"
#include "services/run/panel_host.h"
#include "services/run/window_layout.h"
#include "shared/machine/control_switch.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::app {

using services::AppState;
using services::CodedTurningDialect;
using services::FormResize;
using services::LayoutSender;
using services::LessonDelimiterPair;
using services::PanelColour;
using services::PanelHost;
using services::ProgramDialogSettings;
using services::ProgramFolderSet;

// Who runs a control handler. Only a choice from the menu saves the machine
// being left, re-points the design window and clicks the lesson list again.
enum class ControlSender { MenuItem, ShowMdiPanel, Other };

// What the last completed switch set; other parts read it.
struct ControlSwitchState {
    ProgramFolderSet ProgramFolder;
    // The program dialogs' extension, filter and initial folder, and the
    // memory folder word (ControlFolder), fixed by the units at the switch.
    ProgramDialogSettings Dialogs;
    // None until a control that sets them has been chosen.
    std::optional<LessonDelimiterPair> LessonDelimiters;
    int CodedTurningDialect = 0;
    bool EuromacFormat = false;
};

// The folder of a CIM cell's files (the cell program and its command file)
// for the control last chosen, and the cell program in it: "CimProgram"
// with the control's extension. Real paths.
std::string CimCellFolder(const ControlSwitchState& state);
std::string CimProgramPath(const ControlSwitchState& state);

// What the menu reaches outside its records. The program forwards these to
// its windows and services (the design window, the lessons, the machine
// link among them); tests record the calls.
class ControlMenuNeighbours {
public:
    virtual ~ControlMenuNeighbours() = default;

    // --- machine kind and machine files ---
    // False when the set-up refused.
    virtual bool SetupMachineKind(shared::MachineKind kind) = 0;
    virtual void LoadMachineType(const std::string& name) = 0;
    virtual void LoadMcodeList(const std::string& name) = 0;
    virtual void LoadProgramErrorList(const std::string& name) = 0;
    // Path's extension (from its file name's first ".") replaced by ".set"
    // and ".tlg".
    virtual void LoadBilletSettings(const std::string& path) = 0;
    virtual void ReadToolingFile(const std::string& path) = 0;
    // The caption of the machine label at the window's foot.
    virtual std::string MachineLabelText() const = 0;

    // --- program files ---
    // The dialogs' extension, filter and folders; the save dialog forgets
    // its file name.
    virtual void UseDialogSettings(const ProgramDialogSettings& settings) = 0;
    // Loads a program into the main editor without a dialog, with its file
    // name part and three blanks as the editor's title; false when it
    // cannot be read.
    virtual bool LoadCimProgram(const std::string& path) = 0;

    // --- main window ---
    virtual void ShowToolNumber() = 0;
    virtual void ShowFeedRate() = 0;
    virtual void ShowPositions() = 0;
    virtual void ShowCurrentLine(int line) = 0;
    virtual void NewBillet1Click(NewBilletSender sender) = 0;
    virtual void AutoButtonClick() = 0;
    virtual void AutoStepClick() = 0;
    virtual void ApplyMachineMode() = 0;
    // The three-dimensional view is drawn again at its next update.
    virtual void MarkGraphicsChanged() = 0;
    virtual void CloseHeidenhainGraphics() = 0;
    // The Control Type menu's check marks follow the records.
    virtual void ShowControlChecks() = 0;

    // --- main window layout ---
    virtual void SingleEditLayout() = 0;
    virtual void FullScreen1Click(LayoutSender sender) = 0;
    virtual void SingleEdit1Click(LayoutSender sender) = 0;
    virtual void FormResize() = 0;
    virtual int ScreenWidth() const = 0;
    virtual int MainWindowWidth() const = 0;
    virtual void SetMainWindowWidth(int width) = 0;
    virtual void SetMainWindowLeft(int left) = 0;
    // The editor panel and its bar shown, or the data-entry panel (Panel2).
    virtual void ShowEditorPanels() = 0;
    virtual void ShowPanel2(bool visible) = 0;
    // The metric or the inch jog list in front.
    virtual void BringJogListToFront(bool metric) = 0;
    virtual void ShowSwitchPanel() = 0;
    // The reduced menu of a panel layout, and the full menu again.
    virtual void DncOnlyMenus() = 0;
    virtual void ApplyEdition() = 0;
    // The colour at the right-hand end of the Heidenhain ramp picture.
    virtual PanelColour HeidenhainRampColour() const = 0;

    // --- lessons ---
    virtual void ResetToWriteLevel() {}
    virtual bool WriteButtonDown() const { return true; }
    virtual void WriteButtonClick() {}
    virtual bool LessonPrintWindowVisible() const { return false; }
    virtual void CloseLessonPrintWindow() {}
    virtual void Lorvane1Click() {}
    // The lesson list clicked again: the main window's list, or the lesson
    // print window's.
    virtual void ClickLessonList(bool mainWindowList) { (void)mainWindowList; }

    // --- design window ---
    virtual void SetupDesignFolders() {}
    // Every switch starts the design window's drawing afresh: with unsaved
    // entities the user is asked to store them first. False when the user
    // keeps the drawing, and the switch is then not made.
    virtual bool MayClearDrawing() { return true; }

    // --- machine link ---
    // The 500 ms cell hand-shake.
    virtual void EnableCimActiveTimer() {}
};

struct ControlMenuContext {
    // InstallFolder, for the Heidenhain file list.
    AppState& App;
    // Units, the students' folder (CncDir), the start folder, the machine
    // type remembered per control.
    shared::ConfigurationState& Config;
    shared::ControlSelection& Selection;
    // ShowMdiPanel1, ParameterMode, the open dialog's file name.
    interpreter::HostSwitches& Switches;
    // The machine being left is saved from here; the kind's tool folders
    // and the "CIM Active" box live here too.
    shared::MachineTypeContext& Machine;
    int& CurrentLine;
    int& CurrentToolRow;
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
    ControlSwitchState& State;
    PanelHost& Panels;
    ControlMenuNeighbours& Neighbours;
};

class ControlMenu final : public shared::ControlSwitch {
public:
    explicit ControlMenu(const ControlMenuContext& context) : c_(context) {}

    // shared::ControlSwitch: start-up, the set-up window and lessons select
    // by program, the menu by its item.
    void SelectControl(shared::ControlType type, bool fromMenu) override;

    // The handler of a control item (Heidenhain145Click ... Siemens802DMillClick).
    // The items that are never shown do nothing.
    void ControlClick(shared::ControlType type, ControlSender sender);
    void UncheckAllControls();
    // "&Show MdiPanel".
    void ShowMdiPanel1Click(ControlSender sender);
    void HideControlPanels();
    void ShowControlPanelForm(ControlSender sender);
    void ShowPlainEditor();

private:
    class Switch;
    void ShowMessage(int number);

    ControlMenuContext c_;
};

// Start-up, the set-up window and lessons are given the control switch
// before the menu's own parts exist; this hands their selections on once
// it has a menu, and drops them before.
class ControlSwitchForward final : public shared::ControlSwitch {
public:
    void UseMenu(shared::ControlSwitch* menu) { menu_ = menu; }
    void SelectControl(shared::ControlType type, bool fromMenu) override {
        if (menu_) menu_->SelectControl(type, fromMenu);
    }

private:
    shared::ControlSwitch* menu_ = nullptr;
};

}  // namespace trunovo::app
