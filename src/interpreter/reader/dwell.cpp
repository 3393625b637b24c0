/*
 * Turns the words of a dwell block into queued waits, with the cycle form's dwell text as the
 * hand-over between reading and queueing.
 */
#include "interpreter/reader/dwell.h"

#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void EmitDwell(InterpreterContext& c) {
    const std::string& seconds = c.Cycle.DwellTimeinSecs;
    if (seconds.empty()) return;
    c.Commands.AddDwell(std::string_view(seconds));
}

void ApplyDwellWords(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    if (s.LookAheadRunning) return;
    // The text is stored before EmitDwell runs, because EmitDwell reads it back from the form.
    // With several words present each queues its own dwell, and the last text stays.
    const auto dwell = [&](std::string seconds) {
        c.Cycle.DwellTimeinSecs = std::move(seconds);
        EmitDwell(c);
        s.DwellBlock = 1;
    };
    if (const auto x = ReadWordText(c.Words, 'X', text)) dwell(*x);
    if (const auto u = ReadWordText(c.Words, 'U', text)) dwell(*u);
    // Milliseconds become seconds: P1500 gives 1.5.
    if (const auto p = ReadWord(c.Words, 'P', text)) dwell(c.Numbers.Aligned(*p / 1000));
}

}  // namespace trunovo::interpreter
