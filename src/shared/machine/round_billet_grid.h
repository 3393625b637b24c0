#pragma once
// A round milling billet: the height grid holds full-height material inside
// the ellipse inscribed in the plan view and nothing outside it. The grid
// itself belongs to the simulation; this fill sees it as row-major cells.
#include <cstdint>
#include <span>

namespace trunovo::shared {

// Cell [x][y] is Cells[y * Stride + x]; Rows rows of Stride cells.
struct HeightGridCells {
    std::span<std::int32_t> Cells;
    int Stride = 0;
    int Rows = 0;
};

// Empties cells [0..planWidth] x [0..planHeight], then walks rings of radius
// 0 .. planWidth div 2 about the plan's centre (the angle step 0.7 / the
// half-width, Y scaled by half-height / half-width, coordinates rounded half
// to even) and sets each cell met to sideHeight. Only cells inside the grid
// are written. A plan narrower than 2 pixels, or one the grid cannot hold,
// is left empty.
void MakeRoundBilletGrid(HeightGridCells grid, int planWidth, int planHeight, std::int32_t sideHeight);

}  // namespace trunovo::shared
