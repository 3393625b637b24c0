#pragma once
// The machine actions the main window's keys call and every control panel,
// the pendant and the machine link share: cycle start, the pendant's
// Cancel Cycle, the axis keys' incremental and continuous jogs and the
// HOME and DATUM axis actions. They belong to the control panels; the main
// window reaches them only through this.
namespace trunovo::services {

// Whose key called an action. The four Fanuc panels, the main window, the
// pendant, the machine-link window and the Pellith keypad share the
// actions; a few steps depend on the caller (only the Fanuc 0M panel's own
// Cycle Start resumes a held cycle through the main window, only the 0M
// family of keys switches the tool-path view first). DesignImport is the
// design window's import of the simulator's program: its run's moves become
// drawing entities. CimCell is the start a CIM cell controller asks for
// through its command file.
enum class Sender {
    Fanuc0M,
    Fanuc0T,
    Fanuc21iM,
    Fanuc21iT,
    MainWindow,
    Pendant,
    LinkWindow,
    Pellith,
    DesignImport,
    CimCell
};
// The key that pressed Cycle Start.
using CycleStartKey = Sender;

class MachineActions {
public:
    virtual ~MachineActions() = default;

    // The cycle start of the key's panel.
    virtual void CycleStartClick(CycleStartKey key) = 0;
    // The cycle start of the whole program (the pendant's), which checks
    // the mode and the panels before it hands over to a panel's start.
    // Without the pendant it is the key's own start.
    virtual void ProgramCycleStartClick(Sender sender) { CycleStartClick(sender); }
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

}  // namespace trunovo::services
