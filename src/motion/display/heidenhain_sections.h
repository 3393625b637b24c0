#pragma once
// The pictures of the Heidenhain graphics screen drawn straight from the
// height grid: the top and side sections along the cut lines, the plan with
// an edge wherever the depth changes, and the plan shaded by depth. Every
// line is along a row or a column, so they are put in as pixels, clipped to
// the picture.
//
// A cell of 0 (cut through, or outside a round billet) is no material in
// every one of them: a section drops to its base line there, the contour
// plan draws an edge around it, and the shaded plan leaves it black.
#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

#include "motion/billet/height_grid.h"

namespace trunovo::motion {

// The screen's colours, from the Heidenhain depth ramp: the edge colour is
// its pixel (1, 2) and the colour of a depth h its pixel (h, 2); depths
// past the ramp's end take its last column, and a depth of 0 is black.
class HeidenhainInk {
public:
    explicit HeidenhainInk(const QImage& ramp);
    QRgb Edge() const { return edge_; }
    QRgb Depth(std::int64_t height) const;

private:
    QRgb edge_;
    std::vector<QRgb> ramp_;
};

// A section's height of a cell value: one below the value, so that uncut
// material stands a pixel row under the frame; no material for 0.
inline int SectionLevel(std::int32_t value) { return value <= 0 ? 0 : value - 1; }

// A line along a row or a column, both ends included, clipped to the
// picture.
void AxisLine(QImage& picture, int x1, int y1, int x2, int y2, QRgb colour);
// The picture black with a one-pixel frame in the colour.
void BlackWithFrame(QImage& picture, QRgb frame);

struct SectionInputs {
    const HeightGrid& Grid;
    int GridWidth = 0;   // columns drawn (from 0)
    int GridHeight = 0;  // rows drawn (from 0)
    int UncutHeight = 0; // D: side pixels of uncut material
    float Scale = 1.0f;  // picture pixels per cell
};

// The billet cut open along grid row `row`, seen from the front: depth runs
// down from the top. Outside the grid the section stays empty in its frame.
void DrawTopSection(QImage& picture, const SectionInputs& in, QRgb edge, int row);
// The billet cut open along grid column `column`, seen from the side: the
// height runs to the right from the left edge.
void DrawSideSection(QImage& picture, const SectionInputs& in, QRgb edge, int column);
// The plan with an edge where a cell differs from its right or lower
// neighbour, and along the picture's border, over the pixels of `window`
// (clipped to the picture). Only edge pixels are set.
void DrawContourPlan(QImage& picture, const SectionInputs& in, QRgb edge, const QRect& window);
// The plan in depth colours, a row of equal cells at a time.
void DrawShadedPlan(QImage& picture, const SectionInputs& in, const HeidenhainInk& ink);

}  // namespace trunovo::motion
