/*
 * Draws the billet's sections and plans from the height grid into pictures, and turns heights into
 * ramp colours. The two section functions blank and frame their picture, then trace one grid row
 * or column as runs of equal level joined by steps, using AxisLine. The two plan functions go the
 * other way, from each pixel back to the cell under it. The contour plan only adds edge pixels to
 * what is there, while the shaded plan overwrites the picture.
 */
#include "motion/display/heidenhain_sections.h"

#include <algorithm>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

constexpr QRgb kSectionBlack = 0xFF000000u;
// The ramp panel's own colour, for a ramp not painted yet.
constexpr QRgb kRampBaseColour = 0xFFF1AC1Du;

int RoundedPixel(double value) { return shared::RoundHalfEven(value); }

// The cell under picture pixel (x, y) at the scale.
std::int32_t CellUnder(const SectionInputs& in, double x, double y) {
    // Divides by the scale, so callers must have ruled out 0 first.
    return in.Grid.At(RoundedPixel(x / in.Scale), RoundedPixel(y / in.Scale));
}

}  // namespace

// Takes the ramp's third pixel row as a table in which the position is the height, with position 1
// as the edge colour. A null ramp or one under 3 rows high leaves the table empty and the base
// colour as edge.
HeidenhainInk::HeidenhainInk(const QImage& ramp) : edge_(kRampBaseColour) {
    if (ramp.isNull() || ramp.height() < 3) return;
    // Converted to 32 bits so that the row can be read as QRgb values below.
    const QImage row = ramp.copy(0, 2, ramp.width(), 1).convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(row.constScanLine(0));
    ramp_.assign(pixels, pixels + row.width());
    if (ramp_.size() > 1) edge_ = ramp_[1];
}

QRgb HeidenhainInk::Depth(std::int64_t height) const {
    if (height <= 0) return kSectionBlack;
    // Needed before the lookup: with an empty table the last index would be -1.
    if (ramp_.empty()) return kRampBaseColour;
    // Heights past the end take the last colour: with 100 entries, 40 reads entry 40 and 250 reads
    // entry 99.
    return ramp_[static_cast<std::size_t>(std::min<std::int64_t>(height, static_cast<std::int64_t>(ramp_.size()) - 1))];
}

// Both ends are included and may come in either order; whatever falls outside the picture is cut
// off.
void AxisLine(QImage& picture, int x1, int y1, int x2, int y2, QRgb colour) {
    if (picture.isNull()) return;
    // This changes the caller's picture itself, which stays in the 32-bit format afterwards.
    if (picture.depth() != 32) picture = picture.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width(), h = picture.height();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Must come before the clamping: a line at x = -5 would become 0 to -5, and the fill would get
    // an end before its start.
    if (x2 < 0 || y2 < 0 || x1 >= w || y1 >= h) return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w - 1);
    y2 = std::min(y2, h - 1);
    // Only rows or columns are drawn here: a slanted pair draws its box's
    // first column and row would be wrong, so the longer side is taken.
    if (x1 != x2 && y1 != y2) {
        if (x2 - x1 >= y2 - y1)
            y2 = y1;
        else
            x2 = x1;
    }
    for (int y = y1; y <= y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(line + x1, line + x2 + 1, colour);
    }
}

void BlackWithFrame(QImage& picture, QRgb frame) {
    if (picture.isNull()) return;
    picture.fill(kSectionBlack);
    const int r = picture.width() - 1, b = picture.height() - 1;
    AxisLine(picture, 0, 0, r, 0, frame);
    AxisLine(picture, 0, b, r, b, frame);
    AxisLine(picture, 0, 0, 0, b, frame);
    AxisLine(picture, r, 0, r, b, frame);
}

// Scans one grid row from the left; g is the open run's level, h its first column and p the column
// last read. Levels 10 10 10 4 4 at scale 1 with an uncut height of 10 give a top at 0 from column
// 0 to 2, a step down to 6 at column 2, and a top at 6 from 2 to 4.
void DrawTopSection(QImage& picture, const SectionInputs& in, QRgb edge, int row) {
    BlackWithFrame(picture, edge);
    // A row outside the grid leaves only the frame.
    if (row < 0 || row >= in.GridHeight || in.GridWidth <= 0) return;
    const double s = in.Scale, d = in.UncutHeight;
    const int base = RoundedPixel(d * s);
    const auto surface = [&](int level) { return RoundedPixel((d - level) * s); };
    const auto x = [&](int column) { return RoundedPixel(column * s); };
    int g = SectionLevel(in.Grid.At(0, row));
    int h = 0, p = 0;
    // A run of equal height from column h to p: its top, and its base line
    // under material.
    const auto closeRun = [&] {
        AxisLine(picture, x(h), surface(g), x(p), surface(g), edge);
        if (g > 0) AxisLine(picture, x(p), base, x(h), base, edge);
    };
    if (g > 0) AxisLine(picture, 0, surface(g), 0, base, edge);
    for (int i = 0; i < in.GridWidth; ++i) {
        const int m = SectionLevel(in.Grid.At(i, row));
        if (m != g) {
            closeRun();
            // The step stands at the last column of the old run, where the new run also begins, so
            // the outline has no gap.
            AxisLine(picture, x(p), surface(g), x(p), surface(m), edge);
            g = m;
            h = p;
        }
        p = i;
    }
    // The run still open at the last column is the billet's right-hand part.
    closeRun();
}

// The same scan turned on its side: level runs to the right from the base at x = 0, and grid rows
// run down. Levels 10 10 4 4 give a line at x = 10 over rows 0 to 1, a step at row 1, and a line
// at x = 4 over rows 1 to 3.
void DrawSideSection(QImage& picture, const SectionInputs& in, QRgb edge, int column) {
    BlackWithFrame(picture, edge);
    if (column < 0 || column >= in.GridWidth || in.GridHeight <= 0) return;
    const double s = in.Scale;
    const auto px = [&](int v) { return RoundedPixel(v * s); };
    int e = SectionLevel(in.Grid.At(column, 0));
    int f = 0, g = 0;
    const auto closeRun = [&] {
        AxisLine(picture, px(e), px(f), px(e), px(g), edge);
        if (e > 0) AxisLine(picture, 0, px(g), 0, px(f), edge);
    };
    if (e > 0) AxisLine(picture, px(e), 0, 0, 0, edge);
    for (int i = 0; i < in.GridHeight; ++i) {
        const int j = SectionLevel(in.Grid.At(column, i));
        if (j != e) {
            AxisLine(picture, px(e), px(f), px(e), px(g), edge);
            AxisLine(picture, px(e), px(g), px(j), px(g), edge);
            if (e > 0) AxisLine(picture, 0, px(g), 0, px(f), edge);
            f = g;
        }
        // Updated only after the drawing above, which still needs the old level.
        e = j;
        g = i;
    }
    closeRun();
}

void DrawContourPlan(QImage& picture, const SectionInputs& in, QRgb edge, const QRect& window) {
    const QRect area = window.intersected(picture.rect());
    if (area.isEmpty() || in.Scale <= 0.0f) return;
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    const double s = in.Scale;
    for (int x = area.left(); x <= area.right(); ++x) {
        // The neighbour to the right must still be on the grid; columns only rise, so the first
        // that fails ends the scan.
        if (!(in.GridWidth > (x + 1) / s)) break;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (!(in.GridHeight > (y + 1) / s)) break;
            const std::int32_t c = CellUnder(in, x, y);
            const std::int32_t r = CellUnder(in, x + 1, y);
            const std::int32_t b = CellUnder(in, x, y + 1);
            // Looking only right and down marks each step once, on its left or upper side: at
            // scale 1, a change between columns 10 and 11 marks pixel 10.
            if (x == 0 || x == right || y == 0 || y == bottom || c != r || c != b)
                reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = edge;
        }
    }
}

void DrawShadedPlan(QImage& picture, const SectionInputs& in, const HeidenhainInk& ink) {
    if (picture.isNull() || in.Scale <= 0.0f) return;
    const int w = picture.width(), h = picture.height();
    for (int i = 0; i < h; ++i) {
        // Unlike AxisLine, nothing converts the picture here, so it has to be a 32-bit one
        // already.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(i));
        std::int32_t p = CellUnder(in, 0, i);
        int a = 0;
        // Runs one past the last pixel so that the final run is closed too. With cells 5 5 5 2 2
        // 2, j = 3 fills pixels 0 to 3 for height 5, then j = 6 fills 3 to 5 for height 2,
        // painting over the shared pixel 3.
        for (int j = 1; j <= w; ++j) {
            const std::int32_t r = CellUnder(in, j, i);
            if (r == p && j != w) continue;
            // The run's last pixel is the next run's first.
            std::fill(line + a, line + std::min(j + 1, w), ink.Depth(p));
            p = r;
            a = j;
        }
    }
}

}  // namespace trunovo::motion
