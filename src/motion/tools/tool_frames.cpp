#include "motion/tools/tool_frames.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace trunovo::motion {

namespace {

// The frames' background, which the side view draws as see-through.
const QColor kToolBackground = Qt::white;

QImage Blank(int width, int height) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(kToolBackground);
    return image;
}

}  // namespace

QImage ComposeToolFrame(const QImage& work, int width, int height) {
    QImage frame = Blank(width, height);
    if (frame.isNull() || work.isNull()) return frame;
    const QImage source = work.convertToFormat(QImage::Format_RGB32);
    const int top = height - source.height();
    {
        QPainter painter(&frame);
        painter.drawImage(0, top, source);
    }
    if (top < 0) return frame;
    // The tool's top row, across the whole frame, carries on up to the
    // frame's edge.
    const auto* topRow = reinterpret_cast<const QRgb*>(frame.constScanLine(top));
    const std::vector<QRgb> row(topRow, topRow + width);
    for (int y = 0; y <= top; ++y)
        std::copy(row.begin(), row.end(), reinterpret_cast<QRgb*>(frame.scanLine(y)));
    return frame;
}

bool ToolFrameTransparent(int frame, bool punchMachine) { return frame != 1 || !punchMachine; }

}  // namespace trunovo::motion
