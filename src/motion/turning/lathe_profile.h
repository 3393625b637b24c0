#pragma once
// The material left on a turned part: for every pixel column along Z, from
// the part's face towards the chuck, its outer radius and its bore radius in
// side pixels, and whether the column changed since the view last drew it.
#include <cstdint>
#include <vector>

#include "motion/billet/cut_state.h"
#include "motion/display/graphics_state.h"
#include "motion/tools/tool_profile.h"

namespace trunovo::motion {

struct LatheRecord {
    std::int32_t Outer = 0;
    std::int32_t Bore = 0;
    std::uint8_t Changed = 1;
};

struct LatheProfile {
    std::vector<LatheRecord> Records;  // 0 .. C, C = PlanBillet width - 1

    int LastIndex() const { return static_cast<int>(Records.size()) - 1; }
};

// One record per plan column; with `fill` each starts uncut (outer radius
// the plan height, no bore); every record is marked changed.
void BuildLatheProfile(LatheProfile& profile, const GraphicsState& graphics, bool fill);

// Switches of the main window the part-off test reads.
struct LatheStampSwitches {
    bool PlanViewChecked = true;
    bool ToolPathChecked = false;
};

// The turning tool's outline with its reference point at column zpx (0 at
// the face, negative towards the chuck) and radius xpx. Each outline point
// but the last (of two or more) is stamped, stopping at the first beyond the
// part's last column. An external tool brings the outer radius down to the
// point and records the chip; reaching the bore (or the axis of a solid
// part) with material still there flags a part-off at the furthest such
// column. An internal tool opens the bore up to the point.
void StampLatheProfile(LatheProfile& profile, CutState& cut, const ToolProfile& tool, const GraphicsState& graphics,
                       double zpx, double xpx, const LatheStampSwitches& switches);

}  // namespace trunovo::motion
