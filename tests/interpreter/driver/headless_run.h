#pragma once
// A program run without windows: the interpreter with every record it
// works on, the move queue with the motion steps that fill it, and the
// simulation consumer of the move queue as the main window runs it.
// Interpreter tests and trunovo-run run programs through this. With
// RecordMoves a recording sink takes the place of the motion steps: one
// line per move, for tests that look at what the decoders hand over rather
// than at its steps.
//
// The consumer is the program's own simulation timer (app::SimulationTimer),
// on whichever run timer the run starts; the post-processor's timer runs it
// too until the post-processor has a consumer of its own. Each tick of the
// manual timers moves the manual clock on by the timer's interval, so
// dwells last their time in ticks. RunToEnd presses Cycle Start again
// whenever the run pauses (a program stop, a manual tool change), and ends
// a run that can make no progress through RESET.
//
// Unit tests set the records they need by hand. LoadInstallation instead
// takes everything from an installation folder as the program's start-up
// does (headless_installation.cpp); trunovo-run runs that way.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/run/simulation_timer.h"
#include "services/run/simulation_state.h"

#include "interpreter/reader/decoder_table.h"
#include "interpreter/driver/recording_motion_sink.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "interpreter/state/run_control.h"
#include "interpreter/state/interpreter_run_timers.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/motion_steps.h"
#include "motion/queue/move_queue.h"
#include "platform/clock.h"
#include "platform/run_timers.h"
#include "shared/messages/caption_store.h"
#include "shared/settings/configuration.h"
#include "shared/tooling/cycle_definition.h"
#include "shared/text/editor_lines.h"
#include "shared/run/finish_run.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_end_hooks.h"
#include "shared/run/run_state.h"

namespace trunovo::interpreter {

// The blocks a headless run decodes before it takes its program for one
// that never ends: far more than the longest real program runs.
inline constexpr long kDefaultMaxBlocks = 1'000'000;

enum class RunEnd {
    Running,
    Normal,  // the consumer took "STOP ALL MOVEMENT"
    Reset,   // RESET ended the run
};

// What a run on an installation starts on.
struct InstallationChoice {
    // The installation folder the program would be started in.
    std::string Folder;
    // A machine type of the control other than the one the configuration
    // remembers for it: a machine file's name without its extension.
    std::string MachineType;
    // Inch work, whatever the configuration says.
    bool Inch = false;
};

struct HeadlessRunOptions {
    shared::ControlType Control = shared::ControlType::FanucMill1;
    bool Metric = true;
    // The post-processor's keyword blocks instead of simulation steps.
    bool Keywords = false;
    // The recording sink (one line per move, see RecordingMotionSink) in
    // place of the move queue and its steps.
    bool RecordMoves = false;
    // The installation folder whose messages/Heiden.msg gives the texts;
    // without one, messages read "Message <n>".
    std::string DataFolder;
    // Lines the consumer lets the queue fill to (graphics-speed maximum
    // minus position at the defaults). The feed override is set so that a
    // tick draws as many steps as the queue fills to.
    std::size_t QueueBudget = 5;
    // A program that never ends (M99 without a call restarts it, as on the
    // real control) is stopped through RESET after this many blocks.
    long MaxRunnerCalls = kDefaultMaxBlocks;
    // Every line the consumer takes, every message and every display call
    // is kept for the test to read. Off, they go only to the callbacks, so
    // that a long or endless run holds no more than the queue.
    bool KeepRecords = true;
    // A run that pauses more often than this is stopped through RESET.
    long MaxCycleStarts = 100'000;
};

// The options with the recording sink in place of the move queue.
inline HeadlessRunOptions RecordingMoves(HeadlessRunOptions options = {}) {
    options.RecordMoves = true;
    return options;
}

class HeadlessRun final : public RunControl, public shared::RunEndHooks {
public:
    explicit HeadlessRun(HeadlessRunOptions options = {}, DecoderTable decoders = BuiltInDecoders());
    ~HeadlessRun() override;
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // The installation as the program's start-up takes it, with the run's
    // control as the one last chosen. Empty when the run can start;
    // otherwise why not (the program's own messages have been shown
    // before).
    std::string LoadInstallation(const InstallationChoice& choice);
    // The caption the main window's machine label shows after the load.
    std::string MachineLabel() const;

    // Puts the program into the editor as a load does (unmodified).
    void LoadProgram(std::vector<std::string> lines);
    // False when the file cannot be read.
    bool LoadProgramFile(const std::string& path);

    // Cycle start from the first block, then consumer ticks until the run
    // ends.
    RunEnd RunToEnd();
    // The cycle start's part that concerns the interpreter, and the run
    // timers started.
    void CycleStart();
    // Cycle Start on a paused run: the cycle goes on from where it stopped.
    void ContinueCycle();
    // One tick of whichever consumer's timer runs, the clock moved on by
    // its interval first; false when none runs.
    bool Tick();

    // Whether the selected control's blocks reach a decoder in this build.
    bool ControlInterpreted() const;

    // What a run printed: every line the consumer took, one a line, then
    // PositionLine().
    std::string OutputText() const;
    // "POSITION X.. Y.. Z.." with where the tool is: the end of the last
    // step or keyword move the consumer took (after a frame's rotation,
    // mirror and scale), or ToolPosition when it took none.
    std::string PositionLine() const;

    // --- RunControl ---
    void ShowMessagePaused(const std::string& text) override;
    void ResetButtonClick(bool fromResetKey) override;
    // Cycle Stop cancels the cycle as the panel's does: RESET ends the run.
    void CycleStopClick() override;
    bool ProgramRunning() const override { return programRunning_; }
    void SetProgramRunning(bool running) override { programRunning_ = MotionView.Running = running; }

    // --- lesson player and displays: recorded for tests ---
    void ExecuteLessonViewCommand(const std::string& line) override { Keep(LessonViewLines, line); }
    bool ExecuteCommentViewCommand(const std::string& line) override { return OnLessonLine && OnLessonLine(line); }
    PanelView Panels() const override { return View; }
    void ShowProgramList(const ProgramListWindow& window) override { Keep(ProgramLists, window); }
    const HeidenhainGrid* HeidenhainProgramGrid() const override { return Grid.empty() ? nullptr : &Grid; }
    void ShowHeidenhainDisplay(const HeidenhainDisplay& display) override { Keep(HeidenhainDisplays, display); }
    void ClearEntryBuffer() override { Keep(DisplayLog, std::string("clear entry")); }
    void ShowIsoPage(int line) override { Keep(IsoPages, line); }
    void ShowProgramPage(shared::RunPanel panel, int block) override { LogPanel("page", panel, block); }
    void PlaceEditCursor(shared::RunPanel panel, int block) override { LogPanel("cursor", panel, block); }
    void ShowBlockNumber(shared::RunPanel panel, int block) override { LogPanel("number", panel, block); }

    // --- the end of a run's neighbours ---
    void EmptyMoveQueue() override { Sink().EmptyMoveQueue(); }
    std::optional<float> PunchZ() const override;
    // The headless run has no EDIT key and no billet handles to show.
    void HoldEditKeyDown() override {}
    void ShowDragHandles() override {}
    void ShowCurrentLine(int line) override;
    void SetLastQueuedPosition(const shared::Point3& position) override { Sink().SetLastQueuedPosition(position); }
    void ShowDwellPanel(const std::string& text) override {
        DwellPanel.Caption = text;
        DwellPanel.Visible = true;
    }
    void HideDwellPanel() override { DwellPanel.Visible = false; }
    // No clock hides it: the status stays for the test to read.
    void ShowRunStatus(const std::string& text, int /*ms*/) override { ShowDwellPanel(text); }

    // --- program files: each read is kept ---
    std::optional<std::vector<std::string>> ReadProgramFile(const std::string& path) override {
        Keep(ProgramFilesRead, path);
        return ReadProgramFileLines(path);
    }

    // The motion sink the interpreter hands its moves to.
    MotionSink& Sink() { return Options.RecordMoves ? static_cast<MotionSink&>(Motion) : Steps; }
    // Lines waiting in whichever queue the run fills.
    std::size_t QueuedLines() const { return Options.RecordMoves ? Motion.Queue.size() : Queue.Count(); }

    HeadlessRunOptions Options;
    // How often a cycle pressed Cycle Stop.
    int CycleStops = 0;
    shared::ControlSelection Control;
    shared::ConfigurationState Config;
    shared::MachineTypeState Machine;
    shared::MessageTable Messages;
    shared::CaptionStore Captions;
    shared::NumberStyle Numbers;
    InterpreterState State;
    shared::CycleDefinition Cycle;
    shared::RunState Run;
    shared::PlainEditorLines Editor;
    shared::HeidenhainPanelState Panel;
    shared::CycleStartKeys Keys;
    shared::MainControls Controls;
    platform::ManualClock Clock;
    platform::RunTimers Timers{platform::TimerMode::Manual};
    RecordInterpreterHost Host;
    InterpreterRunTimers RunTimers;
    RecordingMotionSink Motion;
    // The move queue and the motion steps, with the graphics values and
    // windows they read: the defaults, MANUAL never selected, no design
    // window, and a drawing that keeps only the last point.
    motion::MoveQueue Queue;
    motion::GraphicsState Graphics;
    motion::BilletCulling Culling;
    motion::RecordMotionHost MotionView;
    motion::LastPointDrawing Drawing;
    motion::NoInspectionImport Inspection;
    motion::MotionSteps Steps;
    DecoderTable Decoders;
    InterpreterContext Context;
    // The simulation consumer: the run controls it reads (the defaults, with
    // the budget above), its state, the dwell panel, and the machine
    // displays the spindle and coolant words write.
    services::SimulationControls SimControls;
    services::SimulationState Sim;
    services::DwellPanel DwellPanel;
    SpindleCoolantDisplay SpindleDisplay;
    MachineViewHooks ViewHooks;

    // What the displays were asked to show, and what they report.
    PanelView View;
    HeidenhainGrid Grid;
    std::vector<ProgramListWindow> ProgramLists;
    std::vector<HeidenhainDisplay> HeidenhainDisplays;
    std::vector<int> IsoPages;  // the lines the ISO page was shown around
    std::vector<std::string> DisplayLog;  // "page TPOsForm 3" ...
    // The lesson player: lines shown to it, and whether it takes a lesson line.
    std::vector<std::string> LessonViewLines;
    std::function<bool(const std::string&)> OnLessonLine;

    // Every queue line the consumer took, in order (kept with KeepRecords).
    std::vector<std::string> Output;
    // Called with every queue line the consumer takes, as it takes it.
    std::function<void(const std::string&)> OnOutputLine;
    // Lines the consumer dropped as unknown, as it logged them.
    std::vector<std::string> DebugLog;
    // Every text shown through the paused message box.
    std::vector<std::string> Shown;
    // Every program file the run asked to read (a called program), in order.
    std::vector<std::string> ProgramFilesRead;
    // Called for every text shown, as it is shown.
    std::function<void(const std::string&)> OnMessage;
    RunEnd End = RunEnd::Running;
    long RunnerCalls = 0;
    long CycleStarts = 0;

private:
    class ConsumedQueue;
    class CountedRunners;
    class ConsumerHost;
    class Installation;

    // A record of the run for the test to read, when records are kept;
    // otherwise not even copied (a long run drops a queue line a block).
    template <typename T, typename Value>
    void Keep(std::vector<T>& list, Value&& value) {
        if (Options.KeepRecords) list.push_back(std::forward<Value>(value));
    }

    // After a tick: a stop flag that no queued record will clear.
    void CheckProgress();
    // One runner call, counted; a program that never ends is stopped.
    void RunBlock(const std::function<void()>& runner);
    // Nothing more can come off the queue: RESET ends the run with the text.
    void Stall(const std::string& why);
    void EndRun(RunEnd end);
    shared::RunEndContext EndContext();
    void LogPanel(const char* what, shared::RunPanel panel, int block);
    // The run's own billet records, which the program's blank blocks set.
    shared::BlankFormTarget BlankTarget() {
        return {State.BlankMinPoint, State.BlankMaxPoint, Host.Switches().BilletShift, Machine.Settings, Numbers};
    }

    bool programRunning_ = false;
    // The end of the last step the consumer took off the queue.
    shared::Point3 lastStep_;
    bool stepTaken_ = false;
    // The last keyword move the consumer took, when it came after that step:
    // its lines as queued when its head was taken. They are read only for
    // PositionLine, not for every move of a long run.
    std::vector<std::string> keywordMove_;
    std::unique_ptr<ConsumedQueue> consumedQueue_;
    std::unique_ptr<CountedRunners> runners_;
    std::unique_ptr<ConsumerHost> consumerHost_;
    std::unique_ptr<app::SimulationTimer> simulation_;
    std::unique_ptr<Installation> installation_;
};

}  // namespace trunovo::interpreter
