/*
 * Composes the milling side view from a slice, a chuck and a tool picture, and steps the tool
 * through its rotation pictures. A timer tick first decides whether to stop or skip, then gets the
 * next frame and picture, stores the frame for the following tick, and composes the image at the
 * panel's inner size.
 */
#include "app/views/side_view_picture.h"

#include <QPainter>

#include <algorithm>

#include "motion/tools/tool_frames.h"
#include "platform/canvas.h"

namespace trunovo::app {

namespace {

// Image6 fills the side panel inside its bevel.
constexpr int kPanelBevel = 1;

QRect BoxRect(const motion::ScreenBox& box) { return {box.Left, box.Top, std::max(0, box.Width), std::max(0, box.Height)}; }

const QImage& ToolPicture(const shared::MainToolPictures& p, int picture) {
    switch (picture) {
        case 2: return p.Image2.Image;
        case 3: return p.Image3.Image;
        default: return p.Image1.Image;
    }
}

// An absent picture or an empty box is left out, and the rest of the image is still drawn.
void StretchInto(QPainter& painter, const QRect& box, const QImage& picture) {
    if (picture.isNull() || box.isEmpty()) return;
    painter.drawImage(box, picture);
}

}  // namespace

SpindleFrameStep AdvanceSpindleFrame(int frame, bool spindleOn, bool reverse, int spindleSpeed) {
    // Frames and picture numbers are separate cycles. Running forward from frame 0 the frames go
    // 1, 2, 0 and show pictures 3, 1, 2; in reverse they go 2, 1, 0 and show 2, 1, 3. A stopped
    // spindle gets a fixed result, so its picture holds still.
    if (frame < 0 || frame > 2) frame = 0;
    const bool running = spindleOn && spindleSpeed != 0;
    if (reverse) {
        if (!running || frame == 0) return {2, spindleOn ? 2 : 3};
        if (frame == 2) return {1, 1};
        return {0, 3};
    }
    if (spindleSpeed == 0) return {1, spindleOn ? 3 : 1};
    if (!spindleOn) return {0, 1};
    switch (frame) {
        case 0: return {1, 3};
        case 1: return {2, 1};
        default: return {0, 2};
    }
}

QImage ComposeSideImage(int width, int height, const QImage& sideSlice, const motion::DisplayState& display,
                        const QImage& chuck, const QImage& tool, bool toolTransparent) {
    width = std::clamp(width, 0, platform::Canvas::kMaxSide);
    height = std::clamp(height, 0, platform::Canvas::kMaxSide);
    QImage image(width, height, QImage::Format_RGB32);
    // A width or height of 0 yields a null image, which cannot be painted on.
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    StretchInto(painter, BoxRect(display.SidePanel), sideSlice);
    StretchInto(painter, BoxRect(display.ToolChuck), chuck);
    if (!tool.isNull()) {
        QImage drawn = tool.convertToFormat(QImage::Format_ARGB32);
        if (toolTransparent) {
            // The mask makes exactly white pixels transparent; a near-white one stays opaque.
            // Conversion to ARGB32 comes first so that the picture can hold the alpha.
            const QImage mask = drawn.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor);
            drawn.setAlphaChannel(mask);
        }
        painter.drawImage(display.ToolHolder.Left, display.ToolHolder.Top, drawn);
    }
    return image;
}

void SideViewTimerTimer(SideViewContext& c) {
    const bool turning = c.Host.TurningMode();
    if ((!c.Views.SideView && !turning) || c.Switches.ParameterMode) {
        c.Host.StopSideViewTimer();
        return;
    }
    // On a lathe the timer keeps running although nothing is drawn.
    if (turning) return;
    const SpindleFrameStep step = AdvanceSpindleFrame(c.SpindleFrame, c.SpindleOn, c.SpindleReverse, c.SpindleSpeed);
    c.SpindleFrame = step.Frame;
    motion::DisplayState& d = c.Display;
    const motion::ScreenBox& panel = d.SideViewPanel;
    // A bevel on both sides takes 2 pixels, so a panel 302 wide gives an image 300 wide.
    d.Image6 = ComposeSideImage(panel.Width - 2 * kPanelBevel, panel.Height - 2 * kPanelBevel, c.SideSlice, d,
                                c.Pictures.Image5.Image, ToolPicture(c.Pictures, step.Picture),
                                motion::ToolFrameTransparent(step.Picture, c.Punch));
    ++d.Revision;
}

}  // namespace trunovo::app
