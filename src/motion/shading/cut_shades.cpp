/*
 * Reduces two pictures to an average colour each and derives from it a shade for each depth of the
 * band. Update compares the picture keys and band height with those of its last run and calls
 * MeanColour for a changed picture. MakeTables then runs DepthShade per depth, so that later
 * lookups only index a table.
 */
#include "motion/shading/cut_shades.h"

#include <algorithm>

#include "motion/pictures/picture_blocks.h"
#include "motion/shading/shade_colour.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

int MeanColour(const QImage& picture) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return 0;
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    std::int64_t red = 0, green = 0, blue = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            red += qRed(row[x]);
            green += qGreen(row[x]);
            blue += qBlue(row[x]);
        }
    }
    const double count = static_cast<double>(rgb.width()) * rgb.height();
    const auto mean = [count](std::int64_t sum) { return ClampChannel(static_cast<double>(sum) / count); };
    return mean(red) | mean(green) << 8 | mean(blue) << 16;
}

QRgb DepthShade(int average, std::int64_t depth, int bandHeight) {
    if (bandHeight <= 0) return PixelOf(average);
    const double fraction = static_cast<double>(std::clamp<std::int64_t>(depth, 0, bandHeight)) / bandHeight;
    const int darkest = std::min({average & 0xFF, (average >> 8) & 0xFF, (average >> 16) & 0xFF});
    // ShadeColour takes the smallest channel away first; putting it back here leaves each channel
    // lowered by the fall alone. Channels 100, 150, 200 at half depth give v = 36 and so 36, 86,
    // 136.
    return PixelOf(ShadeColour(average, darkest - kDepthDarkening * fraction));
}

void CutShades::MakeTables() {
    floorShades_.clear();
    wallShades_.clear();
    if (bandHeight_ <= 0 || bandHeight_ > kMostTabledBand) return;
    // Both ends count, bandHeight_ + 1 entries, as Shade clamps its index to 0 .. bandHeight_.
    for (int depth = 0; depth <= bandHeight_; ++depth) {
        floorShades_.push_back(DepthShade(floor_, depth, bandHeight_));
        wallShades_.push_back(DepthShade(wall_, depth, bandHeight_));
    }
}

void CutShades::Update(const QImage& cutSurface, const QImage& sideFaces, int bandHeight) {
    const bool changed = !made_ || bandHeight != bandHeight_ || cutSurface.cacheKey() != floorKey_ ||
                         sideFaces.cacheKey() != wallKey_;
    bandHeight_ = bandHeight;
    if (!made_ || cutSurface.cacheKey() != floorKey_) floor_ = MeanColour(cutSurface);
    if (!made_ || sideFaces.cacheKey() != wallKey_) wall_ = MeanColour(sideFaces);
    if (changed) MakeTables();
    // Stored last: the tests above compare with the keys of the run before.
    floorKey_ = cutSurface.cacheKey();
    wallKey_ = sideFaces.cacheKey();
    made_ = true;
}

}  // namespace trunovo::motion
