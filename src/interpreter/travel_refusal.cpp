#include "interpreter/travel_refusal.h"

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/current_line_display.h"
#include "interpreter/interpreter_context.h"
#include "interpreter/jog_and_limits.h"

namespace trunovo::interpreter {

namespace {

// Keeps the travel messages until the refused block's line is shown, so
// that the box stands over the block it names.
class HeldMessages final : public shared::Messenger {
public:
    void ShowMessagePaused(const std::string& text) override { Texts.push_back(text); }
    std::vector<std::string> Texts;
};

}  // namespace

bool RefuseMoveBeyondTravel(InterpreterContext& c, const Point3& end) {
    if (c.Host.Switches().MachineLink) return false;
    const shared::MachineValues& values = c.Host.Values();
    const shared::AxisLimits& limits = values.TravelLimits;
    const Point3& ranges = values.TravelRanges;
    // An axis left unchecked is put at its lower limit, which is inside.
    const float x = ranges.X > 0 ? end.X : limits.MinX;
    const float y = ranges.Y > 0 ? end.Y : limits.MinY;
    const float z = ranges.Z > 0 ? std::min(end.Z, limits.MaxZ) : limits.MinZ;
    HeldMessages held;
    const TravelCheck check{values, c.Host.SupervisorMode(), c.Host.TurningMode(), held, c.Messages};
    if (!CheckTravelLimits(check, x, y, z)) return false;
    ShowCurrentLine(c, c.State.CurrentLine);
    for (const std::string& text : held.Texts) c.Control.ShowMessagePaused(text);
    c.Control.ResetButtonClick(false);
    return true;
}

}  // namespace trunovo::interpreter
