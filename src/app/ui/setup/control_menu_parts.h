#pragma once
// The Control Type menu as the program runs it: the menu's records, the
// panel windows, "&Show MdiPanel" at the head of the menu, and the
// menu's neighbours forwarded to the program's parts. Until start-up has
// finished a switch only sets the kind: start-up loads the machine type
// itself once the control is checked, and the set-up window's choice waits
// for the students' tree. The design window's folders, the lesson bar and
// the CIM cell's poll come through hooks the program sets.
#include <functional>
#include <memory>

#include "app/commands/control_menu.h"
#include "app/commands/startup.h"
#include "app/ui/panels/control_panel_windows.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "services/run/app_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/settings_neighbours.h"

class QAction;

namespace trunovo::app {

using services::AppState;
using services::PanelColour;

class MachineKindParts;
class MainWindow;
class MainWindowParts;
class ProgramFileParts;
class RunControlParts;
class ToolingParts;

struct ControlMenuPartsContext {
    AppState& App;
    // Configuration, control selection, messages and messenger.
    StartupContext& Startup;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    shared::MachineTypeContext& Machine;
    // The program error list.
    shared::SettingsNeighbours& Settings;
    motion::DisplayForm& Display;
    MainWindow& Window;
    MainWindowParts& WindowParts;
    MachineKindParts& Kinds;
    ToolingParts& Tooling;
    ProgramFileParts& Files;
    RunControlParts& Strips;
    // The Fanuc panels' input boxes, their screen-colour strip and their
    // clocks' timer mode.
    platform::MessageBoxes& Boxes;
    const QImage& PanelScreenStrip;
    platform::TimerMode TimerMode;
};

class ControlMenuParts {
public:
    explicit ControlMenuParts(const ControlMenuPartsContext& context);
    ~ControlMenuParts();
    ControlMenuParts(const ControlMenuParts&) = delete;
    ControlMenuParts& operator=(const ControlMenuParts&) = delete;

    ControlMenu& Menu() { return *menu_; }
    ControlSwitchState& State() { return state_; }
    ControlPanelWindows& Panels() { return panels_; }
    FanucPanelParts& FanucPanels() { return *fanucPanels_; }
    QAction* ShowMdiPanel1() const { return showMdiPanel_; }

    // --- what other parts of the program provide ---
    std::function<void(int)> OnShowCurrentLine;
    // The colour at the right-hand end of the Heidenhain ramp picture.
    std::function<PanelColour()> OnRampColour;
    // After a choice from the menu: the windows that show the machine type.
    std::function<void()> OnControlChanged;
    // After a choice from the menu: the design window's folders.
    std::function<void()> OnSetupDesignFolders;
    // Before a switch clears the drawing; false keeps it and the control.
    std::function<bool()> OnMayClearDrawing;
    // The Heidenhain graphics screen's close, once the screen is built.
    std::function<void()> OnCloseHeidenhainGraphics;
    // The lesson bar: the control's lessons at the student's level, the
    // Write button, the lessons menu's root and the lesson list clicked
    // again.
    std::function<void()> OnResetToWriteLevel;
    std::function<bool()> WriteButtonIsDown;
    std::function<void()> OnWriteButton;
    std::function<void()> OnLorvane1Click;
    std::function<void()> OnClickLessonList;
    // The CIM cell program is loaded: its command file's poll starts.
    std::function<void()> OnEnableCimActiveTimer;
    // The lesson editor: whether it is shown, and closing it.
    std::function<bool()> OnLessonPrintWindowVisible;
    std::function<void()> OnCloseLessonPrintWindow;

    // The edition's menus shown again (the lesson editor's close).
    void ApplyEdition();

private:
    class Neighbours;

    ControlMenuPartsContext c_;
    ControlSwitchState state_;
    ControlPanelWindows panels_;
    std::unique_ptr<Neighbours> neighbours_;
    std::unique_ptr<FanucPanelParts> fanucPanels_;
    std::unique_ptr<ControlMenu> menu_;
    QAction* showMdiPanel_ = nullptr;
};

}  // namespace trunovo::app
