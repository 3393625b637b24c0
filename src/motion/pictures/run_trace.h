#pragma once
// The tool path of the last run, kept on the billet whatever view it ran
// in, and drawn whole into the plan picture when the tool-path view is
// entered or zoomed: a view switch or a zoom during the run starts the
// picture afresh, and the path drawn before it would be lost.
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"

namespace trunovo::motion {

// The plan picture's pixel (Image4) of a plan pixel of the billet, at the
// view's zoom and the billet's place.
platform::CanvasPoint PlanScreenPoint(const DisplayState& d, int planX, int planY);
// The plan pixel of the billet under a point in program units from its
// corner.
void PlanPixelOf(const GraphicsState& g, float x, float y, int& planX, int& planY);

// A point of a run: the first of a run empties the path of the run before.
void AddRunTracePoint(DisplayState& d, float x, float y, bool rapid);
// The run is over (the end of the run says so): the next point starts
// another run's path.
inline void CloseRunTrace(DisplayState& d) { d.RunTraceOpen = false; }
// Nothing run: no path to show (another program was loaded).
void ClearRunTrace(DisplayState& d);

// The whole path into Image4 with the trace's pens (rapids black dash-dot,
// feeds blue), the live trace going on from its last point.
void DrawRunTrace(DisplayState& d, const GraphicsState& g);

}  // namespace trunovo::motion
