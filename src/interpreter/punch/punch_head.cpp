/*
 * Turns a block's words and the machine settings into head movement, working on the shared
 * interpreter state. The heights must be taken before a move or strike uses them. Reading a target
 * already overwrites ToolPosition with the destination, which callers then pass on as x and y.
 * Moving and striking queue linear moves, unless strikes are being captured.
 */
#include "interpreter/punch/punch_head.h"

#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {

namespace {

// Divides the nibbling patterns' millimetre limits: 6 becomes about 0.236 in an inch program.
constexpr float kInchUnitFactor = 25.4f;

// The head's place after an action: over (x, y) at the upper height.
void StandAt(InterpreterState& s, float x, float y) {
    s.ToolPosition.X = x;
    s.ToolPosition.Y = y;
    s.ToolPosition.Z = s.PunchZ.Upper;
}

}  // namespace

void TakePunchSettings(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const shared::MachineSettings& settings = c.Host.Settings();
    s.PunchZ.Upper = settings.EditMaxZ.Number();
    s.PunchZ.Lower = settings.EditMinZ.Number();
    s.UnitFactor = c.Host.MetricUnits() ? 1.0f : kInchUnitFactor;
}

void ReadPunchTarget(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const std::string text = StripComment(c.ProgramLine(line), c.Host.Control());
    // The comparison is strict, so the start line itself still follows AbsoluteMode and only the
    // lines after it are forced incremental.
    const bool insidePattern = s.PunchPatternActive && line > s.PatternStartLine;
    const bool absolute = s.AbsoluteMode && !insidePattern;
    if (const std::optional<float> x = ReadWord(c.Words, 'X', text))
        s.ToolPosition.X = shared::ResolveX(s, absolute, *x);
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', text))
        s.ToolPosition.Y = shared::ResolveYStore(s, absolute, *y);
    // Repeating the current feed, say F500 at 500, queues nothing.
    if (const std::optional<float> f = ReadWord(c.Words, 'F', text); f && *f != s.FeedRate) {
        c.Commands.AddFeedChange(*f);
        s.FeedRate = *f;
    }
}

void MovePunchHead(InterpreterContext& c, float x, float y) {
    InterpreterState& s = c.State;
    // The design window is writing strikes: the machine does not move.
    if (s.PunchCapture) {
        StandAt(s, x, y);
        return;
    }
    s.RapidMove = 1;
    c.Motion.RecordPunchHeadMove(x, y, s.PunchZ.Upper);
    c.QueueLinearMove(true, x, y, s.PunchZ.Upper);
    StandAt(s, x, y);
}

void StrikePunch(InterpreterContext& c, float x, float y) {
    InterpreterState& s = c.State;
    if (s.PunchCapture) {
        if (c.PunchOutput) c.PunchOutput->CapturePunchStrike(x, y);
        return;
    }
    const float upper = s.PunchZ.Upper;
    if (c.Host.Switches().PostProcess) {
        s.RapidMove = 0;
        c.QueueLinearMove(true, x, y, upper);
    } else {
        // RapidMove is set ahead of each queued move. With Upper 5 and Lower -2, the three moves
        // end at Z 5, -2 and 5, the middle one at feed.
        s.RapidMove = 1;
        c.QueueLinearMove(true, x, y, upper);
        s.RapidMove = 0;
        c.QueueLinearMove(true, x, y, s.PunchZ.Lower);
        s.RapidMove = 1;
        c.QueueLinearMove(true, x, y, upper);
    }
    StandAt(s, x, y);
}

}  // namespace trunovo::interpreter
