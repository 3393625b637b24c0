#pragma once
// The words of a drilling-cycle block (G81 X10 Y20 Z-5 R2 F100) taken into
// the cycle form and the drilling state.
#include <optional>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// HoleStep := the X and Y words (0 for a word left out). For a new cycle
// (its G code in the block, or no cycle in force; CycleModeActive is set
// after): the depth (Z) 8 wide, the pecking depth (the Q text, else the
// depth's text), the dwell (P / 1000 8 wide, else empty), the clearance
// (R, fixed) and DrillRLevel (R as a machine Z; without R the previous Z,
// the initial level, with the clearance that level's programmed Z). In a
// later block of the cycle only the words it gives replace those values (a
// new depth is the peck too where no Q was given). Every time: the hole
// count (the repeat count rounded, else "1") and, with an F word, the
// pecking feed.
void ReadDrillCycleWords(InterpreterContext& c, std::string_view block, bool newCycle);

// The most repeats of a cycle block the controls take (K9999).
inline constexpr int kMostCycleRepeats = 9'999;

// The block's repeat count: K, or on the Fanuc mills L (the 0M's letter,
// which the 21i-M takes too); nothing without either.
std::optional<float> ReadRepeatCount(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
