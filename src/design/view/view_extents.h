#pragma once
// The extents of listed entities in drawing units, which fitting the view
// uses: the end points of every entity, the corners of rectangles and
// pictures, the four extreme points of circles and the extreme points an
// arc passes through.
#include <optional>

#include "design/model/design_model.h"

namespace trunovo::design {

struct ViewExtents {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Nothing when the list names no entity with finite coordinates.
std::optional<ViewExtents> ListedExtents(const DesignModel& model, const WorkList& list);

}  // namespace trunovo::design
