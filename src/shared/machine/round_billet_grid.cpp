#include "shared/machine/round_billet_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/text/number_text.h"

namespace trunovo::shared {

namespace {

constexpr double kFullTurn = 6.283185307179586;

}  // namespace

void MakeRoundBilletGrid(HeightGridCells grid, int planWidth, int planHeight, std::int32_t sideHeight) {
    if (grid.Stride <= 0 || grid.Rows <= 0) return;
    // Rows the cell storage does not hold do not exist.
    const std::size_t stride = static_cast<std::size_t>(grid.Stride);
    const int rows = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(grid.Rows), grid.Cells.size() / stride));
    const auto cell = [&](int x, int y) -> std::int32_t& {
        return grid.Cells[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
    };

    const int lastX = std::min(planWidth, grid.Stride - 1);
    const int lastY = std::min(planHeight, rows - 1);
    for (int y = 0; y <= lastY; ++y)
        for (int x = 0; x <= lastX; ++x) cell(x, y) = 0;

    const int cx = planWidth / 2;
    const int cy = planHeight / 2;
    if (cx < 1) return;
    // The grid is always built around the plan; a plan that does not fit
    // would put the ellipse outside the material, and the rings' work grows
    // with the square of the plan, so such a plan stays empty.
    if (planWidth >= grid.Stride || planHeight >= rows) return;

    // Every ring takes the same angles, so their cosines and sines are
    // worked out once.
    const double step = 0.7 / cx;
    std::vector<double> cosines;
    std::vector<double> sines;
    for (double a = 0; a < kFullTurn; a += step) {
        cosines.push_back(std::cos(a));
        sines.push_back(std::sin(a));
    }
    for (int r = 0; r <= cx; ++r) {
        const double ry = static_cast<double>(r) * cy / cx;
        for (std::size_t i = 0; i < cosines.size(); ++i) {
            const int x = cx + RoundHalfEven(cosines[i] * r);
            const int y = cy + RoundHalfEven(sines[i] * ry);
            if (x >= 0 && y >= 0 && x < grid.Stride && y < rows) cell(x, y) = sideHeight;
        }
    }
}

}  // namespace trunovo::shared
