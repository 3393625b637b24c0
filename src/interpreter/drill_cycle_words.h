#pragma once
// The words of a drilling-cycle block (G81 X10 Y20 Z-5 R2 F100) taken into
// the cycle form and the drilling state.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// HoleStep := the X and Y words (0 for a word left out). Only when the
// cycle is first programmed (CycleModeActive clear, then set): the depth
// (Z) 8 wide, the pecking depth (the Q text, else the depth's text), the
// dwell (P / 1000 8 wide, else empty), the clearance (R, fixed) and
// DrillRLevel (R as a machine Z, else the previous Z). Every time: the hole
// count (K rounded, else "1") and, with an F word, the pecking feed.
void ReadDrillCycleWords(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
