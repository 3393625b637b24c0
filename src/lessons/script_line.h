#pragma once
// The fields of one lesson or wizard script line. A line is read as its
// cleaned text (blanks before the first "(" or "[" dropped): a prefix in
// square brackets, a message between the control's lesson delimiters, and a
// default answer after the last "=" that follows the prefix.
//
//   ?[X] )Rapid to X(=10     question: prefix X, message "Rapid to X", default 10
//   #[F]=200                 insert:   prefix F, default 200
//   [NEWCOMMAND]=G01         command line
#include <optional>
#include <string>
#include <string_view>

#include "services/run/control_table.h"

namespace trunovo::lessons {

// The delimiters in force; both code 0 until a control that sets them has
// been chosen, so that no line holds the opener.
services::LessonDelimiterPair DelimitersOrNone(const std::optional<services::LessonDelimiterPair>& delimiters);

// The text between the first "[" and the first "]"; empty when either is
// missing or the "]" comes first.
std::string LinePrefix(std::string_view cleaned);
// The text between the first opener and the first closer; empty when the
// closer does not follow the opener.
std::string LineMessage(std::string_view cleaned, services::LessonDelimiterPair delimiters);
// The text after the last "=" of the part from the first "]" on (the whole
// text without a "]"); empty without an "=".
std::string LineDefault(std::string_view cleaned);

// The first character is c.
bool BeginsWith(std::string_view text, char c);
// The keyword stands anywhere in the text, case as written.
bool Holds(std::string_view text, std::string_view keyword);

// The text after the first "=", or all of it without one.
std::string TextAfterFirstEquals(std::string_view text);

}  // namespace trunovo::lessons
