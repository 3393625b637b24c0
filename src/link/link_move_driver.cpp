#include "link/link_move_driver.h"

#include <algorithm>
#include <cmath>

#include "interpreter/reader/command_words.h"
#include "services/programs/keyword_blocks.h"
#include "services/run/control_table.h"
#include "services/run/job_time.h"
#include "services/run/queue_word_effects.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::link {

namespace {

namespace words = interpreter;

constexpr int kManualSpindle = 0;
constexpr int kManualTooling = 1;
constexpr std::size_t kStopBlockLines = words::LinesOf(words::kStopAllMovement);
constexpr std::size_t kThreadingBlockLines = 1 + words::kThreadingLinkValueLines;
// The NextStep controller takes the threading set-up from six values.
constexpr std::size_t kNextStepThreadValues = 6;
// An arc's job time is counted along chords of a degree at most.
constexpr float kJobTimeChordRadians = shared::kPi / 180.0f;
constexpr int kMostJobTimeChords = 3600;
// One tick streams this many moves, for this long at most: the event loop
// runs in every wait, and a tick that overruns its interval is followed by
// the next at once.
constexpr int kMostStreamedMoves = 200;
constexpr std::int64_t kMostStreamMs = 5000;
// Program lines that queue nothing, read in one tick at most.
constexpr int kMostQuietLines = 100;
// The controller answers a status request within this, or the move is left
// to the poll and the next tick.
constexpr int kRoomAnswerMs = 50;
// Between two status requests while the buffer is full.
constexpr int kFullBufferAskMs = 2;

bool Is(const std::string& line, const words::CommandWord& word) { return line == word.Text; }

// The two digits of an "Mnn" text.
std::string McodeDigits(const std::string& code) { return code.size() > 1 ? code.substr(1, 2) : std::string(); }

// A dwell of no time waits for nothing; one longer than the clock's wait
// can count waits as long as it can count, and RESET ends it.
std::int64_t DwellMs(float seconds) {
    const double ms = static_cast<double>(seconds) * 1000.0;
    return ms > 0 ? shared::RoundHalfEven(ms) : 0;
}

}  // namespace

void LinkMoveDriver::Vuzu328TimerTimer() {
    if (ticking_) return;
    // A RESET, a fault or a box that comes while the block is being sent
    // (a click handled in a frame's wait) acts once the block is over; the
    // stop itself has already reached the machine.
    p_.Link.Sender().Busy([this] {
        ticking_ = true;
        p_.Link.SetDriverTicking(true);
        Tick();
        p_.Link.SetDriverTicking(false);
        ticking_ = false;
    });
}

void LinkMoveDriver::Tick() {
    if (Waiting()) return;
    if (p_.Queue.Count() == 0) {
        // The block the interpreter queues goes in the same tick: a tick
        // spent on the refill alone left every other tick of a run of
        // short moves idle.
        if (!RefillUntilQueued() || Waiting()) return;
    }
    if (p_.Alarms.UnSafe) {
        // Said again every tick while the machine stays unsafe; nothing is
        // taken from the queue.
        p_.Neighbours.ShowAlarm(kUnsafeAlarm);
        return;
    }
    if (DispatchHead()) DispatchQuietBlocks();
    StreamMoves();
}

bool LinkMoveDriver::DispatchHead() {
    // A feed move after a feed move streams from the tick's first block on:
    // the answer that StreamMoves waits for gives the controller its time.
    const bool streaming = p_.Link.State().FeedMoveMode && StreamableHead();
    p_.Link.SetStreaming(streaming);
    const std::size_t framesBefore = p_.Link.WriteFramesSent();
    const std::size_t queuedBefore = p_.Queue.Count();
    Dispatch();
    p_.Link.SetStreaming(false);
    return p_.Link.WriteFramesSent() == framesBefore && p_.Queue.Count() != queuedBefore;
}

bool LinkMoveDriver::RefillUntilQueued() {
    // Lines that queue nothing (comments, words the interpreter keeps) are
    // read on: a program that opens with a long comment sent nothing for
    // seconds, one line a tick.
    RefillQueue();
    for (int n = 1; n < kMostQuietLines && p_.Queue.Count() == 0 && p_.App.ProgramRunning; ++n) RefillQueue();
    return p_.Queue.Count() != 0 && p_.App.ProgramRunning;
}

void LinkMoveDriver::DispatchQuietBlocks() {
    // A block that writes nothing (a feed, a tool's number and offsets, a
    // datum, a call, a setting the controller already holds) gives the
    // controller nothing to wait for: the next block the queue holds goes
    // in the same tick. One such block a tick held a program whose tool
    // change queues a handful of them for a second before its first move.
    // A block that waits for the machine, writes a frame, pauses or ends
    // the run ends the round; an empty queue is refilled by the next tick.
    for (int n = 0; n < kMostQuietLines && p_.Queue.Count() != 0; ++n) {
        if (!p_.App.ProgramRunning || !p_.Run.CycleActive || p_.Alarms.UnSafe || Waiting()) return;
        if (!DispatchHead()) return;
    }
}

void LinkMoveDriver::StreamMoves() {
    if (!p_.Host.Switches().MachineLink) return;
    const MintLinkState& link = p_.Link.State();
    const std::int64_t until = p_.Clock.MonotonicMs() + kMostStreamMs;
    for (int n = 0; n < kMostStreamedMoves; ++n) {
        // Only after a buffered move, while the run goes on.
        if (link.RoomReported || !p_.App.ProgramRunning || p_.Link.MotionHeld() || !StreamableHead()) return;
        bool room = false;
        while (!room && p_.Clock.MonotonicMs() < until) {
            if (!p_.Link.AskForRoom(kRoomAnswerMs)) return;
            room = !link.BufferFull;
            if (!room) p_.Link.Sender().Wait(kFullBufferAskMs);
        }
        // A stop, a hold or a fault in a wait is seen here.
        if (!room || Waiting() || !StreamableHead()) return;
        p_.Link.SetStreaming(true);
        Dispatch();
        p_.Link.SetStreaming(false);
    }
}

bool LinkMoveDriver::StreamableHead() {
    if (p_.Queue.Count() == 0) RefillQueue();
    if (p_.Queue.Count() == 0) return false;
    const std::string head = Line(0);
    if (Is(head, words::kFeedLinear)) return Holds(services::kLinearBlockLines) && p_.Link.State().FeedMoveMode;
    return head == words::kArc && Holds(services::kArcBlockLines);
}

// The waits of a tick, in this order.
bool LinkMoveDriver::Waiting() {
    if (!services::DwellWaitOver(p_.Sim, p_.State, p_.Panel, p_.Out, p_.Clock.MonotonicMs())) return true;
    // A silent controller has not said what it did with the last frames.
    if (p_.Alarms.TimeOut) return true;
    // A stop was asked for and the run has not ended yet: a block taken now
    // would be lost, its move never sent.
    if (p_.Link.MotionHeld()) return true;
    const MintLinkState& link = p_.Link.State();
    if (p_.State.ThreadCycleActive && !link.AllIdle) return true;
    if (link.Paused || p_.Link.Comms1Timer().Enabled()) return true;
    // What an older status said of the buffer no longer holds once a move
    // has gone: only a status that answers a request sent after it does.
    if (p_.Host.Switches().MachineLink && (link.BufferFull || !link.RoomReported)) return true;
    const bool holdUntilIdle = p_.State.ToolChangePending || p_.State.ProgramEndQueued || p_.Controls.SingleBlock;
    return holdUntilIdle && !link.AllIdle;
}

void LinkMoveDriver::RefillQueue() {
    if (!p_.Run.CycleActive || p_.State.DwellBlock || p_.State.StopAllQueued) return;
    // The runner the simulation would run: the coded turning dialects have
    // their own, and the Fanuc turning runner read their programs wrongly.
    if (!Lathe())
        p_.Runners.InterpretMillBlock();
    else if (services::CodedTurningDialect(p_.Host.Control()))
        p_.Runners.InterpretTurnBlock();
    else
        p_.Runners.SimTurnMoves();
}

void LinkMoveDriver::Dispatch() {
    interpreter::InterpreterState& s = p_.State;
    MintLinkState& link = p_.Link.State();
    const std::string head = Line(0);
    const bool idle = Idle();
    bool known = true;
    // The words a lesson or a call writes are found inside a longer line,
    // as the simulation finds them.
    if (shared::Contains(head, words::kCommandActive.Text)) {
        // A lesson's view command has pressed its button: the run goes on.
        p_.Sim.CommandWait = false;
        Remove(words::LinesOf(words::kCommandActive));
    } else if (Is(head, words::kPgmCall) || Is(head, words::kEndOfSub) || head == words::kFastTraverse) {
        Remove(1);
    } else if (shared::Contains(head, words::kCallSubprogram.Text)) {
        // Found inside a longer line, as the simulation finds it.
        if (Holds(words::LinesOf(words::kCallSubprogram))) p_.Neighbours.CallSubprogram();
    } else if (shared::Contains(head, words::kReturnToMainProgram.Text)) {
        p_.Neighbours.ReturnToMainProgram();
    } else if (Is(head, words::kSiemensDatumActive) || Is(head, words::kSiemensDatumNotActive)) {
        SiemensDatum(Is(head, words::kSiemensDatumActive));
    } else if (Is(head, words::kDatumXUpdate) || Is(head, words::kDatumYUpdate)) {
        if (Holds(words::LinesOf(words::kDatumXUpdate))) {
            services::ApplyDatumUpdateWord(s, Is(head, words::kDatumXUpdate), Number(1));
            Remove(words::LinesOf(words::kDatumXUpdate));
        }
    } else if (Is(head, words::kStopAllMovement)) {
        // Only the end of the program itself, with nothing behind it, on a
        // machine that has finished moving.
        if (p_.Queue.Count() == kStopBlockLines && idle) StopAllMovement();
    } else if (Is(head, words::kEndOfThreading)) {
        if (idle) {
            s.ThreadCycleActive = 0;
            Remove(1);
        }
    } else if (shared::Contains(head, words::kPauseProgram.Text)) {
        if (idle) PauseProgram(head);
    } else if (Is(head, words::kFeedChange)) {
        if (Holds(words::LinesOf(words::kFeedChange))) FeedChange();
    } else if (Is(head, words::kMcode)) {
        if (idle && Holds(words::LinesOf(words::kMcode))) Mcode();
    } else if (Is(head, words::kDwell)) {
        if (idle && Holds(words::LinesOf(words::kDwell))) Dwell();
    } else if (Is(head, words::kLorvaneDwell)) {
        // A teach lesson's message, shown once the machine stands at the
        // line it speaks of; nothing is sent while it is read.
        if (idle && Holds(words::LinesOf(words::kLorvaneDwell)))
            services::TakeLessonDwell(p_.Queue, p_.Sim, p_.Panel, p_.Out, p_.Host, p_.Reports, p_.Clock.MonotonicMs());
    } else if (Is(head, words::kMorrelMachineMove)) {
        // The text-command link's arc, written while that link is on too:
        // nothing for this controller.
        if (Holds(words::LinesOf(words::kMorrelMachineMove))) Remove(words::LinesOf(words::kMorrelMachineMove));
    } else if (Is(head, words::kToolDiamOffset)) {
        if (Holds(words::LinesOf(words::kToolDiamOffset))) Remove(words::LinesOf(words::kToolDiamOffset));
    } else if (Is(head, words::kZLengthOffset) || Is(head, words::kToolNumber)) {
        if (Holds(words::LinesOf(words::kToolNumber))) LengthOffset(Is(head, words::kToolNumber));
    } else if (Is(head, words::kDatumShift)) {
        if (Holds(words::LinesOf(words::kDatumShift))) DatumShift();
    } else if (Is(head, words::kToolChange)) {
        if (idle && Holds(words::LinesOf(words::kToolChange))) ToolChange();
    } else if (Is(head, words::kMaxSpindleSpeed)) {
        if (idle && Holds(words::LinesOf(words::kMaxSpindleSpeed))) {
            p_.Values.MaxSpindleSpeed = Integer(1);
            Remove(words::LinesOf(words::kMaxSpindleSpeed));
        }
    } else if (Is(head, words::kNewSpindleSpeed)) {
        if (idle && Holds(words::LinesOf(words::kNewSpindleSpeed))) {
            s.SpindleSpeed = Integer(1);
            // Under constant surface speed the controller takes the word as
            // the surface speed.
            if (s.ConstantSurfaceSpeedOn) s.SurfaceSpeed = s.SpindleSpeed;
            Remove(words::LinesOf(words::kNewSpindleSpeed));
            p_.Link.SendSpindleSpeed();
        }
    } else if (Is(head, words::kCssOn) || Is(head, words::kCssOff)) {
        if (idle) {
            const bool on = Is(head, words::kCssOn);
            interpreter::SwitchSurfaceSpeed(s, on);
            if (on) {
                p_.Link.SendCssDiameter();
                p_.Link.SendCssOn();
            } else {
                p_.Link.SendCssOff();
            }
            Remove(1);
        }
    } else if (Is(head, words::kFeedPerRev) || Is(head, words::kFeedPerMm)) {
        if (idle) {
            const bool perRev = Is(head, words::kFeedPerRev);
            s.FeedPerRevolution = perRev ? 1 : 0;
            if (perRev)
                p_.Link.SendFeedPerRev();
            else
                p_.Link.SendFeedPerMinute();
            Remove(1);
        }
    } else if (Is(head, words::kThreading)) {
        if (idle && Holds(kThreadingBlockLines)) Threading();
    } else if (Is(head, words::kFeedLinear)) {
        if (Holds(services::kLinearBlockLines) && !link.BufferFull && (link.FeedMoveMode || idle)) LinearMove(false);
    } else if (Is(head, words::kFastLinear)) {
        if (Holds(services::kLinearBlockLines) && idle) LinearMove(true);
    } else if (head == words::kArc) {
        if (Holds(services::kArcBlockLines) && !link.BufferFull) known = Arc();
    } else {
        known = false;
    }
    if (!known) EndRunAtUnknownHead(head);
}

// --- blocks ---------------------------------------------------------------------

void LinkMoveDriver::StopAllMovement() {
    interpreter::InterpreterState& s = p_.State;
    s.RunStatusText = Text(kMsgLinkEndOfProgram);
    Remove(1);
    if (Line(0) == words::kRewindTape) s.CurrentLine = 0;
    Remove(1);
    // Said while the run still stands, its timers held under the box.
    shared::ShowRunEndMessage(p_.Run, p_.Reports);
    p_.Out.FinishRun();
}

void LinkMoveDriver::PauseProgram(const std::string& head) {
    const std::size_t at = head.find(words::kPauseProgram.Text);
    // The line number follows the "L" of the word.
    const std::string_view rest = std::string_view(head).substr(at + words::kPauseProgram.Text.size() - 1);
    p_.Out.ShowCurrentLine(shared::RoundHalfEven(words_.WordValue('L', rest)));
    p_.Out.EnableCycleStart();
    // Cycle Start goes on with the run.
    p_.Run.CycleActive = false;
    Remove(1);
    p_.Panel.Caption = Text(kMsgLinkProgramPaused);
    p_.Panel.Visible = true;
    p_.Out.DwellPanelResize(p_.Panel);
    p_.RunTimers.StopRunTimers();
}

void LinkMoveDriver::FeedChange() {
    p_.State.FeedRate = Number(1);
    Remove(words::LinesOf(words::kFeedChange));
    p_.Out.ShowFeedRate(p_.State.FeedRate);
}

void LinkMoveDriver::Mcode() {
    const std::string keyword = Line(1);
    const std::string code = Line(2);
    // The end of a program stops the spindle again after the program's own
    // M05: a spindle already stopped is not told twice, nor the operator
    // asked twice to switch it off.
    const bool stoppedAlready = keyword == words::kSpindleOffKeyword && p_.Link.SpindleStopWritten();
    if (!stoppedAlready) p_.Link.SendMCode(McodeDigits(code));
    SetLineNumber(shared::RemoveBlanks(Line(3)));
    p_.Out.ShowCurrentLine(p_.State.CurrentLine - 1);
    // Taken before the operator is asked anything, so that no tick finds
    // the block again while a panel is open.
    Remove(words::LinesOf(words::kMcode));
    if (!stoppedAlready) SpindleAndCoolant(keyword);
}

void LinkMoveDriver::SpindleAndCoolant(const std::string& keyword) {
    interpreter::InterpreterState& s = p_.State;
    const bool manual = Settings().SpindleGroup == kManualSpindle;
    const std::string setSpeed = "Set Spindle Speed to " + std::to_string(s.SpindleSpeed) + "RPM";
    if (keyword == words::kSpindleReverseKeyword || keyword == words::kSpindleOnKeyword) {
        // The direction is set before the spindle is shown running, so the
        // panels never show it turning the wrong way.
        s.SpindleReverse = keyword == words::kSpindleReverseKeyword ? 1 : 0;
        if (manual) {
            p_.Out.ApplySpindleOn();
            p_.Neighbours.ShowMessagePanel(setSpeed);
        }
        p_.Link.SendSpindleSpeed();
        p_.Out.ApplySpindleOn();
        p_.Out.ShowSpindleSpeed(s.SpindleSpeed);
    } else if (keyword == words::kSpindleOffKeyword) {
        if (manual) p_.Neighbours.ShowMessagePanel("Switch Spindle Off");
        p_.Out.ApplySpindleStop();
    } else if (keyword == words::kCoolantOnKeyword) {
        p_.Out.ApplyCoolantOn();
    } else if (keyword == words::kCoolantOffKeyword) {
        p_.Out.ApplyCoolantOff();
    }
}

void LinkMoveDriver::Dwell() {
    const std::int64_t ms = DwellMs(Number(1));
    Remove(words::LinesOf(words::kDwell));
    services::StartDwellWait(p_.Sim, p_.Panel, p_.Out, p_.Clock.MonotonicMs(), ms, Text(kMsgLinkDwell));
}

void LinkMoveDriver::LengthOffset(bool toolNumber) {
    services::ApplyLengthOffsetWord(p_.State, Settings(), Integer(1), toolNumber);
    Remove(words::LinesOf(words::kToolNumber));
    p_.Sim.ToolOffsetChanged = true;
}

void LinkMoveDriver::DatumShift() {
    interpreter::InterpreterState& s = p_.State;
    p_.Sim.StepLine = Integer(3);
    const float x = Number(1);
    const float y = Number(2);
    s.DatumShift.X = s.ToolPosition.X = x;
    s.DatumShift.Y = s.ToolPosition.Y = y;
    s.DatumUpdatePending = 0;
    p_.Out.ShowNewMove(s.ToolPosition);
    Remove(words::LinesOf(words::kDatumShift));
}

void LinkMoveDriver::SiemensDatum(bool active) {
    services::ApplySiemensDatumWord(p_.Sim, p_.State, p_.Out, active);
    Remove(1);
}

void LinkMoveDriver::ToolChange() {
    interpreter::InterpreterState& s = p_.State;
    SetLineNumber(shared::RemoveBlanks(Line(1)));
    Remove(words::LinesOf(words::kToolChange));
    p_.Out.LibraryIndex();
    p_.Out.ShowToolLine(Text(kMsgLinkCurrentTool) + " " + std::to_string(s.CurrentToolRow));
    p_.Neighbours.ActivateToolOffsetsPage();
    if (p_.Host.Switches().ParameterMode || Settings().ToolChangeOptions1 != kManualTooling) {
        std::string row = std::to_string(s.CurrentToolRow);
        if (row.size() == 1) row = "0" + row;
        p_.Link.ClearRefusal();
        if (!p_.Link.SendToolChange(row)) {
            EndRunRefused();
            return;
        }
    } else {
        p_.RunTimers.StopRunTimers();
        p_.Neighbours.ShowSettingsForToolChange();
        // RESET while the dialog was open has ended the run.
        if (p_.App.ProgramRunning) p_.RunTimers.StartRunTimers();
    }
    services::ShowChangedTool(p_.Out, Lathe());
    s.ToolChangePending = 0;
    p_.Sim.ToolOffsetChanged = true;
}

void LinkMoveDriver::Threading() {
    const bool nextStep = Settings().ControllerItems[static_cast<std::size_t>(shared::LinkController::NextStep)];
    std::vector<std::string> values;
    const std::size_t count = nextStep ? kNextStepThreadValues : static_cast<std::size_t>(words::kThreadingLinkValueLines);
    for (std::size_t k = 1; k <= count; ++k) values.push_back(shared::RemoveBlanks(Line(k)));
    p_.Link.ClearRefusal();
    if (nextStep)
        p_.Link.SendThreadingFromSixValues(values);
    else
        p_.Link.SendThreadingFromEightValues(values);
    if (!p_.Link.Refusal().empty()) {
        EndRunRefused();
        return;
    }
    Remove(kThreadingBlockLines);
}

void LinkMoveDriver::LinearMove(bool rapid) {
    interpreter::InterpreterState& s = p_.State;
    MintLinkState& link = p_.Link.State();
    const services::LinearMoveBlock block = services::ReadLinearBlock(p_.Queue, p_.Reports);
    if (rapid) {
        link.ThisFeedRate = Settings().EditMaxFastTraverse;
        link.FeedMoveMode = false;
        p_.Link.SendFeedPerMinute();
        p_.Link.SendFastTraverseRate();
    } else {
        link.ThisFeedRate = block.Feed;
        s.FeedRate = shared::TextToFloat(block.Feed, p_.Reports);
        link.FeedMoveMode = true;
        if (s.FeedPerRevolution)
            p_.Link.SendFeedPerRev();
        else
            p_.Link.SendFeedPerMinute();
        p_.Link.SendFeedRate();
    }
    Remove(services::kLinearBlockLines);
    SetLineNumber(std::to_string(block.ProgramLine));
    p_.Link.ClearRefusal();
    if (!p_.Session.SendAbsoluteMove(block.XValue, block.YValue, block.ZValue, rapid)) {
        EndRunRefused();
        return;
    }
    TimeMove({block.XValue, block.YValue, block.ZValue}, rapid);
    if (p_.Controls.SingleBlock) p_.Out.StopAllControlPanels(s.CurrentLine - 1);
}

bool LinkMoveDriver::Arc() {
    interpreter::InterpreterState& s = p_.State;
    MintLinkState& link = p_.Link.State();
    services::ArcPlane plane;
    // An arc in no plane the controller knows is held like an unknown
    // line, whole.
    if (!services::ReadArcPlane(Line(2), plane)) return false;
    const services::ArcMoveBlock block = services::ReadArcBlock(p_.Queue, p_.Reports);
    if (block.Feed != link.ThisFeedRate) {
        if (block.FeedArc) {
            link.ThisFeedRate = block.Feed;
            s.FeedRate = shared::TextToFloat(block.Feed, p_.Reports);
            link.FeedMoveMode = true;
            p_.Link.SendFeedRate();
        } else {
            link.ThisFeedRate = Settings().EditMaxFastTraverse;
            link.FeedMoveMode = false;
            p_.Link.SendFastTraverseRate();
        }
    }
    SetLineNumber(std::to_string(block.ProgramLine));
    Remove(services::kArcBlockLines);
    p_.Link.SendArcMove(plane.Clockwise, plane.Name, block.StartAngle, block.EndAngle, block.Centre1Value,
                        block.Centre2Value);
    TimeArc(block, plane.Name);
    if (p_.Controls.SingleBlock) p_.Out.StopAllControlPanels(s.CurrentLine - 1);
    return true;
}

void LinkMoveDriver::EndRunAtUnknownHead(const std::string& head) {
    // Waiting at it would hold the run for ever with no word to the
    // operator, and skipping it would leave the machine a block behind the
    // program: the run ends, naming the line.
    unknownHead_ = head;
    p_.Out.WriteDebugLog("Machine link: the run ended at a queue line it cannot send", head);
    p_.State.RunStatusText = Text(kMsgLinkCannotSend) + " " + head;
    p_.Neighbours.ResetRun();
    p_.Reports.ShowMessagePaused(p_.State.RunStatusText);
}

void LinkMoveDriver::EndRunRefused() {
    p_.State.RunStatusText = p_.Link.Refusal();
    p_.Neighbours.ResetRun();
}

// --- job time -------------------------------------------------------------------

// The job time is the run's programmed time, as the simulation counts it
// from its steps: a linked run left it at 0, and the printed page said so.
void LinkMoveDriver::TimeMove(const shared::Point3& to, bool rapid) {
    // The link drives no punch press: no ram strokes to time.
    services::AddJobTime(p_.Sim, p_.State, {p_.Values, p_.Host.Tools(), p_.Host.MetricUnits()}, p_.Out, to, rapid,
                         p_.State.FeedRate, false);
    p_.Sim.TimedStep = to;
}

// An arc is timed along short chords, as the simulation steps it.
void LinkMoveDriver::TimeArc(const services::ArcMoveBlock& arc, const std::string& plane) {
    const float sweep = arc.EndAngle - arc.StartAngle;
    const float steps = std::ceil(std::fabs(sweep) / kJobTimeChordRadians);
    const int chords = std::isfinite(steps) ? std::clamp(static_cast<int>(steps), 1, kMostJobTimeChords) : 1;
    for (int k = 1; k <= chords; ++k) {
        const float angle = arc.StartAngle + sweep * static_cast<float>(k) / static_cast<float>(chords);
        const float u = arc.Centre1Value + arc.Radius * std::cos(angle);
        const float v = arc.Centre2Value + arc.Radius * std::sin(angle);
        shared::Point3 at{u, v, arc.Across};
        if (plane == words::kPlaneZX) at = {u, arc.Across, v};
        if (plane == words::kPlaneYZ) at = {arc.Across, u, v};
        TimeMove(at, !arc.FeedArc);
    }
}

// --- helpers --------------------------------------------------------------------

// The line display follows the link's line: the line sent less the moves
// still waiting in the controller's buffer.
void LinkMoveDriver::SetLineNumber(const std::string& line) {
    std::string& shown = p_.Link.State().LineNumber;
    if (shown == line) return;
    shown = line;
    p_.Session.ShowLinkLine();
}

void LinkMoveDriver::Remove(std::size_t lines) {
    for (std::size_t i = 0; i < lines && p_.Queue.Count() != 0; ++i) p_.Queue.DeleteHead();
}

float LinkMoveDriver::Number(std::size_t k) { return shared::TextToFloat(Line(k), p_.Reports); }

int LinkMoveDriver::Integer(std::size_t k) { return shared::RoundHalfEven(Number(k)); }

}  // namespace trunovo::link
