/*
 * Turns one number text into the style held in the writer state: the separator, trailing zeros,
 * blanks and sign are settled on the text itself, then the number kind keeps that text, pads it or
 * replaces it with a rounded whole number.
 */
#include "design/post/cnc_number_format.h"

#include <optional>

#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

namespace {

// The value of the whole text, blanks ignored; nothing when it is no
// number. A template's tool or spindle text can be anything, and a wrong
// text must come out as it stands, not as a 0 nobody wrote.
std::optional<float> WholeTextValue(const std::string& text) {
    std::string cleaned;
    for (const char c : text)
        if (c != ' ') cleaned.push_back(c);
    const shared::LeadingNumber number = shared::ParseLeadingNumber(cleaned, false);
    // A text parsed only in part gives nothing: "12A" must not come out as 12.
    if (number.Length == 0 || number.Length != cleaned.size()) return std::nullopt;
    return shared::ToSingle(number.Value);
}

std::string PadToFourthPlace(std::string text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    // With the "." at index 1, as in "5.25", two zeros go in front and give "005.25"; "-5.25"
    // gives "-005.25" because the sign was taken off first.
    if (point != std::string::npos && point < 3) text.insert(0, 3 - point, '0');
    if (negative) text.insert(0, 1, '-');
    return text;
}

}  // namespace

std::string FormatCncNumber(std::string_view t, const PostWriterState& format) {
    std::string text(t);
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';

    if (text.find('.') != std::string::npos) {
        if (!format.TrailingZeroes) {
            const std::size_t last = text.find_last_not_of('0');
            // The point itself survives: "12.500" becomes "12.5", but "3.000" becomes "3.".
            text.erase(last == std::string::npos ? 0 : last + 1);
        }
        std::erase(text, ' ');
        if (format.AddSigns && text.find('-') == std::string::npos) text.insert(0, 1, '+');
    }

    switch (format.NumberKind) {
    case number_kind::Integer:
    case number_kind::Microns:
    case number_kind::Char2: {
        const std::optional<float> value = WholeTextValue(text);
        if (!value) return text;
        if (format.NumberKind == number_kind::Integer) return std::to_string(shared::RoundHalfEven(*value));
        // Widened to double before the factor, so the product is not cut to float precision before
        // rounding.
        if (format.NumberKind == number_kind::Microns)
            return std::to_string(shared::RoundHalfEven(static_cast<double>(*value) * 1000.0));
        std::string rounded = std::to_string(shared::RoundHalfEven(*value));
        if (rounded.size() == 1) rounded.insert(0, 1, '0');
        return rounded;
    }
    case number_kind::Char3:
        return PadToFourthPlace(std::move(text));
    default:
        return text;
    }
}

}  // namespace trunovo::design
