#pragma once
// One ISO program line cut into screen pieces: the line's words are spaced
// first, then it is cut before the last word that begins within the first
// 36 characters, again and again, and every continuation piece is indented
// by one blank.
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::heidenhain {

// The message shown (once per line) for a line that has no place to cut.
inline constexpr const char* kIsoUncuttableMessage = "Count =1 strange";

struct IsoLinePieces {
    std::vector<std::string> Pieces;
    // A piece longer than 36 characters had no capital letter at positions
    // 2 to 36 (a long comment): it was cut at 36 all the same.
    bool Uncuttable = false;
};

// The line as the ISO screen shows it (isoSelected: the Heidenhain ISO
// control is chosen, which spaces cycle parameter values too). An empty
// line gives one empty piece.
IsoLinePieces WrapIsoLine(std::string_view line, bool isoSelected);

}  // namespace trunovo::heidenhain
