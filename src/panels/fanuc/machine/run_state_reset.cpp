#include "panels/fanuc/machine/run_state_reset.h"

#include "interpreter/state/interpreter_state.h"
#include "services/run/program_run_start.h"
#include "shared/machine/machine_settings.h"
#include "shared/tooling/cycle_definition_reset.h"

namespace trunovo::fanuc {

void ResetRunState(const RunStateResetParts& p) {
    services::RunControlContext& c = p.Run;
    interpreter::InterpreterState& s = c.State;
    services::SimulationState& sim = c.Sim;
    const bool link = c.MachineLinkOn();
    const shared::Point3 at = s.ToolPosition;

    s.RapidRate = c.Host.Settings().EditMaxFastTraverse.Number();
    // A run that goes on from the block a RESET kept is the same job: its
    // time goes on; any other start times a new one.
    const bool goesOn = sim.JobGoesOnAt == s.CurrentLine;
    if (!goesOn) sim.JobSeconds = 0;
    sim.JobGoesOnAt.reset();
    sim.CommandWait = false;
    // The corner-rounding and chamfer words belong to the block they stand in.
    s.CornerRoundGiven = 0;
    s.ChamferGiven = 0;
    p.Interpreter.Motion.SetLastQueuedPosition(at);
    sim.TimedStep = at;
    // The step last drawn is where the tool stands: a tool change before
    // the run's first move draws the tool there, not a line to the point
    // the last run (or none) left behind.
    sim.LastStep = at;
    p.Around.SetPostProcessorLastPoint(at);
    s.PunchPatternActive = 0;
    s.ModalCallActive = 0;
    s.CipMode = 0;
    s.HelixTurns = 1;
    s.HelixMode = 0;
    s.ModalRoundingActive = 0;
    s.ModalRoundingRadius = kRoundingRadiusAtStart;
    s.CalledProgramRunning = 0;
    if (link)
        p.Around.SetArcChordTolerance(c.Host.Values().ChordTolerance);
    else
        p.Around.SetArcChordTolerance(c.Host.MetricUnits() ? kMetricChordTolerance : kInchChordTolerance);
    s.LastLineIndex = c.Out.EditorLineCount() - 1;
    c.Out.ShowEditor(false);
    c.Out.ShowEditorAsList();
    s.CurrentLine = services::RunStartLine(c.Run.ProgramLines, s.CurrentLine);
    sim.MdiFeed = s.FeedRate;
    c.Run.RunStartFeed = s.FeedRate;
    s.PolarMode = 0;
    s.LocalShift = {};
    s.PolarAngle = 0;
    s.ZeroShiftZ = 0;
    sim.DwellWait = false;
    c.Run.RunStartModified = p.Interpreter.Editor.Modified();
    shared::DisableTmsfControls(p.Controls);
    p.Around.ResetPartOff();
    s.AxisWordSeen = {};
    s.CompStartBlock = 0;
    s.CompCancelBlock = 0;
    s.LastArcCode.clear();
    s.CompStartNoX = s.CompStartNoY = 0;
    s.CompKeepX = s.CompKeepY = 0;
    s.LookaheadKnown = 0;
    p.Link.ClearCommsArray();
    s.AppliedAllowanceZ = 0;
    s.StockRemoval.FinishPending = 0;
    s.ThreadCycleActive = 0;
    s.GrooveDwell = 0;
    s.PolarRadius = 0;
    s.BlockCommands.clear();
    s.MoveIsArc = 0;
    s.CycleModeActive = 0;
    s.ScaleX = s.ScaleY = 1;
    s.ScaleCentre = {};
    // The datum shift of the last run ends with it: the base of incremental
    // words is taken without it (the shift is cleared just below).
    s.ProgrammedPosition = {at.X - s.WorkDatum.X, at.Y - s.WorkDatum.Y, at.Z - s.WorkDatum.Z};
    s.TransformResult = {};
    s.ArcCentre = {};
    s.BlockStartPoint = at;
    s.LookAheadRunning = 0;
    // A block typed in MDI goes on in the modes the last one left.
    if (!c.Run.MdiMode) {
        // A lathe's feed is per revolution until the program says otherwise,
        // a mill's per minute: timing a mill's feed by a spindle speed that
        // may be 0 left its feed moves out of the job time.
        const bool lathe = c.Host.TurningMode();
        s.FeedPerRevolution = lathe ? 1 : 0;
        s.CutterCompActive = s.CutterCompLeft = s.CutterCompRight = 0;
        s.RapidMove = 1;
        s.PlaneXY = lathe ? 0 : 1;
        s.PlaneXZ = lathe ? 1 : 0;
        s.PlaneYZ = 0;
        s.AbsoluteMode = 1;
        p.Around.SetAbsolutePositionDisplay(true);
        // Going on from the block a RESET kept, the run moves as it was
        // moving there: the rest of a feed block that has no G01 or F of its
        // own (the next side of a profile) is cut at its feed, not rapided
        // as the first block of a new start would be.
        if (goesOn && !sim.RapidStep && sim.StepFeed > 0) {
            s.RapidMove = 0;
            s.FeedRate = sim.StepFeed;
        }
    }
    s.DatumShift = {};
    p.Link.SetLinkReady();
    shared::ResetCycleDefinition(p.Interpreter.Cycle, s, s.RepeatCount, p.Interpreter.Panel);
    s.CallReturnPending = 0;
    s.CycleCallPending = 0;
    s.RotationAngle = 0;
    s.RotationCentre = {};
    s.PolarPole = {};
    s.BlockStartPoint = s.ToolPosition;
    s.ToolChangePending = 0;
    s.ConstantSurfaceSpeedOn = 0;
    s.ModalMotionCode = s.BlockCycleCode = s.BlockMotionCode = "G01";
    s.SubprogramStack.clear();
    s.CallerTexts.clear();
    s.LabelCallStack.clear();
    interpreter::DropCycle(s);
    s.ReturnToInitialLevel = 1;
    sim.StepLine = sim.LastShownLine = s.CurrentLine;
    s.StopAllQueued = 0;
    s.ProgramEndQueued = 0;
    c.Out.ShowCurrentLine(s.CurrentLine);
    c.Control.SetProgramRunning(true);
    // Written once the run counts as running: a feed hold clicked in their
    // waits holds the run instead of finding none to hold.
    if (link) {
        p.Link.SendCssOff();
        p.Link.SendFeedPerMinute();
    }
    sim.ReturnLine = 0;
    s.RunAborted = 0;
    p.Around.SetLastEmittedLinearZ(kNoEmittedLinearZ);
    p.Around.ClearLinkArcPending();
    // The single-block stop counts from the line the run starts at.
    c.Run.SingleBlockStopLine = s.CurrentLine;
}

}  // namespace trunovo::fanuc
