#pragma once
// The 3D-VIEW of the Heidenhain graphics screen: the billet as black row
// outlines on the screen's working picture, every second plan row (the
// slice view's HeidenhainRowStep), back to front, each run of equal height
// a rectangle edged in the screen's colour with its top in the depth
// colour. The slice view's geometry record carries the rows' scale and
// origins, which the main view sets again when it is next laid out.
#include <QImage>
#include <QSize>

#include <functional>

#include "motion/billet/cut_state.h"
#include "motion/billet/height_grid.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/display/heidenhain_sections.h"
#include "motion/slice_view/slice_geometry.h"

namespace trunovo::motion {

struct HeidenhainRowParts {
    const HeightGrid& Grid;
    const GraphicsState& Graphics;
    SliceGeometry& Geometry;
    const DisplayState& Display;  // ToolPixelRow/Depth, ToolDiam, FullRedrawPending
    const CutState& Cut;          // MaterialCut
};

// What HeidTimerTimer reads of the screen and the slice view, and does
// through them.
struct HeidenhainRowRun {
    bool SliceViewReady = false;
    bool ParameterMode = false;
    int GraphicsChoice = 0;
    std::function<void()> Clear3dImage;
    // The working picture onto the shown one, and a repaint.
    std::function<void()> ShowRows;
};

// The choice that draws the rows.
inline constexpr int kChoice3dView = 4;

class HeidenhainRows {
public:
    explicit HeidenhainRows(const HeidenhainRowParts& parts) : p_(parts) {}

    // The rows' scale and origins fitted to a working picture of this size.
    void SetUpSlices(QSize image3d);
    // Plan row y into the picture, when it lies inside the section window.
    void Draw155Slices(int y, QImage& image3d, const HeidenhainInk& ink) const;
    // The second timer's tick (and the graphics update's in parameter mode).
    void HeidTimerTimer(QImage& image3d, const HeidenhainInk& ink, const HeidenhainRowRun& run) const;

private:
    HeidenhainRowParts p_;
};

}  // namespace trunovo::motion
