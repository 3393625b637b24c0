#include "services/run/job_time.h"

#include <cmath>
#include <cstdint>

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

void AddJobTime(SimulationState& sim, const interpreter::InterpreterState& s, SimulationHost& out,
                const shared::Point3& to, bool rapid, float feedRate, bool punch) {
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
        const float perMinute = static_cast<float>(s.SpindleSpeed) * feedRate;
        if (perMinute > 0) seconds = d / perMinute * 60.0f;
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
