#pragma once
// Entities drawn twice over: a contour offset by nothing, a drawing
// appended to itself, a DXF with doubled lines. A row or a chain that met
// both copies would see every crossing twice and pair them wrongly, or
// cut the profile twice; such copies are left out of the work.
#include <vector>

#include "design/model/design_model.h"

namespace trunovo::design {

// a and b are the same line (either way round), the same arc (the same
// turn between the same ends about the same centre), the same circle or
// the same point, within DrawingTolerance.
bool SameGeometry(const DesignModel& model, int a, int b);

// The entities in their order, each dropped that repeats an earlier one.
std::vector<int> WithoutCoincidentCopies(const DesignModel& model, const std::vector<int>& entities);

}  // namespace trunovo::design
