#pragma once
// Flip Graphics. On a lathe it turns the part round end for end, so the
// other end can be machined: the profile is mirrored along the bar and
// the chuck's end (record 0) emptied. On a mill the button shows the
// casting shape, which the design window's "3D" button draws.
#include "app/views/graphics_views.h"
#include "motion/turning/lathe_profile.h"

namespace trunovo::app {

// Record n - i takes the outer and bore heights record i had, every record
// is marked changed, and record 0 is emptied.
void MirrorLatheProfile(motion::LatheProfile& profile);

void FlipGraphicsClick(GraphicsViewsContext& c, motion::LatheProfile& profile, bool& graphicsFlipped);

}  // namespace trunovo::app
