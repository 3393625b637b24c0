#pragma once
// Numbers read from text. Everything here reads in the C locale whatever the
// user's locale is, and every programmed value passes through a 4-byte float.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/messages/messenger.h"

namespace trunovo::shared {

struct LeadingNumber {
    double Value = 0.0;
    std::size_t Length = 0;  // characters read; 0 when the text starts with no number
};

// The longest decimal number at the start of the text: an optional sign,
// digits with an optional point and fraction (at least one digit), and, when
// allowed, an exponent "E" or "e" with an optional sign. Too large a value
// gives an infinity, too small a one 0.
LeadingNumber ParseLeadingNumber(std::string_view text, bool allowExponent);

// The value rounded to single precision; beyond the float range it saturates
// at the largest float rather than becoming infinite. NaN gives 0.
float ToSingle(double value);

// The cleaned text (first "," read as ".") as a decimal number in single
// precision. Leading blanks are allowed; anything else that is not part of the
// number is reported through the messenger and gives 0.
float TextToFloat(std::string_view text, Messenger& messages);

// The first run of digits in the text; 0 when there is none. Saturates at the
// largest 32-bit value.
std::int32_t ParseFirstInteger(std::string_view text);

// The program number of a program-start line ("O0012", ":12", "o 12"): the
// digits after the first ":", else the first "o", else the first "O", blanks
// between digits skipped; a comment from "(" on is left out. -1 when no
// digit follows. Saturates.
std::int32_t ParseProgramNumber(std::string_view line);

}  // namespace trunovo::shared
