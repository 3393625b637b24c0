#pragma once
// The numbered messages of the mouse tools.
namespace trunovo::design {

// No three-point circle: the points are in a line or two coincide.
inline constexpr int kMsgNoCircleThrough3Points = 422;
// Move, Rotate and Mirror wait for GO before another point.
inline constexpr int kMsgPressGo = 545;
// A tangent arc needs a listed entity to continue from.
inline constexpr int kMsgNothingToContinue = 729;

}  // namespace trunovo::design
