#include "interpreter/state/block_runner.h"

#include <climits>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/heidenhain/heidenhain_program_end.h"
#include "interpreter/state/current_line_display.h"

namespace trunovo::interpreter {

using shared::ControlType;

namespace {

constexpr int kMsgDecimalPointMissing = 245;
constexpr int kLevelTeachLessons = 1;

bool IsMillFamily(const shared::ControlSelection& control) {
    return control.Is(ControlType::FanucMill1) || control.Is(ControlType::MintControl) ||
           control.Is(ControlType::Fanuc21iM);
}

bool DecodedWithArcCentreCleared(const shared::ControlSelection& control) {
    return IsMillFamily(control) || control.Is(ControlType::MorrelMill1) ||
           control.Is(ControlType::DidaziRouter1) || control.Is(ControlType::CNCGravik) ||
           control.Is(ControlType::Siemens802DMill);
}

void Decode(const BlockDecoder& decoder, InterpreterContext& c) {
    if (decoder) decoder(c);
}

// The Siemens return from a called program: the consumer switches the
// program back and sets CurrentLine, so the block is neither flushed nor
// passed.
bool QueuedSiemensReturn(InterpreterContext& c) {
    if (!c.State.CalledProgramRunning) return false;
    if (c.Editor.Line(c.State.CurrentLine).find("M17") == std::string::npos) return false;
    c.Commands.AddReturnToMainProgram();
    c.State.CallReturnPending = 1;
    return true;
}

}  // namespace

void PassLine(int& line) {
    if (line < INT_MAX) ++line;
}

void QueueProgramEnd(InterpreterContext& c) {
    InterpreterState& s = c.State;
    c.Commands.AddStopAllMovement(false);
    s.ProgramEndQueued = 1;
    c.Timers.StartRunTimers();
    s.CurrentLine = static_cast<int>(c.Run.ProgramLines.size()) - 1;
}

void FinishBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    for (std::size_t i = 0; i < s.BlockCommands.size(); ++i) c.AddMoveCommand(s.BlockCommands[i]);
    PassLine(s.CurrentLine);
    c.Panel.DialogueKind = -1;
}

bool LessonHandledLine(InterpreterContext& c) {
    if (c.Host.Switches().LevelGroup != kLevelTeachLessons) return false;
    std::vector<std::string>& script = c.Host.LessonScript();
    const int line = c.State.CurrentLine;
    const bool inScript = line >= 0 && static_cast<std::size_t>(line) < script.size();
    if (!c.Control.ExecuteCommentViewCommand(inScript ? script[static_cast<std::size_t>(line)] : std::string()))
        return false;
    if (inScript) script.erase(script.begin() + line);
    return true;
}

bool ApplyDecimalPointPolicy(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const shared::MachineSettings& settings = c.Host.Settings();
    const int line = s.CurrentLine;
    // The editor holds the program during a run; should it not hold this
    // block, the working copy is repaired alone rather than emptied.
    const bool inEditor = line >= 0 && line < c.Editor.LineCount();
    const bool inRun = line >= 0 && static_cast<std::size_t>(line) < c.Run.ProgramLines.size();
    // A run that reads the editor's lines needs no write of its own: a line
    // written back reaches it through the editor.
    const bool kept = inEditor && inRun && c.Run.ProgramLines.ReadsFrom(c.Editor);
    std::string block = inEditor ? c.Editor.Line(line) : c.ProgramLine(line);
    switch (settings.DecimalPointGroup) {
        case 0:
            if (!c.Words.LacksDecimalPoint(block, settings.Decimal_Letters)) return true;
            s.RunStatusText = c.Messages.Text(kMsgDecimalPointMissing);
            ShowCurrentLine(c, line);
            c.Control.ResetButtonClick(false);
            return false;
        case 1: {
            // Most lines have every point: they are only checked, and only
            // a line the repair changed goes back to the editor (a write per
            // block made a long run crawl and the window freeze).
            const bool changed = c.Words.LacksDecimalPoint(block, settings.Decimal_Letters);
            std::string repaired;
            if (changed) repaired = c.Words.AddDecimalPoints(block, true, settings.Decimal_Letters);
            if (inEditor && changed) c.Editor.SetLine(line, repaired);
            if (inRun && !kept) {
                // The run's copy takes the editor's line as it now stands,
                // or the repair where the editor does not hold it; unchanged,
                // that is the line just read, handed over. (An unchanged line
                // the editor did not hold used to be emptied.)
                const auto at = static_cast<std::size_t>(line);
                if (!changed) c.Run.ProgramLines.SetLine(at, std::move(block));
                else if (inEditor) c.Run.ProgramLines.SetLine(at, c.Editor.Line(line));
                else c.Run.ProgramLines.SetLine(at, std::move(repaired));
            }
            return true;
        }
        default: return true;
    }
}

void InterpretMillBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.CallReturnPending = 0;
    s.DatumUpdatePending = 0;
    s.HelixMode = 0;
    s.RunAborted = 0;
    // A cycle still queuing its passes takes the call; the block's own
    // command lines wait for its last pass.
    if (ContinueCycle(c) != CycleStep::NoCycle) {
        if (!s.RunAborted && !CyclePending(s)) FinishBlock(c);
        return;
    }
    s.BlockCommands.clear();

    // One empty line is stepped over; a second one is decoded as a block
    // without words.
    if (c.Editor.Line(s.CurrentLine).empty()) PassLine(s.CurrentLine);

    if (s.CurrentLine >= 0 && static_cast<std::size_t>(s.CurrentLine) >= c.Run.ProgramLines.size()) {
        if (c.Host.Control().IsHeidenhainConversational()) StopAfterProgramWithoutEndBlock(c);
        QueueProgramEnd(c);
        return;
    }

    c.Control.ExecuteLessonViewCommand(c.ProgramLine(s.CurrentLine));
    if (LessonHandledLine(c)) return;

    const shared::ControlSelection& control = c.Host.Control();
    const DecoderTable& decoders = c.Decoders;
    if (control.IsHeidenhainConversational()) {
        Decode(decoders.HeidenhainConversational, c);
    } else if (control.IsHeidenhainIso()) {
        Decode(decoders.HeidenhainIso, c);
        s.BlockCycleCode.clear();
    } else if (DecodedWithArcCentreCleared(control)) {
        s.ArcCentre = {};
        if (IsMillFamily(control)) {
            if (!ApplyDecimalPointPolicy(c)) return;
            Decode(decoders.FanucMillFamily, c);
        } else if (control.Is(ControlType::Siemens802DMill)) {
            Decode(decoders.SiemensMill, c);
            if (!s.RunAborted && QueuedSiemensReturn(c)) return;
        } else if (control.Is(ControlType::CNCGravik)) {
            Decode(s.PunchEuromacDialect ? decoders.PunchEuromac : decoders.Punch, c);
        }
        // The Morrel mill and router have no decoder: their blocks are passed.
        s.BlockCycleCode.clear();
    }
    if (s.RunAborted || CyclePending(s)) return;
    FinishBlock(c);
}

}  // namespace trunovo::interpreter
