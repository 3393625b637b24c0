#pragma once
// Which items of a drawing are the passes an area clearing left. The
// program writer asks it (a pass is cut on its own, so where one ends and
// the next begins is no gap) and the clearing rows make them.
#include "design/model/design_model.h"

namespace trunovo::design {

// A pass the rows left: it carries the number of the group it clears, but
// it is neither that group's tagged profile (which carries the head as its
// source too) nor an item the Group button joined. Each pass is cut on its
// own, so where one ends and the next begins is no gap in a tool path.
bool IsClearingPass(const DesignModel& model, int n);

}  // namespace trunovo::design
