#pragma once
// Probing a grabbed screen for text of a colour: a pixel of text drawn in
// the colour on black is the colour itself or, at a glyph's edge, a darker
// shade of it.
#include <QImage>
#include <QRect>

#include <cmath>

namespace trunovo::testing {

inline bool InkOf(QRgb pixel, QRgb colour) {
    const int expected[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    const int got[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    int strongest = 0;
    for (int c = 1; c < 3; ++c)
        if (expected[c] > expected[strongest]) strongest = c;
    if (expected[strongest] == 0) return false;
    const double t = static_cast<double>(got[strongest]) / expected[strongest];
    if (t < 0.6) return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - expected[c] * t) > 12) return false;
    return true;
}

// The pixels of the area that show text of the colour.
inline int CountInk(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += InkOf(image.pixel(x, y), colour) ? 1 : 0;
    return n;
}

}  // namespace trunovo::testing
