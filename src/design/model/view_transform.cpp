/*
 * Turns drawing coordinates into image pixels by scaling, rounding and shifting, and mirrors
 * coordinates within the image. The two steps are separate: the WorldToScreen results are not yet
 * flipped.
 */
#include "design/model/view_transform.h"

#include "design/model/planes.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

namespace {
std::int32_t ScaledAndShifted(float value, float zoom, std::int32_t offset) {
    // The sum is made in 64 bits so that adding the offset cannot overflow before the clamp. For
    // example 2.25 at zoom 10 is 22.5, rounds to 22, and with offset 5 gives 27.
    const std::int64_t pixel =
        static_cast<std::int64_t>(shared::RoundHalfEven(static_cast<double>(value) * zoom)) + offset;
    // A point far outside the drawing stays far outside rather than
    // wrapping round onto the image.
    if (pixel > INT32_MAX) return INT32_MAX;
    if (pixel < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(pixel);
}
}  // namespace

std::int32_t ViewTransform::WorldToScreenX(float x) const { return ScaledAndShifted(x, ViewZoom, ViewOffsetX); }

std::int32_t ViewTransform::WorldToScreenY(float y) const { return ScaledAndShifted(y, ViewZoom, ViewOffsetY); }

float FlipViewY(std::int32_t height, float v) { return static_cast<float>(height) - v; }

float FlipViewX(int plane, std::int32_t width, float v) {
    return plane == drawing_plane::YZ ? static_cast<float>(width) - v : v;
}

}  // namespace trunovo::design
