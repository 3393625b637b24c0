#pragma once
// A screen coordinate of the drawing rounded to a whole pixel. Coordinates
// far off the image are held at a billion pixels either way, so that the
// handle and frame arithmetic around them can never overflow.
#include <cstdint>

#include "shared/text/number_text.h"

namespace trunovo::design {

inline int ScreenPixel(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(shared::RoundHalfEven(v));
}

}  // namespace trunovo::design
