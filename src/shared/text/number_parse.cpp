/*
 * Reads numbers by scanning characters, with no use of the user's locale. Decimals go through
 * ParseLeadingNumber, which first finds how far the number reaches and then lets std::from_chars
 * convert that stretch. TextToFloat cleans its text, demands that the number fill all that follows
 * the leading blanks, and narrows the result with ToSingle. The two integer readers build their
 * value digit by digit through AddDigit, which holds it at the 32-bit maximum. No state is kept
 * between calls.
 */
#include "shared/text/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::shared {

namespace {
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Appends a digit to a non-negative 32-bit value, stopping at the maximum.
std::int32_t AddDigit(std::int32_t value, char digit) {
    const std::int32_t d = digit - '0';
    // Tested before multiplying, since signed overflow is undefined. With 214748364 a 7 still fits
    // (2147483647), while an 8 gives the maximum. A value already at the maximum stays there for
    // further digits.
    if (value > (kIntMax - d) / 10) return kIntMax;
    return value * 10 + d;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}
}  // namespace

LeadingNumber ParseLeadingNumber(std::string_view text, bool allowExponent) {
    std::size_t at = 0;
    bool negative = false;
    // Either sign is stepped over, but only "-" sets the flag. The sign stays out of the converted
    // stretch because from_chars accepts no "+".
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t mantissaStart = at;
    const std::size_t intEnd = SkipDigits(text, at);
    std::size_t end = intEnd;
    std::size_t fracEnd = intEnd;
    if (end < text.size() && text[end] == '.') {
        fracEnd = SkipDigits(text, end + 1);
        end = fracEnd;
    }
    // The point itself takes one place, hence the + 1: "." alone has intEnd 0 and fracEnd 1 and is
    // no number, while "5." and ".5" both are.
    const bool hasDigits = intEnd > mantissaStart || fracEnd > intEnd + 1;
    if (!hasDigits) return {};

    long exponent = 0;
    if (allowExponent && end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
        std::size_t e = end + 1;
        bool expNegative = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) expNegative = text[e++] == '-';
        // The exponent counts only when a digit follows. In "12E+" end stays before the "E", so
        // the length is 2.
        if (e < text.size() && IsDigit(text[e])) {
            // Every digit is consumed, but the value stops growing once it reaches 100000, so a
            // long exponent cannot overflow.
            for (; e < text.size() && IsDigit(text[e]); ++e)
                if (exponent < 100000) exponent = exponent * 10 + (text[e] - '0');
            if (expNegative) exponent = -exponent;
            end = e;
        }
    }

    const std::string_view body = text.substr(mantissaStart, end - mantissaStart);
    double magnitude = 0.0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), magnitude,
                                        allowExponent ? std::chars_format::general : std::chars_format::fixed);
    // from_chars reports both extremes with this one code and leaves magnitude untouched. "1E400"
    // has place 1, and 1 + 400 is above 0, so it gives infinity; "0.001E-400" has place -3 and
    // gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the place of the first significant
        // digit relative to the point, shifted by the exponent.
        long place = 0;
        bool seenSignificant = false;
        for (std::size_t i = mantissaStart; i < intEnd; ++i) {
            if (text[i] != '0') seenSignificant = true;
            if (seenSignificant) ++place;
        }
        if (!seenSignificant)
            for (std::size_t i = intEnd + 1; i < fracEnd; ++i) {
                --place;
                if (text[i] != '0') break;
            }
        magnitude = place + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        magnitude = 0.0;
    }
    // Applied last, so the sign also reaches an infinity or a zero: "-0" gives -0.0.
    return {negative ? -magnitude : magnitude, end};
}

float ToSingle(double value) {
    if (std::isnan(value)) return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    // The bounds are tested before the cast, because converting a double beyond the float range is
    // undefined. An infinity ends here too.
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

float TextToFloat(std::string_view text, Messenger& messages) {
    std::string cleaned = CleanText(text);
    if (const std::size_t comma = cleaned.find(','); comma != std::string::npos) cleaned[comma] = '.';
    // Text of blanks alone gives npos, which min turns into the size; substr would throw on npos.
    // The number is then empty and is reported below.
    const std::size_t start = std::min(cleaned.find_first_not_of(' '), cleaned.size());
    const std::string_view number = std::string_view(cleaned).substr(start);
    const LeadingNumber parsed = ParseLeadingNumber(number, true);
    // Unread characters make the whole text invalid: once "1,234.5" has become "1.234.5", reading
    // stops at the second point after 5 of 7 characters.
    if (parsed.Length == 0 || parsed.Length != number.size()) {
        messages.ShowMessagePaused("'" + cleaned + "' is not a valid number");
        return 0.0f;
    }
    return ToSingle(parsed.Value);
}

// Signs and points are just non-digits here: "-12" gives 12 and "G01.5" gives 1.
std::int32_t ParseFirstInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && !IsDigit(text[at])) ++at;
    std::int32_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) value = AddDigit(value, text[at]);
    return value;
}

std::int32_t ParseProgramNumber(std::string_view line) {
    // A comment is no part of the number: "O1002 (for peck drilling)" is
    // program 1002, not the digits after the comment's "o".
    line = line.substr(0, line.find('('));
    // Also keeps line.size() - 1 below from wrapping round when nothing stands before the comment.
    if (line.empty()) return -1;
    // The kind of marker decides, not its position: in "O12 o5" the "o" is found first and the
    // result is 5.
    std::size_t start = line.find(':');
    if (start == std::string_view::npos) start = line.find('o');
    if (start == std::string_view::npos) start = line.find('O');
    // With no marker the scan starts on the last character itself.
    start = start == std::string_view::npos ? line.size() - 1 : start + 1;

    std::int32_t value = 0;
    bool anyDigit = false;
    for (std::size_t at = start; at < line.size(); ++at) {
        const char c = line[at];
        if (IsDigit(c)) {
            value = AddDigit(value, c);
            anyDigit = true;
        } else if (c != ' ') {
            break;
        }
    }
    // The flag tells program 0 ("O0") from a line without a number ("O").
    return anyDigit ? value : -1;
}

}  // namespace trunovo::shared
