/*
 * Holds the constant letters of the four planes and switches the plane buttons as one group.
 */
#include "design/model/planes.h"

namespace trunovo::design {

namespace {
// Rows are indexed by the drawing_plane code, so their order must stay XY, XZ, YZ, ZX.
constexpr std::array<PlaneLetters, 4> kPlaneTable{{
    {{"X", "Y", "Z"}, {"I", "J", "K"}, "X", "Y"},
    {{"X", "Z", "Y"}, {"I", "K", "J"}, "X", "Z"},
    {{"Y", "Z", "X"}, {"J", "K", "I"}, "Y", "Z"},
    {{"Z", "X", "Y"}, {"K", "I", "J"}, "Z", "X"},
}};
}  // namespace

const PlaneLetters& LettersOfPlane(int plane) {
    if (plane < 0 || plane >= static_cast<int>(kPlaneTable.size())) return kPlaneTable[0];
    return kPlaneTable[static_cast<std::size_t>(plane)];
}

// A value that is no plane leaves all four buttons up. The axis labels keep their captions until
// SetGeomAxisLetters runs.
void PlaneChoice::Press(int plane) {
    XYButton = plane == drawing_plane::XY;
    XZbutton = plane == drawing_plane::XZ;
    YZbutton = plane == drawing_plane::YZ;
    ZXbutton = plane == drawing_plane::ZX;
}

}  // namespace trunovo::design
