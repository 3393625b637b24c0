#pragma once
// The four Fanuc panel windows as the program builds them at start-up: the
// panels' operations on their records, one window each, and what they
// reach of the program (the students' folder and the control's folder,
// the run, the message boxes, help, the main window's place, Store Memory
// and printing). The windows are the panels' read-out windows and show the
// modal codes the interpreter writes.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPointer>

#include "app/commands/control_menu.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "link/pellith_keypad.h"
#include "motion/display/display_form.h"
#include "panels/fanuc/keys/panel_keys.h"
#include "panels/fanuc/model/fanuc_panels.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/message_boxes.h"
#include "platform/timer.h"
#include "services/run/app_state.h"
#include "services/run/panel_host.h"
#include "services/run/panel_programs.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"

namespace trunovo::app {

using services::AppState;
using services::Layout;
using services::PanelWindow;

class MainWindowParts;
class ProgramFileParts;
class RunControlParts;

struct FanucPanelPartsContext {
    AppState& App;
    const shared::ConfigurationState& Config;
    // The control's folder word of the last switch.
    const ControlSwitchState& Switch;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    // The main editor the panels copy their programs into and out of.
    shared::EditorLines& MainEditor;
    motion::DisplayForm& Display;
    RunControlParts& Strips;
    ProgramFileParts& Files;
    MainWindowParts& WindowParts;
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
    platform::MessageBoxes& Boxes;
    // The main window's width and place, as the Control Type menu sets
    // them.
    ControlMenuNeighbours& Layout;
    // The panel-screen strip of the shading pictures.
    const QImage& ColourStrip;
    QWidget* Owner;
    platform::TimerMode TimerMode;
};

// The Fanuc panel of a panel window; nothing for the other windows.
std::optional<fanuc::Panel> FanucPanelOf(PanelWindow window);
// The keypad link's item of a panel: its Pellith Link, or the 0M's Custom
// Pellith Link (the 0T's custom item shares its panel's, the two being
// never on together).
link::KeypadItem KeypadItemOf(fanuc::Panel panel, bool custom);

class FanucPanelParts {
public:
    explicit FanucPanelParts(const FanucPanelPartsContext& context);
    ~FanucPanelParts();
    FanucPanelParts(const FanucPanelParts&) = delete;
    FanucPanelParts& operator=(const FanucPanelParts&) = delete;

    fanuc::FanucPanels& Panels() { return *panels_; }
    fanuc::FanucPanelWindow& Window(fanuc::Panel panel) { return *windows_[static_cast<std::size_t>(panel)]; }
    const fanuc::FanucPanelWindow& Window(fanuc::Panel panel) const { return *windows_[static_cast<std::size_t>(panel)]; }
    fanuc::PanelKeys& Steps() { return steps_; }

    // The user closed a panel's window (not the layout hiding it).
    std::function<void()> OnPanelClosed;

    void ShowWindow(fanuc::Panel panel);
    void HideWindow(fanuc::Panel panel);
    bool WindowVisible(fanuc::Panel panel) const { return Window(panel).isVisible(); }
    // The panel's program list, one display line a text line (the control
    // memory), shown from its first line.
    void SetProgramList(fanuc::Panel panel, const std::vector<std::string>& lines);
    // The panel's AUTO and EDIT keys.
    void FanucAutoClick(fanuc::Panel panel);
    void FanucEditClick(fanuc::Panel panel);
    // The panels show their records again (the machine link's tick and
    // caption).
    void RefreshPanels();
    // The panels' "Machine &Link" items press the main window's.
    void UseMachineLinkItem(std::function<void()> click);
    // The tool parked at the far end of the travels (a 0 panel loading a
    // stored program).
    void UseToolPlacement(std::function<void()> update);
    // The current tool's values taken again from the tool table, after
    // an offset was measured into it.
    void UseToolTableFromGrid(std::function<void()> read);
    // The panels' help key runs the main window's G M Help (the lesson
    // help window); nothing without it.
    void UseGMHelp(std::function<void()> help);

    // --- the external Pellith keypad ---
    // The link's keypad record, and its switch for a panel's item (custom:
    // Custom Pellith Link), false when the port would not open; the port
    // closed when a 0 panel's full layout comes back. Nothing before.
    void UseKeypadLink(link::KeypadState* keypad,
                       std::function<bool(fanuc::Panel panel, bool custom, bool on)> switchLink,
                       std::function<void()> closePort);
    // The main window's view keys that the keypad's function keys press.
    void UseMainViewKeys(std::function<void(fanuc::MainViewKey)> press);
    // The keypad timer's dispatch of the pending code to a panel.
    void PellithAction(fanuc::Panel panel, int code);

private:
    class Around;

    FanucPanelPartsContext c_;
    std::unique_ptr<Around> around_;
    link::KeypadState* keypad_ = nullptr;
    fanuc::PanelKeys steps_;
    std::unique_ptr<fanuc::FanucPanels> panels_;
    // The windows belong to the main window, which may go first.
    std::array<QPointer<fanuc::FanucPanelWindow>, fanuc::kPanelCount> windows_;
};

}  // namespace trunovo::app
