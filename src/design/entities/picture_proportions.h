#pragma once
// The aspect rule of picture items: a turning or milling tool keeps its
// picture's proportions from the dragged width, an internal turning tool
// from the dragged height.
#include "design/model/design_model.h"

namespace trunovo::design {

struct DraggedCorners {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

enum class AspectRule {
    // External turning and milling tools from the width, internal turning
    // tools from the height.
    Both,
    // Internal turning tools only.
    InternalOnly,
};

// Applies the rule of the group's kind to g from the corners. The second
// axis is laid from the lower dragged value: downward from above it when y1
// lies above y2 (or level with it, where `levelFromAbove`), else upward from
// y1. Nothing happens without a loaded picture.
void ApplyPictureAspect(TGeom& g, int group, const PictureHolder& picture, DraggedCorners corners, AspectRule rule,
                        bool levelFromAbove);

}  // namespace trunovo::design
