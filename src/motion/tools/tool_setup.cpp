/*
 * Turns the current tool's design and sizes into the tables that material removal stamps with.
 * SetupToolProfile drives it along one of two paths: turning rebuilds the profile and empties the
 * stamp plan, while milling and punching check the size, then build profile, quarter circle,
 * footprint and plan in that order, because later tables read earlier ones. Results land in the
 * ToolShape, but the stamp step and the radius are written back into the caller's variables.
 */
#include "motion/tools/tool_setup.h"

#include <algorithm>
#include <cmath>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

constexpr double kQuarterTurn = 1.5707963267948966;

void SelectPlane(shared::MachineState* state, bool xz) {
    if (state == nullptr) return;
    state->PlaneXY = xz ? 0 : 1;
    state->PlaneXZ = xz ? 1 : 0;
    state->PlaneYZ = 0;
}

ToolProfileInputs ProfileInputs(const ToolSetupInputs& inputs, int radius, const GraphicsState& graphics) {
    ToolProfileInputs p;
    p.TurningMode = inputs.TurningMode;
    p.Metric = inputs.Metric;
    p.ToolRadiusPx = radius;
    p.GraphicsScale = graphics.GraphicsScale;
    p.ToolDiameter = inputs.ToolDiameter;
    p.ExternalTool = inputs.ExternalTool;
    p.ScaleTurningDesign = inputs.ScaleTurningDesign;
    p.TurningToolScaleWidth = inputs.TurningToolScaleWidth;
    p.TurningToolScaleLength = inputs.TurningToolScaleLength;
    return p;
}

// The empty list is static so that the returned reference outlives the call when no design is set.
const std::vector<std::string>& DesignLinesOf(const ToolSetupInputs& inputs) {
    static const std::vector<std::string> kNoDesign;
    return inputs.DesignLines != nullptr ? *inputs.DesignLines : kNoDesign;
}

void BuildFootprint(ToolShape& tool, int size) {
    tool.FootprintSize = std::max(size, 0);
    const int stride = tool.FootprintStride();
    // The stride is two more than the size, so one row and one column past the marked cells stay
    // 0: size 3 gives 5 x 5 cells, of which 4 x 4 are marked.
    tool.Footprint.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(stride), 0);
    for (int y = 0; y <= tool.FootprintSize; ++y)
        std::fill_n(tool.Footprint.begin() + static_cast<std::ptrdiff_t>(y) * stride, tool.FootprintSize + 1,
                    kFootprintUsed);
}

}  // namespace

int BuildQuarterCircle(ToolShape& tool, int radius) {
    const double r = radius;
    int stampStep = 0;
    tool.QuarterCircle.clear();
    tool.QuarterCircle.push_back({radius, 0});
    for (double angle = 0; angle < kQuarterTurn; angle += 0.001) {
        const int x = RoundHalfEven(r * std::cos(angle));
        const int y = RoundHalfEven(r * std::sin(angle));
        if (y == tool.QuarterCircle.back().Y) continue;
        tool.QuarterCircle.push_back({x, y});
        // The last write wins, so the step is the y of the first entry after the run at x =
        // radius. Radius 10 stores (10,0) to (10,3), then (9,4), and gives 4.
        if (tool.QuarterCircle[tool.QuarterCircle.size() - 2].X == radius) stampStep = y;
    }
    // The closing point on the axis is added without the distinct-y test, so it can repeat the
    // last y: radius 10 ends with (3,10), (0,10).
    tool.QuarterCircle.push_back(
        {RoundHalfEven(r * std::cos(kQuarterTurn)), RoundHalfEven(r * std::sin(kQuarterTurn))});
    // Only the index is capped; the entries beyond it stay in the vector.
    tool.QuarterCircleLast = std::min(static_cast<int>(tool.QuarterCircle.size()) - 1, kQuarterCircleLastMax);
    return stampStep;
}

ToolSetupResult SetupToolProfile(ToolShape& tool, GraphicsState& graphics, int& toolRadiusPx,
                                 const ToolSetupInputs& inputs, shared::MachineState* interpreterPlane,
                                 platform::MessageBoxes& boxes) {
    if (!inputs.StartupFinished) return ToolSetupResult::NotStarted;
    const std::vector<std::string>& design = DesignLinesOf(inputs);

    if (inputs.TurningMode) {
        graphics.StampStep = 1;
        // The design's arcs are read in the XY plane whatever plane the run
        // has selected.
        SelectPlane(interpreterPlane, false);
        BuildToolProfile(tool.Profile, design, ProfileInputs(inputs, toolRadiusPx, graphics));
        // Without a running program the XY plane stays selected.
        if (inputs.ProgramRunning) SelectPlane(interpreterPlane, true);
        tool.Plan = StampPlan{};
        tool.StampRadius = 0;
        tool.PunchStamp = false;
        ++tool.Generation;
        return ToolSetupResult::Lathe;
    }

    if (toolRadiusPx == 0) toolRadiusPx = 1;
    const bool punchShape = inputs.PunchMachine && !inputs.RoundPunch;
    // A missing punch shape or a negative size counts as 0.
    const int punchSize = punchShape && inputs.Punch != nullptr ? std::max(inputs.Punch->Size, 0) : 0;
    // Checked before anything is built: the profile alone of such a tool
    // would take as many entries as its radius has pixels.
    if (toolRadiusPx < 0 || toolRadiusPx > kMaxToolRadiusPx || punchSize / 2 > kMaxToolRadiusPx) {
        boxes.Inform(kToolInvalidSize);
        return ToolSetupResult::InvalidSize;
    }

    // Must run before a punch replaces the radius below, as the profile is sized by the tool's own
    // radius.
    BuildToolProfile(tool.Profile, design, ProfileInputs(inputs, toolRadiusPx, graphics));
    const int stampStep = BuildQuarterCircle(tool, toolRadiusPx);
    if (stampStep != 0) graphics.StampStep = stampStep;

    tool.PunchStamp = punchShape;
    tool.PunchSize = punchSize;
    if (punchShape) {
        toolRadiusPx = punchSize / 2;
        BuildFootprint(tool, punchSize);
        tool.StampRadius = 0;
        tool.Plan = inputs.Punch != nullptr ? BuildPunchStampPlan(*inputs.Punch) : StampPlan{};
    } else {
        BuildFootprint(tool, tool.QuarterCircleLast);
        tool.StampRadius = toolRadiusPx;
        tool.Plan = BuildRingStampPlan(tool.Profile.MillOffsets, toolRadiusPx);
    }
    graphics.StampStep = std::max(graphics.StampStep, 1);

    // Taken from the punch size because halving drops the odd pixel: size 5 gives radius 2 but
    // width 5.
    tool.ToolBodyWidth = punchShape ? punchSize : 2 * toolRadiusPx;
    const double length = static_cast<double>(inputs.ToolLength) * graphics.GraphicsScale;
    tool.ToolBodyHeight = std::max(RoundHalfEven(length), 0);
    ++tool.Generation;
    return ToolSetupResult::Built;
}

}  // namespace trunovo::motion
