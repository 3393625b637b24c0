#pragma once
// The graphics timer's tick (50 ms): the cut bar, the picture of the
// machine kind, and on a mill's flat views the red cross that marks the
// work datum on the plan.
#include "app/views/graphics_views.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::app {

struct GraphicsTickContext {
    GraphicsViewsContext& Views;
    // The cut bar's position, and the cells the tool's footprint cuts.
    int& PixelCutBar;
    int CutCellCount;
    // With Auto Tool Offsets the datum is where the billet is shifted to.
    bool AutoToolOffsets;
    const shared::Point3& BilletShift;
    const shared::Point3& WorkDatum;
    const shared::Point3& DatumShift;
    float GraphicsScale;
};

void DrawGraphicsTimerTimer(GraphicsTickContext& c);

// GridX (19 x 1) and GridY (1 x 19) crossing at the datum (x, y), at k
// pixels a unit from the outline's bottom left corner.
void PlaceDatumCross(motion::DisplayState& display, double x, double y, double k);

}  // namespace trunovo::app
