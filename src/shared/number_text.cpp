/*
 * Turns numbers into display text and into 32-bit integers. Decimal places are held to 0 to 15
 * before they reach the format, and both integer conversions end in one saturating cast, so NaN
 * and out-of-range values give defined results.
 */
#include "shared/number_text.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace trunovo::shared {

namespace {
int ClampDecimals(int d) { return d < 0 ? 0 : (d > 15 ? 15 : d); }

std::int32_t Saturate(double v) {
    // Casting NaN or a value beyond the 32-bit range is undefined in C++, so these cases are
    // settled before the cast.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}
}  // namespace

std::string NumberStyle::AlignedIn(int width, double value) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width < 0 ? 0 : (width > 32 ? 32 : width), ClampDecimals(DecimalPlaces),
                  value);
    return buf;
}

std::string NumberStyle::Fixed(double value) const {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    char buf[64];
    // Round to 8 significant digits first, as the fixed format does.
    std::snprintf(buf, sizeof buf, "%.7e", value);
    // With 2 decimals, 1234567.891 becomes 1.2345679e+06 here and prints as 1234567.90; from 1e8
    // up the exponent text itself is returned.
    const double rounded = std::strtod(buf, nullptr);
    if (std::fabs(rounded) >= 1e8) return buf;
    std::snprintf(buf, sizeof buf, "%.*f", ClampDecimals(DecimalPlaces), rounded);
    return buf;
}

std::int32_t RoundHalfEven(double value) {
    // nearbyint rounds in the current mode, which the program never changes
    // from round-to-nearest-even.
    return Saturate(std::nearbyint(value));
}

std::int32_t TruncateToInt(double value) { return Saturate(std::trunc(value)); }

}  // namespace trunovo::shared
