#pragma once
// Pixel blocks copied between 32-bit pictures a row at a time. The slice
// view copies thousands of runs a redraw, each a rectangle of the same size
// in the source and the target; going through a painter per run would cost
// more than the drawing itself. Rectangles take two corners with the right
// and bottom edge left out, as the canvas does, and whatever lies outside
// either picture is clipped away.
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace trunovo::motion {

// The pixels of a Format_RGB32 picture, taken once for a pass of many
// copies; empty for a picture of any other format. A view stays valid while
// its picture is neither resized nor shared with a copy that is written.
struct ConstPixels {
    const QRgb* Bits = nullptr;
    std::int64_t Stride = 0;  // pixels from one row to the next
    int Width = 0, Height = 0;
};
struct Pixels {
    QRgb* Bits = nullptr;
    std::int64_t Stride = 0;
    int Width = 0, Height = 0;
};
ConstPixels PixelsOf(const QImage& picture);
// Detaches the picture from any copy first.
Pixels MutablePixelsOf(QImage& picture);

// Copies source's (sx1, sy1, sx2, sy2) to target at (dx, dy). An empty or
// reversed rectangle copies nothing.
inline void CopyBlock(const ConstPixels& source, int sx1, int sy1, int sx2, int sy2, const Pixels& target, int dx,
                      int dy) {
    // In 64 bits: corners far off the picture must not wrap round into it.
    std::int64_t x1 = sx1, y1 = sy1, x2 = sx2, y2 = sy2, tx = dx, ty = dy;
    const auto clipLow = [](std::int64_t& low, std::int64_t& other) {
        if (low >= 0) return;
        other -= low;
        low = 0;
    };
    clipLow(x1, tx);
    clipLow(y1, ty);
    clipLow(tx, x1);
    clipLow(ty, y1);
    x2 = std::min({x2, static_cast<std::int64_t>(source.Width), x1 + target.Width - tx});
    y2 = std::min({y2, static_cast<std::int64_t>(source.Height), y1 + target.Height - ty});
    const std::int64_t w = x2 - x1;
    const std::int64_t h = y2 - y1;
    if (w <= 0 || h <= 0) return;
    const QRgb* from = source.Bits + y1 * source.Stride + x1;
    QRgb* to = target.Bits + ty * target.Stride + tx;
    // Runs of a rough surface are a pixel or two wide: a call to memcpy
    // per row would cost more than the pixels.
    if (w <= 4) {
        for (std::int64_t row = 0; row < h; ++row, from += source.Stride, to += target.Stride)
            for (std::int64_t k = 0; k < w; ++k) to[k] = from[k];
        return;
    }
    const auto bytes = static_cast<std::size_t>(w) * sizeof(QRgb);
    for (std::int64_t row = 0; row < h; ++row, from += source.Stride, to += target.Stride) std::memcpy(to, from, bytes);
}

// Fills target's (x1, y1, x2, y2) with one pixel, clipped as a copy is.
inline void FillBlock(const Pixels& target, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      QRgb pixel) {
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min<std::int64_t>(x2, target.Width);
    y2 = std::min<std::int64_t>(y2, target.Height);
    if (x2 <= x1 || y2 <= y1) return;
    for (std::int64_t row = y1; row < y2; ++row) std::fill(target.Bits + row * target.Stride + x1,
                                                         target.Bits + row * target.Stride + x2, pixel);
}

// The same on whole pictures, both Format_RGB32.
void CopyBlock(const QImage& source, int sx1, int sy1, int sx2, int sy2, QImage& target, int dx, int dy);

// The whole of source at (dx, dy) of target.
inline void CopyPicture(const QImage& source, QImage& target, int dx, int dy) {
    CopyBlock(source, 0, 0, source.width(), source.height(), target, dx, dy);
}

// A new Format_RGB32 picture filled with the colour (0x00BBGGRR); each side
// is held within 0 .. 16384.
QImage NewRgb32Picture(int width, int height, int colour);

// The colour (0x00BBGGRR, or a system colour) as a 32-bit pixel.
QRgb PixelOf(int colour);

// One pixel; nothing outside the picture.
void PutPixel(QImage& target, int x, int y, QRgb pixel);

// A picture as Format_RGB32: the picture itself when it already is, else a
// converted copy kept until the picture changes. Shading pictures come
// loaded from files in any format; they are converted once, not per copy.
class Rgb32View {
public:
    const QImage& Of(const QImage& picture);

private:
    QImage converted_;
    std::int64_t key_ = 0;
};

}  // namespace trunovo::motion
