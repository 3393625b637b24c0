#pragma once
// Small text helpers of the template expander and the punch strikes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trunovo::design {

// The value in fixed notation with the decimals and nothing in front; a
// value that rounds to zero is written without a sign.
std::string FixedDecimals(double value, int decimals);

// The whole number the text holds (blanks around it and a sign allowed);
// nothing when the text holds anything else or the number is out of range.
std::optional<std::int32_t> WholeNumber(std::string_view text);

}  // namespace trunovo::design
