/*
 * Estimates how long each move takes and keeps the running total and its text in the simulation
 * state. The host hears of the time only when the text changes.
 */
#include "app/job_time.h"

#include <cmath>
#include <cstdint>

#include "shared/number_text.h"

namespace trunovo::app {

std::string JobTimeText(float jobSeconds) {
    const std::int32_t total = shared::RoundHalfEven(jobSeconds);
    // A total of 125 gives "2min 5secs"; minutes are never carried into hours.
    return std::to_string(total / 60) + "min " + std::to_string(total % 60) + "secs";
}

void AddJobTime(SimulationState& sim, const interpreter::InterpreterState& s, SimulationHost& out,
                const shared::Point3& to, bool rapid, float feedRate) {
    // The axis distances are added, not taken along the diagonal: 3 in X and 4 in Y count as 7.
    const float d = std::fabs(to.X - sim.TimedStep.X) + std::fabs(to.Y - sim.TimedStep.Y) +
                    std::fabs(to.Z - sim.TimedStep.Z);
    const auto atRapidRate = [&] { return s.RapidRate > 0 ? d / s.RapidRate * 60.0f : 0.0f; };
    float seconds = 0;
    if (rapid) {
        seconds = atRapidRate();
    } else if (s.FeedPerRevolution) {
        // At 500 revolutions and a feed of 0.2 this is 100 per minute, so a distance of 50 takes
        // 30 seconds.
        const float perMinute = static_cast<float>(s.SpindleSpeed) * feedRate;
        if (perMinute > 0) seconds = d / perMinute * 60.0f;
    } else {
        seconds = feedRate > 0 ? d / feedRate * 60.0f : atRapidRate();
    }
    // One infinite or NaN time would stay in the sum for good.
    if (std::isfinite(seconds)) sim.JobSeconds += seconds;
    std::string text = JobTimeText(sim.JobSeconds);
    if (text != sim.JobTimeText) {
        sim.JobTimeText = std::move(text);
        out.ShowJobTime(sim.JobTimeText);
    }
}

}  // namespace trunovo::app
