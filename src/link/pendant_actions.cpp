#include "link/pendant_actions.h"

#include <algorithm>

#include "link/link_messages.h"
#include "services/run/jog_controls.h"
#include "services/run/machine_mode.h"
#include "services/run/run_control_state.h"

namespace trunovo::link {

namespace {

using services::Sender;

bool ModeRunsOrJogs(int mode) {
    return mode == services::kModeAuto || mode == services::kModeSingle || mode == services::kModeJog || mode == services::kModeManual;
}

bool ModeRuns(int mode) { return mode == services::kModeAuto || mode == services::kModeSingle; }

}  // namespace

void PendantActions::CycleStartClick(Sender sender) {
    services::RunControlContext& c = p_.Run;
    const interpreter::HostSwitches& switches = c.Host.Switches();
    const shared::ControlSelection& control = c.Host.Control();
    if (control.Is(shared::ControlType::CNCGravik)) c.State.ToolOffsetActive = 0;
    // The link has already shown its alarm.
    if (switches.MachineLink && p_.Alarms.UnSafe) return;
    // A run of the design window's import draws its moves into the
    // drawing. A start refused below does not set it, or the next hand
    // jogs would be drawn.
    const std::uint8_t captureMode = sender == Sender::DesignImport ? 1 : 0;

    if (switches.ShowMdiPanel1) {
        if (switches.ParameterMode && sender == Sender::Pendant) {
            c.ShowMessage(kMsgPendantStartInParameterMode);
            return;
        }
        if (!ModeRunsOrJogs(c.App.MachineMode)) {
            p_.Around.ShowPlainMessage(c.Messages.Text(fanuc::kMsgCycleStartWrongMode));
            return;
        }
        c.State.GeometryCaptureMode = captureMode;
        p_.Around.TakeHeidenhainEnteredBlock();
        p_.Around.CopyHeidenhainProgramToEditor();
    } else {
        c.State.GeometryCaptureMode = captureMode;
        if (!ModeRuns(c.App.MachineMode)) {
            c.State.CurrentLine = 0;
            services::AutoButtonClick(c);
            c.Buttons.ModeDown = services::ModeButton::AutoButton;
        }
    }

    if (switches.ShowMdiPanel1 && control.Is(shared::ControlType::Fanuc21iM))
        p_.Actions.CycleStartClick(Sender::Fanuc21iM);
    else if (switches.ShowMdiPanel1 && control.Is(shared::ControlType::Fanuc21iT))
        p_.Actions.CycleStartClick(Sender::Fanuc21iT);
    else if (switches.ShowMdiPanel1 && control.Is(shared::ControlType::FanucTurn1))
        p_.Actions.CycleStartClick(Sender::Fanuc0T);
    else
        p_.Actions.CycleStartClick(sender);
    // The panel's own start may refuse too (its mode, an axis not
    // referenced): then no run captures anything.
    if (!c.ProgramRunning()) c.State.GeometryCaptureMode = 0;
}

void PendantActions::CancelCycleClick() { p_.Run.Actions.PendantCancelCycleClick(); }

void PendantActions::SpindleOnClick() { p_.Actions.SpindleOnClick(Sender::Pendant); }

void PendantActions::SpindleOffClick() { p_.Actions.SpindleOffClick(Sender::Pendant); }

void PendantActions::MinusButtonClick() { services::MinusButtonClick(p_.Run); }

void PendantActions::MinusButtonMouseDown() { services::MinusButtonPress(p_.Run); }

void PendantActions::MinusButtonMouseUp() { services::MinusButtonRelease(p_.Run); }

void PendantActions::PlusButtonClick() { services::PlusButtonClick(p_.Run); }

void PendantActions::PlusButtonMouseDown() { services::PlusButtonPress(p_.Run); }

void PendantActions::PlusButtonMouseUp() { services::PlusButtonRelease(p_.Run); }

void PendantActions::FeedOverRideChange(int position) {
    services::RunControlContext& c = p_.Run;
    c.Controls.PendantFeedOverride = std::clamp(position, kPendantOverrideMin, kPendantOverrideMax);
    // With the link the controller takes the new override with the next
    // rate it is sent (the rates read it), so nothing is sent now.
    if (!c.MachineLinkOn()) c.Out.ShowFeedRate(c.State.FeedRate);
}

}  // namespace trunovo::link
