#pragma once
// The current tool's cutting shape in pixels, sampled from its design lines
// (".dsg": a header of sizes, then LINE, CWARC and CCWARC records).
//
// A milling cutter's profile is one height offset per radius: entry r is how
// far above the tip the cutting edge stands at r pixels from the axis (0 all
// along for a flat end mill). A turning tool's profile is its outline as
// (Z, X) pixel offsets from the tool's reference point.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trunovo::motion {

struct TurnProfilePoint {
    std::int32_t Dz = 0;
    std::int32_t Dx = 0;
    bool operator==(const TurnProfilePoint&) const = default;
};

struct ToolProfile {
    bool Turning = false;
    bool ExternalTool = false;
    // Milling: ToolRadiusPx + 2 entries.
    std::vector<std::int32_t> MillOffsets;
    // Turning: the outline points in the order sampled.
    std::vector<TurnProfilePoint> TurnPoints;
    // Every value is 0.
    bool FlatTool = true;
    // The cut progress bar's maximum: the profile's line count div 4.
    int PixelCutBarMax = 0;

    // Lines of the profile as a list of values: one per milling entry, two
    // per turning point.
    int LineCount() const;
};

// What the design is scaled by, besides its own lines.
struct ToolProfileInputs {
    bool TurningMode = false;
    bool Metric = true;
    int ToolRadiusPx = 10;
    float GraphicsScale = 1.0f;
    // Milling: the tool's diameter from the tool table.
    float ToolDiameter = 0;
    // Turning: the design's header says external; an internal tool whose
    // sizes are set in the tool table is drawn to those sizes (X across the
    // design's width, Z along its length).
    bool ExternalTool = false;
    bool ScaleTurningDesign = false;
    float TurningToolScaleWidth = 0;   // X size
    float TurningToolScaleLength = 0;  // Z size
};

// Design units to pixels, per design axis (x becomes the profile's radius or
// Z offset, y its height or X offset).
struct DesignScale {
    double X = 1;
    double Y = 1;
};

DesignScale ToolDesignScale(const std::vector<std::string>& designLines, const ToolProfileInputs& inputs);

// Clears the profile (milling: ToolRadiusPx + 2 zeros) and samples every
// record of the design into it.
void BuildToolProfile(ToolProfile& profile, const std::vector<std::string>& designLines,
                      const ToolProfileInputs& inputs);

// One record, its keyword at `index`. A record whose value lines are
// missing or not finite adds nothing.
// A line is walked in steps of one pixel of |dx| + |dy| up to, but not
// including, its end point; repeated points are taken once.
void SampleLine(ToolProfile& profile, const std::vector<std::string>& designLines, std::size_t index,
                const DesignScale& scale);
// An arc is walked from its start angle towards its end angle in steps of
// 0.1 / radius, stopping a step short of the end.
void SampleArcCw(ToolProfile& profile, const std::vector<std::string>& designLines, std::size_t index,
                 const DesignScale& scale);
void SampleArcCcw(ToolProfile& profile, const std::vector<std::string>& designLines, std::size_t index,
                  const DesignScale& scale);

}  // namespace trunovo::motion
