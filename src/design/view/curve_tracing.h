#pragma once
// Arcs and circles of the drawing traced as short segments of about one
// (arcs) or two (circles) pixels of arc length, so the step follows the
// zoom. A circle far larger than the image (extreme zoom) is traced only
// where it crosses the image and with a bounded number of segments, so no
// zoom can make a repaint take minutes.
#include <functional>

namespace trunovo::design {

// Radians in a whole turn.
inline constexpr double kFullTurn = 6.283185307179586;

// A point of the curve in screen pixels before flipping.
struct CurvePoint {
    double X = 0, Y = 0;
};

// Receives the points of one traced run: the first of each run is a move,
// the others are segments from the previous point.
using CurveSink = std::function<void(const CurvePoint& point, bool moveTo)>;

struct CurveTrace {
    double CentreX = 0, CentreY = 0, Radius = 1;
    // The angle step.
    double Step = 1;
    // The image the curve is drawn on, before flipping (flips map it onto
    // itself).
    int Width = 0, Height = 0;
};

// The arc from angle a to angle e (downwards when a > e): points at a,
// a ∓ step … while the next one stays short of e, then e itself.
void TraceArc(const CurveTrace& trace, double a, double e, const CurveSink& sink);
// The circle: points at 0, step, 2·step … while the angle is at most
// `last`.
void TraceCircle(const CurveTrace& trace, double last, const CurveSink& sink);

}  // namespace trunovo::design
