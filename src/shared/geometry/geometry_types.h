#pragma once
// Points and plane flags shared by the interpreter, the plane geometry and the
// design window. Coordinates are 4-byte floats because programmed values are.
#include <cstdint>

namespace trunovo::shared {

struct Point2 {
    float X = 0, Y = 0;
};

struct Point3 {
    float X = 0, Y = 0, Z = 0;
};

// The working plane of arcs and of the chord-centre routine. The interpreter
// keeps exactly one flag set; with none set the plane-bound routines write
// nothing.
struct PlaneFlags {
    std::uint8_t XY = 1, XZ = 0, YZ = 0;
};

// Single-precision constants: angle comparisons are made at this precision so
// that an angle brought into range stays in range when stored as a float.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kTwoPi = 6.2831855f;

}  // namespace trunovo::shared
