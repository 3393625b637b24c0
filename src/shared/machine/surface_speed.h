#pragma once
// Constant surface speed on a lathe: the spindle turns faster as the tool
// comes in toward the axis, so that the cut passes the tool at the same
// speed on every diameter.

namespace trunovo::shared {

// The spindle speed (rev/min) at which a diameter turns at the surface
// speed: metres per minute on a diameter in millimetres, feet per minute on
// one in inches. Without bound toward the axis (infinite on it): the caller
// holds it to the machine's highest speed.
double SurfaceSpindleSpeed(double surfaceSpeed, double diameter, bool metric);

}  // namespace trunovo::shared
