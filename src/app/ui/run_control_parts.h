#pragma once
// The main window's run control as the program runs it: the run-control
// records, the continuous jog's timer, the stand-in for the control panels'
// machine actions, the strips of widgets, and the calls the run controls
// make, forwarded to the program's simulation, tooling, display, editor and
// layout. The composition root builds it once the simulation and the
// editor's tools exist.
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/machine_actions_stand_in.h"
#include "app/run_control_context.h"
#include "app/run_control_state.h"
#include "app/ui/run_control_strips.h"
#include "interpreter/interpreter_host.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/run_timers.h"
#include "motion/display_form.h"
#include "motion/motion_steps.h"
#include "platform/timer.h"
#include "shared/jog_request.h"
#include "shared/message_table.h"
#include "shared/number_text.h"
#include "shared/run_controls.h"
#include "shared/run_state.h"

namespace trunovo::app {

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

    // The tool's profile rebuilt for the current tool (the program's
    // SetupToolProfile).
    std::function<void()> OnSetupToolProfile;

    // The tool of the T field (the tool library's OK and the start-up's last
    // step press it too).
    void TbuttonClick();
    // Applies MachineMode (start-up, the Control Type menu) and shows it.
    void ApplyMachineMode();
    void EditButtonClick();

private:
    class Neighbours;

    RunControlPartsContext p_;
    RunButtons buttons_;
    shared::JogRequest jog_;
    platform::Timer jogTimer_;
    std::unique_ptr<Neighbours> neighbours_;
    MachineActionsStandIn actions_;
    RunControlContext context_;
    // Parented to the window, which may go first.
    QPointer<RunControlStrips> strips_;
};

}  // namespace trunovo::app
