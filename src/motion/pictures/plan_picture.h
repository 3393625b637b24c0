#pragma once
// The pictures a simple view shows of a milling run until the slice view
// draws them: the plan (the main graphics picture with the billet's
// material shaded by depth and the tool shapes at their places) and the
// side (the section through the tool's row, with the holder and chuck).
// Drawn without smoothing, so the same run gives the same pixels.
#include <QImage>

#include "motion/billet/height_grid.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"

namespace trunovo::motion {

// Colours of the material: uncut, and the cut shades from deep (dark) to
// shallow (light); a cell cut through shows the picture's background.
inline constexpr int kUncutColour = 14599344;  // light steel blue, 0x00BBGGRR
int DepthColour(std::int32_t height, std::int32_t fullHeight);

// Image4 with the material at BilletRect (not while the tool path is drawn
// instead: the trace is the picture then) and the tool shape shown.
QImage ComposePlanPicture(const DisplayState& display, const GraphicsState& graphics, const HeightGrid& grid,
                          bool toolPathDrawing);

// A white picture of Image4's size with the billet's section along the
// tool's row at SidePanel, and the holder and chuck at their places.
QImage ComposeSidePicture(const DisplayState& display, const GraphicsState& graphics, const HeightGrid& grid);

}  // namespace trunovo::motion
