#pragma once
// The main window's run control as the program runs it: the run-control
// records, the continuous jog's timer, the control panels' machine actions
// (their comms-bank calls reach the Mint controller's link once it is
// given), the strips of widgets, and the calls the run controls
// make, forwarded to the program's simulation, tooling, display, editor and
// layout. The composition root builds it once the simulation and the
// editor's tools exist.
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "app/ui/link/mint_link_calls.h"
#include "app/ui/panels/machine_action_surroundings.h"
#include "app/ui/run/run_control_strips.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_run_timers.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "motion/queue/motion_steps.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "platform/message_boxes.h"
#include "platform/timer.h"
#include "services/run/app_state.h"
#include "services/run/run_control_context.h"
#include "services/run/run_control_state.h"
#include "shared/messages/message_table.h"
#include "shared/run/jog_request.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_state.h"
#include "shared/text/number_text.h"

namespace trunovo::app {

using services::AppState;
using services::RunButtons;
using services::RunControlContext;

class MainWindow;
class MainWindowParts;
class ProgramSimulation;
class ToolingParts;

struct RunControlPartsContext {
    AppState& App;
    interpreter::InterpreterState& State;
    shared::RunState& Run;
    interpreter::InterpreterHost& Host;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    shared::CycleStartKeys& Keys;
    shared::MainControls& Controls;
    interpreter::InterpreterRunTimers& RunTimers;
    ProgramSimulation& Simulation;
    ToolingParts& Tooling;
    motion::DisplayForm& Display;
    motion::MotionSteps& Motion;
    MainWindowParts& WindowParts;
    MainWindow& Window;
    platform::TimerMode TimerMode;
    // The plain message and input boxes of the machine actions, and the
    // settings their DATUM keys write the work shifts into.
    platform::MessageBoxes& Boxes;
    shared::MachineSettings& Settings;
    // The Heidenhain panel's window is on screen.
    std::function<bool()> HeidenhainPanelVisible;
};

class RunControlParts {
public:
    explicit RunControlParts(const RunControlPartsContext& context);
    ~RunControlParts();
    RunControlParts(const RunControlParts&) = delete;
    RunControlParts& operator=(const RunControlParts&) = delete;

    RunControlContext& Context() { return context_; }
    RunButtons& Buttons() { return buttons_; }
    shared::JogRequest& Jog() { return jog_; }
    platform::Timer& JogTimer() { return jogTimer_; }
    RunControlStrips& Strips() { return *strips_; }
    // The machine actions every control panel shares, and what they reach
    // of the program around them.
    fanuc::MachineActionService& Actions() { return actions_; }
    ProgramActionSurroundings& ActionSurroundings() { return around_; }

    // The tool's profile rebuilt for the current tool (the program's
    // SetupToolProfile).
    std::function<void()> OnSetupToolProfile;

    // The tool of the T field (the tool library's OK and the start-up's last
    // step press it too).
    void TbuttonClick();
    // Applies MachineMode (start-up, the Control Type menu) and shows it.
    void ApplyMachineMode();
    void EditButtonClick();
    // The main window's X, Y or Z key (0, 1, 2).
    void AxisButtonClick(int axis);
    // The link the mode keys, the spindle and coolant keys and the rates
    // reach while the controller is linked, and the link window's homing,
    // jogs, stops and homed check; null leaves them unsent.
    void UseMintLink(link::MintLink* link, link::MintLinkSession* session);
    // The machine actions' calls on the link (the text-command link's
    // hooks are set on it).
    MintLinkCalls& LinkCalls() { return link_; }

private:
    class Neighbours;

    RunControlPartsContext p_;
    RunButtons buttons_;
    shared::JogRequest jog_;
    platform::Timer jogTimer_;
    std::unique_ptr<Neighbours> neighbours_;
    MintLinkCalls link_;
    link::MintLink* mint_ = nullptr;
    link::MintLinkSession* session_ = nullptr;
    ProgramActionSurroundings around_;
    fanuc::MachineActionService actions_;
    RunControlContext context_;
    // Parented to the window, which may go first.
    QPointer<RunControlStrips> strips_;
};

}  // namespace trunovo::app
