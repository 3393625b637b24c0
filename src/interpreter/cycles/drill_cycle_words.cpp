#include "interpreter/cycles/drill_cycle_words.h"

#include <optional>
#include <string>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/coordinate_resolution.h"

namespace trunovo::interpreter {

std::optional<float> ReadRepeatCount(InterpreterContext& c, std::string_view block) {
    if (const std::optional<float> k = ReadWord(c.Words, 'K', block)) return k;
    // The 0M (and the Mint mill after it) counts repeats with L; on the
    // Siemens an L word is a call.
    const shared::ControlSelection& control = c.Host.Control();
    const bool lRepeats = control.Is(shared::ControlType::FanucMill1) || control.Is(shared::ControlType::Fanuc21iM) ||
                          control.Is(shared::ControlType::MintControl);
    return lRepeats ? ReadWord(c.Words, 'L', block) : std::nullopt;
}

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
        // No R word: the R level is the initial level, and the clearance
        // (the R level's height above the programmed zero, from which the
        // G90 depth counts) is that level's own. (It used to be left as it
        // was, 0 on a fresh run, so that Z-0.195 from Z1. stopped at 0.805.)
        s.DrillRLevel = s.PreviousPosition.Z;
        form.SetUpClearance = c.Numbers.Fixed(s.DrillRLevel - s.WorkDatum.Z - s.DatumShift.Z -
                                              shared::ToolLengthOffset(s, c.Host.Tools()));
    }
    s.CycleModeActive = 1;
    const std::optional<float> holes = ReadRepeatCount(c, block);
    form.NoofDRilledHoles = holes ? std::to_string(shared::RoundHalfEven(*holes)) : "1";
    if (const std::optional<std::string> feed = ReadWordText(w, 'F', block)) form.FeedrateforPecking = *feed;
}

}  // namespace trunovo::interpreter
