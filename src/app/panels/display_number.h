#pragma once
// Numbers written for the operator to read on screen rather than into a
// file: the shared fixed-point formatter, with the system's decimal separator.
#include <string>

namespace trunovo::app {

// Fixed point with the given decimals after rounding to 8 significant digits
// (scientific beyond 8 integer digits), nothing in front, separator in place
// of the point.
std::string DisplayNumber(double value, int decimals, char separator);

}  // namespace trunovo::app
