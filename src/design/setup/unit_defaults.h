#pragma once
// The values the design window starts from in metric and in inch work: its
// grid, snap, accuracy and tool edits, the join tolerance, and the cutting
// data of new entities (with the lathe's own feeds and depths).
#include "design/model/design_model.h"

namespace trunovo::design {

void SetUnitDefaults(DesignModel& model, bool metric);

}  // namespace trunovo::design
