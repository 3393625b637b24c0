#pragma once
// The 8-bit character set of RTF's \'hh escapes: Windows-1252, which is
// Latin-1 except for the printable characters it puts at 0x80 to 0x9F.
#include <optional>

namespace trunovo::platform {

char16_t FromWindows1252(unsigned char byte);
// The byte of a character, when the set has one.
std::optional<unsigned char> ToWindows1252(char16_t character);

}  // namespace trunovo::platform
