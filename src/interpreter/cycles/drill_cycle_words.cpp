#include "interpreter/cycles/drill_cycle_words.h"

#include <optional>
#include <string>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void ReadDrillCycleWords(InterpreterContext& c, std::string_view block, bool newCycle) {
    InterpreterState& s = c.State;
    shared::CycleDefinition& form = c.Cycle;
    shared::WordReader& w = c.Words;
    s.HoleStep = {ReadWord(w, 'X', block).value_or(0), ReadWord(w, 'Y', block).value_or(0)};
    // A new cycle takes its own words; a block of the cycle in force
    // replaces only the words it gives. (The words used to be read in the
    // first cycle block alone: a later Z or R, or a G83 after a G81 without
    // G80, drilled with the first block's depths.)
    const bool fresh = newCycle || !s.CycleModeActive;
    const std::optional<float> depth = ReadWord(w, 'Z', block);
    if (fresh || depth) {
        // Without a Q word the hole goes down in one peck of its depth.
        const bool peckIsDepth = fresh || form.PeckingDepth == form.TotalHoleDepth;
        form.TotalHoleDepth = c.Numbers.Aligned(depth.value_or(0));
        if (peckIsDepth) form.PeckingDepth = form.TotalHoleDepth;
    }
    if (const std::optional<std::string> peck = ReadWordText(w, 'Q', block)) form.PeckingDepth = *peck;
    const std::optional<float> dwell = ReadWord(w, 'P', block);
    if (fresh || dwell) form.DwellTimeinSecs = dwell ? c.Numbers.Aligned(*dwell / 1000) : std::string();
    if (const std::optional<float> r = ReadWord(w, 'R', block)) {
        form.SetUpClearance = c.Numbers.Fixed(*r);
        s.DrillRLevel = ResolveZ(s, c.Host.Tools(), IsAbsoluteWord('R', block, s.AbsoluteMode) != 0, *r);
    } else if (fresh) {
        s.DrillRLevel = s.PreviousPosition.Z;
    }
    s.CycleModeActive = 1;
    const std::optional<float> holes = ReadWord(w, 'K', block);
    form.NoofDRilledHoles = holes ? std::to_string(shared::RoundHalfEven(*holes)) : "1";
    if (const std::optional<std::string> feed = ReadWordText(w, 'F', block)) form.FeedrateforPecking = *feed;
}

}  // namespace trunovo::interpreter
