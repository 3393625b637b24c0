#pragma once
// The pen commands of one line of an HPGL plot file, as the clip art and
// the lettering fonts are written: "PU" and "PD" with any number of
// absolute coordinate pairs ("PD10,10,20,10,20,20;"), "PA" and "SP".
// Relative plotting, the pen number after "SP" and every other command are
// not interpreted; lower-case commands and decimal coordinates are not
// read.
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::design {

struct HpglStep {
    enum Kind { PenUp, PenDown, Point } What = Point;
    // Point: the X number, "," and the Y number as they stand in the line.
    std::string Text;
    bool operator==(const HpglStep&) const = default;
};

// The pen changes and points of the line in their order. A line holding
// none of "PD", "PU" and "SP" gives nothing.
std::vector<HpglStep> ReadHpglLine(std::string_view line);

}  // namespace trunovo::design
