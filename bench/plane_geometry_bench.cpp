// Arc angles and move directions are worked out for every move and every arc
// step decision of a run.
#include <benchmark/benchmark.h>

#include "shared/geometry/plane_geometry.h"

namespace {

using trunovo::shared::PlaneGeometry;

void LineAngleRoundTheCircle(benchmark::State& state) {
    PlaneGeometry g;
    for (auto _ : state) {
        for (int i = 0; i < 360; ++i) {
            // x runs over -9 to 9 and y over -11 to 11. As 19 and 23 share no factor, all 360
            // points differ; i = 105 gives (1, 2), the fixed point itself, so a line of no length
            // is timed too.
            const float x = static_cast<float>(i % 19) - 9;
            const float y = static_cast<float>(i % 23) - 11;
            g.LineAngle(1, 2, x, y);
            benchmark::DoNotOptimize(g.LineAngleResult);
        }
    }
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(LineAngleRoundTheCircle);

void ArcEndAnglesBothWays(benchmark::State& state) {
    PlaneGeometry g;
    for (auto _ : state) {
        for (int i = 0; i < 360; ++i) {
            const float x = static_cast<float>(i % 17) - 8;
            const float y = static_cast<float>(i % 13) - 6;
            // (-y, x) is (x, y) turned a quarter about the centre (0, 0), so both ends lie on one
            // radius: i = 62 gives (3, 4) and (-4, 3), radius 5. The flag alternates with i.
            g.ArcEndAngles((i & 1) != 0, 0, 0, x, y, -y, x);
            benchmark::DoNotOptimize(g.ArcStartAngle);
            benchmark::DoNotOptimize(g.ArcEndAngle);
        }
    }
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(ArcEndAnglesBothWays);

}  // namespace
