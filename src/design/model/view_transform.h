#pragma once
// The view transform between drawing units and the drawing image's pixels.
// Drawing coordinates are scaled by ViewZoom, rounded and shifted by the
// offsets; the redraw then flips the result into the bitmap (vertical always,
// horizontal in the YZ plane only), and picking applies the same flips to a
// mouse position before dividing by the zoom.
#include <cstdint>

namespace trunovo::design {

struct ViewTransform {
    // Pixels per drawing unit.
    float ViewZoom = 10;
    std::int32_t ViewOffsetX = 0;
    std::int32_t ViewOffsetY = 0;
    // The way a horizontal pan moves the drawing: +1 in the YZ plane,
    // whose view is flipped, -1 in the others.
    int PanSignX = -1;

    // x × ViewZoom rounded half to even, plus ViewOffsetX.
    std::int32_t WorldToScreenX(float x) const;
    std::int32_t WorldToScreenY(float y) const;
};

// height − v, for every vertical coordinate.
float FlipViewY(std::int32_t height, float v);
// width − v in the YZ plane, v itself in the others.
float FlipViewX(int plane, std::int32_t width, float v);

}  // namespace trunovo::design
