/*
 * Steps the index of the screen's background colour between its limits and reads that colour from
 * one row of the strip image.
 */
#include "panels/fanuc/panel_screen_colour.h"

#include <algorithm>

namespace trunovo::fanuc {

void RaiseColourIndex(int& index) {
    if (index < kColourIndexRaiseBelow) index += kColourIndexStep;
}

void LowerColourIndex(int& index) {
    if (index > kColourIndexLowest) index -= kColourIndexStep;
}

int ColourStripColumn(const QImage& strip, int index) {
    // An index past the last column takes the last one: width 20, index 25 gives 19.
    return std::clamp(index, 0, std::max(0, strip.width() - 1));
}

ScreenColour ScreenColourAt(const QImage& strip, int index) {
    if (strip.isNull() || strip.width() < 1 || strip.height() < 1) return kScreenBlack;
    const int row = std::min(kColourStripRow, strip.height() - 1);
    return strip.pixel(ColourStripColumn(strip, index), row) & 0xFFFFFFu;
}

}  // namespace trunovo::fanuc
