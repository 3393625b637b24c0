/*
 * Paints the billet from its height grid in two views, from above and as a section along one row.
 * Both take their colours from DepthColour, so a height has the same shade in each. The plan is
 * layered on a copy of Image4, material first and tool shapes last, so that the shapes stay on
 * top. The side starts from a blank canvas and fills one bar per grid column. The display state is
 * only read, and each view is returned as a new image.
 */
#include "motion/pictures/plan_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

constexpr int kDeepest = 70;     // grey of a cell just above the floor
constexpr int kShallowest = 215;  // grey of a cell just below the top
constexpr int kToolBodyColour = 8421504;  // grey
constexpr int kChuckColour = 4210752;     // dark grey

// One pixel per grid cell, before any zoom. Taking the smaller of billet and grid keeps the loops
// inside both, and a negative size becomes 0.
QImage MaterialPicture(const GraphicsState& graphics, const HeightGrid& grid) {
    const int w = std::clamp(std::min(graphics.PlanBilletWidth, grid.Width()), 0, platform::Canvas::kMaxSide);
    const int h = std::clamp(std::min(graphics.PlanBilletHeight, grid.Height()), 0, platform::Canvas::kMaxSide);
    QImage picture(w, h, QImage::Format_RGB32);
    const std::int32_t full = graphics.SideBilletHeight;
    for (int y = 0; y < h; ++y) {
        const std::int32_t* row = grid.Row(y);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) out[x] = platform::ToQColor(DepthColour(row[x], full)).rgb();
    }
    return picture;
}

QRect BoxRect(const ScreenBox& box) { return {box.Left, box.Top, std::max(box.Width, 0), std::max(box.Height, 0)}; }

}  // namespace

int DepthColour(std::int32_t height, std::int32_t fullHeight) {
    if (height >= fullHeight) return kUncutColour;
    if (height <= 0) return platform::kWhite;
    // Here 0 < height < fullHeight, so the divisor is positive. Height 50 of 100 gives 70 + 145 *
    // 50 / 100 = 142, the fraction being dropped. The product is formed in long long so that large
    // heights do not overflow.
    const int grey = kDeepest + static_cast<int>(static_cast<long long>(kShallowest - kDeepest) * height / fullHeight);
    return grey | (grey << 8) | (grey << 16);
}

QImage ComposePlanPicture(const DisplayState& display, const GraphicsState& graphics, const HeightGrid& grid,
                          bool toolPathDrawing) {
    // QImage shares pixels only until one is written, so painting on this copy leaves Image4 as it
    // was.
    QImage picture = display.Image4.Image().convertToFormat(QImage::Format_RGB32);
    platform::Canvas canvas(&picture);
    if (!toolPathDrawing && grid.Width() > 0 && grid.Height() > 0) {
        const QImage material = MaterialPicture(graphics, grid);
        const double zoom = display.ZoomScale;
        const int w = shared::RoundHalfEven(material.width() * zoom);
        const int h = shared::RoundHalfEven(material.height() * zoom);
        const ScreenBox& at = display.BilletRect;
        canvas.StretchDraw(at.Left, at.Top, at.Left + w, at.Top + h, material);
    }
    if (display.GraphicToolDiam.Visible) {
        const ScreenBox& b = display.GraphicToolDiam;
        canvas.SetPenColour(display.GraphicToolDiamPen);
        // Without a fill the material inside the outline stays visible.
        canvas.SetBrushStyle(platform::BrushStyle::Clear);
        canvas.Ellipse(b.Left, b.Top, b.Left + b.Width, b.Top + b.Height);
    }
    if (display.Gravik.Visible) {
        const ScreenBox& b = display.Gravik;
        canvas.SetPenColour(platform::kBlack);
        canvas.SetBrushStyle(platform::BrushStyle::Solid);
        canvas.SetBrushColour(kToolBodyColour);
        canvas.Ellipse(b.Left, b.Top, b.Left + b.Width, b.Top + b.Height);
    }
    return picture;
}

QImage ComposeSidePicture(const DisplayState& display, const GraphicsState& graphics, const HeightGrid& grid) {
    const QImage& image4 = display.Image4.Image();
    platform::Canvas canvas(image4.width(), image4.height(), platform::kWhite);
    const ScreenBox& panel = display.SidePanel;
    const double scale = display.SliceScale;
    const int row = display.ToolPixelRow;
    const int columns = std::min(graphics.PlanBilletWidth, grid.Width());
    const int bottom = panel.Top + panel.Height;
    // Only the columns that fall on the picture are walked.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(-panel.Left / std::max(scale, 1e-6))));
    for (int x = firstColumn; x < columns; ++x) {
        const int left = panel.Left + shared::RoundHalfEven(x * scale);
        if (left >= canvas.Width()) break;
        // The right edge uses the same formula as the next column's left edge, so rounding leaves
        // no gap between neighbours.
        const int right = panel.Left + shared::RoundHalfEven((x + 1) * scale);
        const std::int32_t height = grid.At(x, row);
        const int top = bottom - shared::RoundHalfEven(height * scale);
        canvas.SetBrushColour(DepthColour(height, graphics.SideBilletHeight));
        // At least one pixel wide: at scale 0.4 column 0 runs from 0 to 0 and would vanish without
        // the widening.
        canvas.FillRect(left, top, std::max(right, left + 1), bottom);
    }
    canvas.SetPenColour(platform::kBlack);
    canvas.SetBrushColour(kToolBodyColour);
    const QRect holder = BoxRect(display.ToolHolder);
    // The far edges are added up from the width and height because QRect's right() and bottom()
    // lie one pixel short of them.
    canvas.Rectangle(holder.left(), holder.top(), holder.left() + holder.width(), holder.top() + holder.height());
    canvas.SetBrushColour(kChuckColour);
    const QRect chuck = BoxRect(display.ToolChuck);
    canvas.Rectangle(chuck.left(), chuck.top(), chuck.left() + chuck.width(), chuck.top() + chuck.height());
    return canvas.Image().copy();
}

}  // namespace trunovo::motion
