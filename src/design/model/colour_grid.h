#pragma once
// The design window's colour grid: the standard sixteen colours
// (0x00BBGGRR), of which the colour strip of the lower row shows the first
// eight as swatches. The eighth swatch opens the colour chooser instead of
// giving its grey.
#include <array>
#include <cstdint>

namespace trunovo::design {

inline constexpr std::array<std::int32_t, 16> kColourGridColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
inline constexpr int kColourStripSwatches = 8;
inline constexpr int kColourChooserSwatch = 7;

}  // namespace trunovo::design
