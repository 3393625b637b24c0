/*
 * Computes a shade by taking the smallest channel out of all three and adding the brightness to
 * each.
 */
#include "motion/shading/shade_colour.h"

#include <algorithm>

#include "platform/canvas.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

int ClampChannel(double value) { return std::clamp(shared::RoundHalfEven(value), 0, 255); }

int ResolveColour(int colour) { return colour < 0 ? platform::FromQColor(platform::ToQColor(colour)) : colour; }

int ShadeColour(int base, double v) {
    const int rgb = ResolveColour(base);
    const int r = rgb & 0xFF;
    const int g = (rgb >> 8) & 0xFF;
    const int b = (rgb >> 16) & 0xFF;
    // Channels 100, 150, 200 with v = 220 give 220, 255, 255: clamping flattens the differences.
    const int m = std::min({r, g, b});
    return ClampChannel(r - m + v) | (ClampChannel(g - m + v) << 8) | (ClampChannel(b - m + v) << 16);
}

}  // namespace trunovo::motion
