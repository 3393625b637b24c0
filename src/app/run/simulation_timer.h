#pragma once
// The simulation's consumer of the move queue, the handler of the main
// window's MachineTimer (20 ms, enabled only by StartRunTimers). Every tick,
// in this order: waits out a running dwell; refills the empty queue from
// the interpreter while a cycle runs; works out how many steps it may draw;
// draws them (timing the job, stopping for single block and step-by-step,
// holding for the pendant's feed hold); acts on at most one command word at
// the head; and asks the views to redraw. It never blocks: every wait is a
// state the next tick tests again.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/run_control.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/move_queue.h"
#include "platform/clock.h"
#include "services/run/job_time.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/run/run_state.h"
#include "shared/text/editor_lines.h"
#include "shared/text/number_text.h"
#include "shared/text/word_reader.h"

namespace trunovo::app {

using services::BlockRunners;
using services::ConsumerQueue;
using services::DwellPanel;
using services::SimulationControls;
using services::SimulationHost;
using services::SimulationState;
using services::kPunchStrokeSeconds;

struct SimulationParts {
    ConsumerQueue& Queue;
    interpreter::InterpreterState& State;
    shared::RunState& Run;        // ProgramLines, CycleActive, MdiMode, the editor backup
    shared::EditorLines& Editor;  // the main editor
    // The billet length, the tool-change option and the tool table are
    // written here.
    shared::MachineTypeState& Machine;
    // The control, the machine kind and the windows' switches.
    const interpreter::InterpreterHost& Host;
    const motion::BilletCulling& Culling;  // ToolPathDrawing
    SimulationState& Sim;
    const SimulationControls& Controls;
    DwellPanel& Panel;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    const platform::Clock& Clock;
    // Paused messages, RESET and the program files of a call.
    interpreter::RunControl& Control;
    BlockRunners& Runners;
    SimulationHost& Out;
};

// Steps a tick may draw: 100 in the Heidenhain parameter mode, while the
// tool path is drawn as lines or in a drawing-import run; otherwise the
// graphics speed's share scaled by the feed override, rounded half to even.
// The caller always runs at least one round.
int StepBudget(const SimulationControls& controls, bool fullSpeed);

// What a run stopped for a manual tool change asks of the operator.
std::string ManualToolStopText(int tool);

class SimulationTimer {
public:
    // Runner calls one tick makes at most. A program that loops without
    // queueing anything must not hold the event loop; the next tick goes on
    // where this one stopped.
    static constexpr int kMaxRunnerCallsPerTick = 1000;
    // Nor may blocks that are slow to decode: once this much time has gone
    // in the refill, the tick goes on to draw, so that RESET, Cycle Stop and
    // the feed hold are taken at once whatever the program.
    static constexpr std::int64_t kRefillBudgetMs = 50;
    static constexpr int kMaxStepsPerTick = 1000;
    // The whole tick's time: the steps are drawn until it is spent (at
    // least one a tick), however slow the view is to draw them, so that the
    // window answers within a fifth of a second of a click.
    static constexpr std::int64_t kTickBudgetMs = 100;
    // "DWELL" is cut to a second above ten seconds.
    static constexpr std::int64_t kLongestDwellMs = 10000;
    static constexpr std::int64_t kShortenedDwellMs = 1000;
    // Program files called from called programs that may be open at once;
    // one more ends the run.
    static constexpr std::size_t kMaxNestedCalls = 100;
    // A punch press's stroke (see job_time.h).
    static constexpr float kPunchStrokeSeconds = services::kPunchStrokeSeconds;

    explicit SimulationTimer(const SimulationParts& parts);
    SimulationTimer(const SimulationTimer&) = delete;
    SimulationTimer& operator=(const SimulationTimer&) = delete;

    // MachineTimerTimer.
    void Tick();

    // The switch of program files a Siemens L call makes, with
    // "CALLSUBPROGRAM", its path and the calling line at the head of the
    // queue: the file becomes the running program (in the editor too) from
    // its first line; a file that cannot be read, or a call nested too deep,
    // ends the run. Also the post-processor's.
    void CallSubprogram();
    // "RETURNTOMAINPROGRAM" at the head: back to the calling program, after
    // its calling line.
    void ReturnToMainProgram();

private:
    enum class TickEnd { Go, Stop };

    // Whether a step, typed or read from a line of text.
    struct HeadStep {
        float X = 0, Y = 0, Z = 0, Feed = 0;
        int Line = 0;
        bool Rapid = false, Boundary = false, Thread = false;
    };

    TickEnd WaitForDwell();
    void Refill();
    bool RefillBlocked() const;
    void RunBlock();
    TickEnd ConsumeSteps(std::int64_t tickStartMs);
    TickEnd ActOnCommandWord();
    void EndOfTick();

    // The step at the head: typed, the head's typed step as Step(0) gives it.
    std::optional<HeadStep> StepAtHead(const std::optional<motion::StepEntry>& typed);
    void DrawStep();
    // A thread step's feed is its lead; every other step goes at the
    // feed of its block.
    void ShowThreadFeed(const HeadStep& step);

    // --- command words ---
    void PauseProgram(const std::string& word);
    TickEnd Drawbar();
    void FeedChange();
    void StopAllMovement();
    void LengthOffset(bool toolNumber);
    TickEnd DatumShift();
    void ToolChange();
    void Mcode();
    void Dwell();
    void LorvaneDwell();
    void DropUnknownLine(std::string_view line);

    void Delete(std::size_t lines);
    std::string Head() const { return p_.Queue.Line(0); }
    // The head when it is a line of text (see ConsumerQueue::Text).
    std::string_view HeadText() const { return p_.Queue.Text(0); }
    // Value line k of the word at the head.
    float ValueNumber(std::size_t k);
    int ValueInteger(std::size_t k);
    void StartDwell(std::int64_t lengthMs, const std::string& caption);
    void ShowDwellPanel(const std::string& caption);

    bool Lathe() const { return p_.Host.TurningMode(); }
    bool Punch() const { return p_.Host.Control().Is(shared::ControlType::CNCGravik); }
    bool DrawingImportRun() const { return p_.State.GeometryCaptureMode != 0; }

    SimulationParts p_;
    shared::WordReader words_;
};

}  // namespace trunovo::app
