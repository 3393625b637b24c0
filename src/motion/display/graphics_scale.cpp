/*
 * Works out pixels per program unit from the billet's size and the view area. The size is padded
 * for the view, the tighter side sets a base scale, and that scale passes through its displayed
 * text before zoom and pixel rounding are applied.
 */
#include "motion/display/graphics_scale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shared/text/text_clean.h"

namespace trunovo::motion {

namespace {

// A NaN fails the comparison as well and becomes 1, which keeps the divisions below defined.
double AtLeastOne(double size) { return size > 0 ? size : 1.0; }

}  // namespace

double BilletNumber(const std::string& text) {
    const double value = shared::SettingNumber(shared::CommaToPoint(text));
    return std::isfinite(value) ? value : 0.0;
}

void CalculateGraphicsScale(GraphicsState& graphics, const shared::MachineSettings& settings,
                            const shared::ToolTable& tools, int currentToolRow, const shared::NumberStyle& numbers,
                            bool turningMode) {
    const bool zoomed = graphics.PartZoomActive;
    double length = AtLeastOne(BilletNumber(zoomed ? graphics.PartZoomLength : settings.EditBilletLength.Text()));
    double width = AtLeastOne(BilletNumber(zoomed ? graphics.PartZoomWidth : settings.EditBilletWidth.Text()));
    const double depth = std::max(BilletNumber(settings.EditBilletDepth), 0.0);
    // Kept without the padding added below, because the rounding to whole pixels concerns the
    // billet alone.
    const double billetWidth = width;

    if (turningMode) {
        width *= 1.5;
        const double withChuck = length + tools.Number(currentToolRow, 8);
        // A chuck entry that would leave no length at all is ignored.
        if (withChuck > 0 && std::isfinite(withChuck)) length = withChuck;
    } else {
        width = width * 1.2 + depth;
    }

    const double a = std::max(graphics.ViewAreaWidth, 1) / length;
    const double b = std::max(graphics.ViewAreaHeight, 1) / width;
    // The smaller ratio wins, so both padded sides fit.
    const double unrounded = b > a ? a : b;

    // The zoom window shows the base scale, and the scale is what it shows.
    graphics.ScaleLabel = numbers.Aligned(unrounded);
    double scale = shared::SettingNumber(graphics.ScaleLabel);
    if (!(scale > 0)) scale = unrounded;

    const float graphicsScale = static_cast<float>(graphics.ExtraScale * scale * (turningMode ? 0.6 : 0.8));
    // With width 100 and scale 2.53, 253 pixels are cut to 252 and the stored scale becomes 2.52.
    std::int32_t pixels = shared::RoundHalfEven(billetWidth * graphicsScale);
    pixels = std::max(pixels / 4 * 4, 4);
    graphics.GraphicsScale = static_cast<float>(pixels / billetWidth);
}

}  // namespace trunovo::motion
