#pragma once
// The post-processor as the program runs it: the PostProcessTimer's tick,
// the main window's "Isel Convertor" and "Post &Process" items, the second
// editor as the text it writes, and its neighbours forwarded to the run
// controls, the simulation's windows, the program files and the tooling.
// The design window's trace goes to the design window once the program has
// built it (after the post-processor, which it needs).
#include <functional>
#include <memory>

#include "app/commands/post_processor.h"
#include "app/run/interpreter_block_runners.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/queue/move_queue.h"
#include "platform/clock.h"
#include "platform/run_timers.h"
#include "services/programs/design_trace.h"
#include "services/run/app_state.h"
#include "services/run/simulation_host.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"

namespace trunovo::app {

using services::AppState;
using services::DesignWindowTrace;
using services::MoveQueueReader;

class MainWindow;
class ProgramFileParts;
class ProgramSimulation;
class RunControlParts;
class ToolingParts;

struct ProgramPostProcessorParts {
    AppState& App;
    platform::RunTimers& Timers;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    shared::MachineTypeState& Machine;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    motion::MoveQueue& Queue;
    ProgramSimulation& Simulation;
    RunControlParts& RunControls;
    ProgramFileParts& Files;
    ToolingParts& Tooling;
    MainWindow& Window;
};

class ProgramPostProcessor {
public:
    explicit ProgramPostProcessor(const ProgramPostProcessorParts& context);
    ~ProgramPostProcessor();
    ProgramPostProcessor(const ProgramPostProcessor&) = delete;
    ProgramPostProcessor& operator=(const ProgramPostProcessor&) = delete;

    // Whether the lathe runs the coded turning dialect's runner, as the
    // Control Type menu decided; without it the two coded turning controls.
    std::function<bool()> CodedTurningDialect;
    // The lesson bar's post-process level.
    std::function<void()> OnSelectPostProcessLevel;

    PostProcessor& Post() { return *post_; }
    // The PostProcessTimer whose ticks run it.
    platform::Timer& Timer() { return c_.Timers.PostProcessTimer; }
    // The design window's drawing that a run from its "Post &Process"
    // item traces into.
    void UseDesignWindow(DesignWindowTrace* design);

private:
    class Neighbours;
    class SecondEditorText;
    class DesignForward;

    ProgramPostProcessorParts c_;
    platform::SystemClock clock_;
    MoveQueueReader reader_;
    std::unique_ptr<InterpreterBlockRunners> runners_;
    std::unique_ptr<Neighbours> neighbours_;
    std::unique_ptr<SecondEditorText> text_;
    std::unique_ptr<DesignForward> design_;
    std::unique_ptr<PostProcessor> post_;
    std::function<void()> previousRunEnded_;
};

}  // namespace trunovo::app
