#pragma once
// The blocks that turn about the pole (C, CP, CTP) or are measured from it
// (LP) need a CC that ran in this run. A run started below its CC (from the
// row the cursor stood on after typing) would otherwise turn about the
// pole of another run, or about the origin, and send the tool far off its
// part without a word; instead the run stops at the block with a message.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMsgNoPoleInRun = 809;
// The ISO dialect's: its pole is set by I and J, or by G29.
inline constexpr int kMsgNoIsoPoleInRun = 781;

// Whether the block of that class is measured from the pole.
bool UsesPole(int lineClass);

// A block of such a class while no CC has run in this run is refused with
// kMsgNoPoleInRun (HeidenhainRefusalOf).

// The same for an ISO block, once its G words and pole words have acted:
// a polar line (G10, G11) with R or H, a polar arc (G12, G13, G15, G16)
// with H or Z, or an arc (G02, G03, G05 after an arc) with an end point and
// no R, whose centre is the pole, while no I, J, K or G29 has run in this
// run.
bool RefuseIsoMoveWithoutPole(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
