#include "interpreter/punch/punch_pattern_repeat.h"

#include <algorithm>
#include <optional>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/punch/punch_decoder.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgPatternLineNotFound = 575;

// The first line of the program whose own N word, rounded, is the number;
// -1 when there is none.
int FirstLineNumbered(InterpreterContext& c, int number) {
    const int last = std::min(c.State.LastLineIndex, static_cast<int>(c.Run.ProgramLines.size()) - 1);
    for (int line = 0; line <= last; ++line) {
        const std::string text = StripComment(c.ProgramLine(line), c.Host.Control());
        const std::optional<float> n = ReadWord(c.Words, 'N', text);
        if (n && shared::RoundHalfEven(*n) == number) return line;
    }
    return -1;
}

// The line the letter's number names: nothing without the word, -1 when no
// line has that number.
std::optional<int> NamedLine(InterpreterContext& c, std::string_view text, char letter) {
    const std::optional<float> number = ReadWord(c.Words, letter, text);
    if (!number) return std::nullopt;
    return FirstLineNumbered(c, shared::RoundHalfEven(*number));
}

// The lines the V and W words name.
struct NamedRange {
    std::optional<int> Start, End;
};

// Nothing, after message 575 and RESET, when a V or W number has no line.
std::optional<NamedRange> NamedRangeOf(InterpreterContext& c, std::string_view text) {
    const NamedRange range{NamedLine(c, text, 'V'), NamedLine(c, text, 'W')};
    if ((range.Start && *range.Start < 0) || (range.End && *range.End < 0)) {
        c.Control.ShowMessagePaused(c.Messages.Text(kMsgPatternLineNotFound));
        c.Control.ResetButtonClick(false);
        return std::nullopt;
    }
    return range;
}

int WholeWord(InterpreterContext& c, std::string_view text, char letter, int otherwise) {
    const std::optional<float> value = ReadWord(c.Words, letter, text);
    return value ? shared::RoundHalfEven(*value) : otherwise;
}

void ReadPatternGrid(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    s.PatternXCount = s.PatternXCountReset = WholeWord(c, text, 'H', 0);
    s.PatternYCount = s.PatternYCountReset = WholeWord(c, text, 'K', 0);
    s.PatternDValue = WholeWord(c, text, 'D', 1);
    s.PatternXPitch = WholeWord(c, text, 'I', 0);
    s.PatternYPitch = WholeWord(c, text, 'J', 0);
    const std::optional<float> x = ReadWord(c.Words, 'X', text);
    const std::optional<float> y = ReadWord(c.Words, 'Y', text);
    s.PatternBase.X = x ? static_cast<float>(shared::RoundHalfEven(*x)) : s.DatumShift.X;
    s.PatternBase.Y = y ? static_cast<float>(shared::RoundHalfEven(*y)) : s.DatumShift.Y;
    s.DatumShift.X = s.PatternBase.X;
    s.DatumShift.Y = s.PatternBase.Y;
}

// Whether the block is decoded on this pass of a running pattern.
bool DecodedOnThisPass(const InterpreterState& s) {
    if (!s.PunchPatternActive) return true;
    const bool fromD = s.PatternRepeatIndex >= s.PatternDValue && s.PatternDValue != 1;
    const bool firstOnly = s.PatternRepeatIndex == 1 && s.PatternDValue == 1;
    return fromD || firstOnly;
}

void HoldDatumUpdate(InterpreterContext& c, bool xAxis, float shift) {
    InterpreterState& s = c.State;
    CommandWriter held([&s](const std::string& line) { s.BlockCommands.push_back(line); }, c.Numbers);
    if (xAxis)
        held.AddDatumXUpdate(shift);
    else
        held.AddDatumYUpdate(shift);
    s.DatumUpdatePending = 1;
}

// One step of the grid at the pattern's end line: along the inner axis
// while it has places left, else one place along the outer axis with the
// inner direction reversed, else the pattern is done.
void StepPattern(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const bool xFirst = s.PatternXFirst != 0;
    int& inner = xFirst ? s.PatternXCount : s.PatternYCount;
    int& outer = xFirst ? s.PatternYCount : s.PatternXCount;
    const int innerReset = xFirst ? s.PatternXCountReset : s.PatternYCountReset;
    const float innerPitch = static_cast<float>(xFirst ? s.PatternXPitch : s.PatternYPitch);
    const float outerPitch = static_cast<float>(xFirst ? s.PatternYPitch : s.PatternXPitch);
    const float innerShift = xFirst ? s.DatumShift.X : s.DatumShift.Y;
    const float outerShift = xFirst ? s.DatumShift.Y : s.DatumShift.X;
    if (inner > 1) {
        ++s.PatternRepeatIndex;
        s.CurrentLine = s.PatternStartLine - 1;
        --inner;
        HoldDatumUpdate(c, xFirst, static_cast<float>(s.PatternStepSign) * innerPitch + innerShift);
    } else if (outer > 1) {
        s.PatternStepSign = -s.PatternStepSign;
        s.CurrentLine = s.PatternStartLine - 1;
        --outer;
        ++s.PatternRepeatIndex;
        inner = innerReset;
        HoldDatumUpdate(c, !xFirst, outerShift + outerPitch);
    } else {
        s.CurrentLine = s.PatternContinueLine;
        s.PunchPatternActive = 0;
    }
}

}  // namespace

void StartPunchPattern(InterpreterContext& c, std::string_view text, bool xFirst) {
    InterpreterState& s = c.State;
    const std::optional<NamedRange> range = NamedRangeOf(c, text);
    if (!range || !range->Start) return;
    const std::optional<int>& end = range->End;
    s.PatternStartLine = *range->Start;
    // Without an end line the run goes on from the start line, and no line
    // ends the pattern.
    s.PatternEndLine = end ? *end : -1;
    s.PatternContinueLine = s.CurrentLine;
    s.PatternRepeatIndex = 1;
    s.PunchPatternActive = 1;
    s.PatternStepSign = 1;
    s.CurrentLine = s.PatternStartLine - 1;
    s.PatternXFirst = xFirst ? 1 : 0;
    if (end) ReadPatternGrid(c, text);
}

void StartPunchJumpBack(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    const std::optional<NamedRange> range = NamedRangeOf(c, text);
    if (!range) return;
    if (range->Start) s.JumpStartLine = *range->Start;
    if (range->End) s.JumpEndLine = *range->End;
    s.JumpReturnLine = s.CurrentLine;
    s.JumpBackActive = 1;
    s.CurrentLine = s.JumpStartLine - 1;
}

void AdvancePunchPattern(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (s.PunchPatternActive && s.CurrentLine == s.PatternEndLine) StepPattern(c);
    if (s.JumpBackActive && s.CurrentLine == s.JumpEndLine) {
        s.CurrentLine = s.JumpReturnLine;
        s.JumpBackActive = 0;
    }
}

void DecodePunchWithPatternAdvance(InterpreterContext& c) {
    if (DecodedOnThisPass(c.State)) DecodePunchBlock(c);
    // RESET inside the block ended the run: there is nothing to advance. A
    // pattern block still punching its strikes advances after its last one.
    AfterCycle(c, AdvancePunchPattern);
}

}  // namespace trunovo::interpreter
