#pragma once
// Drawing planes: the plane buttons of the design window as a plain record,
// the axis and centre letters each plane gives a new entity, and the
// captions of the two axis labels.
#include <array>
#include <cstdint>
#include <string_view>

namespace trunovo::design {

// CurrentPlane and TGeom::Plane values.
namespace drawing_plane {
inline constexpr std::int16_t XY = 0;
inline constexpr std::int16_t XZ = 1;
inline constexpr std::int16_t YZ = 2;
// The turning plane.
inline constexpr std::int16_t ZX = 3;
}  // namespace drawing_plane

// One row of the plane table: first, second and third axis letter, the
// centre letter of each (X with I, Y with J, Z with K), and the captions of
// Axis1Label and Axis2Label.
struct PlaneLetters {
    std::array<std::string_view, 3> Axes;
    std::array<std::string_view, 3> Centres;
    std::string_view Axis1Label, Axis2Label;
};

// The row of a plane (0 to 3); XY for any other value.
const PlaneLetters& LettersOfPlane(int plane);

// The plane buttons (one radio group: exactly one is down) and the axis
// labels they caption.
struct PlaneChoice {
    bool XYButton = true;
    bool XZbutton = false;
    bool YZbutton = false;
    bool ZXbutton = false;
    std::string_view Axis1Label = "X";
    std::string_view Axis2Label = "Y";

    // Puts the plane's button down and the others up.
    void Press(int plane);
};

}  // namespace trunovo::design
