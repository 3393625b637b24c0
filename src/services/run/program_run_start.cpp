#include "services/run/program_run_start.h"

#include <cstdint>
#include <string_view>

#include "interpreter/reader/program_labels.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/tooling/cycle_definition_reset.h"

namespace trunovo::services {

namespace {

bool BlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

int RunStartLine(shared::LinesView programLines, int currentLine) {
    // The current line stands before the program's last non-blank line, on
    // it, or after it (or there is none). The lines after it are walked
    // forward to the first non-blank one, as the editor hands them on
    // without a search for each: a million blank lines read back from the
    // end, each found anew, held AUTO for half a second.
    bool laterBlock = false;
    const std::size_t next = currentLine < 0 ? 0 : static_cast<std::size_t>(currentLine) + 1;
    programLines.ForEachLine(next, [&laterBlock](std::string_view line) {
        laterBlock = !BlankLine(line);
        return !laterBlock;
    });
    if (laterBlock) return currentLine;
    if (currentLine < 0 || static_cast<std::size_t>(currentLine) >= programLines.size()) return 0;
    const std::string current = programLines[static_cast<std::size_t>(currentLine)];
    if (BlankLine(current)) return 0;
    // A conversational Heidenhain program that ran to its END PGM stands
    // there; it starts again from its top, as after M30.
    if (shared::ClassifyConversationalLine(current, false) == shared::kLineEndPgm) return 0;
    return currentLine;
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

}  // namespace trunovo::services
