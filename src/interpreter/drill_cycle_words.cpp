/*
 * Latches a drilling cycle's depth, peck, dwell and clearance from the block that starts it, so
 * that later blocks need only give positions. CycleModeActive is the latch, set here once those
 * words are stored.
 */
#include "interpreter/drill_cycle_words.h"

#include <optional>
#include <string>

#include "interpreter/block_words.h"
#include "interpreter/coordinate_resolution.h"
#include "interpreter/interpreter_context.h"

namespace trunovo::interpreter {

void ReadDrillCycleWords(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    shared::CycleDefinition& form = c.Cycle;
    shared::WordReader& w = c.Words;
    s.HoleStep = {ReadWord(w, 'X', block).value_or(0), ReadWord(w, 'Y', block).value_or(0)};
    if (!s.CycleModeActive) {
        form.TotalHoleDepth = c.Numbers.Aligned(ReadWord(w, 'Z', block).value_or(0));
        // Must follow the depth: without Q the peck takes its text, so the two are equal.
        form.PeckingDepth = ReadWordText(w, 'Q', block).value_or(form.TotalHoleDepth);
        const std::optional<float> dwell = ReadWord(w, 'P', block);
        // P500 becomes 0.5 seconds; without P a dwell left from an earlier cycle is cleared.
        form.DwellTimeinSecs = dwell ? c.Numbers.Aligned(*dwell / 1000) : std::string();
        if (const std::optional<float> r = ReadWord(w, 'R', block)) {
            form.SetUpClearance = c.Numbers.Fixed(*r);
            s.DrillRLevel = ResolveZ(s, c.Host.Tools(), IsAbsoluteWord('R', block, s.AbsoluteMode) != 0, *r);
        } else {
            s.DrillRLevel = s.PreviousPosition.Z;
        }
        s.CycleModeActive = 1;
    }
    // The count is not modal: a block without K goes back to 1. K2.5 rounds to 2.
    const std::optional<float> holes = ReadWord(w, 'K', block);
    form.NoofDRilledHoles = holes ? std::to_string(shared::RoundHalfEven(*holes)) : "1";
    if (const std::optional<std::string> feed = ReadWordText(w, 'F', block)) form.FeedrateforPecking = *feed;
}

}  // namespace trunovo::interpreter
