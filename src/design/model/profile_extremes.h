#pragma once
// The extreme points of the profile listed last: its leftmost and rightmost
// points (with the second-axis coordinate at which each occurs) and its
// topmost and bottommost points (with the first-axis coordinate). The area
// passes, the part model, the view fit and the tool designer read them
// right after MachineShapeInside3d and MachineShapeOutside3d.
namespace trunovo::design {

// What the extremes hold before any entity has been looked at: a profile
// can never reach them, so the first entity always replaces them.
inline constexpr float kExtremeSentinel = 10000;

struct ProfileExtremes {
    float ProfileMinX = kExtremeSentinel, ProfileMinXAtY = 0;
    float ProfileMaxX = -kExtremeSentinel, ProfileMaxXAtY = 0;
    float ProfileMaxY = -kExtremeSentinel, ProfileMaxYAtX = 0;
    float ProfileMinY = kExtremeSentinel, ProfileMinYAtX = 0;
};

// Where each entity keeps its own extreme points in PassEnds.
namespace pass_ends {
inline constexpr int LeftX = 0, LeftY = 1;
inline constexpr int RightX = 2, RightY = 3;
inline constexpr int TopY = 4, TopX = 5;
inline constexpr int BottomY = 6, BottomX = 7;
}  // namespace pass_ends

}  // namespace trunovo::design
