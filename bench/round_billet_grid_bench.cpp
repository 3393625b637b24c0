// A round billet is filled on every New Billet; its ring walk grows with the
// square of the plan view, so the largest views set how long it waits.
#include <benchmark/benchmark.h>

#include <vector>

#include "shared/machine/round_billet_grid.h"

namespace {

using namespace trunovo::shared;

void BM_MakeRoundBilletGrid(benchmark::State& bench) {
    const int width = static_cast<int>(bench.range(0));
    const int height = width * 3 / 5;
    std::vector<std::int32_t> cells(static_cast<std::size_t>((width + 3) * (height + 2)));
    for (auto _ : bench) {
        MakeRoundBilletGrid({cells, width + 3, height + 2}, width, height, 40);
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_MakeRoundBilletGrid)->Arg(200)->Arg(600)->Arg(1200);

}  // namespace
