/*
 * Decides whether a brightness key may move the colour index, by comparing the text contrast of
 * the strip's colour now with that one step away. The caller owns the index, which stays unchanged
 * when a step is refused.
 */
#include "panels/fanuc/screen/panel_screen_colour.h"

#include <algorithm>
#include <cmath>

namespace trunovo::fanuc {

namespace {

double LinearChannel(unsigned value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(ScreenColour colour) {
    return 0.2126 * LinearChannel((colour >> 16) & 0xFFu) + 0.7152 * LinearChannel((colour >> 8) & 0xFFu) +
           0.0722 * LinearChannel(colour & 0xFFu);
}

// A step to `next` keeps the text readable, or at least makes it more so.
bool StepKeepsTextReadable(const QImage& strip, int index, int next) {
    const double now = TextContrast(ScreenColourAt(strip, index));
    const double then = TextContrast(ScreenColourAt(strip, next));
    // A step from 3.0 to 3.4 passes though below 4.5, so a poor colour can be left; one from 5.0
    // to 4.4 is refused.
    return then >= kMinimumTextContrast || then > now;
}

}  // namespace

double TextContrast(ScreenColour background) {
    const double text = RelativeLuminance(kScreenPurple);
    const double back = RelativeLuminance(background);
    // The lighter colour goes on top whichever it is, and 0.05 keeps the divisor above zero on
    // black.
    return (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
}

void RaiseColourIndex(int& index, const QImage& strip) {
    if (index < kColourIndexRaiseBelow && StepKeepsTextReadable(strip, index, index + kColourIndexStep))
        index += kColourIndexStep;
}

void LowerColourIndex(int& index, const QImage& strip) {
    if (index > kColourIndexLowest && StepKeepsTextReadable(strip, index, index - kColourIndexStep))
        index -= kColourIndexStep;
}

int ColourStripColumn(const QImage& strip, int index) {
    // The inner max keeps the upper bound from falling below 0 on an empty strip, which std::clamp
    // does not allow.
    return std::clamp(index, 0, std::max(0, strip.width() - 1));
}

ScreenColour ScreenColourAt(const QImage& strip, int index) {
    if (strip.isNull() || strip.width() < 1 || strip.height() < 1) return kScreenBlack;
    const int row = std::min(kColourStripRow, strip.height() - 1);
    // The mask drops the alpha byte.
    return strip.pixel(ColourStripColumn(strip, index), row) & 0xFFFFFFu;
}

}  // namespace trunovo::fanuc
