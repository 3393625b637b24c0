#pragma once
// Numbers in the style of the chosen CNC format. Every number the design
// window writes into a program or shows goes through FormatCncNumber, so the
// read-outs look like the program the format would write.
#include <string>
#include <string_view>

#include "design/model/post_writer_state.h"

namespace trunovo::design {

// The number text t (normally a value written right-aligned in 8 characters
// with DecimalPlaces decimals) in the format's style: the first "," read as
// "."; a text with a "." loses its trailing zeros (unless TrailingZeroes),
// its blanks, and gains "+" when AddSigns is on and it holds no "-"; a text
// without "." keeps its blanks. Then by NumberKind: REAL as it stands;
// INTEGER the value rounded half to even; MICRONS a thousand times the value,
// rounded; CHAR2 the rounded value with a "0" before a single character;
// CHAR3 zeros in front until the "." is the fourth character (a "-" stays in
// front of them). A text that holds no number is left as it stands by the
// kinds that read its value.
std::string FormatCncNumber(std::string_view t, const PostWriterState& format);

}  // namespace trunovo::design
