/*
 * Converts between Windows-1252 bytes and UTF-16 units. Both directions share one table for 0x80
 * to 0x9F and pass other byte values through unchanged.
 */
#include "platform/richtext/windows_1252.h"

namespace trunovo::platform {

namespace {
// 0x80 to 0x9F; the five unassigned bytes stand for themselves.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char16_t FromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// 0x20AC is found at k = 0 and gives 0x80. U+0080 is not in the table, so it has no byte.
std::optional<unsigned char> ToWindows1252(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<unsigned char>(character);
    for (int k = 0; k < 32; ++k)
        if (kHighControls[k] == character) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

}  // namespace trunovo::platform
