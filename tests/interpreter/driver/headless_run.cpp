#include "interpreter/driver/headless_run.h"

#include "interpreter/driver/headless_installation.h"

#include "app/run/interpreter_block_runners.h"
#include "app/run/run_end_switches.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/state/current_line_display.h"
#include "interpreter/state/reset_interpreter.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/programs/keyword_blocks.h"
#include "services/run/program_run_start.h"
#include "shared/messages/file_refusal_message.h"
#include "shared/run/finish_run.h"
#include "shared/settings/setup_directives.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgProgramReset = 246;

bool IsTurningControl(shared::ControlType type) {
    using shared::ControlType;
    return type == ControlType::FanucTurn1 || type == ControlType::Fanuc21iT || type == ControlType::EmcoTurn242 ||
           type == ControlType::Siemens802DTurn;
}

}  // namespace

// The queue the run fills, as the consumer reads it: the move queue, or the
// recording sink's lines. Every line taken off is kept in Output.
class HeadlessRun::ConsumedQueue final : public services::ConsumerQueue {
public:
    explicit ConsumedQueue(HeadlessRun& run) : run_(run), queue_(run.Queue) {}
    std::size_t Count() const override { return run_.QueuedLines(); }
    std::string Line(std::size_t k) const override {
        if (!run_.Options.RecordMoves) return queue_.Line(k);
        return std::string(Text(k));
    }
    std::string_view Text(std::size_t k) const override {
        if (!run_.Options.RecordMoves) return queue_.Text(k);
        const auto& lines = run_.Motion.Queue;
        return k < lines.size() ? std::string_view(lines[k]) : std::string_view();
    }
    std::optional<motion::StepEntry> Step(std::size_t k) const override {
        return run_.Options.RecordMoves ? std::nullopt : queue_.Step(k);
    }
    void DeleteHead() override {
        if (Count() == 0) return;
        // A step's line is made here, once; a line of text is handed on as
        // the queue holds it (a keyword run takes several a block).
        const std::string* line = nullptr;
        if (run_.Options.RecordMoves) {
            line = &run_.Motion.Queue.front();
        } else if (const motion::QueueEntry& entry = run_.Queue.Entry(0); entry.Kind == motion::EntryKind::Text) {
            line = &entry.Text;
        } else {
            run_.lastStep_ = {entry.Step.X, entry.Step.Y, entry.Step.Z};
            run_.stepTaken_ = true;
            run_.keywordMove_.clear();
            stepLine_ = run_.Queue.EntryText(entry);
            line = &stepLine_;
        }
        if (run_.Options.Keywords) TakeKeywordMove(*line);
        if (run_.OnOutputLine) run_.OnOutputLine(*line);
        run_.Keep(run_.Output, *line);
        if (run_.Options.RecordMoves)
            run_.Motion.Queue.pop_front();
        else
            queue_.DeleteHead();
    }

private:
    // A keyword block at the head: its lines are kept as they stand, to be
    // read when the position is asked for.
    void TakeKeywordMove(std::string_view head) {
        std::size_t lines = 0;
        if (head == interpreter::kFastLinear.Text || head == interpreter::kFeedLinear.Text)
            lines = services::kLinearBlockLines;
        else if (head == interpreter::kArc)
            lines = services::kArcBlockLines;
        else
            return;
        // Assigned over the last block's lines, which keep their room.
        run_.keywordMove_.resize(lines);
        for (std::size_t k = 0; k < lines; ++k) CopyLine(k, run_.keywordMove_[k]);
        run_.stepTaken_ = true;
    }

    // Line(k) into out, in the room out already has.
    void CopyLine(std::size_t k, std::string& out) const {
        if (run_.Options.RecordMoves || k >= run_.Queue.Count()) {
            out.assign(Text(k));
            return;
        }
        const motion::QueueEntry& entry = run_.Queue.Entry(k);
        if (entry.Kind == motion::EntryKind::Text)
            out.assign(entry.Text);
        else
            out = run_.Queue.EntryText(entry);
    }

    HeadlessRun& run_;
    services::MoveQueueReader queue_;
    // The text of the last step taken, whose room serves the next.
    std::string stepLine_;
};

// The interpreter's runners, each call counted.
class HeadlessRun::CountedRunners final : public services::BlockRunners {
public:
    explicit CountedRunners(HeadlessRun& run)
        : run_(run), runners_(run.Context, [&run] { run.Stall("the control is not yet interpreted"); }) {}
    void InterpretMillBlock() override {
        run_.RunBlock([this] { runners_.InterpretMillBlock(); });
    }
    void SimTurnMoves() override { Entry(run_.Decoders.FanucTurn); }
    void InterpretTurnBlock() override { Entry(run_.Decoders.CodedTurn); }

private:
    // A missing runner stops the run before anything is counted.
    void Entry(const RunnerEntry& entry) {
        if (!entry) {
            run_.Stall("the control is not yet interpreted");
            return;
        }
        run_.RunBlock([this, &entry] { entry(run_.Context); });
    }

    HeadlessRun& run_;
    app::InterpreterBlockRunners runners_;
};

// What the consumer calls out to: the run's records and its end-of-run
// hooks; the drawing keeps the last point.
class HeadlessRun::ConsumerHost final : public services::SimulationHost {
public:
    explicit ConsumerHost(HeadlessRun& run) : run_(run) {}

    void ShowCurrentLine(int line) override { run_.ShowCurrentLine(line); }
    void StopRunTimers() override { run_.RunTimers.StopRunTimers(); }
    void EnableCycleStart() override { shared::EnableCycleStart(run_.Keys); }
    void StopAllControlPanels(int line) override {
        shared::RunEndContext context = run_.EndContext();
        shared::StopAllControlPanels(context, app::RunEndSwitchesOf(run_.Host), line);
    }
    void FinishRun() override { run_.EndRun(RunEnd::Normal); }
    void ShowNewMove(const shared::Point3& position) override { run_.Drawing.ShowNewMove(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { run_.Drawing.ShowNewMoveTurn(position); }
    void ApplySpindleOn() override { interpreter::ApplySpindleOn(Spindle()); }
    void ApplySpindleStop() override { interpreter::ApplySpindleStop(Spindle()); }
    void ApplyCoolantOn() override { interpreter::ApplyCoolantOn(run_.SpindleDisplay); }
    void ApplyCoolantOff() override { interpreter::ApplyCoolantOff(run_.SpindleDisplay); }
    // A long keyword run drops most of its lines: the text is made only
    // when it is kept.
    void WriteDebugLog(std::string_view what, std::string_view line) override {
        if (run_.Options.KeepRecords) run_.DebugLog.push_back(services::DebugLogText(what, line));
    }
    // A tool change takes the tool's values as the program does, once the
    // run stands on an installation.
    void ShowToolPictures() override {
        if (run_.installation_) run_.installation_->ShowToolPictures();
    }
    void ShowSelectedToolImages() override {
        if (run_.installation_) run_.installation_->ShowSelectedToolImages();
    }
    // As in the program: a punch tool call names the tool, not its size.
    std::optional<float> PunchSizeOfToolCall() const override { return std::nullopt; }

private:
    SpindleCoolantParts Spindle() {
        return {run_.State, run_.State.SpindleSpeed, run_.Host, run_.SpindleDisplay, run_.ViewHooks};
    }

    HeadlessRun& run_;
};

HeadlessRun::HeadlessRun(HeadlessRunOptions options, DecoderTable decoders)
    : Options(std::move(options)),
      Host(Control, Config, Machine),
      RunTimers(Timers, Host),
      Motion(State, Host.Switches(), Numbers),
      Queue(Numbers),
      Steps({Queue, State, Host, Run.ProgramLines, Graphics, Culling, MotionView, Drawing, Inspection}),
      Decoders(std::move(decoders)),
      Context({State, Cycle, Run, Editor, Panel, Keys, Host, Sink(), *this, RunTimers, Messages, Numbers, Decoders}) {
    Control.Checked = Options.Control;
    Config.MetricUnits = Options.Metric ? 1 : 0;
    Config.TurningMode = IsTurningControl(Options.Control) ? 1 : 0;
    Host.Switches().PostProcess = Options.Keywords;
    // BLK FORM lines set the run's own billet records.
    Host.OnReadBlkForm = [this](const std::string& line) { shared::ReadBlkForm(line, BlankTarget()); };
    Host.OnSetBlankCorner = [this](shared::BlankCorner corner, const shared::BlankCornerWords& words) {
        shared::SetBlankCorner(corner, words, BlankTarget());
    };
    // A file the installation's readers refuse names itself, as in the program.
    platform::SetFileRefusalReport([this](const std::string& path, platform::FileRefusal why) {
        ShowMessagePaused(shared::FileRefusalText(Messages, path, why));
    });
    Steps.ResetLinkBookkeeping();
    State.FeedRate = StartFeed(Options.Metric);
    Run.RunStartFeed = State.FeedRate;
    if (!Options.DataFolder.empty()) {
        Messages.LoadMessageList(platform::JoinPath(platform::JoinPath(Options.DataFolder, "messages"), "Heiden.msg"));
        Messages.BuildMessageTable(Config.TurningMode != 0, Captions);
    }
    SimControls.SpeedPosition = SimControls.SpeedMax - static_cast<int>(Options.QueueBudget);
    SimControls.FeedOverride = 100;
    consumedQueue_ = std::make_unique<ConsumedQueue>(*this);
    runners_ = std::make_unique<CountedRunners>(*this);
    consumerHost_ = std::make_unique<ConsumerHost>(*this);
    simulation_ = std::make_unique<app::SimulationTimer>(app::SimulationParts{
        *consumedQueue_, State, Run, Editor, Machine, Host, Culling, Sim, SimControls, DwellPanel, Messages, Numbers,
        Clock, *this, *runners_, *consumerHost_});
    const auto consumer = [this] {
        if (End != RunEnd::Running) return;
        simulation_->Tick();
        CheckProgress();
    };
    Timers.MachineTimer.SetCallback(consumer);
    Timers.PostProcessTimer.SetCallback(consumer);
}

HeadlessRun::~HeadlessRun() {
    platform::SetFileRefusalReport({});
    Timers.MachineTimer.SetCallback(nullptr);
    Timers.PostProcessTimer.SetCallback(nullptr);
}

void HeadlessRun::LoadProgram(std::vector<std::string> lines) {
    Editor.SetLines(std::move(lines));
    Editor.SetModified(false);
    State.LastLineIndex = Editor.LineCount() - 1;
}

bool HeadlessRun::LoadProgramFile(const std::string& path) {
    auto lines = platform::ReadTextLines(platform::RealPath(path));
    if (!lines) return false;
    LoadProgram(std::move(*lines));
    // As after File > Open: the program is the open file, and the programs
    // it calls are looked for beside it (not in the working folder).
    HostSwitches& switches = Host.Switches();
    switches.OpenProgramFile = path;
    const std::size_t slash = path.find_last_of("/\\");
    switches.OpenDialogFolder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    return true;
}

bool HeadlessRun::ControlInterpreted() const {
    return IsInterpreted(Decoders, Options.Control, State.PunchEuromacDialect != 0);
}

std::string HeadlessRun::OutputText() const {
    std::string text;
    for (const std::string& line : Output) {
        text += line;
        text += '\n';
    }
    return text + PositionLine() + "\n";
}

namespace {

// A keyword block's kept lines, read as the consumer reads the queue.
class KeptBlock final : public services::ConsumerQueue {
public:
    explicit KeptBlock(const std::vector<std::string>& lines) : lines_(lines) {}
    std::size_t Count() const override { return lines_.size(); }
    std::string Line(std::size_t k) const override { return std::string(Text(k)); }
    std::string_view Text(std::size_t k) const override {
        return k < lines_.size() ? std::string_view(lines_[k]) : std::string_view();
    }
    std::optional<motion::StepEntry> Step(std::size_t) const override { return std::nullopt; }
    // Only read: nothing is taken off a kept block.
    void DeleteHead() override {}

private:
    const std::vector<std::string>& lines_;
};

// Where a keyword move ends, read as the post-processor reads it: the
// frame's rotation, mirror and scale are already applied.
shared::Point3 KeywordMoveEnd(const std::vector<std::string>& lines, bool lathe) {
    const KeptBlock block(lines);
    // A value that is no number is the consumer's to report, not told twice.
    shared::RecordingMessenger unread;
    if (lines.front() == interpreter::kArc) return services::ArcBlockEnd(services::ReadArcBlock(block, unread), lathe);
    const services::LinearMoveBlock linear = services::ReadLinearBlock(block, unread);
    return {linear.XValue, linear.YValue, linear.ZValue};
}

}  // namespace

std::string HeadlessRun::PositionLine() const {
    // Where the tool is: the end of the last step or keyword move the
    // consumer took, the programmed point turned by the frame's rotation,
    // mirror and scale. (ToolPosition keeps the point before them: after a
    // ROT the line named a point the tool never went to, and with keyword
    // blocks it still did.) Without either (the recording sink, a run that
    // moved nothing) the programmed point.
    const shared::Point3 p = !keywordMove_.empty() ? KeywordMoveEnd(keywordMove_, Config.TurningMode != 0)
                             : stepTaken_           ? lastStep_
                                                    : State.ToolPosition;
    // A turned nought ("-0.000" in a move block) is nought.
    const auto text = [this](float value) {
        std::string fixed = Numbers.Fixed(value);
        if (fixed.front() == '-' && fixed.find_first_not_of("-0.") == std::string::npos) fixed.erase(0, 1);
        return fixed;
    };
    return "POSITION X" + text(p.X) + " Y" + text(p.Y) + " Z" + text(p.Z);
}

void HeadlessRun::CycleStart() {
    End = RunEnd::Running;
    services::StartProgramRun(Context, Controls);
    // As the panel's cycle start: the job clock starts at nought from where
    // the tool stands (it used to count the travel from the origin to the
    // first step).
    Sim.JobSeconds = 0;
    Sim.TimedStep = State.ToolPosition;
}

void HeadlessRun::ContinueCycle() {
    ++CycleStarts;
    DwellPanel.Visible = false;
    Run.CycleActive = true;
    RunTimers.StartRunTimers();
}

RunEnd HeadlessRun::RunToEnd() {
    State.CurrentLine = 0;
    CycleStart();
    while (End == RunEnd::Running) {
        if (Tick()) continue;
        // Paused: Cycle Start again, as the operator would.
        if (!programRunning_)
            Stall("no consumer runs");
        else if (CycleStarts >= Options.MaxCycleStarts)
            Stall("the run paused " + std::to_string(CycleStarts) + " times");
        else
            ContinueCycle();
    }
    return End;
}

bool HeadlessRun::Tick() {
    for (platform::Timer* timer : {&Timers.MachineTimer, &Timers.PostProcessTimer}) {
        if (!timer->Enabled()) continue;
        Clock.Advance(timer->Interval());
        return timer->Tick();
    }
    return false;
}

void HeadlessRun::RunBlock(const std::function<void()>& runner) {
    if (End != RunEnd::Running) return;
    if (RunnerCalls >= Options.MaxRunnerCalls) {
        Stall("the program did not end after " + std::to_string(RunnerCalls) + " blocks");
        return;
    }
    ++RunnerCalls;
    runner();
}

void HeadlessRun::CheckProgress() {
    if (End != RunEnd::Running || QueuedLines() != 0 || Sim.DwellWait || !Run.CycleActive) return;
    const InterpreterState& s = State;
    if (s.StopAllQueued) Stall("the end of the program was not queued");
    else if (s.DwellBlock) Stall("a dwell waits for a DWELL record that was not queued");
    else if (s.ToolChangePending) Stall("a tool change waits for a TOOL CHANGE record that was not queued");
    else if (s.CallReturnPending) Stall("a program call waits for a record that was not queued");
    else if (s.DatumUpdatePending) Stall("a datum update waits for a record that was not queued");
    else if (Sim.CommandWait) Stall("a lesson command waits for a record that was not queued");
}

void HeadlessRun::Stall(const std::string& why) {
    if (End != RunEnd::Running) return;
    State.RunStatusText = why;
    ShowMessagePaused(why);
    ResetButtonClick(false);
    if (End == RunEnd::Running) EndRun(RunEnd::Reset);
}

void HeadlessRun::EndRun(RunEnd end) {
    if (End != RunEnd::Running) return;
    End = end;
    interpreter::RestoreMainProgram(Context);
    shared::RunEndContext context = EndContext();
    shared::FinishRun(context, app::RunEndSwitchesOf(Host));
}

shared::RunEndContext HeadlessRun::EndContext() {
    return {State, Run, Editor, Control, Controls, Keys, State, RunTimers, Clock, *this};
}


void HeadlessRun::ShowMessagePaused(const std::string& text) {
    Keep(Shown, text);
    if (OnMessage) OnMessage(text);
}

void HeadlessRun::CycleStopClick() {
    ++CycleStops;
    // (It used to be counted only, so that a cycle refused with its alarm
    // let the run go on through its contour as ordinary blocks.)
    ResetButtonClick(false);
}

void HeadlessRun::ResetButtonClick(bool fromResetKey) {
    if (!programRunning_) {
        State.CurrentLine = 0;
        interpreter::ShowCurrentLine(Context, 0);
        return;
    }
    State.StopAllQueued = 1;
    RunTimers.StopRunTimers();
    if (fromResetKey) State.RunStatusText = Messages.Text(kMsgProgramReset);
    ResetInterpreter(Context);
    EndRun(RunEnd::Reset);
    RunTimers.StopRunTimers();
}

std::optional<float> HeadlessRun::PunchZ() const {
    if (!Control.Is(shared::ControlType::CNCGravik)) return std::nullopt;
    return State.PunchZ.Upper;
}

void HeadlessRun::ShowCurrentLine(int line) { interpreter::ShowCurrentLine(Context, line); }

void HeadlessRun::LogPanel(const char* what, shared::RunPanel panel, int block) {
    Keep(DisplayLog, std::string(what) + " " + shared::RunPanelName(panel) + " " + std::to_string(block));
}

}  // namespace trunovo::interpreter
