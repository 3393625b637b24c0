#include "motion/turning/lathe_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

// As the height grid's sides: a turned part is a few hundred columns long.
constexpr int kMaxColumns = 8192;

}  // namespace

void BuildLatheProfile(LatheProfile& profile, const GraphicsState& graphics, bool fill) {
    const int columns = std::clamp(graphics.PlanBilletWidth, 0, kMaxColumns);
    profile.Records.resize(static_cast<std::size_t>(columns));
    for (LatheRecord& record : profile.Records) {
        if (fill) {
            record.Outer = std::max(graphics.PlanBilletHeight, 0);
            record.Bore = 0;
        }
        record.Changed = 1;
    }
}

void StampLatheProfile(LatheProfile& profile, CutState& cut, const ToolProfile& tool, const GraphicsState& graphics,
                       double zpx, double xpx, const LatheStampSwitches& switches) {
    cut.MaterialCut = false;
    cut.LastStampColumn = shared::RoundHalfEven(zpx);

    const std::size_t pairs = tool.TurnPoints.size();
    const std::size_t stamped = pairs >= 2 ? pairs - 1 : pairs;
    const std::int64_t last = profile.LastIndex();
    bool partOff = false;
    for (std::size_t i = 0; i < stamped; ++i) {
        const TurnProfilePoint& point = tool.TurnPoints[i];
        const std::int64_t col = shared::RoundHalfEven(zpx + point.Dz);
        const std::int32_t row = shared::RoundHalfEven(2.0 * point.Dx + xpx);
        if (std::llabs(col) > last) break;
        if (col > 0 || row >= graphics.PlanBilletHeight) continue;
        LatheRecord& record = profile.Records[static_cast<std::size_t>(-col)];
        if (tool.ExternalTool) {
            // Only a tool that reaches the axis parts the piece off. The
            // bore alone is no sign of it: a groove cut with a tool drawn as
            // internal leaves a "bore" under material the outside tools
            // still turn (a thread running into its relief).
            if (row <= 0 && record.Outer > 0 && switches.PlanViewChecked && !switches.ToolPathChecked) {
                const int column = static_cast<int>(-col);
                cut.PartOffColumn = partOff ? std::max(cut.PartOffColumn, column) : column;
                cut.PartOffPending = true;
                partOff = true;
            }
            // A tool past the axis leaves nothing, not a negative radius.
            const std::int32_t outer = std::max(row, 0);
            if (outer < record.Outer) {
                cut.ChipSize = record.Outer - outer;
                record.Outer = outer;
                record.Changed = 1;
                cut.MaterialCut = true;
            }
        } else if (record.Bore < row && row < record.Outer) {
            record.Bore = row;
            record.Changed = 1;
            cut.MaterialCut = true;
        }
    }
}

}  // namespace trunovo::motion
