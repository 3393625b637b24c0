#pragma once
// Small cleanups of program text, settings lines and set-up directives. Text
// is 8-bit (Latin-1) bytes; a blank is the space character only, so a tab is
// an ordinary character everywhere here.
#include <string>
#include <string_view>

namespace trunovo::shared {

// a-z to A-Z; every other byte (8-bit letters included) stays as it is.
inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UpperAscii(std::string_view text);

// Every "," replaced by ".".
std::string CommaToPoint(std::string_view text);

// Where the text after a prefix starts (0-based): just after its first
// occurrence, and at the prefix's length minus one when it is absent, which
// is where the readers of keyed values have always started.
std::size_t StartAfterPrefix(std::string_view prefix, std::string_view text);
// The rest of the text from StartAfterPrefix on (empty beyond the end).
std::string TextAfterPrefix(std::string_view prefix, std::string_view text);
// The line upper-cased and cleaned, then everything after its first "="
// (empty when there is none).
std::string ValueAfterEquals(std::string_view line);

// Every blank removed.
std::string RemoveBlanks(std::string_view text);
// The blanks before the first non-blank character removed.
std::string TrimLeadingBlanks(std::string_view text);
// Blanks removed up to the first "(" or "["; from there on the text is kept as
// it stands, because a comment or a directive keeps its own spacing.
std::string CleanText(std::string_view text);
// Every blank removed; the directive readers and the syntax-checker loader use
// this name.
std::string CleanTextB(std::string_view text);

// Spaces the words of a program line for display: "G01X10Y5" becomes
// "G01 X10 Y5". Text between the first "(" and the first ")" is left alone.
// With the Heidenhain ISO control selected, a cycle parameter word such as
// "P01+2" is shown as "P01 +2". A line shorter than 2 characters gives "".
std::string CleanProgramLine(std::string_view line, bool heidenhainIsoSelected);

// A program or tool name that becomes one component of a path: not empty,
// no "/" or "\\", no "..", and no control characters.
bool IsUsableProgramName(std::string_view name);

// The question text with the name in place of its "%s" (after the text when
// it has none).
std::string TextWithName(std::string_view text, std::string_view name);

}  // namespace trunovo::shared
