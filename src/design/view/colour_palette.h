#pragma once
// The colour box of the lower button row: eight swatches to choose the
// colour of new and selected entities, and beside them the feed/fast
// indicator, a line through the middle that is dash-dotted while new lines
// are fast traverses.
#include <QImage>

#include <array>

namespace trunovo::design {

// The first eight colours of the standard 16-colour palette (0x00BBGGRR):
// black, maroon, green, olive, navy, purple, teal, grey.
inline constexpr std::array<int, 8> kPaletteColours = {0x000000, 0x000080, 0x008000, 0x008080,
                                                       0x800000, 0x800080, 0x808000, 0x808080};

// Paints both pictures whole; a picture of no size is left alone.
void DrawColourPalette(QImage& colorImage, QImage& fastImage, bool rapidDrawing);

}  // namespace trunovo::design
