#pragma once
// Everything the material removal needs of the current tool, rebuilt at
// every tool change: its profile, the quarter circle the slice view draws
// it with, how far it may move between stamps, its footprint table and the
// cells one stamp lowers.
#include <cstdint>
#include <string>
#include <vector>

#include "motion/billet/stamp_plan.h"
#include "motion/display/graphics_state.h"
#include "motion/tools/tool_profile.h"
#include "platform/message_boxes.h"
#include "shared/machine/machine_state.h"

namespace trunovo::motion {

struct QuarterCirclePoint {
    int X = 0, Y = 0;
    bool operator==(const QuarterCirclePoint&) const = default;
};

// The quarter circle of radius R, one entry per distinct rounded y; the
// slice view reads entries 0 .. its last index (at most 900).
inline constexpr int kQuarterCircleLastMax = 900;
// Footprint cells in use are marked with this value.
inline constexpr std::int32_t kFootprintUsed = 1000;
// A tool wider than this many pixels of radius is refused.
inline constexpr int kMaxToolRadiusPx = 1000;

struct ToolShape {
    ToolProfile Profile;
    std::vector<QuarterCirclePoint> QuarterCircle;
    int QuarterCircleLast = 0;
    // (FootprintSize + 2)^2 cells, row-major; cells [0..N] x [0..N] hold
    // kFootprintUsed until the slice view fills them.
    int FootprintSize = 0;
    std::vector<std::int32_t> Footprint;
    // A punch-and-nibble tool without the "#" mark stamps its punch shape.
    bool PunchStamp = false;
    int PunchSize = 0;
    // The rings a milling stamp walks (the tool radius in pixels) and the
    // cells they meet.
    int StampRadius = 0;
    StampPlan Plan;
    // The size the tool-body picture asks for: 2R (or the punch width) by
    // the tool length in pixels.
    int ToolBodyWidth = 0;
    int ToolBodyHeight = 0;
    // Changes with every rebuild, so that a stamp is never taken for a
    // repeat of one made with another tool.
    std::uint64_t Generation = 0;

    int FootprintStride() const { return FootprintSize + 2; }
};

struct ToolSetupInputs {
    bool StartupFinished = true;
    bool TurningMode = false;
    bool PunchMachine = false;
    // The current tool's type name carries "#": a round punch, stamped like
    // a milling tool.
    bool RoundPunch = false;
    bool ProgramRunning = false;
    bool Metric = true;
    const std::vector<std::string>* DesignLines = nullptr;
    float ToolDiameter = 0;
    float ToolLength = 0;  // the tool table's length, for the tool-body picture
    // Turning designs.
    bool ExternalTool = false;
    bool ScaleTurningDesign = false;
    float TurningToolScaleWidth = 0;
    float TurningToolScaleLength = 0;
    // The punch shape built from the punch design.
    const PunchShape* Punch = nullptr;
};

enum class ToolSetupResult { NotStarted, Lathe, InvalidSize, Built };

// The shown text when a tool is too large to stamp.
inline constexpr const char* kToolInvalidSize = "Tool invalid size";

// Rebuilds the tool's tables. On a lathe only the profile is built (with
// the interpreter's plane set to XY meanwhile and back to ZX when a program
// runs) and the stamp step is 1. A radius of 0 is taken as 1; a radius above
// kMaxToolRadiusPx, or below 0, shows "Tool invalid size" and leaves every
// table as it was. On a punch-and-nibble machine without a "#" tool the
// radius becomes half the punch size.
ToolSetupResult SetupToolProfile(ToolShape& tool, GraphicsState& graphics, int& toolRadiusPx,
                                 const ToolSetupInputs& inputs, shared::MachineState* interpreterPlane,
                                 platform::MessageBoxes& boxes);

// The quarter circle of radius R into the tool; returns the stamp step it
// gives (the y at which the circle leaves x = R), or 0 when it gives none.
int BuildQuarterCircle(ToolShape& tool, int radius);

}  // namespace trunovo::motion
