#include "app/run/simulation_timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "interpreter/reader/command_words.h"
#include "services/run/control_table.h"
#include "services/run/job_time.h"
#include "services/run/queue_word_effects.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_tests.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::app {

using services::AddJobTime;
using services::ApplyDatumUpdateWord;
using services::ApplyLengthOffsetWord;
using services::ApplySiemensDatumWord;
using services::CallingProgram;
using services::CodedTurningDialect;
using services::DebugLogText;
using services::DwellWaitOver;
using services::MoveQueueReader;
using services::PullBar;
using services::SimulationControls;
using services::SimulationState;
using services::StartDwellWait;
using services::TakeLessonDwell;
using services::kInspectionDatumLayer;

namespace {

namespace words = interpreter;

constexpr int kMsgEndOfProgram = 58;
constexpr int kMsgCurrentTool = 124;
constexpr int kMsgProgramPaused = 219;
constexpr int kMsgDwell = 220;
constexpr int kMsgTooManyNestedCalls = 143;

// The tool-change option "Manual Tooling" of the machine settings.
constexpr int kManualTooling = 1;
// The tool grid's column of a punch's first size.
constexpr int kPunchSizeColumn = 4;

constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The words found inside a longer line (a lesson's or a call's); every
// other word is a whole line that starts with a capital.
constexpr std::size_t kShortestInnerWord =
    std::min({words::kCommandActive.Text.size(), words::kCallSubprogram.Text.size(),
              words::kReturnToMainProgram.Text.size(), words::kPauseProgram.Text.size()});
static_assert(std::all_of(words::kCommandWords.begin(), words::kCommandWords.end(),
                          [](const words::CommandWord& word) { return IsCapital(word.Text.front()); }));

// Whether the line may be a command word. Most lines of a keyword run are
// the values of its blocks, which are none and need no test against each.
bool MayBeCommandWord(std::string_view line) {
    return (!line.empty() && IsCapital(line.front())) || line.size() >= kShortestInnerWord;
}

// Every line at the head is tested, twice a tick: one pass for both marks.
bool IsStepText(std::string_view line) {
    static_assert(words::kFeedStep.size() == 1 && words::kRapidStep.size() == 1);
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return c == words::kFeedStep[0] || c == words::kRapidStep[0]; });
}


}  // namespace

}  // namespace trunovo::app
namespace trunovo::services {
std::optional<motion::StepEntry> MoveQueueReader::Step(std::size_t k) const {
    if (k >= queue_.Count()) return std::nullopt;
    const motion::QueueEntry& entry = queue_.Entry(k);
    if (entry.Kind != motion::EntryKind::Step) return std::nullopt;
    return entry.Step;
}
}  // namespace trunovo::services
namespace trunovo::app {

}  // namespace trunovo::app
namespace trunovo::services {
std::string_view MoveQueueReader::Text(std::size_t k) const {
    if (k >= queue_.Count()) return {};
    const motion::QueueEntry& entry = queue_.Entry(k);
    return entry.Kind == motion::EntryKind::Text ? std::string_view(entry.Text) : std::string_view();
}
}  // namespace trunovo::services
namespace trunovo::app {

}  // namespace trunovo::app
namespace trunovo::services {
std::string DebugLogText(std::string_view what, std::string_view line) {
    std::string text;
    text.reserve(what.size() + line.size() + 3);
    text.append(what).append(" \"").append(line) += '"';
    return text;
}
}  // namespace trunovo::services
namespace trunovo::app {

int StepBudget(const SimulationControls& controls, bool fullSpeed) {
    if (fullSpeed) return 100;
    const double share = static_cast<double>(controls.SpeedMax - controls.SpeedPosition);
    const int budget = shared::RoundHalfEven(share * controls.FeedOverride / 100.0);
    // The bars cannot give more than 148; a record set beyond them must not
    // hold the event loop either (a held step is drawn on every round).
    return std::min(budget, SimulationTimer::kMaxStepsPerTick);
}

std::string ManualToolStopText(int tool) { return "Load tool " + std::to_string(tool) + ", then OK"; }

SimulationTimer::SimulationTimer(const SimulationParts& parts) : p_(parts) {}

void SimulationTimer::Tick() {
    const std::int64_t start = p_.Clock.MonotonicMs();
    if (WaitForDwell() == TickEnd::Stop) return;
    Refill();
    if (ConsumeSteps(start) == TickEnd::Stop) return;
    if (ActOnCommandWord() == TickEnd::Stop) return;
    EndOfTick();
}

SimulationTimer::TickEnd SimulationTimer::WaitForDwell() {
    if (DwellWaitOver(p_.Sim, p_.State, p_.Panel, p_.Out, p_.Clock.MonotonicMs())) return TickEnd::Go;
    p_.Out.RequestFullRedraw();
    p_.Out.DrawGraphicsTimerTimer();
    return TickEnd::Stop;
}

bool SimulationTimer::RefillBlocked() const {
    const interpreter::InterpreterState& s = p_.State;
    if (s.StopAllQueued || p_.Sim.CommandWait || s.DwellBlock || s.ToolChangePending || s.CallReturnPending ||
        s.DatumUpdatePending)
        return true;
    const int room = p_.Controls.SpeedMax - p_.Controls.SpeedPosition;
    return room <= 0 || p_.Queue.Count() >= static_cast<std::size_t>(room);
}

void SimulationTimer::Refill() {
    // Only a running cycle asks for blocks: a jog queued between runs is
    // drawn by the same ticks and must not start the program.
    if (!p_.Run.CycleActive || p_.Queue.Count() != 0) return;
    // While the lesson editor is shown the run goes one block a tick, so
    // the student can follow the lesson's lines.
    const std::int64_t start = p_.Clock.MonotonicMs();
    for (int calls = 0; calls < kMaxRunnerCallsPerTick && !RefillBlocked(); ++calls) {
        RunBlock();
        if (p_.Out.LessonPrintWindowVisible()) break;
        if (p_.Clock.MonotonicMs() - start >= kRefillBudgetMs) break;
    }
}

void SimulationTimer::RunBlock() {
    if (!Lathe())
        p_.Runners.InterpretMillBlock();
    else if (CodedTurningDialect(p_.Host.Control()))
        p_.Runners.InterpretTurnBlock();
    else
        p_.Runners.SimTurnMoves();
}

std::optional<SimulationTimer::HeadStep> SimulationTimer::StepAtHead(
    const std::optional<motion::StepEntry>& typed) {
    HeadStep step;
    if (typed) {
        step = {typed->X, typed->Y, typed->Z, typed->Feed, typed->Line, typed->Rapid, typed->Boundary, typed->Thread};
        return step;
    }
    // A step that reached the queue as text (the headless recording sink, a
    // lesson) is read word by word, as the text of a typed step would be.
    const std::string_view line = HeadText();
    if (!IsStepText(line)) return std::nullopt;
    step.X = words_.WordValue('X', line);
    step.Y = words_.WordValue('Y', line);
    step.Z = words_.WordValue('Z', line);
    step.Line = shared::RoundHalfEven(words_.WordValue('L', line));
    step.Feed = words_.WordValue('F', line);
    step.Rapid = !shared::Contains(line, words::kFeedStep);
    step.Boundary = shared::Contains(line, words::kFeedBoundary) || shared::Contains(line, words::kRapidBoundary);
    return step;
}

SimulationTimer::TickEnd SimulationTimer::ConsumeSteps(std::int64_t tickStartMs) {
    SimulationState& sim = p_.Sim;
    const bool fullSpeed = p_.Host.Switches().ParameterMode || p_.Culling.ToolPathDrawing || DrawingImportRun();
    const int budget = StepBudget(p_.Controls, fullSpeed);
    int rounds = 0;
    do {
        ++rounds;
        if (p_.Queue.Count() == 0) break;
        // The head's step is read once a round: every line of a keyword run
        // comes through here.
        std::optional<motion::StepEntry> typed = p_.Queue.Step(0);
        if (!typed && HeadText() == words::kEndOfSub.Text) {
            Delete(1);
            if (p_.Queue.Count() == 0) break;
            typed = p_.Queue.Step(0);
        }
        const std::optional<HeadStep> step = StepAtHead(typed);
        // A command line waits for the command word stage of this tick.
        if (!step) break;

        sim.RapidStep = step->Rapid;
        sim.StepFeed = step->Thread ? p_.State.FeedRate : step->Feed;
        sim.LastStep = {step->X, step->Y, step->Z};
        sim.StepLine = step->Line;
        const bool stepStop = (step->Boundary && p_.Controls.StepByStep) || sim.StepLine != sim.LastShownLine;
        if (stepStop) {
            // A thread's lead is no feed for the blocks after it.
            if (!step->Thread) p_.State.FeedRate = step->Feed;
            sim.ThreadFeedShown = 0;
            p_.Out.ShowFeedRate(p_.State.FeedRate);
            p_.Out.ShowCurrentLine(sim.StepLine);
            sim.LastShownLine = sim.StepLine;
            if (p_.Controls.SingleBlock || p_.Controls.StepByStep) {
                if (Lathe()) {
                    p_.Out.ShowNewMoveTurn(sim.LastStep);
                    p_.Out.RedrawTurningView();
                } else {
                    p_.Out.ShowNewMove(sim.LastStep);
                    p_.Out.RequestFullRedraw();
                    p_.Out.DrawGraphicsTimerTimer();
                }
                p_.Out.StopAllControlPanels(sim.StepLine);
                Delete(1);
                // The stop is not machining time.
                sim.TimedStep = sim.LastStep;
                return TickEnd::Stop;
            }
        }
        ShowThreadFeed(*step);
        DrawStep();
        // Each step at the feed it was queued with: a cycle's plunges and
        // cuts share its line but not its feed. (The feed shown, taken at
        // the line's first step, used to time every step of the line.)
        AddJobTime(sim, p_.State, {p_.Machine.Values, p_.Machine.Tools, p_.Host.MetricUnits()}, p_.Out, sim.LastStep,
                   sim.RapidStep, step->Feed, Punch());
        // At the pendant's lowest position the feed is held: the step stays
        // at the head and is drawn again, with no distance to time.
        if (p_.Controls.PendantFeedOverride > 1) Delete(1);
        sim.TimedStep = sim.LastStep;
    } while (rounds < budget && p_.Queue.Count() != 0 && p_.Clock.MonotonicMs() - tickStartMs < kTickBudgetMs);
    return TickEnd::Go;
}

void SimulationTimer::DrawStep() {
    if (Lathe())
        p_.Out.ShowNewMoveTurn(p_.Sim.LastStep);
    else
        p_.Out.ShowNewMove(p_.Sim.LastStep);
}

void SimulationTimer::ShowThreadFeed(const HeadStep& step) {
    SimulationState& sim = p_.Sim;
    if (step.Rapid) return;
    const float shown = step.Thread ? step.Feed : 0.0f;
    if (shown == sim.ThreadFeedShown) return;
    sim.ThreadFeedShown = shown;
    p_.Out.ShowFeedRate(step.Thread ? step.Feed : p_.State.FeedRate);
}

SimulationTimer::TickEnd SimulationTimer::ActOnCommandWord() {
    if (p_.Queue.Count() == 0 || p_.Queue.Step(0)) return TickEnd::Go;
    // Valid until the head is deleted: each branch reads it before.
    const std::string_view head = HeadText();
    // A step left at the head when the budget ran out is drawn next tick.
    if (IsStepText(head)) return TickEnd::Go;
    if (!MayBeCommandWord(head)) {
        DropUnknownLine(head);
        return TickEnd::Go;
    }

    interpreter::InterpreterState& s = p_.State;
    // The words a lesson or a call writes are found inside a longer line;
    // every other word is the whole line.
    if (shared::Contains(head, words::kCommandActive.Text)) {
        p_.Sim.CommandWait = false;
        Delete(words::LinesOf(words::kCommandActive));
    } else if (shared::Contains(head, words::kCallSubprogram.Text)) {
        CallSubprogram();
    } else if (shared::Contains(head, words::kReturnToMainProgram.Text)) {
        ReturnToMainProgram();
    } else if (shared::Contains(head, words::kPauseProgram.Text)) {
        PauseProgram(std::string(head));
    } else if (head == words::kSiemensDatumActive.Text || head == words::kSiemensDatumNotActive.Text) {
        ApplySiemensDatumWord(p_.Sim, s, p_.Out, head == words::kSiemensDatumActive.Text);
        Delete(1);
    } else if (head == words::kDatumXUpdate.Text || head == words::kDatumYUpdate.Text) {
        ApplyDatumUpdateWord(s, head == words::kDatumXUpdate.Text, ValueNumber(1));
        Delete(words::LinesOf(words::kDatumXUpdate));
    } else if (head == words::kDrawbarActive.Text) {
        return Drawbar();
    } else if (head == words::kFeedChange.Text) {
        FeedChange();
    } else if (head == words::kEndOfThreading.Text) {
        s.ThreadCycleActive = 0;
        Delete(1);
    } else if (head == words::kPgmCall.Text || head == words::kEndOfSub.Text) {
        Delete(1);
    } else if (head == words::kStopAllMovement.Text) {
        StopAllMovement();
    } else if (head == words::kMaxSpindleSpeed.Text) {
        p_.Machine.Values.MaxSpindleSpeed = ValueInteger(1);
        Delete(words::LinesOf(words::kMaxSpindleSpeed));
    } else if (head == words::kNewSpindleSpeed.Text) {
        const int speed = ValueInteger(1);
        if (!s.ConstantSurfaceSpeedOn) {
            s.SpindleSpeed = speed;
            p_.Out.ShowSpindleSpeed(s.SpindleSpeed);
        } else {
            s.SurfaceSpeed = speed;
        }
        Delete(words::LinesOf(words::kNewSpindleSpeed));
    } else if (head == words::kCssOn.Text || head == words::kCssOff.Text) {
        interpreter::SwitchSurfaceSpeed(s, head == words::kCssOn.Text);
        Delete(1);
    } else if (head == words::kToolDiamOffset.Text) {
        Delete(words::LinesOf(words::kToolDiamOffset));
    } else if (head == words::kZLengthOffset.Text) {
        LengthOffset(false);
    } else if (head == words::kToolNumber.Text) {
        LengthOffset(true);
    } else if (head == words::kDatumShift.Text) {
        return DatumShift();
    } else if (head == words::kToolChange.Text) {
        ToolChange();
    } else if (head == words::kMcode.Text) {
        Mcode();
    } else if (head == words::kDwell.Text) {
        Dwell();
    } else if (head == words::kLorvaneDwell.Text) {
        LorvaneDwell();
    } else if (head == words::kThreading.Text) {
        Delete(words::LinesOf(words::kThreading));
    } else {
        DropUnknownLine(head);
    }
    return TickEnd::Go;
}

void SimulationTimer::EndOfTick() {
    if (Lathe() && !p_.Host.Switches().ToolPath) {
        p_.Out.RedrawTurningView();
        return;
    }
    p_.Out.CheckGraphicsChanged();
    if (p_.Controls.SideView) p_.Out.SideViewTimerTimer();
}

// --- command words ----------------------------------------------------------

void SimulationTimer::CallSubprogram() {
    interpreter::InterpreterState& s = p_.State;
    SimulationState& sim = p_.Sim;
    const std::string path = p_.Queue.Line(1);
    const int returnLine = ValueInteger(2);
    // The file is read before the editor is touched: a call that cannot
    // run ends the run with the main program still in the editor.
    const std::optional<std::vector<std::string>> lines = p_.Control.ReadProgramFile(path);
    const bool tooDeep = s.CalledProgramRunning && sim.CallingPrograms.size() >= kMaxNestedCalls;
    if (!lines || tooDeep) {
        Delete(words::LinesOf(words::kCallSubprogram));
        s.CallReturnPending = 0;
        if (tooDeep) s.RunStatusText = p_.Messages.Text(kMsgTooManyNestedCalls);
        p_.Control.ShowMessagePaused(tooDeep ? s.RunStatusText : path);
        p_.Control.ResetButtonClick(false);
        return;
    }
    // The main program is backed up for the end of the run to put back; a
    // program called from a called one is kept with its return line. (A
    // second call used to overwrite the backup, so that the run returned
    // into the calling file and the main program was lost from the editor.)
    if (s.CalledProgramRunning) {
        sim.CallingPrograms.push_back({p_.Editor.Lines(), sim.ReturnLine});
    } else {
        sim.CallingPrograms.clear();
        shared::BackupEditorLines(p_.Editor, p_.Run);
    }
    sim.ReturnLine = returnLine;
    s.CalledProgramRunning = 1;
    p_.Editor.SetLines(*lines);
    p_.Run.ProgramLines.TakeEditorLines(p_.Editor, *lines);
    // Searches and look-aheads are bounded by the program that runs.
    s.LastLineIndex = static_cast<int>(lines->size()) - 1;
    s.CurrentLine = 0;
    sim.StepLine = 0;
    p_.Out.ShowCurrentLine(0);
    Delete(words::LinesOf(words::kCallSubprogram));
    s.CallReturnPending = 0;
}

void SimulationTimer::ReturnToMainProgram() {
    interpreter::InterpreterState& s = p_.State;
    SimulationState& sim = p_.Sim;
    const int returnLine = sim.ReturnLine;
    if (sim.CallingPrograms.empty()) {
        shared::RestoreEditorFromBackup(p_.Editor, p_.Run);
        s.CalledProgramRunning = 0;
    } else {
        CallingProgram caller = std::move(sim.CallingPrograms.back());
        sim.CallingPrograms.pop_back();
        p_.Editor.SetLines(caller.Lines);
        p_.Run.ProgramLines.TakeEditorLines(p_.Editor, std::move(caller.Lines));
        sim.ReturnLine = caller.ReturnLine;
    }
    s.LastLineIndex = static_cast<int>(p_.Run.ProgramLines.size()) - 1;
    s.CurrentLine = returnLine + 1;
    sim.StepLine = s.CurrentLine;
    p_.Out.ShowCurrentLine(sim.StepLine);
    Delete(words::LinesOf(words::kReturnToMainProgram));
    s.CallReturnPending = 0;
}

void SimulationTimer::PauseProgram(const std::string& word) {
    if (DrawingImportRun()) {
        Delete(1);
        return;
    }
    const std::size_t at = word.find(words::kPauseProgram.Text) + words::kPauseProgram.Text.size();
    const shared::LeadingNumber line = shared::ParseLeadingNumber(std::string_view(word).substr(at), false);
    if (line.Length != 0) p_.Sim.StepLine = shared::RoundHalfEven(line.Value);
    p_.Out.ShowCurrentLine(p_.Sim.StepLine);
    p_.Out.EnableCycleStart();
    // Cycle Start is what resumes the run.
    p_.Run.CycleActive = false;
    Delete(1);
    ShowDwellPanel(p_.Messages.Text(kMsgProgramPaused));
    p_.Out.StopRunTimers();
}

SimulationTimer::TickEnd SimulationTimer::Drawbar() {
    p_.State.CallReturnPending = 0;
    Delete(1);
    PullBar(p_.Machine.Settings, p_.Numbers, shared::TextToFloat(Head(), p_.Control), p_.State, p_.Sim,
            p_.Clock.MonotonicMs());
    p_.Out.NewBillet1Click();
    if (Lathe()) p_.Out.RedrawTurningView();
    p_.Out.RepaintMainWindow();
    Delete(1);
    return TickEnd::Stop;
}

void SimulationTimer::FeedChange() {
    interpreter::InterpreterState& s = p_.State;
    Delete(1);
    float feed = shared::TextToFloat(Head(), p_.Control);
    if (s.RapidRate > 0 && feed > s.RapidRate) feed = s.RapidRate;
    s.FeedRate = feed;
    p_.Out.ShowFeedRate(s.FeedRate);
    if (p_.Run.MdiMode) p_.Sim.MdiFeed = s.FeedRate;
    Delete(1);
}

void SimulationTimer::StopAllMovement() {
    interpreter::InterpreterState& s = p_.State;
    Delete(1);
    s.RunStatusText = p_.Messages.Text(kMsgEndOfProgram);
    if (p_.Queue.Count() != 0 && Head() == words::kRewindTape) {
        s.CurrentLine = 0;
        p_.Out.ShowCurrentLine(0);
    }
    Delete(1);
    // Said while the run still stands, its timers held under the box.
    shared::ShowRunEndMessage(p_.Run, p_.Control);
    p_.Out.FinishRun();
}

void SimulationTimer::LengthOffset(bool toolNumber) {
    interpreter::InterpreterState& s = p_.State;
    ApplyLengthOffsetWord(s, p_.Machine.Settings, ValueInteger(1), toolNumber);
    Delete(words::LinesOf(toolNumber ? words::kToolNumber : words::kZLengthOffset));
    p_.Sim.ToolOffsetChanged = true;
    p_.Out.ShowPositionXYZ(s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
}

SimulationTimer::TickEnd SimulationTimer::DatumShift() {
    interpreter::InterpreterState& s = p_.State;
    SimulationState& sim = p_.Sim;
    sim.StepLine = ValueInteger(3);
    // Single block holds the shift of a new line at the head until the next
    // Cycle Start. The stop is made once for a line (the single-block stop
    // line remembers it), or the word would stop the run on every start.
    if (p_.Controls.SingleBlock && sim.StepLine != sim.LastShownLine && sim.StepLine != p_.Run.SingleBlockStopLine) {
        p_.Out.StopAllControlPanels(sim.StepLine);
        DrawStep();
        sim.StepLine = sim.LastShownLine;
        return TickEnd::Stop;
    }
    const float x = ValueNumber(1);
    const float y = ValueNumber(2);
    s.DatumShift.X = s.PunchDatumShift.X = x;
    s.DatumShift.Y = s.PunchDatumShift.Y = y;
    if (DrawingImportRun() && p_.Out.VeskarActive()) {
        p_.Out.EnsureLayer(kInspectionDatumLayer);
        p_.Out.AddDatum({s.ToolPosition.X, s.ToolPosition.Y}, sim.StepLine);
    }
    p_.Out.ShowNewMove(s.ToolPosition);
    Delete(words::LinesOf(words::kDatumShift));
    s.DatumUpdatePending = 0;
    return TickEnd::Go;
}

void SimulationTimer::ToolChange() {
    interpreter::InterpreterState& s = p_.State;
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    Delete(words::LinesOf(words::kToolChange));
    p_.Out.LibraryIndex();
    p_.Out.ShowToolLine(p_.Messages.Text(kMsgCurrentTool) + " " + std::to_string(s.CurrentToolRow));
    if (!switches.ParameterMode && p_.Machine.Settings.ToolChangeOptions1 == kManualTooling && !switches.ToolPath &&
        !DrawingImportRun()) {
        // The user picks the tool; Cycle Start goes on with the run. The
        // stop says so: the window alone did not tell what it waited for.
        p_.Out.StopRunTimers();
        p_.Out.SelectToolsClick();
        p_.Out.ShowToolWindowCaption(ManualToolStopText(s.CurrentToolRow));
    }
    if (Lathe()) {
        p_.Out.ShowToolPictures();
    } else {
        if (p_.Host.Control().Is(shared::ControlType::CNCGravik)) {
            if (const std::optional<float> size = p_.Out.PunchSizeOfToolCall()) {
                char cell[48];
                std::snprintf(cell, sizeof cell, "%8.3f", static_cast<double>(*size));
                p_.Machine.Tools.SetCell(s.CurrentToolRow, kPunchSizeColumn, cell);
            }
        }
        p_.Out.ShowSelectedToolImages();
    }
    p_.Out.SetupToolProfile();
    p_.Out.ShowToolNumber();
    s.ToolChangePending = 0;
    if (Lathe())
        p_.Out.RedrawTurningView();
    else
        p_.Out.ShowNewMove(p_.Sim.LastStep);
    p_.Sim.ToolOffsetChanged = true;
}

void SimulationTimer::Mcode() {
    interpreter::InterpreterState& s = p_.State;
    // With the link on the word waits at the head until the controller has
    // taken the last command.
    if (!p_.Out.LinkReady()) return;
    const std::string keyword = p_.Queue.Line(1);
    if (keyword == words::kSpindleOnKeyword || keyword == words::kSpindleReverseKeyword) {
        s.SpindleReverse = keyword == words::kSpindleReverseKeyword ? 1 : 0;
        p_.Out.ApplySpindleOn();
        p_.Out.ShowSpindleSpeed(s.SpindleSpeed);
    } else if (keyword == words::kSpindleOffKeyword) {
        p_.Out.ApplySpindleStop();
    } else if (keyword == words::kCoolantOnKeyword) {
        p_.Out.ApplyCoolantOn();
    } else if (keyword == words::kCoolantOffKeyword) {
        p_.Out.ApplyCoolantOff();
    }
    // The M field follows the run's M codes (it kept "03" after M05).
    const std::string code = p_.Queue.Line(2);
    if (code.size() > 1 && (code[0] == 'M' || code[0] == 'm')) p_.Out.ShowMcode(code.substr(1));
    Delete(3);
    p_.Out.ShowCurrentLine(ValueInteger(0) + 1);
    Delete(1);
}

void SimulationTimer::Dwell() {
    const float seconds = ValueNumber(1);
    Delete(words::LinesOf(words::kDwell));
    if (seconds < 0) {
        // Nothing to wait for: the dwell that held the refill is over.
        p_.State.DwellBlock = 0;
        return;
    }
    // The machine waits as long as the program says, whatever the
    // simulation shortens: the job clock counts the programmed dwell.
    if (std::isfinite(seconds)) p_.Sim.JobSeconds += seconds;
    std::int64_t length = std::llabs(static_cast<long long>(shared::RoundHalfEven(seconds * 1000.0)));
    if (length > kLongestDwellMs) length = kShortenedDwellMs;
    StartDwell(length, p_.Messages.Text(kMsgDwell));
}

void SimulationTimer::LorvaneDwell() {
    TakeLessonDwell(p_.Queue, p_.Sim, p_.Panel, p_.Out, p_.Host, p_.Control, p_.Clock.MonotonicMs());
}

void SimulationTimer::DropUnknownLine(std::string_view line) {
    // Nothing in the simulation reads the Morrel controller's arc; its
    // value line goes with it. Any other line is dropped alone, so that no
    // line can hold the run at the head of the queue.
    const std::size_t lines = line == words::kMorrelMachineMove.Text ? words::LinesOf(words::kMorrelMachineMove) : 1;
    p_.Out.WriteDebugLog("Simulation: dropped an unknown queue line", line);
    Delete(lines);
}

// --- helpers ------------------------------------------------------------------

void SimulationTimer::Delete(std::size_t lines) {
    for (std::size_t i = 0; i < lines && p_.Queue.Count() != 0; ++i) p_.Queue.DeleteHead();
}

float SimulationTimer::ValueNumber(std::size_t k) { return shared::TextToFloat(p_.Queue.Line(k), p_.Control); }

int SimulationTimer::ValueInteger(std::size_t k) { return shared::RoundHalfEven(ValueNumber(k)); }

void SimulationTimer::StartDwell(std::int64_t lengthMs, const std::string& caption) {
    StartDwellWait(p_.Sim, p_.Panel, p_.Out, p_.Clock.MonotonicMs(), lengthMs, caption);
}

void SimulationTimer::ShowDwellPanel(const std::string& caption) {
    p_.Panel.Caption = caption;
    p_.Panel.Visible = true;
    p_.Out.DwellPanelResize(p_.Panel);
}

}  // namespace trunovo::app
