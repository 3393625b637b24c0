#pragma once
// The one scale by which every drawing and every stamp turns program units
// into pixels, fitted to the area the views give the billet.
#include <string>

#include "motion/display/graphics_state.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::motion {

// A billet size of the settings as a number: "," accepted as the decimal
// point, 0 for a text that is no number.
double BilletNumber(const std::string& text);

// Fits the billet (length by width, plus its depth below the plan on a mill,
// plus the chuck on a lathe) into the view area, rounds the base scale to
// the shown decimals through the zoom window's scale text, applies the
// user's zoom and makes the billet's width in pixels a multiple of 4.
//
// A length or width of 0 (or less) is taken as 1, a view area side below 1
// pixel as 1, and a billet narrower than 4 pixels as 4 pixels, so the scale
// is never 0. When the shown decimals round the base scale to 0 the
// unrounded scale is used.
void CalculateGraphicsScale(GraphicsState& graphics, const shared::MachineSettings& settings,
                            const shared::ToolTable& tools, int currentToolRow, const shared::NumberStyle& numbers,
                            bool turningMode);

}  // namespace trunovo::motion
