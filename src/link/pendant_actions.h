#pragma once
// The operator pendant's keys ("CNC CONTROL"): Cycle Start, Cancel Cycle,
// Spindle On and Off, the - and + jog keys and the feed-override bar. Its
// Cycle Start is the cycle start of the whole program: the main window's
// Cycle Start, the Heidenhain panel's start key, the design window's import
// and the CIM cell start runs through it. It checks the machine mode and
// the panels, brings a panel's program into the editor and hands over to
// the cycle start of the panel that fits the selected control.
#include "panels/fanuc/machine/action_surroundings.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "services/run/machine_actions.h"
#include "services/run/run_control_context.h"
#include "shared/machine/link_alarm.h"

namespace trunovo::link {

inline constexpr int kPendantHelpContext = 10032;
inline constexpr int kPendantOverrideMin = 1;
inline constexpr int kPendantOverrideMax = 150;

struct PendantParts {
    // The machine mode, the interpreter's state, the switches, the feed
    // override and the run keys; the main window's AUTO and the - and +
    // keys' handlers act on it.
    services::RunControlContext& Run;
    // The panels' cycle starts and the spindle keys.
    fanuc::MachineActionService& Actions;
    // The plain message box and the Heidenhain panel's program.
    fanuc::ActionSurroundings& Around;
    const shared::LinkAlarmFlags& Alarms;
};

class PendantActions {
public:
    explicit PendantActions(const PendantParts& parts) : p_(parts) {}
    PendantActions(const PendantActions&) = delete;
    PendantActions& operator=(const PendantActions&) = delete;

    // The program-wide cycle start; sender is the key that pressed it.
    void CycleStartClick(services::Sender sender);
    // Cancel Cycle: RESET, as the pendant's.
    void CancelCycleClick();
    // The spindle keys, as the pendant's (message 212 during a linked run).
    void SpindleOnClick();
    void SpindleOffClick();
    // The - and + keys act on the axis of the last axis key; a + click does
    // nothing in HOME.
    void MinusButtonClick();
    void MinusButtonMouseDown();
    void MinusButtonMouseUp();
    void PlusButtonClick();
    void PlusButtonMouseDown();
    void PlusButtonMouseUp();
    // The bar moved: the override (clamped to 1 to 150) for the whole
    // program. Without the link the read-outs show the feed with it; with
    // the link the controller takes it with the next rate sent.
    void FeedOverRideChange(int position);

private:
    PendantParts p_;
};

}  // namespace trunovo::link
