/*
 * Brings a run to a stop in a fixed order: mark it aborted, note whether a Fanuc panel was
 * running, stop the timers, clear the modal state, empty the move queue, and go back to block 0
 * only when a panel was running.
 */
#include "interpreter/state/reset_interpreter.h"

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/state/current_line_display.h"

namespace trunovo::interpreter {

namespace {

// One disabled Cycle Start key among the Fanuc panels is enough to count as running.
bool FanucPanelWasRunning(const shared::CycleStartKeys& keys) {
    for (shared::RunPanel panel : shared::kFanucPanels)
        if (!keys[panel].CycleStart) return true;
    return false;
}

void ClearCutterCompensation(InterpreterState& s) {
    s.CutterCompActive = 0;
    s.CompOffset = {};
    s.CompStartOffset = {};
    s.CornerAngle = 0;
    s.CornerBisector = 0;
    s.CornerDistance = 0;
    s.CompKeepX = 0;
    s.CompKeepY = 0;
}

}  // namespace

void ResetInterpreter(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.RunAborted = 1;
    // Enabling Cycle Start below hides which panel ran the cycle, so it is
    // read first.
    const bool panelWasRunning = FanucPanelWasRunning(c.Keys);

    c.Timers.StopRunTimers();
    c.Control.SetProgramRunning(false);

    ClearCutterCompensation(s);
    s.ParaxialPlus = 0;
    s.ParaxialMinus = 0;
    s.RepeatCount = 1;

    s.PlaneXY = 1;
    s.PlaneXZ = 0;
    s.PlaneYZ = 0;

    s.ContourCaptureMode = 0;
    s.StockRemovalState = {};
    // A cycle's remaining passes are not queued.
    DropCycle(s);

    c.Panel.DialogueKind = -1;
    c.Motion.EmptyMoveQueue();
    shared::EnableCycleStart(c.Keys);

    // Read back from the sink after the queue is emptied, so that the next block starts from the
    // sink's own last point.
    s.ToolPosition = c.Motion.LastQueuedPosition();

    if (panelWasRunning) {
        s.CurrentLine = 0;
        ShowCurrentLine(c, 0);
        shared::EnableCycleStart(c.Keys);
    }

    s.ModalMotionCode = "G00";
}

}  // namespace trunovo::interpreter
