#pragma once
// The shared values of the corner commands: fillet, chamfer, tangent and the
// profile offset leave the corner they looked at last here, and the leads
// and pockets read the closed-profile flag and the offset distance.
namespace trunovo::design {

struct CornerValues {
    // The fillet radius while fillets are made, the offset distance while
    // an offset chain is built; 10 after entering Offset mode.
    float CornerDistance = 10;
    // The last listed entity ends where the first starts (CheckProfileClosed).
    bool ClosedProfile = false;

    // Radians. The direction from the corner back along the first entity
    // and on along the second; the angle between them measured on the side
    // of the tool compensation (0 to 2π: above π is a convex corner on that
    // side) and the direction halving it.
    float IncomingBackAngle = 0;
    float OutgoingAngle = 0;
    float CornerAngle = 0;
    float CornerBisector = 0;
    // The corner is no corner: the two run on in one line (or turn back).
    bool StraightCorner = false;
    // The radius of the offset element of the corner's first entity when it
    // is an arc.
    float OffsetArcRadius = 0;

    // The Grid/Snap panel's "Auto Trim" check box: fillets cut the entities
    // back to the fillet instead of splitting them there.
    bool AutoTrim = false;
    // Set by the contour cycle while it drives "Do Offset": the compensation
    // side it chose stands.
    bool ContourCycleRunning = false;
};

}  // namespace trunovo::design
