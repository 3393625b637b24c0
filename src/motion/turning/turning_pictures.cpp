// The turned part drawn from the lathe profile: flat, a pixel column per
// record copied from the shading pictures, or oblique, an ellipse per
// column.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "motion/turning/turning_view.h"
#include <QPainter>

#include "platform/arc_angles.h"
#include "platform/canvas.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

// One column of `rows` pixels, centred on the source's row `sourceMiddle`,
// into column x of the target centred on its row `targetMiddle`.
void CopyColumn(const QImage& source, int sourceColumn, int sourceMiddle, int half, QImage& target, int x,
                int targetMiddle) {
    CopyBlock(source, sourceColumn, sourceMiddle - half, sourceColumn + 1, sourceMiddle + half, target, x,
              targetMiddle - half);
}

// The oblique view's shapes drawn as the canvas draws them (no smoothing, a
// one-pixel flat-capped pen, boxes with their right and bottom edge left
// out), on one painter for the whole view: a painter per shape cost more
// than the few hundred columns' drawing itself.
class ObliqueShapes {
public:
    explicit ObliqueShapes(QImage& image) : painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    void Pen(int colour) {
        QPen pen(platform::ToQColor(colour));
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCosmetic(true);
        painter_.setPen(pen);
    }
    void Line(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
        const QRect r = Box(x1, y1, x2, y2);
        if (r.isEmpty()) return;
        const platform::ArcAngles a = platform::ArcAnglesOf(x1, y1, x2, y2, x3, y3, x4, y4);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawArc(r.adjusted(0, 0, -1, -1), a.Start, a.Span);
    }
    void Ellipse(int x1, int y1, int x2, int y2, int brush) {
        const QRect r = Box(x1, y1, x2, y2);
        if (r.isEmpty()) return;
        painter_.setBrush(platform::ToQColor(brush));
        painter_.drawEllipse(r.adjusted(0, 0, -1, -1));
    }

private:
    static QRect Box(int x1, int y1, int x2, int y2) {
        const auto [left, right] = std::minmax(x1, x2);
        const auto [top, bottom] = std::minmax(y1, y2);
        return QRect(QPoint(left, top), QSize(right - left, bottom - top));
    }
    QPainter painter_;
};

}  // namespace

void TurningView::FitTurnPicture() {
    const ScreenBox& bar = p_.Display.BilletRect;
    const int w = platform::Canvas::ClampSide(bar.Width);
    const int h = platform::Canvas::ClampSide(bar.Height);
    QImage& picture = pictures_.TurnPicture;
    if (picture.width() == w && picture.height() == h && !picture.isNull()) return;
    picture = NewRgb32Picture(w, h, platform::kWhite);
    MarkLatheProfileChanged();
}

void TurningView::MarkLatheProfileChanged() {
    for (LatheRecord& record : p_.Lathe.Records) record.Changed = 1;
}

void TurningView::PlanViewTurnImage4(int n) {
    if (p_.Host.Switches().View3d || !p_.Run.StartupFinished()) return;
    FitTurnPicture();
    QImage& picture = pictures_.TurnPicture;
    std::vector<LatheRecord>& records = p_.Lathe.Records;
    const int last = std::min(n, p_.Lathe.LastIndex());
    const double zoom = p_.Display.ZoomScale;
    const int barWidth = p_.Display.BilletRect.Width;
    const int middle = picture.height() / 2;
    const QImage& gradient2 = gradient2_.Of(p_.Shading.Gradient2Panel.Picture);
    const QImage& gradient3 = gradient3_.Of(p_.Shading.Gradient3Panel.Picture);
    const QImage& plan = planImage_.Of(p_.Shading.ScrollPlanImage.Picture);
    const int sourceMiddle = gradient3.height() / 2;
    const bool spinning = p_.State.SpindleRunning != 0;
    const std::int32_t uncut = p_.Graphics.PlanBilletHeight;
    const QRgb white = PixelOf(platform::kWhite);
    const Pixels pixels = MutablePixelsOf(picture);
    // A full redraw (the spindle started, the view switched) takes every
    // column: the shading they were drawn from may have changed.
    const bool every = p_.Display.FullRedrawPending;

    for (int k = last; k >= 0; --k) {
        LatheRecord& record = records[static_cast<std::size_t>(k)];
        if (record.Changed == 0 && !every) continue;
        // The face (record 0) is the bar's right end.
        const int x = barWidth - RoundHalfEven(k * zoom);
        if (x >= 0 && x < pixels.Width)
            for (int row = 0; row < pixels.Height; ++row) pixels.Bits[row * pixels.Stride + x] = white;
        const int o = RoundHalfEven((record.Outer / 2) * zoom);
        const int v = RoundHalfEven((record.Bore / 2) * zoom);
        if (v < record.Outer) {
            // Uncut bar shows the material: streaked along while the
            // spindle turns, its own texture at rest. A turned column is
            // shaded round like a cylinder.
            if (record.Outer == uncut)
                CopyColumn(plan, spinning ? RoundHalfEven(zoom * o) : RoundHalfEven(zoom * k), sourceMiddle, o,
                           picture, x, middle);
            else
                CopyColumn(gradient2, o, sourceMiddle, o, picture, x, middle);
        }
        if (v > 0) {
            CopyColumn(gradient3, v, sourceMiddle, v, picture, x, middle);
            PutPixel(picture, x, middle - v, white);
            PutPixel(picture, x, middle + v - 1, white);
        }
        record.Changed = 0;
    }
    p_.Display.FullRedrawPending = false;
    const ScreenBox& bar = p_.Display.BilletRect;
    CopyPicture(picture, p_.TurnImage, bar.Left, bar.Top);
    Image4Changed();
}

void TurningView::Redraw3d() {
    ClearTurnImage();
    const std::vector<LatheRecord>& records = p_.Lathe.Records;
    const int c = p_.Lathe.LastIndex();
    // A flat view would divide by nothing: one pixel across at the least.
    const int k = std::max(1, RoundHalfEven(10.0 * p_.ObliqueShift));
    const int yc = p_.TurnImage.height() / 2;
    const ScreenBox& bar = p_.Display.BilletRect;
    const std::int64_t firstX = (std::int64_t{p_.TurnImage.width()} - (std::int64_t{bar.Width} + bar.Height / 2)) / 2;
    const std::int32_t uncut = p_.Graphics.PlanBilletHeight;
    std::int32_t previous = 0;
    std::int32_t lastBore = 0;
    {
        ObliqueShapes shapes(p_.TurnImage);
        for (int i = 1; i <= c - 1; ++i) {
            const LatheRecord& record = records[static_cast<std::size_t>(c - i)];
            const std::int32_t o = record.Outer;
            const std::int32_t b = record.Bore;
            const int m = static_cast<int>(std::clamp<std::int64_t>(firstX + i, -platform::Canvas::kMaxSide,
                                                                    2 * platform::Canvas::kMaxSide));
            // The half of value v's ellipse that faces the viewer, from its
            // lower end up to its upper one.
            const auto arc = [&](std::int32_t v) {
                shapes.Arc(m - v / k, yc + v / 2, m + v / k, yc - v / 2, m, yc + v / 2, m, yc - v / 2);
            };
            if (b > 0 && b < o) {
                lastBore = b;
                if (i == 1) previous = b;
                shapes.Pen(platform::kRed);
                arc(o);
                // The bore's wall from the last column's bore to this one's.
                std::int32_t shown = b;
                if (b > previous) {
                    shapes.Pen(platform::kWhite);
                    for (std::int32_t v = previous; v < b; ++v) arc(v);
                    shapes.Pen(platform::kBlack);
                    arc(b);
                } else if (b < previous) {
                    shapes.Pen(platform::kWhite);
                    for (std::int32_t v = b + 1; v < previous; ++v) arc(v);
                    shapes.Pen(platform::kBlack);
                    arc(previous);
                    shown = previous;
                } else {
                    shapes.Pen(kSilver);
                    arc(b);
                }
                const int lower = yc + shown / 2;
                const int upper = yc - shown / 2;
                shapes.Pen(platform::kBlue);
                shapes.Line(m, lower, m, yc + o / 2);
                shapes.Line(m, upper, m, yc - o / 2);
                const int d = std::abs(previous - b) / 2;
                shapes.Pen(platform::kBlack);
                shapes.Line(m, upper, m, upper + d + 1);
                shapes.Line(m, lower, m, lower - d + 1);
            } else if (b == 0 && o > 0) {
                shapes.Pen(o == uncut ? kFuchsia : platform::kBlue);
                shapes.Ellipse(m - o / k, yc + o / 2, m + o / k, yc - o / 2, i == 1 || i == c - 1 ? platform::kRed : kTeal);
            }
            // A column bored through to its outside is not there to draw.
            previous = lastBore;
        }
    }
    CopyTurnImageToImage4();
    Image4Changed();
}

}  // namespace trunovo::motion
