/*
 * Turns a surface speed into spindle revolutions: the speed, brought to the diameter's units,
 * divided by the circumference.
 */
#include "shared/machine/surface_speed.h"

#include <cmath>
#include <limits>

#include "shared/geometry/geometry_types.h"

namespace trunovo::shared {

double SurfaceSpindleSpeed(double surfaceSpeed, double diameter, bool metric) {
    // Millimetres in a metre, inches in a foot.
    const double perUnit = metric ? 1000.0 : 12.0;
    const double circumference = std::fabs(diameter) * static_cast<double>(kPi);
    // Written as a negation so that a NaN diameter leaves here too.
    if (!(circumference > 0)) return std::numeric_limits<double>::infinity();
    return surfaceSpeed * perUnit / circumference;
}

}  // namespace trunovo::shared
