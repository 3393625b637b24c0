#pragma once
// The words of an ordinary Heidenhain ISO block after its G words: the arc
// centre or pole (I, J, K), the polar moves (G10 to G16 with R and H), the
// feed, the Cartesian end point (G00 to G07, with incremental scaling and
// rotation and the paraxial compensation of G43/G44) and the arc words
// (G02, G03, G05 in the last arc's direction, G06 tangential, R radius).
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// Message 256: G05 or G15 before any arc gave them a direction.
inline constexpr int kMsgNoLastArc = 256;

void DecodeIsoOrdinaryBlock(InterpreterContext& c, const std::string& line, bool lookAhead);

}  // namespace trunovo::interpreter
