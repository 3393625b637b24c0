/*
 * Converts programmed axis values to machine coordinates and finds the mode that governs a single
 * word. The pole and centre resolvers keep the unshifted value through Kept and add the shifts
 * only to the result, while the lathe increments start from ToolPosition and mark their axis as
 * seen.
 */
#include "interpreter/moves/axis_resolvers.h"

namespace trunovo::interpreter {

namespace {
float Kept(float base, float& kept, bool absolute, float value) {
    kept = absolute ? value : base + value;
    return kept;
}
}  // namespace

float ResolveXStore(CoordinateState& s, bool absolute, float value) {
    return Kept(s.ProgrammedPosition.X, s.LastPolePoint.X, absolute, value) + s.DatumShift.X + s.WorkDatum.X;
}

float ResolveY(CoordinateState& s, bool absolute, float value) {
    return Kept(s.ProgrammedPosition.Y, s.LastPolePoint.Y, absolute, value) + s.DatumShift.Y + s.WorkDatum.Y;
}

float ResolveZAlt(CoordinateState& s, const shared::ToolTable& tools, bool absolute, float value) {
    // Base and store are the same field, so increments add up: from 0, 5 and then 3 leave 8.
    return Kept(s.LastPolePoint.Z, s.LastPolePoint.Z, absolute, value) + s.WorkDatum.Z +
           shared::ToolLengthOffset(s, tools) + s.DatumShift.Z;
}

float ResolveLatheU(CoordinateState& s, float value) {
    s.AxisWordSeen.X = 1;
    return s.ToolPosition.X + value / 2;
}

float ResolveLatheW(CoordinateState& s, float value) {
    s.AxisWordSeen.Z = 1;
    return s.ToolPosition.Z + value;
}

std::uint8_t IsAbsoluteWord(char letter, std::string_view block, std::uint8_t absoluteMode) {
    const std::size_t at = block.find(letter);
    if (at == std::string_view::npos) return absoluteMode;
    // Walking backward lets the nearest code win: in "G90 X10 G91 Z5" X is absolute and Z
    // incremental.
    for (std::size_t i = at + 1; i-- > 0;) {
        const std::string_view here = block.substr(i, 3);
        if (here == "G90") return 1;
        if (here == "G91") return 0;
    }
    return absoluteMode;
}

}  // namespace trunovo::interpreter
