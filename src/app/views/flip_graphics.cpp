/*
 * Handles the flip button: on a mill it passes the click to the design window, on a lathe it
 * mirrors the profile, enters the matching view and redraws. The flipped flag is set on the lathe
 * path only.
 */
#include "app/views/flip_graphics.h"

namespace trunovo::app {

void MirrorLatheProfile(motion::LatheProfile& profile) {
    // From a copy: mirroring in place would read records already written.
    const std::vector<motion::LatheRecord> before = profile.Records;
    const std::size_t n = before.size();
    for (std::size_t i = 0; i < n; ++i) {
        motion::LatheRecord& r = profile.Records[n - 1 - i];
        r.Outer = before[i].Outer;
        r.Bore = before[i].Bore;
        r.Changed = 1;
    }
    // An empty profile has no record 0 to clear. With 5 records, old record 4 has just landed in
    // record 0 and is dropped here.
    if (n == 0) return;
    profile.Records[0].Outer = 0;
    profile.Records[0].Bore = 0;
}

void FlipGraphicsClick(GraphicsViewsContext& c, motion::LatheProfile& profile, bool& graphicsFlipped) {
    if (!c.Host.TurningMode()) {
        c.Host.DesignSimButtonClick();
        return;
    }
    MirrorLatheProfile(profile);
    if (c.Views().ButtonDown(shared::ViewButton::View3d))
        ShowTurn3dView(c);
    else
        ShowTurnPlanView(c);
    c.Host.RedrawTurningView();
    graphicsFlipped = true;
}

}  // namespace trunovo::app
