#include "shared/text/number_text.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "shared/text/number_parse.h"

namespace trunovo::shared {

namespace {
// Up to here a number has at most 17 integer digits: with its sign, point
// and 15 decimals it fits printf's 63 characters.
constexpr double kToCharsBelow = 1e17;

int ClampDecimals(int d) { return d < 0 ? 0 : (d > 15 ? 15 : d); }

// Up to 12 decimals a float times the power of ten is exact in a double
// (24 + 28 mantissa bits), so rounding that product to a whole number is
// rounding the exact value: the digits printf and to_chars give.
constexpr int kSingleExactDecimals = 12;
constexpr std::int64_t kPowersOfTen[kSingleExactDecimals + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000,
    1000000000000};
// Below this the rounded product is a whole number a 64-bit integer holds.
constexpr double kSingleScaledBelow = 1e18;

// The value written the way to_chars writes it in fixed point, for the
// values the move queue and the recorded moves are made of: single
// precision with a few decimals. Most of the run's processor time went into
// the general conversion; this one is integer arithmetic on the rounded
// product. False, having written nothing, for any other value.
bool AppendSingleFixed(std::string& text, int field, int decimals, double value) {
    if (decimals > kSingleExactDecimals || !std::isfinite(value)) return false;
    if (static_cast<double>(static_cast<float>(value)) != value) return false;
    const double scaled = value * static_cast<double>(kPowersOfTen[decimals]);
    if (!(std::fabs(scaled) < kSingleScaledBelow)) return false;
    // Round half to even: the mode the program never leaves.
    const auto digits = static_cast<std::int64_t>(std::nearbyint(std::fabs(scaled)));
    const std::int64_t power = kPowersOfTen[decimals];
    char buf[48];
    char* end = buf + sizeof buf;
    char* at = end;
    std::int64_t fraction = digits % power;
    for (int k = 0; k < decimals; ++k) {
        *--at = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    if (decimals > 0) *--at = '.';
    std::int64_t whole = digits / power;
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    // A negative value keeps its sign even when it rounds to nought, as
    // "-0.000" (printf's way, and the queue's since).
    if (std::signbit(value)) *--at = '-';
    const auto length = static_cast<int>(end - at);
    if (length < field) text.append(static_cast<std::size_t>(field - length), ' ');
    text.append(at, static_cast<std::size_t>(length));
    return true;
}

std::int32_t Saturate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}
}  // namespace

std::string NumberStyle::AlignedIn(int width, double value) const {
    std::string text;
    AppendAlignedIn(text, width, value);
    return text;
}

void NumberStyle::AppendAlignedIn(std::string& text, int width, double value) const {
    const int field = width < 0 ? 0 : (width > 32 ? 32 : width);
    const int decimals = ClampDecimals(DecimalPlaces);
    if (AppendSingleFixed(text, field, decimals, value)) return;
    // Every step and keyword value is written here, several per block.
    // to_chars gives the digits printf's "%.*f" gives (the exact value
    // rounded half to even) at a fraction of the cost. Values whose text
    // printf's buffer would cut short, and those that are not numbers, are
    // left to printf so they read as they always have.
    if (std::isfinite(value) && std::fabs(value) < kToCharsBelow) {
        char digits[64];
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (error == std::errc()) {
            const auto length = static_cast<int>(end - digits);
            if (length < field) text.append(static_cast<std::size_t>(field - length), ' ');
            text.append(digits, static_cast<std::size_t>(length));
            return;
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", field, decimals, value);
    text += buf;
}

namespace {

// Aligned's text when it reads back as the value in its own precision;
// otherwise the shortest fixed-point text that does, in 8 characters.
template <class Real>
std::string AlignedExactIn(const NumberStyle& style, Real value) {
    std::string text = style.Aligned(value);
    if (!std::isfinite(value)) return text;
    const std::size_t start = text.find_first_not_of(' ');
    double back = 0;
    const auto read = std::from_chars(text.data() + start, text.data() + text.size(), back);
    if (read.ec == std::errc() && static_cast<Real>(back) == value) return text;
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (error != std::errc()) return text;
    constexpr std::size_t kField = 8;
    const auto length = static_cast<std::size_t>(end - digits);
    text.assign(length < kField ? kField - length : 0, ' ');
    text.append(digits, length);
    return text;
}

}  // namespace

std::string NumberStyle::AlignedExact(float value) const { return AlignedExactIn(*this, value); }

std::string NumberStyle::AlignedExact(double value) const { return AlignedExactIn(*this, value); }

std::string NumberStyle::Fixed(double value) const {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    char buf[64];
    // Round to 8 significant digits first, as the fixed format does.
    std::snprintf(buf, sizeof buf, "%.7e", value);
    const double rounded = std::strtod(buf, nullptr);
    if (std::fabs(rounded) >= 1e8) return buf;
    std::snprintf(buf, sizeof buf, "%.*f", ClampDecimals(DecimalPlaces), rounded);
    return buf;
}

namespace {
// The value of a number cell's text, or nothing when it holds none.
std::optional<float> CellNumber(std::string_view text) {
    std::string cleaned;
    for (const char c : text)
        if (c != ' ') cleaned.push_back(c == ',' ? '.' : c);
    const LeadingNumber number = ParseLeadingNumber(cleaned, false);
    if (number.Length == 0) return std::nullopt;
    return ToSingle(number.Value);
}
}  // namespace

// -0 writes as 0: a signed cell must not read "+-0.000".
std::string FormatValue(float value, int width, int decimals) {
    return NumberStyle{decimals}.AlignedIn(width, value == 0.0f ? 0.0f : value);
}

std::string FormatSignedValue(float value, int width, int decimals) {
    const std::string number = FormatValue(value, width, decimals);
    return value >= 0.0f ? "+" + number : number;
}

std::string FormatNumber(std::string_view text, int width, int decimals) {
    const std::optional<float> value = CellNumber(text);
    return value ? FormatValue(*value, width, decimals) : std::string();
}

std::string FormatSignedNumber(std::string_view text, int width, int decimals) {
    const std::optional<float> value = CellNumber(text);
    return value ? FormatSignedValue(*value, width, decimals) : std::string();
}

std::int32_t RoundHalfEvenOutOfRange(double value) {
    // nearbyint rounds in the current mode, which the program never changes
    // from round-to-nearest-even.
    return Saturate(std::nearbyint(value));
}

std::int32_t TruncateToInt(double value) { return Saturate(std::trunc(value)); }

}  // namespace trunovo::shared
