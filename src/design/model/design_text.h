#pragma once
// Numbers and file names as the design window writes and splits them.
// Fixed-notation numbers (FormatFloatFixed) are shared::NumberStyle::Aligned.
#include <optional>
#include <string>
#include <string_view>

#include "shared/messages/messenger.h"

namespace trunovo::design {

// The value in general notation with 8 significant digits: fixed while the
// integer part has at most 8 digits and the size is at least 0.00001,
// otherwise scientific ("1.5E-6", "1.2345679E12"); no trailing zeros, a
// point only when needed.
std::string FormatFloatGeneral(double value);

// The number in the text, or 0 when the text is not a number; nothing is
// reported.
float TextToFloatOrZero(std::string_view text);

// The number in the text; nothing when TextToFloat reported it through the
// messenger as no number, so that the caller keeps the value it had.
std::optional<float> TextToFloatChecked(std::string_view text, shared::Messenger& messages);

// The file name without folder and extension. A name without "." is kept
// whole.
std::string ExtractFileTitle(std::string_view path);
// The text after the last separator ("\" or "/"); the whole text when there
// is none or the only one is its first character.
std::string ExtractFileNamePart(std::string_view path);
// The text up to and including the last separator; the whole text when
// there is none or the only one is its first character.
std::string ExtractFolderPart(std::string_view path);

}  // namespace trunovo::design
