// The panels' switches, PROGRAM STOP, the spindle override and the coolant
// keys: MachineActionService's operations for them.
#include <algorithm>
#include <cstdint>

#include "panels/fanuc/machine/machine_action_service.h"

namespace trunovo::fanuc {

namespace {

using services::Sender;

// PanelOf answers for any sender it does not know with the 0M panel, so without this check a click
// from the main window or the pendant would flip the 0M's switches.
bool IsSwitchPanelKey(Sender sender) {
    return sender == Sender::Fanuc0M || sender == Sender::Fanuc0T || sender == Sender::Fanuc21iM ||
           sender == Sender::Fanuc21iT;
}

bool IsZeroPanel(Panel panel) { return panel == Panel::Fanuc0M || panel == Panel::Fanuc0T; }

// n / 10 rounded to the nearest whole number, an exact half to the even
// one; n is not negative.
std::int64_t TenthRoundedHalfEven(std::int64_t n) {
    // The tenths come in as speed times 11 or 9. 165 gives whole 16 and rest 5, and 16 is even, so
    // the result is 16; 275 gives 27 and rest 5, and 27 is odd, so it becomes 28.
    const std::int64_t whole = n / 10;
    const std::int64_t rest = n % 10;
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) return whole + 1;
    return whole;
}

}  // namespace

// One override step: a tenth of the current speed up or down, then held between
// kSlowestOverrideSpeed and the machine's limit. A negative speed counts as 0 and so comes out as
// the slowest speed. The product is taken in 64 bits because a large int times 11 would overflow.
int OverriddenSpindleSpeed(int speed, bool up, int most) {
    // Whole numbers throughout: 1.1 and 0.9 have no exact binary form, and
    // the halves (16.5, 60.5) must go to the even neighbour as they are.
    const std::int64_t tenths = static_cast<std::int64_t>(std::max(speed, 0)) * (up ? 11 : 9);
    const std::int64_t next = TenthRoundedHalfEven(tenths);
    // std::clamp is undefined when its lower bound exceeds the upper one, so a limit below the
    // slowest speed, 0 for instance, is raised to it first.
    const std::int64_t top = std::max<std::int64_t>(most, kSlowestOverrideSpeed);
    return static_cast<int>(std::clamp<std::int64_t>(next, kSlowestOverrideSpeed, top));
}

// --- switches ---------------------------------------------------------------------

void MachineActionService::SinglBlockClick(Sender sender) {
    if (c_ == nullptr || !IsSwitchPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    PanelRecord& record = panels_[panel];
    record.SingleBlockLit = !record.SingleBlockLit;
    // The run reads this flag directly, so it is set whether or not the panel is in use, unlike
    // the two switches below, which go through ShowSwitchLamps.
    c_->Controls.SingleBlock = record.SingleBlockLit;
    if (IsZeroPanel(panel)) record.HelpContext = kHelpSingleBlock;
}

void MachineActionService::BlockDeletClick(Sender sender) {
    if (c_ == nullptr || !IsSwitchPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    PanelRecord& record = panels_[panel];
    record.BlockDeleteLit = !record.BlockDeleteLit;
    if (IsZeroPanel(panel)) record.HelpContext = kHelpBlockDelete;
    // The record keeps the new state in any case, but the decoders' switches change only for the
    // panel in use; a click on another panel must not alter how the current program is read.
    if (PanelInUse(panel)) ShowSwitchLamps(panel, true);
}

void MachineActionService::OptStopClick(Sender sender) {
    if (c_ == nullptr || !IsSwitchPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    PanelRecord& record = panels_[panel];
    record.OptStopLit = !record.OptStopLit;
    if (IsZeroPanel(panel)) record.HelpContext = kHelpOptStop;
    if (PanelInUse(panel)) ShowSwitchLamps(panel, true);
}

// With shown false the decoders' switches go off while the record keeps its lit faces, so a later
// call with shown true brings the same state back.
void MachineActionService::ShowSwitchLamps(Panel panel, bool shown) {
    if (c_ == nullptr) return;
    interpreter::HostSwitches& switches = c_->Host.Switches();
    const PanelRecord& record = panels_[panel];
    const bool lathe = panel == Panel::Fanuc0T || panel == Panel::Fanuc21iT;
    // The mill decoders read the block-delete and optional-stop faces, the
    // lathe's its block-delete lamp.
    if (lathe) {
        switches.BlockDeleteLampLit = shown && record.BlockDeleteLit;
    } else {
        switches.BlockDelet1Visible = shown && record.BlockDeleteLit;
        switches.OptStop1Visible = shown && record.OptStopLit;
    }
}

void MachineActionService::ProgStopClick(Sender sender) {
    if (c_ == nullptr || !IsSwitchPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    if (IsZeroPanel(panel)) panels_[panel].HelpContext = kHelpProgStop;
    if (!c_->ProgramRunning()) return;
    // The key's enabled state is itself the memory of the request: enabled means no stop is asked
    // for. It lies in the run keys, which are indexed by run panel and not by Panel.
    bool& enabled = c_->Keys[RunPanelOf(panel)].ProgStop;
    enabled = !enabled;
    // Disabled asks for a stop after the running block; enabled again
    // takes it back unless SINGLE BLOCK itself is on.
    if (!enabled)
        c_->Controls.SingleBlock = true;
    else if (!panels_[panel].SingleBlockLit)
        c_->Controls.SingleBlock = false;
}

// --- spindle override and coolant ----------------------------------------------------

void MachineActionService::SpindleOverrideClick(Sender sender) {
    if (!IsSwitchPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    int help = kHelpSpindleKeys;
    if (panel == Panel::Fanuc21iT) help = kHelpSpindleKeys21iT;
    if (panel == Panel::Fanuc21iM) help = kHelpSpindleOverride21iM;
    panels_[panel].HelpContext = help;
}

// The press only starts the timer; the speed changes in the timer's handler, and releasing the key
// stops it.
void MachineActionService::SpndlIncMouseDown(Sender sender) {
    SpindleOverrideClick(sender);
    speedTimerUp_.SetEnabled(true);
}

void MachineActionService::SpndlIncMouseUp(Sender) { speedTimerUp_.SetEnabled(false); }

void MachineActionService::SpndlDecMouseDown(Sender sender) {
    SpindleOverrideClick(sender);
    speedtimerDown_.SetEnabled(true);
}

void MachineActionService::SpndlDecMouseUp(Sender) { speedtimerDown_.SetEnabled(false); }

void MachineActionService::SpeedTimerUpTimer() { OverrideSpindle(true); }

void MachineActionService::SpeedtimerDownTimer() { OverrideSpindle(false); }

// Each step works on the result of the last one, so steps compound: within the limits 1000 goes up
// to 1100 and then 1210, while a step down from 1100 gives 990 and not 1000.
void MachineActionService::OverrideSpindle(bool up) {
    if (c_ == nullptr) return;
    int& speed = c_->State.SpindleSpeed;
    speed = OverriddenSpindleSpeed(speed, up, c_->Host.Values().MaxSpindleSpeed);
    // The link call is given no speed, so the state has to hold the new one before this point.
    if (LinkOn()) p_.Link.SendSpindleSpeed();
    c_->Out.ShowSpindleSpeed(speed);
}

void MachineActionService::CoolantKey(Sender sender, bool on) {
    if (c_ == nullptr || !IsSwitchPanelKey(sender)) return;
    const Panel panel = PanelOf(sender);
    if (IsZeroPanel(panel)) {
        // Only the 0 panels pass the key on to the linked machine, as M08 or M09; the 21i panels
        // go straight to the display change below.
        panels_[panel].HelpContext = kHelpCoolant;
        if (LinkOn()) p_.Link.SendMCode(on ? "08" : "09");
    }
    if (on)
        c_->Out.ApplyCoolantOn();
    else
        c_->Out.ApplyCoolantOff();
}

void MachineActionService::CooltOnClick(Sender sender) { CoolantKey(sender, true); }

void MachineActionService::CooltOffClick(Sender sender) { CoolantKey(sender, false); }

}  // namespace trunovo::fanuc
