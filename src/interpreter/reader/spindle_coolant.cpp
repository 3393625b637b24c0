/*
 * Carries a spindle start or stop through the state that SpindleCoolantParts refers to: the
 * running flag, the key flags, the views and, with the machine link on, the text queued in
 * CommsArray. The coolant functions set key flags alone. EmitMCode stands apart: it queues a
 * record for the line being run and sets none of these flags itself.
 */
#include "interpreter/reader/spindle_coolant.h"

#include <string>

#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

// The size the turned part is drawn at in the plan image.
constexpr int kTurnedPlanImageSize = 1000;

void ShowRestingChuck(SpindleCoolantDisplay& d, bool resting) {
    d.Image7Visible = resting;
    d.Image8Visible = !resting;
}

}  // namespace

// A panel's position in kFanucPanels is also its index in Fanuc, so both must keep the same order.
// The result points into this display and is null for a panel outside the list, so callers must
// check it.
FanucMachineKeys* SpindleCoolantDisplay::Keys(shared::RunPanel panel) {
    for (std::size_t i = 0; i < shared::kFanucPanels.size(); ++i)
        if (shared::kFanucPanels[i] == panel) return &Fanuc[i];
    return nullptr;
}

void EmitMCode(InterpreterContext& c, std::string_view keyword, std::string_view code) {
    c.Commands.AddMcode(keyword, code, c.State.CurrentLine);
}

void ApplySpindleOn(const SpindleCoolantParts& p) {
    const bool lathe = p.Host.TurningMode();
    const HostSwitches& switches = p.Host.Switches();
    SpindleCoolantDisplay& d = p.Display;
    if (lathe) {
        p.Spindle.SpindleRunning = 1;
        d.ChuckRunningLook = true;
        p.Views.PaintChuckGradients(true);
        p.Views.RedrawTurningView();
    }
    // The lathe part above has already set SpindleRunning; on a mill this exit leaves it
    // unchanged, and no link command is sent.
    if (switches.ParameterMode) return;
    // The key in effect has its flag false, the others true. Forward gives SpindleOn false,
    // SpindleOff true, Spndlccw true; reverse swaps the first and the last.
    const bool reverse = p.Spindle.SpindleReverse != 0;
    for (FanucMachineKeys& keys : d.Fanuc) {
        keys.SpindleOn = reverse;
        keys.SpindleOff = true;
        keys.Spndlccw = !reverse;
    }
    d.Pendant = {false, true};
    d.Link = {false, true};
    p.Spindle.SpindleRunning = 1;
    if (lathe && !switches.ToolPath && !switches.View3d) {
        p.Views.RequestFullRedraw();
        p.Views.DrawTurnedPlanImage(kTurnedPlanImageSize);
        p.Views.RedrawTurningView();
        ShowRestingChuck(d, false);
    }
    // The link is told the direction the spindle runs in. (A forward start
    // used to send "M04" as well, which reversed a real spindle.)
    if (switches.MachineLink1) d.CommsArray.push_back(reverse ? "M04" : "M03");
    p.Views.ShowSpindleSpeed(p.SpindleSpeed);
}

void ApplySpindleStop(const SpindleCoolantParts& p) {
    const bool lathe = p.Host.TurningMode();
    const HostSwitches& switches = p.Host.Switches();
    SpindleCoolantDisplay& d = p.Display;
    if (lathe) {
        p.Spindle.SpindleRunning = 0;
        d.ChuckRunningLook = false;
        p.Views.PaintChuckGradients(false);
        p.Views.MarkLatheProfileChanged();
        p.Views.RedrawTurningView();
    }
    for (FanucMachineKeys& keys : d.Fanuc) {
        keys.SpindleOn = true;
        keys.SpindleOff = false;
        keys.Spndlccw = true;
    }
    d.Pendant = {true, false};
    d.Link = {true, false};
    p.Spindle.SpindleRunning = 0;
    if (lathe && !switches.ToolPath) {
        p.Views.RequestFullRedraw();
        p.Views.DrawTurnedPlanImage(kTurnedPlanImageSize);
        p.Views.RedrawTurningView();
    }
    // Outside the tool path test above, so the resting chuck appears even when no plan image is
    // drawn.
    if (lathe) {
        ShowRestingChuck(d, true);
    } else {
        d.Image1Visible = true;
        d.Image2Visible = false;
        d.Image3Visible = false;
    }
    if (switches.MachineLink1) d.CommsArray.push_back("M05");
}

void ApplyCoolantOn(SpindleCoolantDisplay& display) {
    // As with the spindle keys, false marks the key in effect.
    for (FanucMachineKeys& keys : display.Fanuc) {
        keys.CooltOn = false;
        keys.CooltOff = true;
    }
}

void ApplyCoolantOff(SpindleCoolantDisplay& display) {
    for (FanucMachineKeys& keys : display.Fanuc) {
        keys.CooltOn = true;
        keys.CooltOff = false;
    }
}

}  // namespace trunovo::interpreter
