// Every simulation tick stamps the tool once per step into the height grid,
// so a stamp's cost bounds how many steps a tick can draw. Measured on a
// 400 x 400 billet for flat and ball-end tools, and for the longest tick:
// 148 stamps along a line with a 20-pixel tool.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "motion/billet/footprint_stamp.h"
#include "motion/billet/stamp_plan.h"

namespace {

using namespace trunovo::motion;

constexpr int kGrid = 400;
constexpr int kFull = 200;

struct Setup {
    HeightGrid Grid;
    CutState Cut;
    ToolShape Tool;
    GraphicsState Graphics;

    Setup(int radius, bool ballEnd) {
        Graphics.SideBilletHeight = kFull;
        Grid.Allocate(kGrid, kGrid, kFull);
        Tool.Profile.MillOffsets.assign(static_cast<std::size_t>(radius) + 2, 0);
        if (ballEnd)
            for (int r = 0; r <= radius; ++r)
                Tool.Profile.MillOffsets[static_cast<std::size_t>(r)] =
                    static_cast<std::int32_t>(std::lround(radius - std::sqrt(double(radius) * radius - double(r) * r)));
        Tool.StampRadius = radius;
        Tool.Plan = BuildRingStampPlan(Tool.Profile.MillOffsets, radius);
        Tool.Generation = 1;
    }
    std::int64_t CellsPerStamp() const {
        std::int64_t cells = 0;
        for (const StampRow& row : Tool.Plan.Rows) cells += row.DxLast - row.DxFirst + 1;
        return cells;
    }
};

// Stamps across the billet row by row, each a pixel on from the last, a
// pixel deeper on every pass.
void BM_Stamp(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    Setup setup(radius, state.range(1) != 0);
    StampTarget target{setup.Grid, setup.Cut, setup.Tool, setup.Graphics, {}, true};
    int x = 0, y = radius, depth = -1;
    for (auto _ : state) {
        setup.Cut.ToolZpx = depth;
        StampToolProfile(target, x, y);
        if (++x == kGrid) {
            x = 0;
            y += 2 * radius + 1;
            if (y >= kGrid) {
                y = radius;
                depth = depth > -kFull ? depth - 1 : -1;
            }
        }
    }
    benchmark::DoNotOptimize(setup.Grid.Row(0));
    state.SetItemsProcessed(state.iterations());
    state.counters["cells"] = benchmark::Counter(static_cast<double>(state.iterations() * setup.CellsPerStamp()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Stamp)
    ->ArgNames({"R", "ball"})
    ->Args({5, 0})
    ->Args({20, 0})
    ->Args({60, 0})
    ->Args({5, 1})
    ->Args({20, 1})
    ->Args({60, 1});

// The longest tick: 148 steps of one pixel along a line, R = 20. The budget
// on the reference machine is 1 ms a tick.
void BM_MaximalTick(benchmark::State& state) {
    Setup setup(20, state.range(0) != 0);
    StampTarget target{setup.Grid, setup.Cut, setup.Tool, setup.Graphics, {}, true};
    int depth = -1;
    for (auto _ : state) {
        setup.Cut.ToolZpx = depth;
        for (int step = 0; step < 148; ++step) StampToolProfile(target, 100 + step, 200);
        depth = depth > -kFull ? depth - 1 : -1;
    }
    benchmark::DoNotOptimize(setup.Grid.Row(0));
    state.counters["stamps"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 148), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MaximalTick)->ArgName("ball")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
