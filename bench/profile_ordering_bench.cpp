// Order is pressed on whole contours; one of 2,000 segments must chain well
// within what a user waits for after a click: under 300 ms. The contour is a
// closed 2,000-sided polygon whose sides were drawn in a shuffled order,
// every third one backwards, with a small gap before every fifth, so all
// three ways of taking a side are exercised: exact neighbours, sides turned
// round and gaps closed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "design_model_rig.h"
#include "design/entities/entity_constructors.h"
#include "design/toolpaths/profile_ordering.h"

namespace {

using namespace trunovo;

struct OrderingBench : bench::DesignModelRig {
};

// The sides of the polygon, shuffled with a fixed seed, drawn afresh; the
// first drawn is picked.
void DrawShuffledPolygon(design::DesignModel& m, int sides) {
    std::vector<int> order(static_cast<std::size_t>(sides));
    for (int k = 0; k < sides; ++k) order[static_cast<std::size_t>(k)] = k;
    std::mt19937 random(12345);
    std::shuffle(order.begin(), order.end(), random);
    m.Entities.Clear();
    m.ToolpathList.Clear();
    m.Modes.DrawTool = 2;
    const auto corner = [&](int k, float gap) {
        const double a = 2 * 3.14159265358979 * k / sides;
        return shared::Point2{static_cast<float>((100 + gap) * std::cos(a)), static_cast<float>(100 * std::sin(a))};
    };
    for (int k : order) {
        const shared::Point2 a = corner(k, k % 5 == 0 ? 0.05f : 0), b = corner(k + 1, 0);
        if (k % 3 == 0) {
            design::AddTraverse(m, b, a);
        } else {
            design::AddTraverse(m, a, b);
        }
    }
    m.Geom(1).Selected = 1;
    m.ToolpathList.Add(1);
}

void BM_OrderShuffledContour(benchmark::State& state) {
    OrderingBench b;
    const int sides = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DrawShuffledPolygon(b.Model, sides);
        state.ResumeTiming();
        design::OrderProfile(b.Model, false);
        benchmark::DoNotOptimize(b.Model.ToolpathList.Count());
    }
    if (b.Model.ToolpathList.Count() != sides) state.SkipWithError("the contour did not close");
}
BENCHMARK(BM_OrderShuffledContour)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
