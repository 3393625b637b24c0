/*
 * Passes the jog keys to the shared axis actions, works out the continuous jog's step on each
 * timer tick and handles the two scroll bars. The timer reads its axis and direction from c.Jog,
 * and the feed override set by the scroll bar scales its next step.
 */
#include "services/run/jog_controls.h"

#include <algorithm>

#include "shared/run/run_controls.h"

namespace trunovo::services {

void JogPadClick(RunControlContext& c, int axis, int direction) { c.Actions.AxisKeyClick(axis, direction); }

void JogPadPress(RunControlContext& c, int axis, int direction) {
    if (c.App.MachineMode == kModeManual) c.Actions.StartJog(axis, direction);
}

// No mode test here, so a jog started in MANUAL is still stopped if the mode has changed since.
void JogPadRelease(RunControlContext& c) { c.Actions.StopJog(); }

void MinusButtonClick(RunControlContext& c) { c.Actions.AxisKeyClick(c.Jog.JogAxisIndex, -1); }

void PlusButtonClick(RunControlContext& c) {
    if (c.App.MachineMode == kModeHome) return;
    c.Actions.AxisKeyClick(c.Jog.JogAxisIndex, 1);
}

void MinusButtonPress(RunControlContext& c) { c.Actions.AxisKeyPress(c.Jog.JogAxisIndex, -1); }

void PlusButtonPress(RunControlContext& c) { c.Actions.AxisKeyPress(c.Jog.JogAxisIndex, 1); }

void MinusButtonRelease(RunControlContext& c) { c.Actions.AxisKeyRelease(c.Jog.JogAxisIndex, -1); }

void PlusButtonRelease(RunControlContext& c) { c.Actions.AxisKeyRelease(c.Jog.JogAxisIndex, 1); }

std::optional<float> JogTimerStep(const JogStepInputs& in) {
    // A feed above the rapid rate is held to the rapid rate, but without RapidMove it is still
    // scaled by the override below.
    const float r = (in.FeedRate > in.RapidRate || in.RapidMove) ? in.RapidRate / 1000.0f : in.FeedRate / 1000.0f;
    if (in.MachineMode != kModeManual) return std::nullopt;
    const float direction = static_cast<float>(in.Direction);
    if (in.RapidMove && in.FanucControl) return in.Metric ? direction * r : direction * kInchRapidStep;
    // A feed of 200 under a higher rapid rate, at 75 per cent and direction -1, gives 0.2 * 0.75 *
    // -1 = -0.15 a tick.
    return r * static_cast<float>(in.FeedOverride) / 100.0f * direction;
}

void JogTimerTimer(RunControlContext& c) {
    JogStepInputs in;
    in.RapidRate = c.Host.Values().RapidRate;
    in.FeedRate = c.State.FeedRate;
    in.RapidMove = c.State.RapidMove != 0;
    in.MachineMode = c.App.MachineMode;
    in.FanucControl = shared::FanucPanelOf(c.Host.Control()).has_value();
    in.Metric = c.Host.Settings().UnitsOfMeasure1 == 1;
    in.FeedOverride = c.Controls.FeedOverride;
    in.Direction = c.Jog.JogDirection;
    const std::optional<float> step = JogTimerStep(in);
    if (!step) return;
    interpreter::JogAxis(c.State, c.MachineLinkOn(), c.Out, c.Jog.JogAxisIndex, *step);
}

void SpeedPosChange(RunControlContext& c, int position) {
    SimulationControls& bar = c.Controls;
    // With a maximum of 100, position 100 becomes 99 and 0 becomes 1. The lower limit is applied
    // last, so a maximum of 1 still gives 1.
    bar.SpeedPosition = std::max(1, position >= bar.SpeedMax ? bar.SpeedMax - 1 : position);
    c.Buttons.HelpContext = kGraphicsSpeedHelpContext;
}

void FeedOverRideChange(RunControlContext& c, int position) {
    c.Controls.FeedOverride = position;
    // The override is stored either way; only the read-out is skipped while the machine link is
    // on.
    if (!c.MachineLinkOn()) c.Out.ShowFeedRate(c.State.FeedRate);
}

void ResetPendantOverride(RunControlContext& c) { c.Controls.PendantFeedOverride = kPendantOverrideReset; }

PanelBox DwellPanelResize(const MainPanels& panels) {
    const PanelBox& title = panels.EditorPanel;
    return {title.Left, title.Top, title.Width, title.Height, true};
}

}  // namespace trunovo::services
