#pragma once
// The control panels' shared machine actions as far as the main window
// needs them before the panels exist. Cycle start does what every panel's
// cycle start does in the end: a new run is prepared and started at the
// current line, a held one goes on, and the panels' cycle keys follow. The
// axis keys jog by the increment in JOG and continuously in MANUAL; HOME
// and DATUM only take the axis until the panels reference it.
#include "app/machine_actions.h"
#include "app/run_control_context.h"

namespace trunovo::app {

inline constexpr int kMsgCycleStartWrongMode = 71;

class MachineActionsStandIn final : public MachineActions {
public:
    // The context's Actions may be this object itself.
    void Attach(RunControlContext& context) { c_ = &context; }

    void CycleStartClick(CycleStartKey key) override;
    // Resets the run, as Cancel Cycle on the pendant does.
    void PendantCancelCycleClick() override;
    void AxisKeyClick(int axis, int direction) override;
    void AxisKeyPress(int axis, int direction) override;
    void AxisKeyRelease(int axis, int direction) override;
    void StartJog(int axis, int direction) override;
    void StopJog() override;
    void AxisButtonClick(int axis) override;

private:
    RunControlContext* c_ = nullptr;
};

}  // namespace trunovo::app
