/*
 * Gives direct pixel access to QImage pictures: views wrap their memory, CopyBlock hands two such
 * views to the clipped row copy, and Rgb32View converts sources of other formats.
 */
#include "motion/pictures/picture_blocks.h"

#include "motion/shading/shade_colour.h"
#include "platform/canvas.h"

namespace trunovo::motion {

namespace {


bool Rgb32(const QImage& picture) { return picture.format() == QImage::Format_RGB32 && !picture.isNull(); }

}  // namespace

ConstPixels PixelsOf(const QImage& picture) {
    if (!Rgb32(picture)) return {};
    return {reinterpret_cast<const QRgb*>(picture.constBits()), picture.bytesPerLine() / 4, picture.width(),
            picture.height()};
}

Pixels MutablePixelsOf(QImage& picture) {
    if (!Rgb32(picture)) return {};
    return {reinterpret_cast<QRgb*>(picture.bits()), picture.bytesPerLine() / 4, picture.width(), picture.height()};
}

void CopyBlock(const QImage& source, int sx1, int sy1, int sx2, int sy2, QImage& target, int dx, int dy) {
    const ConstPixels from = PixelsOf(source);
    if (from.Bits == nullptr || !Rgb32(target)) return;
    CopyBlock(from, sx1, sy1, sx2, sy2, MutablePixelsOf(target), dx, dy);
}

QRgb PixelOf(int colour) {
    // The low byte is red, while qRgb puts red above green and blue: a resolved 0x00FF8000 splits
    // into 0, 128, 255 and becomes 0xFF0080FF.
    const int c = ResolveColour(colour);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QImage NewRgb32Picture(int width, int height, int colour) {
    QImage picture(platform::Canvas::ClampSide(width), platform::Canvas::ClampSide(height), QImage::Format_RGB32);
    picture.fill(PixelOf(colour));
    return picture;
}

void PutPixel(QImage& target, int x, int y, QRgb pixel) {
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return;
    // scanLine detaches a shared target first, so its copies keep their pixels.
    reinterpret_cast<QRgb*>(target.scanLine(y))[x] = pixel;
}

const QImage& Rgb32View::Of(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32 || picture.isNull()) return picture;
    // Qt changes the cache key when a picture is altered, so an unchanged one is not converted
    // again. Only one conversion is held: the next replaces what an earlier returned reference
    // shows.
    if (converted_.isNull() || key_ != picture.cacheKey()) {
        converted_ = picture.convertToFormat(QImage::Format_RGB32);
        key_ = picture.cacheKey();
    }
    return converted_;
}

}  // namespace trunovo::motion
