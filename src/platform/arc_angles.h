#pragma once
// The start and the span of an arc as Qt's painter takes them (sixteenths
// of a degree, 0 at three o'clock, anticlockwise on the picture, whose y
// runs down), from the drawing code's form: the ellipse's box and two
// points whose rays from its centre mark where the arc starts and ends,
// running anticlockwise; a full turn when the two rays coincide.
#include <cmath>

namespace trunovo::platform {

struct ArcAngles {
    int Start = 0;
    int Span = 0;
};

inline ArcAngles ArcAnglesOf(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const double cx = (static_cast<double>(x1) + x2) / 2.0;
    const double cy = (static_cast<double>(y1) + y2) / 2.0;
    const auto angleOf = [&](int x, int y) {
        const double degrees = std::atan2(cy - y, x - cx) * 180.0 / 3.14159265358979323846;
        return static_cast<int>(std::lround(degrees * 16.0));
    };
    ArcAngles a;
    a.Start = angleOf(x3, y3);
    a.Span = angleOf(x4, y4) - a.Start;
    while (a.Span <= 0) a.Span += 360 * 16;
    return a;
}

}  // namespace trunovo::platform
