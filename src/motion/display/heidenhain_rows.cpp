/*
 * Fits the billet to the working picture and draws it as rows of black boxes, one box for each run
 * of equal height. SetUpSlices writes the scale and origins into the shared slice geometry, and
 * Draw155Slices reads them back, so the fit has to be made again after the picture size, row step
 * or lean changes. HeidTimerTimer walks the rows in rising order, which lets nearer boxes cover
 * those behind.
 */
#include "motion/display/heidenhain_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

int RowPixel(double value) { return shared::RoundHalfEven(value); }

}  // namespace

// The side that is tighter sets the scale, and 0.9 leaves a margin. With a 780 x 570 picture, a
// 400 x 300 plan, a side height of 100 and no lean, 400/570 exceeds 400/780, so the scale is
// 570/400 * 0.9 = 1.2825.
void HeidenhainRows::SetUpSlices(QSize image3d) {
    SliceGeometry& s = p_.Geometry;
    const GraphicsState& g = p_.Graphics;
    const double width = std::max(1, image3d.width());
    const double height = std::max(1, image3d.height());
    const double shift = std::fabs(s.ObliqueShift);
    const double a = static_cast<double>(g.PlanBilletHeight) + g.SideBilletHeight;
    const double b = RowPixel(g.PlanBilletHeight * shift) + static_cast<double>(g.SideBilletWidth);
    const double across = RowPixel(g.PlanBilletHeight * shift) + static_cast<double>(g.PlanBilletWidth);
    double scale = 1.0;
    if (a / height >= b / width)
        scale = a > 0 ? height / a : 1.0;
    else
        scale = across > 0 ? width / across : 1.0;
    s.SliceScale = static_cast<float>(scale * 0.9);
    const int step = std::max(1, s.HeidenhainRowStep);
    s.OriginY = RowPixel(height - (g.PlanBilletHeight / step) * static_cast<double>(s.SliceScale) +
                         g.SideBilletHeight * static_cast<double>(s.SliceScale)) /
                2;
    // The lean keeps its sign here, unlike in the scale: a negative lean moves the origin right by
    // as much as the later rows run left, so the drawing stays centred.
    s.HeidenhainOriginX =
        RowPixel(width - (RowPixel(g.PlanBilletHeight * s.ObliqueShift) + static_cast<double>(g.PlanBilletWidth)) *
                             static_cast<double>(s.SliceScale)) /
        2;
}

void HeidenhainRows::Draw155Slices(int y, QImage& image3d, const HeidenhainInk& ink) const {
    const SliceGeometry& s = p_.Geometry;
    const SectionWindow& window = s.Window;
    // Both bounds are exclusive, so with FirstRow 0 plan row 0 is not drawn.
    if (!(window.FirstRow < y && y < window.LastRow) || image3d.isNull()) return;
    const double scale = s.SliceScale;
    // Rows are packed one unit apart whatever the step: at step 2, plan row 10 sits at place 5.
    // The sideways shift below still uses the full y.
    const int yr = y / std::max(1, s.HeidenhainRowStep);
    const double shifted = y * static_cast<double>(s.ObliqueShift);
    const auto left = [&](int column) { return RowPixel((shifted + column) * scale) + s.HeidenhainOriginX; };
    const int bottom = RowPixel((yr + static_cast<double>(s.BandHeight)) * scale) + s.OriginY;

    // Each run a black box edged in the screen's colour (its right and
    // lower edges one pixel inside the corner given, as the control drew
    // boxes), its top drawn again in the depth colour of its height.
    const auto drawRun = [&](int f, int p, std::int32_t g) {
        const int top = RowPixel((yr + static_cast<double>(s.BandHeight) - g) * scale) + s.OriginY;
        const int x1 = left(f), x2 = left(p) - 1, y2 = bottom - 1;
        // A run of height 0 has its top at bottom, one below y2, and leaves here, as does a run
        // without width.
        if (x2 < x1 || y2 < top) return;
        if (x2 - x1 >= 2) {
            const int from = std::max(top + 1, 0), to = std::min(y2 - 1, image3d.height() - 1);
            for (int row = from; row <= to; ++row) AxisLine(image3d, x1 + 1, row, x2 - 1, row, 0xFF000000u);
        }
        // The top goes last so that its depth colour also covers the upper corners.
        AxisLine(image3d, x1, top, x1, y2, ink.Edge());
        AxisLine(image3d, x2, top, x2, y2, ink.Edge());
        AxisLine(image3d, x1, y2, x2, y2, ink.Edge());
        AxisLine(image3d, x1, top, x2, top, ink.Depth(g));
    };
    const int first = window.FirstColumn;
    const int last = window.LastColumn - 1;
    int f = first, p = first;
    std::int32_t g = std::abs(p_.Grid.At(first, y));
    for (int c = first; c <= last; ++c) {
        const std::int32_t height = std::abs(p_.Grid.At(c, y));
        // Heights 5 5 5 3 3 in columns 0 to 4 give the runs 0-2 and 2-3. Each new run starts at
        // the column where the last one ended, which leaves no gap between boxes.
        if (height != g || c == last) {
            drawRun(f, p, g);
            f = p;
            g = height;
        }
        p = c;
    }
}

void HeidenhainRows::HeidTimerTimer(QImage& image3d, const HeidenhainInk& ink, const HeidenhainRowRun& run) const {
    if (!run.SliceViewReady) return;
    const bool drawing = run.ParameterMode && run.GraphicsChoice == kChoice3dView;
    const DisplayState& d = p_.Display;
    if (p_.Cut.MaterialCut || d.FullRedrawPending) {
        // The tool down at the back of the billet: the rows start afresh.
        if (d.ToolPixelRow < d.ToolDiam.Width && d.ToolPixelDepth < 0 && run.Clear3dImage) run.Clear3dImage();
        if (drawing) {
            // A step of 0 would keep the loop below from ever ending.
            const int step = std::max(1, p_.Geometry.HeidenhainRowStep);
            const int lastRow = std::min(p_.Geometry.Window.LastRow, p_.Grid.Height());
            for (int y = 0; y <= lastRow; y += step) Draw155Slices(y, image3d, ink);
        }
    }
    if (drawing && run.ShowRows) run.ShowRows();
}

}  // namespace trunovo::motion
