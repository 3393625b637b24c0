#pragma once
// Numbers written as text, and rounding. Every number the program writes into
// a file, the move queue or a read-out goes through these, always in the C
// locale, so that the same value always reads back the same way.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace trunovo::shared {

// The number of decimals with which numbers are written (3 at start; the
// Heidenhain panel uses 4 for inch work).
struct NumberStyle {
    int DecimalPlaces = 3;

    // Right-aligned in a field of 8 characters with DecimalPlaces decimals
    // (a longer number is not cut).
    std::string Aligned(double value) const { return AlignedIn(8, value); }
    // The same in a field of the given width.
    std::string AlignedIn(int width, double value) const;
    // Those texts added to the end of text: the step and move lines are made
    // of several numbers each, many per block, and one buffer serves them.
    void AppendAligned(std::string& text, double value) const { AppendAlignedIn(text, 8, value); }
    void AppendAlignedIn(std::string& text, int width, double value) const;
    // As Aligned when that text reads back as the very same single
    // precision value; otherwise the shortest fixed-point text that does.
    // For values a file must give back unchanged, where DecimalPlaces would
    // move them (a drawing's geometry).
    std::string AlignedExact(float value) const;
    // The same for a value in double precision.
    std::string AlignedExact(double value) const;
    // Fixed point with DecimalPlaces decimals after rounding to 8 significant
    // digits, nothing in front; scientific when the integer part needs more
    // than 8 digits.
    std::string Fixed(double value) const;
};


// The number in the text ("," read as ".") in single precision, rounded to
// the decimals and right-aligned in the width (longer when it needs more).
// The empty text, and a text that does not start with a number, give the
// empty text: the cell it fills then stays empty rather than showing a 0
// nobody typed.
std::string FormatNumber(std::string_view text, int width, int decimals);
// The same with "+" in front of the width for a value of 0 or more, so the
// text is one character longer; a negative value keeps its minus inside.
std::string FormatSignedNumber(std::string_view text, int width, int decimals);

// The value itself in those two forms.
std::string FormatValue(float value, int width, int decimals);
std::string FormatSignedValue(float value, int width, int decimals);

// Round half to even, saturating at the 32-bit range; NaN gives 0.
// Inline, since the slice view rounds a place for every run of every row:
// below 2^51 adding and taking away 1.5 * 2^52 leaves the value rounded to
// a whole number by the addition itself, in the round-to-nearest-even mode
// the program never leaves, with no library call.
std::int32_t RoundHalfEvenOutOfRange(double value);
// A pixel place or a sum of them held at the ends of int instead of wrapping
// round (a position far off the picture).
inline int ClampToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
inline std::int32_t RoundHalfEven(double value) {
    constexpr double kMagic = 6755399441055744.0;  // 1.5 * 2^52
    if (!(value > -2147483648.0 && value < 2147483648.0)) return RoundHalfEvenOutOfRange(value);
    // (Not folded away: without fast-math the compiler keeps both steps.)
    const double rounded = (value + kMagic) - kMagic;
    // 2147483647.5 rounds up to 2^31, outside the range.
    return rounded >= 2147483648.0 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(rounded);
}
// Truncate toward zero with the same saturation.
std::int32_t TruncateToInt(double value);

}  // namespace trunovo::shared
