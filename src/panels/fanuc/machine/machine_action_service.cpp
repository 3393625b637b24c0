/*
 * Turns key presses into changes of the shared interpreter and jog state, then drives either the
 * machine link or the simulated machine's timers and move queue. Axis keys branch on the machine
 * mode, and HOME and DATUM both pass through AxisButtonClick. A cycle start first meets its
 * sender's own checks in CycleStartClick, then goes through the link's RunStart to StartCycle,
 * which makes the shared checks, resets the run state and starts the timers. The context pointer
 * c_ is null until Attach, so the actions test it before they use it.
 */
#include "panels/fanuc/machine/machine_action_service.h"

#include "interpreter/reader/program_labels.h"
#include "interpreter/state/jog_and_limits.h"
#include "panels/fanuc/keys/mdi_entry.h"
#include "panels/fanuc/machine/link_jog_limit.h"
#include "panels/fanuc/machine/run_state_reset.h"
#include "services/run/cycle_buttons.h"
#include "services/run/datum_from_position.h"
#include "services/run/machine_mode.h"
#include "services/run/run_control_state.h"
#include "shared/geometry/coordinate_resolution.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;

bool IsPanelKey(Sender sender) {
    return sender == Sender::Fanuc0M || sender == Sender::Fanuc0T || sender == Sender::Fanuc21iM ||
           sender == Sender::Fanuc21iT;
}

// The 0M panel's keys and those that call them (the main window's and the
// pendant's) leave the 2-D tool-path view before an axis click.
bool Is0MFamily(Sender sender) {
    return sender == Sender::Fanuc0M || sender == Sender::MainWindow || sender == Sender::Pendant;
}

bool ValidAxis(int axis) { return axis >= interpreter::kJogAxisX && axis <= interpreter::kJogAxisZ; }

}  // namespace

// Reads c_ without a test, so callers check it for null first, as SendControlMode does on the left
// of its &&.
bool MachineActionService::LinkOn() const { return c_->MachineLinkOn(); }

void MachineActionService::SendControlMode(int mode) {
    if (c_ != nullptr && LinkOn()) p_.Link.SendControlMode(mode);
}

bool MachineActionService::Lathe() const { return c_->Host.TurningMode(); }

// True means the message has been shown and the caller must return before it changes jog, position
// or datum state.
bool MachineActionService::RefusedWhileRunning() {
    if (!c_->ProgramRunning()) return false;
    c_->ShowMessage(services::kMsgRefusedWhileRunning);
    return true;
}

// Only panel keys change a help context. For the 21iT a value of 0 means leave the context alone;
// help0 has no such exception, so a caller may pass 0 there only when the sender is not a 0M or
// 0T.
void MachineActionService::SetHelp(Sender sender, int help0, int help21iT) {
    if (!IsPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    if (panel == Panel::Fanuc0M || panel == Panel::Fanuc0T) panels_[panel].HelpContext = help0;
    if (panel == Panel::Fanuc21iT && help21iT != 0) panels_[panel].HelpContext = help21iT;
}

MachineActionService::MachineActionService(const MachineActionParts& parts)
    : p_(parts),
      speedTimerUp_("SpeedTimerUp", kSpindleOverrideIntervalMs, parts.TimerMode),
      speedtimerDown_("SpeedtimerDown", kSpindleOverrideIntervalMs, parts.TimerMode) {
    // The callbacks hold this object's address, which stays valid because the class cannot be
    // copied.
    speedTimerUp_.SetCallback([this] { SpeedTimerUpTimer(); });
    speedtimerDown_.SetCallback([this] { SpeedtimerDownTimer(); });
}

bool MachineActionService::PanelInUse(Panel panel) const {
    return c_->Host.Switches().ShowMdiPanel1 && c_->Host.Control().Is(ControlOf(panel));
}

bool MachineActionService::ModeAutoOrSingle() const {
    const int mode = c_->App.MachineMode;
    return mode == services::kModeAuto || mode == services::kModeSingle;
}

// --- axis keys ------------------------------------------------------------

void MachineActionService::AxisKeyClick(Sender sender, int axis, int direction) {
    if (c_ == nullptr || !ValidAxis(axis)) return;
    if (Is0MFamily(sender)) p_.Around.LeaveToolPathView();
    switch (c_->App.MachineMode) {
        case services::kModeJog: {
            if (RefusedWhileRunning()) return;
            // The sign is normalised so that the distance is exactly one increment: direction -1
            // with an increment of 0.5 gives -0.5, and a direction of 0 counts as +1.
            c_->Jog.JogDirection = direction < 0 ? -1 : 1;
            c_->Jog.JogAxisIndex = axis;
            const float distance = static_cast<float>(c_->Jog.JogDirection) * c_->Jog.JogIncrement;
            interpreter::JogAxis(c_->State, LinkOn(), c_->Out, axis, distance);
            break;
        }
        case services::kModeHome:
        case services::kModeDatum:
            // No running check is needed here because AxisButtonClick makes its own for these two
            // modes.
            if (direction > 0) AxisButtonClick(sender, axis);
            break;
        default:
            break;
    }
}

void MachineActionService::AxisKeyPress(Sender sender, int axis, int direction) {
    if (c_ == nullptr || !ValidAxis(axis)) return;
    // Set before the mode test, so the help context follows the key even where the press moves
    // nothing.
    SetHelp(sender, kHelpAxisKeys, kHelpAxisKeys21iT);
    if (c_->App.MachineMode != services::kModeManual) return;
    if (RefusedWhileRunning()) return;
    StartJog(axis, direction);
}

void MachineActionService::AxisKeyRelease(Sender, int, int) { StopJog(); }

// Tests neither the machine mode nor a running program. AxisKeyPress does both before it calls,
// and a direct caller has to do the same.
void MachineActionService::StartJog(int axis, int direction) {
    if (c_ == nullptr || !ValidAxis(axis)) return;
    c_->Jog.JogDirection = direction < 0 ? -1 : 1;
    c_->Jog.JogAxisIndex = axis;
    if (!LinkOn()) {
        // Direction and axis are stored above before the timer is enabled, so they are in place by
        // its first tick.
        c_->JogTimer.SetEnabled(true);
        return;
    }
    // A linked jog is one long move to the end of travel that StopJog cuts short. On a lathe Z is
    // sent as link axis 1, but the limit is looked up with the panel's axis 2, so the Z settings
    // are read and not those of Y.
    p_.Link.SendAxisMove(LinkAxisOf(axis, Lathe()), LinkJogLimit(p_.Settings, axis, c_->Jog.JogDirection));
}

void MachineActionService::StopJog() {
    if (c_ == nullptr) return;
    // With the link on in any mode but MANUAL, the release goes on to the timer below and sends no
    // stop.
    if (LinkOn() && c_->App.MachineMode == services::kModeManual) {
        p_.Link.StopClick();
        return;
    }
    // Only a continuous jog leaves steps of its own in the queue; an
    // increment's steps are drawn to the end, and a running program's steps
    // are its own.
    const bool jogging = c_->JogTimer.Enabled();
    // The timer's state is read before this line; read after it, the state would be off and the
    // queued jog steps would stay.
    c_->JogTimer.SetEnabled(false);
    if (jogging && !c_->ProgramRunning()) c_->Out.EmptyMoveQueue();
}

// --- HOME and DATUM -----------------------------------------------------------

void MachineActionService::AxisButtonClick(Sender, int axis) {
    if (c_ == nullptr || !ValidAxis(axis)) return;
    const int mode = c_->App.MachineMode;
    // In other modes the call is not refused: it only records the axis and marks the graphics
    // changed.
    if ((mode == services::kModeHome || mode == services::kModeDatum) && RefusedWhileRunning()) return;
    c_->Jog.JogAxisIndex = axis;
    if (mode == services::kModeDatum) {
        // With automatic tool offsets a datum cannot be taken by hand. X gets the tool offset
        // message, Y and Z the work shift message, and the position and settings stay as they
        // were.
        if (p_.Settings.AutoToolOffsets) {
            c_->ShowMessage(axis == interpreter::kJogAxisX ? kMsgToolOffsetsAutomatic : kMsgWorkShiftsAutomatic);
            return;
        }
        DatumClick(axis);
    } else if (mode == services::kModeHome) {
        HomeClick(axis);
    }
    p_.Around.MarkGraphicsChanged();
}

// Takes the datum from the present position, then writes the new WorkDatum value of that axis into
// its shift setting as text, so that state and settings agree.
void MachineActionService::DatumClick(int axis) {
    interpreter::InterpreterState& s = c_->State;
    if (axis == interpreter::kJogAxisZ) {
        p_.Around.SetAbsolutePositionDisplay(true);
        // Set before the datum is taken, so SetDatumFromPosition is handed a state with the tool
        // offset already active.
        s.ToolOffsetActive = 1;
    }
    services::DatumFromPosition how;
    how.TurningMode = Lathe();
    how.AutoToolOffsets = p_.Settings.AutoToolOffsets;
    // Passed as a callback, so the operator is asked for a diameter only if SetDatumFromPosition
    // calls for one.
    how.AskDiameter = [this] {
        return p_.Around.AskText(c_->Messages.Text(services::kMsgTouchedDiameterCaption),
                                 c_->Messages.Text(services::kMsgTouchedDiameterPrompt));
    };
    services::SetDatumFromPosition(s, axis, how);
    p_.Around.SetAbsolutePositionDisplay(true);
    switch (axis) {
        case interpreter::kJogAxisX: p_.Settings.EditXaxisShift = c_->Numbers.Aligned(s.WorkDatum.X); break;
        case interpreter::kJogAxisY: p_.Settings.EditYaxisShift = c_->Numbers.Aligned(s.WorkDatum.Y); break;
        default: p_.Settings.EditZaxisShift = c_->Numbers.Aligned(s.WorkDatum.Z); break;
    }
    ShowPositions();
}

// Resolves the home setting of one axis into ToolPosition, then leaves the motion to the link or
// queues it for the simulated machine. The axis has been range-checked by AxisButtonClick, so the
// default branch is Z.
void MachineActionService::HomeClick(int axis) {
    interpreter::InterpreterState& s = c_->State;
    const shared::MachineSettings& settings = p_.Settings;
    const shared::ToolTable& tools = c_->Host.Tools();
    // The home position is an absolute programmed value whatever mode the
    // last program left.
    const std::uint8_t absoluteMode = s.AbsoluteMode;
    // Holds only while the position is resolved; the saved mode is put back below, so a HOME key
    // does not alter the program's modal state.
    s.AbsoluteMode = 1;
    switch (axis) {
        case interpreter::kJogAxisX: {
            const float home = settings.EditHomeOnX.Number();
            s.ToolPosition.X =
                (Lathe() ? shared::ResolveLatheX(s, tools, home) : shared::ResolveX(s, true, home)) - s.DatumShift.X;
            break;
        }
        case interpreter::kJogAxisY:
            s.ToolPosition.Y = shared::ResolveYStore(s, true, settings.EditHomeOnY.Number());
            break;
        default: {
            const float home = settings.EditHomeOnZ.Number();
            if (!Lathe()) {
                // On a mill the billet depth comes off the home height before it is resolved: a
                // home of 100 with a depth of 20 resolves 80.
                const float depth = settings.EditBilletDepth.Number();
                s.ToolPosition.Z = shared::ResolveZ(s, tools, true, home - depth) - s.DatumShift.Z;
            } else if (settings.AutoToolOffsets) {
                s.ToolPosition.Z = shared::ResolveLatheZ(s, tools, home) - s.DatumShift.Z;
            } else {
                // Without automatic tool offsets a lathe's Z home is taken as it stands, with no
                // offset or shift applied.
                s.ToolPosition.Z = home;
            }
            break;
        }
    }
    s.AbsoluteMode = absoluteMode;
    // ToolPosition has changed by now in either case. With the link on the controller makes the
    // move, so nothing is queued for the simulated machine.
    if (LinkOn()) {
        p_.Link.HomeOnClick(axis);
        return;
    }
    // The two axes not being referenced are passed at their present positions.
    p_.Interpreter.QueueLinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    // Z is referenced last; its move draws what X and Y queued as well.
    if (axis == interpreter::kJogAxisZ) c_->Out.StartRunTimers();
    ShowPositions();
}

void MachineActionService::ShowPositions() {
    // The panels' pages call it too; before the run controls are attached
    // there is nothing to show.
    if (c_ == nullptr) return;
    if (Lathe())
        p_.Around.ShowPositionXZ(c_->State.ToolPosition);
    else
        p_.Around.ShowPositionXYZ(c_->State.ToolPosition);
}

// --- jog increment and traverse key --------------------------------------------

void MachineActionService::SelectJogGroup(Sender sender, int index) {
    // The index is kept even before Attach; JogGroupClick then returns without taking an increment
    // from it.
    panels_[PanelOf(sender)].JogGroupIndex = index;
    JogGroupClick(sender);
}

void MachineActionService::JogGroupClick(Sender sender) {
    if (c_ == nullptr) return;
    const Panel panel = PanelOf(sender);
    // A group index that has no increment yields an empty optional, and the previous increment
    // stays in force.
    if (const std::optional<float> increment = JogGroupIncrement(panels_[panel].JogGroupIndex, c_->Host.MetricUnits()))
        c_->Jog.JogIncrement = *increment;
    if (panel != Panel::Fanuc0T) p_.Link.ShowJogIncValue(c_->Numbers.Aligned(c_->Jog.JogIncrement));
}

void MachineActionService::TrvrsOffClick(Sender sender) {
    if (c_ == nullptr) return;
    SetHelp(sender, kHelpAxisKeys, kHelpAxisKeys21iT);
    panels_[PanelOf(sender)].TrvrsOnShown = true;
    c_->State.RapidMove = 1;
    if (LinkOn()) p_.Link.SendFastTraverseRate();
}

void MachineActionService::TrvrsOnClick(Sender sender) {
    if (c_ == nullptr) return;
    SetHelp(sender, kHelpAxisKeys, 0);
    panels_[PanelOf(sender)].TrvrsOnShown = false;
    c_->State.RapidMove = 0;
    if (LinkOn()) p_.Link.SendFeedRate();
    JogGroupClick(sender);
}

// --- cycle ------------------------------------------------------------------------

void MachineActionService::SetRunKeys(shared::RunPanel panel) {
    // CancelCycleClick writes the opposite pair when the run is held.
    c_->Keys[panel].CycleStart = false;
    c_->Keys[panel].CancelCycle = true;
}

// Replaces the whole editor text with the MDI entry as one line, so the entry runs as a program of
// its own.
void MachineActionService::TakeMdiEntry(Panel panel) {
    std::vector<std::string>& data = panels_[panel].MdiData;
    shared::EditorLines& editor = p_.Interpreter.Editor;
    editor.SetLines({});
    // Joined before CutMdiDataToLetters changes the same vector, or the block would be built from
    // the cut data.
    const std::string block = JoinMdiData(data);
    c_->State.CurrentLine = 0;
    editor.SetLines({block});
    CutMdiDataToLetters(data);
}

void MachineActionService::CycleStartClick(Sender sender) {
    if (c_ == nullptr) return;
    const Panel panel = PanelOf(sender);
    if (sender == Sender::Fanuc0T) {
        SetHelp(sender, kHelpCycleStart, 0);
        if (!ModeAutoOrSingle()) {
            p_.Around.ShowPlainMessage(c_->Messages.Text(kMsgCycleStartWrongMode));
            return;
        }
        if (PanelInUse(panel)) {
            // With the MDI key enabled the panel's stored program is run; otherwise the entry
            // typed in MDI is.
            if (panels_[panel].MdiKeyEnabled)
                p_.Around.CopyPanelProgramToEditor(RunPanelOf(panel));
            else
                TakeMdiEntry(panel);
        }
        SetRunKeys(shared::RunPanel::Fanuc0T);
        SetRunKeys(shared::RunPanel::Fanuc21iM);
    } else if (sender == Sender::Fanuc21iM || sender == Sender::Fanuc21iT) {
        SetHelp(sender, 0, kHelpCycleStart21iT);
        const PanelRecord& record = panels_[panel];
        // AUTO passes, and MDI passes only while its program is shown; every other label is
        // refused before any key or text changes.
        if (record.ModeLabel != "AUTO" && !(record.ModeLabel == "MDI" && record.MdiProgramShown)) {
            p_.Around.ShowPlainMessage(c_->Messages.Text(kMsgCycleStartWrongMode));
            return;
        }
        if (PanelInUse(panel)) p_.Around.CopyPanelProgramToEditor(RunPanelOf(panel));
        if (sender == Sender::Fanuc21iT) {
            SetRunKeys(shared::RunPanel::Fanuc0T);
            SetRunKeys(shared::RunPanel::Fanuc21iT);
        }
        SetRunKeys(shared::RunPanel::Fanuc21iM);
    } else if (sender == Sender::Fanuc0M) {
        SetHelp(sender, kHelpCycleStart, 0);
    }
    if (sender == Sender::Fanuc0T || sender == Sender::Fanuc21iM || sender == Sender::Fanuc21iT) {
        if (!c_->ParameterMode()) SetRunKeys(shared::RunPanel::Pendant);
    }
    // Senders without a branch above, such as the main window and the pendant, arrive here with no
    // check made yet.
    SharedCycleStartClick(sender);
}

void MachineActionService::SharedCycleStartClick(Sender sender) {
    if (c_ == nullptr) return;
    // The start's writes to a linked controller wait, and a RESET clicked in
    // one of those waits cancels the start: it must not be lost to it.
    p_.Link.RunStart([this, sender] { StartCycle(sender); });
}

// Whatever can refuse the start stands before the editor is loaded and the run state is reset, so
// a refused start does not disturb the program or its modal state.
void MachineActionService::StartCycle(Sender sender) {
    services::RunControlContext& c = *c_;
    const interpreter::HostSwitches& switches = c.Host.Switches();
    panels_[Panel::Fanuc0M].HelpContext = kHelpCycleStart;
    if (switches.LevelGroup == 1) p_.Around.PrepareExampleRun();
    c.Out.HideDwellPanel();

    // Only the 0M panel's own key resumes a held cycle as the main window's
    // Resume does.
    if (sender == Sender::Fanuc0M && c.ProgramRunning()) {
        // A run held by a program stop or single block lets the consumer
        // refill again.
        c.Run.CycleActive = true;
        services::StartbuttonClick(c);
        SetRunKeys(shared::RunPanel::Fanuc0M);
        // Returning here keeps the held run intact; the reset further down would clear its modal
        // values and call stacks.
        return;
    }
    if (LinkOn() && !p_.Link.AllAxesHomed()) return;
    // The linked controller takes moves, arcs and comms-bank commands, and
    // has no punch stroke: a punch run would wait at its first stroke
    // with no word, or move the head over the sheet punching nothing.
    if (LinkOn() && !c.ProgramRunning() && c.Host.Control().Is(shared::ControlType::CNCGravik)) {
        p_.Around.ShowPlainMessage(c.Messages.Text(kMsgPunchNotOnTheLink));
        return;
    }
    // A panel in use checks its own mode; the post-processor runs the
    // program whatever the mode.
    if (!switches.ShowMdiPanel1 && !switches.PostProcess && !ModeAutoOrSingle()) {
        p_.Around.ShowPlainMessage(c.Messages.Text(kMsgCycleStartWrongMode));
        return;
    }
    // Only the 0M's program is fetched here, since CycleStartClick has already loaded those of the
    // 0T and 21i panels.
    if (PanelInUse(Panel::Fanuc0M)) {
        if (!ModeAutoOrSingle()) {
            p_.Around.ShowPlainMessage(c.Messages.Text(kMsgCycleStartWrongMode));
            return;
        }
        if (panels_[Panel::Fanuc0M].MdiKeyEnabled)
            p_.Around.CopyPanelProgramToEditor(shared::RunPanel::Fanuc0M);
        else
            TakeMdiEntry(Panel::Fanuc0M);
    }

    // A start from another key while a program runs skips this block, so the run goes on with the
    // state it has.
    if (!c.ProgramRunning()) {
        const shared::ControlSelection& control = c.Host.Control();
        // Done once the editor holds its program, so that the labels belong to the text about to
        // run.
        if (control.Is(shared::ControlType::Siemens802DMill)) interpreter::IndexLabelLines(p_.Interpreter);
        const bool heidenhainBillet = control.IsHeidenhainIso() || control.Is(shared::ControlType::HeidenHain155) ||
                                      control.Is(shared::ControlType::HeidenHain355);
        if (p_.Settings.AutoToolOffsets && !p_.Around.InspectionModeOn() && !switches.ParameterMode &&
            heidenhainBillet) {
            p_.Around.ReadBilletFromProgram();
            // The billet has been read from the program either way; only this step is left out
            // while the ToolPath switch is on.
            if (!switches.ToolPath) p_.Around.NewBillet1Click();
        }
        // Has to follow the loading of the editor, because it takes the last line index from the
        // line count: a one-line MDI entry gives 0. It also marks the program as running.
        ResetRunState({c, p_.Interpreter, p_.Controls, p_.Link, p_.Around});
    }
    if (switches.MachineLink1) c.JogTimer.SetEnabled(false);
    SetRunKeys(shared::RunPanel::Fanuc0M);
    if (!switches.ParameterMode) {
        SetRunKeys(shared::RunPanel::Pendant);
        SetRunKeys(shared::RunPanel::Fanuc21iM);
    }
    SetRunKeys(shared::RunPanel::MachineLink);
    // The consumer refills the queue only while a cycle runs.
    c.Run.CycleActive = true;
    // Comes last, so the first tick finds the state reset, the keys set and CycleActive true.
    c.Out.StartRunTimers();
}

void MachineActionService::CancelCycleClick(Sender sender) {
    if (c_ == nullptr) return;
    SetHelp(sender, kHelpCancelCycle, kHelpCancelCycle);
    services::PauseButtonClick(*c_);
    // The pendant and the link window have run keys of their own; other senders use those of the
    // panel they map to. Only that one set is changed back.
    const shared::RunPanel panel = sender == Sender::Pendant      ? shared::RunPanel::Pendant
                                   : sender == Sender::LinkWindow ? shared::RunPanel::MachineLink
                                                                  : RunPanelOf(PanelOf(sender));
    c_->Keys[panel].CycleStart = true;
    c_->Keys[panel].CancelCycle = false;
}

void MachineActionService::PendantCancelCycleClick() {
    if (c_ != nullptr) c_->Out.ResetButtonClick(services::ResetSender::Pendant);
}

// --- spindle ------------------------------------------------------------------------

void MachineActionService::SpindleKey(Sender sender, const char* code) {
    if (c_ == nullptr) return;
    SetHelp(sender, kHelpSpindleKeys, kHelpSpindleKeys21iT);
    const std::string mcode = code;
    const bool stop = mcode == "05";
    if (LinkOn()) {
        // Only a linked run refuses the spindle keys, and it does so before anything is sent or
        // stored. Without the link they work during a program too.
        if (c_->ProgramRunning()) {
            c_->ShowMessage(kMsgSpindleWhileLinkedRun);
            return;
        }
        p_.Link.SendMCode(mcode);
        // A start sends the code and then the speed; "05" sends the code alone. Both go on to
        // update the simulated spindle below.
        if (!stop) p_.Link.SendSpindleSpeed();
    }
    if (stop) {
        c_->Out.ApplySpindleStop();
        return;
    }
    // Set before ApplySpindleOn so that the spindle starts in the new direction: "04" gives 1 and
    // "03" gives 0. A stop has returned by now and leaves the direction as it was.
    c_->State.SpindleReverse = mcode == "04" ? 1 : 0;
    c_->Out.ApplySpindleOn();
}

void MachineActionService::SpindleOnClick(Sender sender) { SpindleKey(sender, "03"); }

void MachineActionService::SpndlccwClick(Sender sender) { SpindleKey(sender, "04"); }

void MachineActionService::SpindleOffClick(Sender sender) { SpindleKey(sender, "05"); }

}  // namespace trunovo::fanuc
