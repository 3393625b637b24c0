#pragma once
// The Heidenhain panel as the program builds it: the program grid on the
// shared panel record and the run's CurrentLine, the lamps, the key
// dispatcher and the window TCrtForm, and what they reach of the program
// (the main and second editors, the message boxes, the students' and
// control folders with the save routines, the run's displays and the
// checked dialect).
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/run/app_state.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_simulation.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "platform/help.h"
#include "platform/message_boxes.h"
#include "panels/heidenhain/program/auto_store.h"
#include "panels/heidenhain/dialogue/axis_shift.h"
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/screen/crt_screen_state.h"
#include "panels/heidenhain/dialogue/editing_keys.h"
#include "panels/heidenhain/iso/iso_cursor_keys.h"
#include "panels/heidenhain/iso/iso_dialogue.h"
#include "panels/heidenhain/iso/iso_editor.h"
#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/keys/mode_keys.h"
#include "panels/heidenhain/screen/panel_menu.h"
#include "panels/heidenhain/keys/pellith_keys.h"
#include "panels/heidenhain/keys/panel_lamps.h"
#include "panels/heidenhain/program/program_grid.h"
#include "panels/heidenhain/program/program_keys.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "shared/settings/configuration.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

using services::AppState;
using services::MainViewKey;
using services::RunControlContext;

struct HeidenhainPanelPartsContext {
    // ProgramRunning.
    const AppState& App;
    shared::HeidenhainPanelState& Panel;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    const shared::ControlSelection& Control;
    // CncDir, StartFolder and the Auto Store setting.
    shared::ConfigurationState& Config;
    const shared::NumberStyle& Numbers;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    shared::MachineTypeContext& Machine;
    motion::DisplayForm& Display;
    // The checked control's folder word, as the file commands keep it.
    std::function<std::string()> ControlFolder;
    // ShowCurrentLine and the Fanuc 0M panel's page.
    ProgramSimulation& Run;
    MainWindow& Window;
    // The plain message box and the yes/no question of the dialogue.
    platform::MessageBoxes& Boxes;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

// What the panel's menu and an external keypad reach of the rest of the
// program, once it is built; each does nothing while unset.
struct HeidenhainPanelHooks {
    platform::Help* Help = nullptr;
    // The main window's G M Help button and "Machine &Link" item.
    std::function<void()> GMHelpButtonClick;
    std::function<void()> Vuzu328LinkClick;
    // The linked machine's reference run of an axis (0 X, 1 Y, 2 Z).
    std::function<void(int axis)> HomeOnClick;
    // The window printed on the printer set up.
    std::function<void(QWidget& window)> PrintWindow;
    // The keypad port's side of a keypad item (false: the port would not
    // open), the keypad's record of a release seen, and the main window's
    // view buttons the keypad presses.
    std::function<bool(heidenhain::PellithItem item, bool on)> SwitchKeypadLink;
    bool* KeypadReleaseSeen = nullptr;
    std::function<void(MainViewKey key)> MainViewKeyClick;
    // The text-command link's next command, replacing the pending one.
    std::function<void(const std::string& command)> SetLinkNextCommand;
};

class HeidenhainPanelParts {
public:
    explicit HeidenhainPanelParts(const HeidenhainPanelPartsContext& context);
    ~HeidenhainPanelParts();
    HeidenhainPanelParts(const HeidenhainPanelParts&) = delete;
    HeidenhainPanelParts& operator=(const HeidenhainPanelParts&) = delete;

    heidenhain::ProgramGrid& Grid() { return *grid_; }
    heidenhain::CrtForm& Window() { return *window_; }
    heidenhain::PanelLamps& Lamps() { return lamps_; }
    heidenhain::AutoStore& AutoStore() { return *autoStore_; }
    heidenhain::DialogueState& Dialogue() { return dialogueState_; }
    heidenhain::PellithKeys& Pellith() { return *pellith_; }
    heidenhain::PanelMenu& Menu() { return *menu_; }

    void UseProgramHooks(HeidenhainPanelHooks hooks) { hooks_ = std::move(hooks); }
    // The keypad timer's offer of the last key code received, while this
    // panel is the first visible one.
    void PellithAction(int code);
    // The main window's "Machine &Link" check mark changed.
    void ShowMachineLinkItem();

    // The program-wide cycle start is about to run the main editor: with
    // the panel shown in AUTO or SINGLE BLOCK the panel holds the program
    // (the set-up emptied the editor), so it is written into the editor
    // first: the grid of a conversational dialect, or the ISO list while
    // no program runs, the current line kept.
    void CopyGridBeforeRun();
    // The ISO editor over the panel's records.
    heidenhain::IsoEditor IsoEditor();
    // The ISO screen's page around the line, as the current-line display
    // asks for it.
    void ShowIsoPage(int line);
    // The same cycle start while the panel's MDI, HAND WHEEL or MANUAL
    // lamp is lit: the block typed on the panel becomes the main editor's
    // only line, run from line 0.
    void TakeEnteredBlock();
    // A lesson loaded a program into the main editor: the grid of a
    // conversational dialect is rebuilt from it; for ISO its lines from the
    // program's start line on are signed as the control stores them.
    void RebuildProgramGrid();
    void SignIsoProgramWords();
    // The graphics screen's menu as the panel sees it: open, and its close.
    std::function<bool()> OnGraphicsMenuShown;
    std::function<void()> OnCloseGraphicsMenu;
    // The graphics screen closed for good (a mode key leaves it).
    std::function<void()> OnCloseHeidenhainGraphics;
    // The graphics screen the panel's MOD, START, arrow and section keys
    // drive; none (nullptr) leaves those keys doing nothing.
    void UseGraphicsScreen(heidenhain::GraphicsScreen* screen);
    // The program directory loads a program as Load Cnc Program does
    // (false when there is no such file), and EXT rebuilds the billet for
    // the program it reads in.
    std::function<bool(const std::string& path)> OnLoadDemoCnc;
    // The panel saved the main editor's program as the file.
    std::function<void(const std::string& path)> OnProgramSaved;
    std::function<void()> OnNewBilletForProgram;

    // The mode keys and the block dialogue, once the run controls they
    // switch stand: the machine mode and the run's switches, the jog axis,
    // the decimal places INCH and REF set, and the text-command link's
    // queue. Until then, and after StopModeKeys, the keys do nothing.
    void UseModeKeys(RunControlContext& run, shared::NumberStyle& numbers, std::vector<std::string>& commsArray);
    void StopModeKeys();

    // The datum of the lit axes from the entry field (the datum-set
    // dialogues end with it).
    void ShowAxisShift();
    // Asks for a text (the touched diameter of a lathe's X datum); nothing
    // when the operator cancels.
    std::function<std::optional<std::string>(const std::string& caption, const std::string& prompt)> OnAskText;
    // What the current-line display reads of the panel: whether it is
    // shown and its lamps besides EDIT.
    void FillPanelView(interpreter::PanelView& view) const;
    // The window at the screen's right edge, as the program starts.
    void PlaceAtRightEdge(int screenWidth);

private:
    class Around;
    class Machine;
    class MenuAround;
    class PellithAround;

    void MenuCommand(const std::string& item);

    std::unique_ptr<Around> around_;
    std::unique_ptr<heidenhain::ProgramGrid> grid_;
    HeidenhainPanelPartsContext c_;
    heidenhain::PanelLampState lampState_;
    heidenhain::PanelLamps lamps_;
    heidenhain::KeyDispatcher keys_;
    heidenhain::CrtScreenState screen_;
    std::unique_ptr<heidenhain::AutoStore> autoStore_;
    HeidenhainPanelHooks hooks_;
    std::unique_ptr<MenuAround> menuAround_;
    std::unique_ptr<heidenhain::PanelMenu> menu_;
    std::unique_ptr<PellithAround> pellithAround_;
    std::unique_ptr<heidenhain::PellithKeys> pellith_;
    std::unique_ptr<heidenhain::ModeKeys> modeKeys_;
    heidenhain::DialogueState dialogueState_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<heidenhain::BlockDialogue> dialogue_;
    std::unique_ptr<heidenhain::IsoDialogue> isoDialogue_;
    std::unique_ptr<heidenhain::IsoCursorKeys> isoCursorKeys_;
    std::unique_ptr<heidenhain::EditingKeys> editingKeys_;
    std::unique_ptr<heidenhain::ProgramKeys> programKeys_;
    // The window belongs to the main window, which may go first.
    QPointer<heidenhain::CrtForm> window_;
};

}  // namespace trunovo::app
