#include "services/run/job_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/machine/surface_speed.h"
#include "shared/text/number_text.h"

namespace trunovo::services {

std::string JobTimeText(float jobSeconds) {
    const std::int32_t total = shared::RoundHalfEven(jobSeconds);
    return std::to_string(total / 60) + "min " + std::to_string(total % 60) + "secs";
}

std::optional<float> RamStepSeconds(const SimulationState& sim, const interpreter::InterpreterState& s,
                                    const shared::Point3& to) {
    const shared::Point3& from = sim.TimedStep;
    if (to.X != from.X || to.Y != from.Y || to.Z == from.Z) return std::nullopt;
    // A strike runs the ram from the upper height to the lower and back:
    // twice the stroke in the strike's time. (The ram's travel used to be
    // timed as a feed, 6.6 s a strike at the default 500 mm/min.)
    const float stroke = std::fabs(s.PunchZ.Upper - s.PunchZ.Lower);
    if (!(stroke > 0)) return std::nullopt;
    return std::fabs(to.Z - from.Z) / (2 * stroke) * kPunchStrokeSeconds;
}

namespace {

// Pieces a step under constant surface speed is cut into, each timed at the
// spindle speed of its middle diameter: the speed follows the diameter
// along a facing step from the rim to the axis.
constexpr int kSurfaceSpeedPieces = 16;

// The time of a step of length d at a feed per revolution.
float PerRevolutionSeconds(const SimulationState& sim, const interpreter::InterpreterState& s,
                           const JobTimeMachine& machine, const shared::Point3& to, float d, float feed) {
    if (!s.ConstantSurfaceSpeedOn) {
        const float perMinute = static_cast<float>(s.SpindleSpeed) * feed;
        return perMinute > 0 ? d / perMinute * 60.0f : 0.0f;
    }
    if (!(feed > 0) || !(d > 0)) return 0;
    // The axis of the spindle, where the tip's diameter is 0, as the lathe's
    // X words are resolved (the finishing allowance is where the tip is).
    const double offset = s.ToolOffsetActive ? machine.Tools.Number(s.OffsetRow, 2) : 0.0f;
    const double axis = static_cast<double>(s.WorkDatum.X) + s.DatumShift.X + offset;
    const double from = 2 * (sim.TimedStep.X - axis);
    const double end = 2 * (to.X - axis);
    const int pieces = from == end ? 1 : kSurfaceSpeedPieces;
    const double highest = machine.Values.MaxSpindleSpeed;
    double minutes = 0;
    for (int i = 0; i < pieces; ++i) {
        const double diameter = from + (end - from) * (i + 0.5) / pieces;
        const double speed =
            std::min(highest, shared::SurfaceSpindleSpeed(s.SurfaceSpeed, diameter, machine.Metric));
        if (!(speed > 0)) return 0;
        minutes += d / pieces / (feed * speed);
    }
    return static_cast<float>(minutes * 60.0);
}

}  // namespace

void AddJobTime(SimulationState& sim, const interpreter::InterpreterState& s, const JobTimeMachine& machine,
                SimulationHost& out, const shared::Point3& to, bool rapid, float feedRate, bool punch) {
    // The length of the step, the straight line between its ends. (The
    // travel of the three axes used to be added together, so that a
    // diagonal took up to half as long again as its length at the feed.)
    const float d = std::hypot(to.X - sim.TimedStep.X, to.Y - sim.TimedStep.Y, to.Z - sim.TimedStep.Z);
    const auto atRapidRate = [&] { return s.RapidRate > 0 ? d / s.RapidRate * 60.0f : 0.0f; };
    float seconds = 0;
    const std::optional<float> ram = punch ? RamStepSeconds(sim, s, to) : std::nullopt;
    if (ram) {
        seconds = *ram;
    } else if (rapid) {
        seconds = atRapidRate();
    } else if (s.FeedPerRevolution) {
        seconds = PerRevolutionSeconds(sim, s, machine, to, d, feedRate);
    } else {
        seconds = feedRate > 0 ? d / feedRate * 60.0f : atRapidRate();
    }
    if (std::isfinite(seconds)) sim.JobSeconds += seconds;
    const std::int32_t whole = shared::RoundHalfEven(sim.JobSeconds);
    if (whole == sim.JobTimeTextSeconds) return;
    sim.JobTimeTextSeconds = whole;
    std::string text = JobTimeText(sim.JobSeconds);
    if (text != sim.JobTimeText) {
        sim.JobTimeText = std::move(text);
        out.ShowJobTime(sim.JobTimeText);
    }
}

}  // namespace trunovo::services
