/*
 * Fills pictures with shades of one base colour, in lines or in circles. Each painter first calls
 * Prepare, which makes the pixels 32 bits wide for the direct row writes, and then resolves the
 * base once. The ramps step a float t from line to line, and Shade turns it into a pixel. Place
 * mirrors the line number for reversed ramps, and FillRow and FillColumn drop what falls outside,
 * so loops may run one line past the edge.
 */
#include "motion/shading/shading_painters.h"

#include <algorithm>
#include <array>

#include "motion/shading/shade_colour.h"
#include "platform/canvas.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

constexpr int kPureYellow = platform::kYellow;
constexpr int kYellowLines = 5;
constexpr int kHeidenhainDarkening = -10;

// The lines are drawn straight into the picture's rows: a ramp over a large
// billet has thousands of lines, and the wedge shade tens of thousands.
bool Prepare(QImage& picture) {
    if (picture.isNull()) return false;
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

// Swaps the byte order: red sits in the low byte of a colour but above green and blue in a QRgb.
QRgb Rgb(int colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

QRgb Shade(int base, float t, int offset) {
    return Rgb(ShadeColour(base, static_cast<double>(shared::RoundHalfEven(t)) + offset));
}

void FillRow(QImage& picture, int y, QRgb colour) {
    if (y < 0 || y >= picture.height()) return;
    // scanLine detaches the picture from copies sharing its data, so a QImage copied earlier keeps
    // its pixels.
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(row, row + picture.width(), colour);
}

// Rows top .. bottom - 1 of column x, as a line drawn to its end point
// leaves the end point out.
void FillColumn(QImage& picture, int x, int top, int bottom, QRgb colour) {
    if (x < 0 || x >= picture.width()) return;
    top = std::max(top, 0);
    bottom = std::min(bottom, picture.height());
    for (int y = top; y < bottom; ++y) reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colour;
}

void DrawLine(QImage& picture, bool alongHeight, int line, QRgb colour) {
    if (alongHeight) {
        FillRow(picture, line, colour);
    } else {
        FillColumn(picture, line, 0, picture.height(), colour);
    }
}

int Place(int line, int extent, bool forward) { return forward ? line : extent - line; }

// t := t + step, kept in single precision as the ramps keep it.
void Grow(float& t, double step) { t = static_cast<float>(static_cast<double>(t) + step); }

double StepOver(double range, double divisor) { return divisor > 0 ? range / divisor : 0.0; }

// The two passes of the band ramp: lines 0 .. n div 2, then n down to
// n div 2, t from 0 in each.
void BandPasses(QImage& picture, int base, bool forward, bool alongHeight, int offset) {
    const int n = alongHeight ? picture.height() : picture.width();
    const int half = n / 2;
    const double step = StepOver(255.0, half);
    float t = 0;
    for (int i = 0; i <= half; ++i) {
        DrawLine(picture, alongHeight, Place(i, n, forward), Shade(base, t, offset));
        Grow(t, step);
    }
    t = 0;
    // The middle line is drawn again and this pass wins. For n = 101 half is 50 and the step 5.1;
    // this pass has one line more than the first, so t ends near 260 and the channel clamp limits
    // the result.
    for (int r = n; r >= half; --r) {
        DrawLine(picture, alongHeight, Place(r, n, forward), Shade(base, t, offset));
        Grow(t, step);
    }
}

}  // namespace

void PaintLinearRamp(QImage& picture, int base, bool forward, bool alongHeight, int offset) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    const int n = alongHeight ? picture.height() : picture.width();
    const double step = StepOver(255.0, n);
    float t = 0;
    for (int i = 0; i <= n; ++i) {
        DrawLine(picture, alongHeight, Place(i, n, forward), Shade(base, t, offset));
        Grow(t, step);
    }
}

void PaintHeidenhainDepthRamp(QImage& picture, int base, bool forward, int width) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    const int w = std::clamp(width, 0, platform::Canvas::kMaxSide);
    const double step = StepOver(255.0, w);
    const QRgb yellow = Rgb(kPureYellow);
    float t = 0;
    for (int i = 0; i <= w; ++i) {
        const QRgb colour = i <= w - kYellowLines ? Shade(base, t, kHeidenhainDarkening) : yellow;
        DrawLine(picture, false, Place(i, w, forward), colour);
        Grow(t, step);
    }
}

void PaintCylinderRamp(QImage& picture, int base, bool forward, int offset, platform::RandomSource& random) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    const int w = picture.width();
    const int half = w / 2;
    // The grain: most lines follow half the column number, some only a
    // quarter of it.
    const auto next = [&random](int line) {
        return static_cast<float>(line % (random.Random(3) + 2) != 0 ? line / 2 : line / 4);
    };
    float t = 0;
    for (int i = 0; i <= half; ++i) {
        DrawLine(picture, false, Place(i, w, forward), Shade(base, t, offset));
        t = next(i);
    }
    t = 0;
    // t follows the column number and not the distance from the edge, so after the first line at 0
    // it starts near w / 2 or w / 4 and falls towards the middle.
    for (int c = w; c >= half; --c) {
        DrawLine(picture, false, Place(c, w, forward), Shade(base, t, offset));
        t = next(c);
    }
}

void PaintCircleTexture(QImage& picture, int base, int offset, platform::RandomSource& random) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    const int w = picture.width();
    const int h = picture.height();
    platform::Canvas canvas(&picture);
    canvas.SetPenColour(ShadeColour(base, offset));
    canvas.Rectangle(0, 0, w, h);
    constexpr std::array<int, 3> kRadii = {12, 9, 6};
    float g = static_cast<float>(offset);
    // Centres run up to 20 pixels past the right and bottom edges, where the 12 pixel radius can
    // still reach in.
    for (int x = 0; x <= w + 20; x += 10) {
        for (int y = 0; y <= h + 20; y += 16) {
            const int a = random.Random(50);
            canvas.SetBrushColour(ShadeColour(base, static_cast<double>(shared::RoundHalfEven(g)) + a));
            for (const int n : kRadii) {
                canvas.SetPenColour(
                    ShadeColour(base, static_cast<double>(shared::RoundHalfEven(g)) + random.Random(100) / 2));
                canvas.Ellipse(x - n, y - n, x + n, y + n);
            }
        }
        // At w = 100 this adds 0.55 per column of centres, 5.5 by the centre at x = 100.
        Grow(g, 55.0 / w);
    }
}

void PaintWedgeShade(QImage& picture, int base, int offset, WedgeShade wedge) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    const int w = picture.width();
    const int h = picture.height();
    {
        // The inner block ends the canvas before the rows are written directly.
        platform::Canvas canvas(&picture);
        canvas.Rectangle(0, 0, w, h);
    }
    const double k = wedge.SideFaces ? 242.25 : 191.25;
    const float start = !wedge.SpinShade ? 1.0f : (wedge.SideFaces ? 110.0f : 190.0f);
    const int middle = h / 2;
    // Columns past the picture's right edge would draw nothing.
    const int last = std::min(middle, w - 1);
    for (int x = 1; x <= last; ++x) {
        // At x = 50 with k = 191.25 the step is 3.825: the shade goes from 1 at the ends to about
        // 188 in the middle, or with SpinShade from 190 to about 3.
        const double step = (wedge.SpinShade ? -k : k) / x;
        float shade = start;
        for (int d = x; d >= 1; --d) {
            // The line from middle - d to middle + d; the shorter lines
            // after it cover all of it but its two end rows.
            const QRgb colour = Shade(base, shade, offset);
            FillColumn(picture, x, middle - d, middle - d + 1, colour);
            FillColumn(picture, x, middle + d - 1, middle + d, colour);
            Grow(shade, step);
        }
    }
}

void PaintBandRamp(QImage& picture, int base, bool forward, bool alongHeight, int offset) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    BandPasses(picture, base, forward, alongHeight, offset);
}

void PaintDoubleRamp(QImage& picture, int base, bool forward, bool alongHeight, int offset, bool stripes,
                     platform::RandomSource& random) {
    if (!Prepare(picture)) return;
    base = ResolveColour(base);
    if (alongHeight) {
        if (picture.height() / 2 < 1) {
            FillRow(picture, 0, Shade(base, 0, offset));
            return;
        }
        BandPasses(picture, base, forward, true, offset);
        return;
    }
    const int w = picture.width();
    const int half = w / 2;
    const double step = StepOver(200.0, w / 2.0);
    const auto pass = [&](int first, int last, int direction) {
        float t = 0;
        for (int line = first;; line += direction) {
            // With stripes t is set afresh on each line, so what Grow added is discarded.
            if (stripes) t = line == first ? 50.0f : static_cast<float>(random.Random(10));
            DrawLine(picture, false, Place(line, w, forward), Shade(base, t, 0));
            Grow(t, step);
            if (line == last) break;
        }
    };
    // Both passes draw line half, and the second decides its colour.
    pass(0, half, 1);
    pass(w, half, -1);
}

}  // namespace trunovo::motion
