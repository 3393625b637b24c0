#pragma once
// The machine actions the main window's keys call and every control panel,
// the pendant and the machine link share: cycle start, the pendant's
// Cancel Cycle, the axis keys' incremental and continuous jogs and the
// HOME and DATUM axis actions. They belong to the control panels; the main
// window reaches them only through this.
namespace trunovo::app {

// Whose Cycle Start key was pressed: only the Fanuc 0M panel's own key
// resumes a held cycle through the main window.
enum class CycleStartKey { Fanuc0M, Pendant };

class MachineActions {
public:
    virtual ~MachineActions() = default;

    // The program-wide cycle start, as the key's panel presses it.
    virtual void CycleStartClick(CycleStartKey key) = 0;
    // The pendant's Cancel Cycle, which resets the run.
    virtual void PendantCancelCycleClick() = 0;

    // Axis keys (axis 0 X, 1 Y, 2 Z; direction -1 or +1): a click jogs by
    // the increment (or references the axis in HOME and DATUM), a press
    // starts a continuous jog in MANUAL, a release stops it.
    virtual void AxisKeyClick(int axis, int direction) = 0;
    virtual void AxisKeyPress(int axis, int direction) = 0;
    virtual void AxisKeyRelease(int axis, int direction) = 0;
    // The continuous jog itself, and its end.
    virtual void StartJog(int axis, int direction) = 0;
    virtual void StopJog() = 0;
    // HOME or DATUM of one axis, by the machine mode.
    virtual void AxisButtonClick(int axis) = 0;
};

}  // namespace trunovo::app
