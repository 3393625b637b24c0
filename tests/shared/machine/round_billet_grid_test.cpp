#include "shared/machine/round_billet_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace trunovo::shared {
namespace {

constexpr std::int32_t kFull = 40;
constexpr std::int32_t kStale = 7;

// A grid larger than the plan, as the billet set-up builds it, holding stale
// heights from an earlier billet.
struct Grid {
    int Stride;
    int Rows;
    std::vector<std::int32_t> Cells;
    Grid(int stride, int rows)
        : Stride(stride), Rows(rows), Cells(static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows), kStale) {}
    HeightGridCells View() { return {Cells, Stride, Rows}; }
    std::int32_t At(int x, int y) const { return Cells[static_cast<std::size_t>(y * Stride + x)]; }
};

// Where the ellipse (half-axes 50 and 30 about (50, 30)) lies relative to a cell.
double EllipseMeasure(int x, int y, double grow) {
    const double dx = (x - 50) / (50 + grow);
    const double dy = (y - 30) / (30 + grow);
    return dx * dx + dy * dy;
}

TEST(MakeRoundBilletGrid, FillsTheInscribedEllipseAndEmptiesTheCorners) {
    Grid grid(103, 62);
    MakeRoundBilletGrid(grid.View(), 100, 60, kFull);
    // The rings leave no hole inside; the rim cells they step over diagonally
    // may stay empty, so the test allows one cell either way.
    int full = 0;
    for (int y = 0; y <= 60; ++y)
        for (int x = 0; x <= 100; ++x) {
            if (EllipseMeasure(x, y, -1) <= 1) {
                EXPECT_EQ(grid.At(x, y), kFull) << x << "," << y;
            }
            if (EllipseMeasure(x, y, 1.5) > 1) {
                EXPECT_EQ(grid.At(x, y), 0) << x << "," << y;
            }
            full += grid.At(x, y) == kFull;
        }
    // The ends of both axes, the centre; the area of the ellipse.
    for (auto [x, y] : {std::pair{0, 30}, {100, 30}, {50, 0}, {50, 60}, {50, 30}}) EXPECT_EQ(grid.At(x, y), kFull);
    EXPECT_NEAR(full, 3.14159 * 50 * 30, 150);
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {0, 60}, {100, 60}}) EXPECT_EQ(grid.At(x, y), 0) << x << "," << y;
    // Cells beyond the plan keep what they held.
    EXPECT_EQ(grid.At(101, 10), kStale);
    EXPECT_EQ(grid.At(10, 61), kStale);
}

TEST(MakeRoundBilletGrid, PlansItCannotFillLeaveTheGridEmptyWithoutWritingOutside) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1, 60}, Case{0, 0}, Case{-5, 10}, Case{500, 60}, Case{100, 900}}) {
        Grid grid(103, 62);
        MakeRoundBilletGrid(grid.View(), c.width, c.height, kFull);
        for (int y = 0; y < grid.Rows; ++y)
            for (int x = 0; x < grid.Stride; ++x) {
                const bool inPlan = x <= c.width && y <= c.height;
                ASSERT_EQ(grid.At(x, y), inPlan ? 0 : kStale) << c.width << "x" << c.height << " at " << x << "," << y;
            }
    }
    // A view whose storage is shorter than its rows claim.
    std::vector<std::int32_t> cells(50, kStale);
    MakeRoundBilletGrid({cells, 10, 100}, 8, 8, kFull);
    MakeRoundBilletGrid({{}, 0, 0}, 8, 8, kFull);
}

}  // namespace
}  // namespace trunovo::shared
