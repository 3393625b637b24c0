#include "interpreter/driver/headless_run.h"

#include "interpreter/block_runner.h"
#include "interpreter/current_line_display.h"
#include "interpreter/program_labels.h"
#include "interpreter/reset_interpreter.h"
#include "interpreter/command_words.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/cycle_definition_reset.h"
#include "shared/finish_run.h"
#include "shared/machine_settings.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgEndOfProgram = 58;
constexpr int kMsgProgramReset = 246;

bool IsTurningControl(shared::ControlType type) {
    using shared::ControlType;
    return type == ControlType::FanucTurn1 || type == ControlType::Fanuc21iT || type == ControlType::EmcoTurn242 ||
           type == ControlType::Siemens802DTurn;
}

}  // namespace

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
    Steps.ResetLinkBookkeeping();
    State.FeedRate = StartFeed(Options.Metric);
    Run.RunStartFeed = State.FeedRate;
    if (!Options.DataFolder.empty()) {
        Messages.LoadMessageList(platform::JoinPath(platform::JoinPath(Options.DataFolder, "messages"), "Heiden.msg"));
        Messages.BuildMessageTable(Config.TurningMode != 0, Captions);
    }
    const auto consumer = [this] { ConsumerTick(); };
    Timers.MachineTimer.SetCallback(consumer);
    Timers.PostProcessTimer.SetCallback(consumer);
}

void HeadlessRun::LoadProgram(const std::vector<std::string>& lines) {
    Editor.SetLines(lines);
    Editor.SetModified(false);
    State.LastLineIndex = Editor.LineCount() - 1;
}

bool HeadlessRun::LoadProgramFile(const std::string& path) {
    const auto lines = platform::ReadTextLines(platform::RealPath(path));
    if (!lines) return false;
    LoadProgram(*lines);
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
    const shared::Point3& p = State.ToolPosition;
    text += "POSITION X" + Numbers.Fixed(p.X) + " Y" + Numbers.Fixed(p.Y) + " Z" + Numbers.Fixed(p.Z) + "\n";
    return text;
}

void HeadlessRun::CycleStart() {
    InterpreterState& s = State;
    if (Control.Is(shared::ControlType::Siemens802DMill)) IndexLabelLines(Context);
    s.LastLineIndex = Editor.LineCount() - 1;
    Run.ProgramLines = Editor.Lines();
    s.ModalMotionCode = s.BlockCycleCode = s.BlockMotionCode = "G01";
    s.HelixTurns = 1;
    s.RapidRate = shared::SettingNumber(Host.Settings().EditMaxFastTraverse);
    s.SubprogramStack.clear();
    s.LabelCallStack.clear();
    SetProgramRunning(true);
    s.ProgrammedPosition = {s.ToolPosition.X - s.WorkDatum.X - s.DatumShift.X,
                            s.ToolPosition.Y - s.WorkDatum.Y - s.DatumShift.Y,
                            s.ToolPosition.Z - s.WorkDatum.Z - s.DatumShift.Z};
    s.DatumShift = {};
    shared::ResetCycleDefinition(Cycle, s, s.RepeatCount, Panel);
    s.StopAllQueued = 0;
    s.ToolChangePending = 0;
    s.ThreadCycleActive = 0;
    s.ConstantSurfaceSpeedOn = 0;
    s.GrooveDwell = 0;
    s.ZeroShiftZ = 0;
    s.CipMode = 0;
    s.ModalCallActive = 0;
    s.ModalRoundingActive = 0;
    s.CalledProgramRunning = 0;
    s.ModalRoundingRadius = 5;
    s.ReturnToInitialLevel = 1;
    s.ScaleX = s.ScaleY = 1;
    s.RotationAngle = 0;
    s.RotationCentre = {};
    if (!Run.MdiMode) {
        s.FeedPerRevolution = 1;
        s.RapidMove = 1;
        s.CutterCompActive = s.CutterCompLeft = s.CutterCompRight = 0;
        const bool lathe = Host.TurningMode();
        s.PlaneXY = lathe ? 0 : 1;
        s.PlaneXZ = lathe ? 1 : 0;
        s.PlaneYZ = 0;
    }
    Run.RunStartFeed = s.FeedRate;
    Run.RunStartModified = Editor.Modified();
    Run.SingleBlockStopLine = s.CurrentLine;
    shared::DisableTmsfControls(Controls);
    s.RunAborted = 0;
    s.ProgramEndQueued = 0;
    End = RunEnd::Running;
    RunTimers.StartRunTimers();
}

RunEnd HeadlessRun::RunToEnd() {
    State.CurrentLine = 0;
    CycleStart();
    while (End == RunEnd::Running) {
        if (!Tick()) Stall("no consumer runs");
    }
    return End;
}

bool HeadlessRun::Tick() { return Timers.MachineTimer.Tick() || Timers.PostProcessTimer.Tick(); }

bool HeadlessRun::MayAskForBlock() const {
    const InterpreterState& s = State;
    return End == RunEnd::Running && !s.StopAllQueued && !s.DwellBlock && !s.ToolChangePending &&
           !s.CallReturnPending && !s.DatumUpdatePending && QueuedLines() < Options.QueueBudget;
}

void HeadlessRun::ConsumerTick() {
    if (!programRunning_ || End != RunEnd::Running) return;
    if (QueuedLines() == 0) {
        const RunnerEntry entry = EntryFor(Decoders, Options.Control, Host.TurningMode());
        if (!entry) {
            Stall("the control is not yet interpreted");
            return;
        }
        do {
            if (RunnerCalls >= Options.MaxRunnerCalls) {
                Stall("the program did not end after " + std::to_string(RunnerCalls) + " blocks");
                return;
            }
            ++RunnerCalls;
            entry(Context);
        } while (MayAskForBlock());
    }
    TakeQueuedLines();
    if (End != RunEnd::Running || QueuedLines() != 0) return;
    const InterpreterState& s = State;
    if (s.StopAllQueued) Stall("the end of the program was not queued");
    else if (s.DwellBlock) Stall("a dwell waits for a DWELL record that was not queued");
    else if (s.ToolChangePending) Stall("a tool change waits for a TOOL CHANGE record that was not queued");
    else if (s.CallReturnPending) Stall("a program call waits for a record that was not queued");
    else if (s.DatumUpdatePending) Stall("a datum update waits for a record that was not queued");
}

std::string HeadlessRun::HeadLine() const {
    if (!Options.RecordMoves) return Queue.Line(0);
    return Motion.Queue.empty() ? std::string() : Motion.Queue.front();
}

std::string HeadlessRun::TakeValue() {
    if (QueuedLines() == 0) return {};
    std::string value = HeadLine();
    if (Options.RecordMoves) Motion.Queue.pop_front();
    else Queue.DeleteHead();
    Output.push_back(value);
    return value;
}

void HeadlessRun::TakeQueuedLines() {
    InterpreterState& s = State;
    while (QueuedLines() != 0 && End == RunEnd::Running) {
        const std::string line = TakeValue();
        if (line == interpreter::kStopAllMovement.Text) {
            TakeProgramEnd();
        } else if (line == interpreter::kDwell.Text) {
            TakeValue();
            s.DwellBlock = 0;
        } else if (line == interpreter::kToolChange.Text) {
            TakeValue();
            s.ToolChangePending = 0;
        } else if (line == interpreter::kDatumShift.Text) {
            const float x = shared::SettingNumber(TakeValue());
            const float y = shared::SettingNumber(TakeValue());
            TakeValue();
            s.DatumShift.X = s.PunchDatumShift.X = x;
            s.DatumShift.Y = s.PunchDatumShift.Y = y;
            s.DatumUpdatePending = 0;
        } else if (line == interpreter::kDatumXUpdate.Text) {
            s.DatumShift.X = shared::SettingNumber(TakeValue());
            s.DatumUpdatePending = 0;
        } else if (line == interpreter::kDatumYUpdate.Text) {
            s.DatumShift.Y = shared::SettingNumber(TakeValue());
            s.DatumUpdatePending = 0;
        } else if (line == interpreter::kCallSubprogram.Text) {
            const std::string path = TakeValue();
            const std::optional<int> calling = shared::SettingInteger(TakeValue());
            CallSubprogram(path, calling.value_or(s.CurrentLine));
        } else if (line == interpreter::kReturnToMainProgram.Text) {
            ReturnToMainProgram();
        } else if (line == interpreter::kNewSpindleSpeed.Text) {
            const int speed = shared::RoundHalfEven(shared::SettingNumber(TakeValue()));
            if (!s.ConstantSurfaceSpeedOn) s.SpindleSpeed = speed;
        } else if (line == interpreter::kCssOn.Text) {
            s.ConstantSurfaceSpeedOn = 1;
        } else if (line == interpreter::kCssOff.Text) {
            s.ConstantSurfaceSpeedOn = 0;
        } else if (line == interpreter::kEndOfThreading.Text) {
            s.ThreadCycleActive = 0;
        }
    }
}

void HeadlessRun::TakeProgramEnd() {
    State.RunStatusText = Messages.Text(kMsgEndOfProgram);
    const std::string next = HeadLine();
    if (next == interpreter::kRewindTape) {
        TakeValue();
        State.CurrentLine = 0;
    } else if (next == interpreter::kLeaveTape) {
        TakeValue();
    }
    EndRun(RunEnd::Normal);
}

void HeadlessRun::CallSubprogram(const std::string& path, int callingLine) {
    const auto lines = ReadProgramFile(path);
    if (!lines) {
        ShowMessagePaused(path);
        ResetButtonClick(false);
        return;
    }
    shared::BackupEditorLines(Editor, Run);
    Editor.SetLines(*lines);
    Run.ProgramLines = *lines;
    callingLine_ = callingLine;
    State.CalledProgramRunning = 1;
    State.CurrentLine = 0;
    State.CallReturnPending = 0;
}

void HeadlessRun::ReturnToMainProgram() {
    shared::RestoreEditorFromBackup(Editor, Run);
    State.CalledProgramRunning = 0;
    State.CurrentLine = callingLine_ + 1;
    State.CallReturnPending = 0;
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
    shared::RunEndContext context{State, Run, Editor, Control, Controls, Keys, State, RunTimers, Clock, *this};
    shared::RunEndSwitches switches;
    const HostSwitches& host = Host.Switches();
    switches.PanelShown = host.ShowMdiPanel1;
    switches.ParameterMode = host.ParameterMode;
    switches.ToolPath = host.ToolPath;
    switches.LevelGroup = host.LevelGroup;
    switches.TurningMode = Host.TurningMode();
    switches.MachineLink = host.MachineLink;
    switches.View3d = host.View3d;
    shared::FinishRun(context, switches);
}

void HeadlessRun::ShowMessagePaused(const std::string& text) {
    Shown.push_back(text);
    if (OnMessage) OnMessage(text);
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
    DisplayLog.push_back(std::string(what) + " " + shared::RunPanelName(panel) + " " + std::to_string(block));
}

}  // namespace trunovo::interpreter
