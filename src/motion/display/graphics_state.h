#pragma once
// The simulation graphics' numbers that drawing and cutting share: the one
// scale from program units to pixels, the billet's rectangles in the plan and
// side views, the area the views give the billet, the user's zoom, and how
// far the tool may move between two stamps. The views fill the sizes as they
// are laid out; until they do, the defaults below stand.
#include <string>

namespace trunovo::motion {

struct GraphicsState {
    // Pixels per millimetre (per inch in inch work); written only by
    // CalculateGraphicsScale.
    float GraphicsScale = 1.0f;
    // Pixels the tool may move between stamps without leaving ridges; at
    // least 1, set with every tool.
    int StampStep = 10;

    // Pixels the views give the billet drawing, and the user's zoom (1.0
    // after every machine-kind switch).
    int ViewAreaWidth = 800;
    int ViewAreaHeight = 600;
    float ExtraScale = 1.0f;

    // The zoom window's scale text: the base scale as shown, read back.
    std::string ScaleLabel;

    // While part zoom is on, the dragged rectangle's length and width (as
    // texts) stand in for the billet's.
    bool PartZoomActive = false;
    std::string PartZoomLength;
    std::string PartZoomWidth;

    // The billet in the plan view (width = length, height = width) and in
    // the side view (width = length, height = depth), in pixels.
    int PlanBilletWidth = 0;
    int PlanBilletHeight = 0;
    int SideBilletWidth = 0;
    int SideBilletHeight = 0;

    // The slice view's range of columns and rows, reset with every billet.
    int SliceFirstColumn = 0;
    int SliceFirstRow = 0;
    int SliceLastColumn = 0;
    int SliceLastRow = 0;
};

}  // namespace trunovo::motion
