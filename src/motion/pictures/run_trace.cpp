/*
 * Records the points of a run and replays them as lines on Image4. Points are stored in program
 * units and become pixels only when drawn, so one recording serves whatever zoom and billet place
 * are in force. RunTraceOpen decides whether a new point joins the path or starts another.
 */
#include "motion/pictures/run_trace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "motion/pictures/trace_line.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

// A position far off the billet saturates instead of overflowing.
int SaturatedSum(std::int64_t a, std::int64_t b) { return shared::ClampToInt(a + b); }

}  // namespace

platform::CanvasPoint PlanScreenPoint(const DisplayState& d, int planX, int planY) {
    const double zoom = d.ZoomScale;
    return {SaturatedSum(shared::RoundHalfEven(planX * zoom), d.BilletRect.Left),
            SaturatedSum(shared::RoundHalfEven(planY * zoom), d.BilletRect.Top)};
}

void PlanPixelOf(const GraphicsState& g, float x, float y, int& planX, int& planY) {
    const double scale = g.GraphicsScale;
    planX = shared::RoundHalfEven(x * scale);
    // Rows count downwards while y counts upwards, so y is taken from the height: height 200,
    // scale 2 and y 30 give row 140. Negating in 64 bits keeps the lowest int from overflowing.
    planY = SaturatedSum(g.PlanBilletHeight, -static_cast<std::int64_t>(shared::RoundHalfEven(y * scale)));
}

void AddRunTracePoint(DisplayState& d, float x, float y, bool rapid) {
    if (!d.RunTraceOpen) d.RunTrace.clear();
    d.RunTraceOpen = true;
    // A held step is drawn again in place: one point is enough.
    if (!d.RunTrace.empty() && d.RunTrace.back().X == x && d.RunTrace.back().Y == y) return;
    d.RunTrace.push_back({x, y, rapid});
}

void ClearRunTrace(DisplayState& d) {
    d.RunTrace.clear();
    d.RunTraceOpen = false;
}

void DrawRunTrace(DisplayState& d, const GraphicsState& g) {
    // With no points Image4 and the live trace's start stay untouched, and front() below needs at
    // least one.
    if (d.RunTrace.empty()) return;
    const auto screen = [&](const DisplayState::TracePoint& p) {
        int planX = 0, planY = 0;
        PlanPixelOf(g, p.X, p.Y, planX, planY);
        return PlanScreenPoint(d, planX, planY);
    };
    platform::CanvasPoint from = screen(d.RunTrace.front());
    for (std::size_t k = 1; k < d.RunTrace.size(); ++k) {
        const platform::CanvasPoint to = screen(d.RunTrace[k]);
        // The flag describes the move that ends at point k, so the first point's own flag is not
        // used.
        const bool rapid = d.RunTrace[k].Rapid;
        const int colour = rapid ? platform::kBlack : platform::kBlue;
        DrawTraceLine(d.Image4, from, to, colour, rapid ? TraceStyle::DashDot : TraceStyle::Solid);
        from = to;
    }
    // The run's next step goes on from the last point drawn.
    d.TraceStart = from;
    d.TraceRestart = false;
    ++d.Revision;
}

}  // namespace trunovo::motion
