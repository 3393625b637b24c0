#pragma once
// A BMP file of a few bytes that claims a picture of any size: the header
// (BITMAPINFOHEADER, 8 bits, RLE8, two colours) and a run that ends the
// bitmap at once. The picture loader must judge it by its header alone.
#include <cstdint>
#include <string>

namespace trunovo::testing {

inline std::string ClaimedBmp(std::int32_t width, std::int32_t height) {
    const auto le = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    const std::string palette = le(0) + le(0x00FFFFFF);
    std::string bmp = "BM" + le(14 + 40 + 8 + 2) + le(0) + le(14 + 40 + 8);
    bmp += le(40) + le(static_cast<std::uint32_t>(width)) + le(static_cast<std::uint32_t>(height));
    bmp += std::string{1, 0, 8, 0};  // one plane, 8 bits a pixel
    bmp += le(1) + le(2) + le(2835) + le(2835) + le(2) + le(0);
    return bmp + palette + std::string{0, 1};
}

}  // namespace trunovo::testing
