#include "motion/pictures/trace_line.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace trunovo::motion {

namespace {

// Dash 9, gap 6, dot 3, gap 6: the pattern of a one-pixel dash-dot pen.
constexpr int kPatternLength = 24;
bool DashDotOn(std::int64_t step) {
    const auto at = static_cast<int>(step % kPatternLength);
    return at < 9 || (at >= 15 && at < 18);
}

// Clips the segment p0 + t (p1 - p0), 0 <= t <= 1, to the box; false when
// nothing of it is inside.
bool Clip(double x0, double y0, double dx, double dy, double xMax, double yMax, double& t0, double& t1) {
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + 1, xMax - x0, y0 + 1, yMax - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void DrawTraceLine(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to, int colour,
                   TraceStyle style) {
    QImage& image = canvas.Image();
    const int w = image.width();
    const int h = image.height();
    const double dx = static_cast<double>(to.X) - from.X;
    const double dy = static_cast<double>(to.Y) - from.Y;
    const double length = std::max(std::fabs(dx), std::fabs(dy));
    if (length == 0 || w == 0 || h == 0) return;
    // Only the part over the picture (with a pixel to spare) is walked, so a
    // point far off the billet costs no more than one on it.
    double t0 = 0, t1 = 1;
    if (!Clip(from.X, from.Y, dx, dy, w, h, t0, t1)) return;
    const auto first = static_cast<std::int64_t>(std::floor(t0 * length));
    const auto last = std::min(static_cast<std::int64_t>(std::ceil(t1 * length)), static_cast<std::int64_t>(length) - 1);
    const QRgb rgb = platform::ToQColor(colour).rgb();
    for (std::int64_t k = first; k <= last; ++k) {
        if (style == TraceStyle::DashDot && !DashDotOn(k)) continue;
        const double t = static_cast<double>(k) / length;
        const double x = std::nearbyint(from.X + t * dx);
        const double y = std::nearbyint(from.Y + t * dy);
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        image.setPixel(static_cast<int>(x), static_cast<int>(y), rgb);
    }
}

}  // namespace trunovo::motion
