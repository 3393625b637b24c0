#include "services/run/program_run_start.h"

#include <cstdint>

#include "interpreter/reader/program_labels.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/tooling/cycle_definition_reset.h"

namespace trunovo::app {

int RunStartLine(shared::LinesView programLines, int currentLine) {
    // Bounded by the program's lines: the search walks back from its end.
    for (std::size_t i = programLines.size(); i > 0; --i) {
        const std::string last = programLines[i - 1];
        if (last.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto lastLine = static_cast<std::int64_t>(i - 1);
        if (static_cast<std::int64_t>(currentLine) > lastLine) return 0;
        // A conversational Heidenhain program that ran to its END PGM
        // stands there; it starts again from its top, as after M30.
        if (currentLine == lastLine && shared::ClassifyConversationalLine(last, false) == shared::kLineEndPgm) return 0;
        return currentLine;
    }
    return 0;
}

void StartProgramRun(interpreter::InterpreterContext& c, shared::MainControls& controls) {
    interpreter::InterpreterState& s = c.State;
    if (c.Host.Control().Is(shared::ControlType::Siemens802DMill)) interpreter::IndexLabelLines(c);
    s.LastLineIndex = c.Editor.LineCount() - 1;
    // A run that reads the editor's lines needs no copy made (of a long
    // program, a wait at every Cycle Start).
    c.Run.ProgramLines.FollowEditor(c.Editor);
    s.ModalMotionCode = s.BlockCycleCode = s.BlockMotionCode = "G01";
    s.HelixTurns = 1;
    s.RapidRate = c.Host.Settings().EditMaxFastTraverse.Number();
    s.SubprogramStack.clear();
    s.CallerTexts.clear();
    s.LabelCallStack.clear();
    interpreter::DropCycle(s);
    c.Control.SetProgramRunning(true);
    s.ProgrammedPosition = {s.ToolPosition.X - s.WorkDatum.X - s.DatumShift.X,
                            s.ToolPosition.Y - s.WorkDatum.Y - s.DatumShift.Y,
                            s.ToolPosition.Z - s.WorkDatum.Z - s.DatumShift.Z};
    s.DatumShift = {};
    // The run starts from where the tool stands. A block start left at the
    // origin (before the first run, or by another dialect's run) made X0 Y0
    // look like no change from it, so that the first move to the work zero
    // lost its X and Y and the next arc turned about the parked tool.
    s.BlockStartPoint = s.PreviousPosition = s.ToolPosition;
    shared::ResetCycleDefinition(c.Cycle, s, s.RepeatCount, c.Panel);
    s.StopAllQueued = 0;
    s.IgnoredCodesShown.clear();
    s.ToolChangePending = 0;
    s.ThreadCycleActive = 0;
    s.ConstantSurfaceSpeedOn = 0;
    s.GrooveDwell = 0;
    s.ZeroShiftZ = 0;
    s.CipMode = 0;
    s.ModalCallActive = 0;
    s.ModalRoundingActive = 0;
    s.CalledProgramRunning = 0;
    s.ModalRoundingRadius = 5;
    s.ReturnToInitialLevel = 1;
    s.ScaleX = s.ScaleY = 1;
    s.ScaleCentre = {};
    s.RotationAngle = 0;
    s.RotationCentre = {};
    s.PolarPole = {};
    // A punch pattern or jump-back that RESET broke off would otherwise
    // repeat or jump within the new run.
    s.PunchPatternActive = 0;
    s.JumpBackActive = 0;
    // A block typed in MDI goes on in the modes the panel left.
    if (!c.Run.MdiMode) {
        // Per revolution on a lathe, per minute on a mill.
        const bool lathe = c.Host.TurningMode();
        s.FeedPerRevolution = lathe ? 1 : 0;
        s.RapidMove = 1;
        s.CutterCompActive = s.CutterCompLeft = s.CutterCompRight = 0;
        s.PlaneXY = lathe ? 0 : 1;
        s.PlaneXZ = lathe ? 1 : 0;
        s.PlaneYZ = 0;
        s.PoleSetInRun = 0;
    }
    c.Run.RunEndMessage.clear();
    c.Run.RunStartFeed = s.FeedRate;
    c.Run.RunStartModified = c.Editor.Modified();
    c.Run.SingleBlockStopLine = s.CurrentLine;
    shared::DisableTmsfControls(controls);
    s.RunAborted = 0;
    s.ProgramEndQueued = 0;
    c.Run.CycleActive = true;
    c.Timers.StartRunTimers();
}

}  // namespace trunovo::app
