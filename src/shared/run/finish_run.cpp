/*
 * Brings a run to its end, or halts it at a line, working on records passed by reference and
 * reaching the windows through hooks. FinishRun puts the editor back first, empties the move
 * queue, resets the modal values and shows a closing status; only then does it clear the running
 * flag and stop the timers. StopAllControlPanels leaves the modal values alone and records the
 * line of the halt.
 */
#include "shared/run/finish_run.h"

namespace trunovo::shared {

namespace {

void SelectPlaneXY(MachineState& machine) {
    machine.PlaneXY = 1;
    machine.PlaneXZ = 0;
    machine.PlaneYZ = 0;
}

void ShowToolAtPosition(RunEndContext& run, bool turning) {
    if (turning)
        run.Hooks.ShowNewMoveTurn(run.Machine.ToolPosition);
    else
        run.Hooks.ShowNewMove(run.Machine.ToolPosition);
}

}  // namespace

void WaitWithDwellPanel(RunEndContext& run, int ms, const std::string& text) {
    run.Hooks.ShowDwellPanel(text);
    run.Clock.Wait(ms);
    run.Hooks.HideDwellPanel();
}

namespace {

void ShowEndStatus(RunEndContext& run, const RunEndSwitches& switches, int ms, const std::string& text) {
    if (switches.EndedByReset)
        run.Hooks.ShowRunStatus(text, ms);
    else
        WaitWithDwellPanel(run, ms, text);
}

}  // namespace

void FinishRun(RunEndContext& run, const RunEndSwitches& switches) {
    CoordinateState& machine = run.Machine;
    RunEndValues& values = run.Values;
    RunEndHooks& hooks = run.Hooks;

    // A run that ends inside a called program (RESET comes here too) puts
    // the main program back into the editor first. Left alone, the called
    // program would stay in the editor and be taken for the main program
    // by the next run and by a save.
    if (run.Run.EditorBackedUp) RestoreEditorFromBackup(run.Editor, run.Run);
    run.Run.CycleActive = false;

    // The button's handler runs while the capture flag is still set; the flag is cleared
    // afterwards, whatever the handler did with it.
    if (values.GeometryCaptureMode) hooks.DrawGeomButtonClick();
    values.GeometryCaptureMode = 0;

    hooks.EmptyMoveQueue();

    if (run.Control.Is(ControlType::CNCGravik)) {
        // Without a punch height both positions stay as they are; with one, current and previous Z
        // change together, so no Z difference is left between them.
        if (const auto punchZ = hooks.PunchZ()) {
            machine.ToolPosition.Z = *punchZ;
            machine.PreviousPosition.Z = *punchZ;
            hooks.ShowNewMove(machine.ToolPosition);
        }
    }

    if (switches.PanelShown) {
        if (const auto panel = FanucPanelOf(run.Control)) hooks.ResetProgramCursor(*panel);
    }

    if (switches.ParameterMode) {
        if (switches.GraphicsMode == 5) hooks.PlanView();
        if (switches.GraphicsMode == 6) hooks.PlanViewShaded();
    }

    EnableCycleStart(run.Keys);

    // The panel keeps the program in its own memory.
    if (switches.PanelShown) run.Editor.SetLines({});

    SelectPlaneXY(machine);
    values.ContourCaptureMode = 0;
    values.StockRemovalState = {};
    values.FeedPerRevolution = 0;

    machine.FeedRate = run.Run.RunStartFeed;
    hooks.ShowFeedRate(machine.FeedRate);

    if (switches.ToolPath) values.CurrentLine = 0;
    hooks.ShowCurrentLine(values.CurrentLine);

    if (!switches.TurningMode && !switches.ToolPath && !switches.ParameterMode && !switches.MachineLink) {
        hooks.RequestFullRedraw();
        hooks.CheckGraphicsChanged();
        // The hook may return no point, and the tool then stays where it is. Queue and display are
        // given the same position either way, so they agree.
        if (const auto last = hooks.DisplayLastPoint()) machine.ToolPosition = *last;
        hooks.SetLastQueuedPosition(machine.ToolPosition);
        hooks.ShowNewMove(machine.ToolPosition);
    }

    // MDI is tested first, so it shows its text for 1000 ms even on level 0. Otherwise levels 1 to
    // 3 show RunStatusText for 2000 ms, unless parameter mode is on.
    if (run.Run.MdiMode)
        ShowEndStatus(run, switches, kEndOfOperationMs, kEndOfOperationText);
    else if (!switches.ParameterMode && switches.LevelGroup != 0)
        ShowEndStatus(run, switches, kRunStatusMs, values.RunStatusText);

    machine.DatumShift = {};
    values.DwellBlock = 0;

    ShowToolAtPosition(run, switches.TurningMode);

    // The plane and the feed mode are reset a second time because events go on being handled
    // during the status wait above.
    SelectPlaneXY(machine);
    hooks.SetProgramRunning(false);
    values.FeedPerRevolution = 0;

    if (switches.Vuzu328Link) hooks.SendFeedPerMinute();

    EnableTmsfControls(run.Controls);
    hooks.ShowModalCodes();

    // Must follow the editor restore and SetLines above, so that the flag ends as it was at cycle
    // start whatever those calls do to it.
    run.Editor.SetModified(run.Run.RunStartModified);

    run.Timers.StopRunTimers();

    if (switches.LessonWindowVisible && switches.LevelGroup == 2) hooks.HoldEditKeyDown();

    if (!switches.View3d && !switches.TurningMode) hooks.ShowDragHandles();

    if (switches.LevelGroup == 1) {
        hooks.HoldEditKeyDown();
        values.CurrentLine = 0;
    }
}

void StopAllControlPanels(RunEndContext& run, const RunEndSwitches& switches, int line) {
    EnableCycleStart(run.Keys);
    run.Run.CycleActive = false;
    for (RunPanel panel : kFanucPanels)
        if (!run.Keys[panel].ProgStop) run.Hooks.ProgStopClick(panel);
    run.Hooks.CheckGraphicsChanged();
    // The link consumer keeps polling the machine through the stop.
    if (!switches.MachineLink) run.Timers.StopRunTimers();
    run.Hooks.ShowCurrentLine(line);
    run.Run.SingleBlockStopLine = line;
}

}  // namespace trunovo::shared
