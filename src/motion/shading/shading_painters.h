#pragma once
// The painters that fill the shading pictures from one base colour. Every
// painter draws one-pixel lines from edge to edge: rows (line i at row i,
// or at H - i when drawn in reverse) or columns (column i, or W - i); W and
// H are the picture's width and height. The brightness of a line comes
// from an accumulator t kept in single precision, v = round(t) + offset,
// through ShadeColour. A picture without pixels is left as it is, and a
// ramp whose step would divide by zero does not grow.
#include <QImage>

#include "platform/random_source.h"

namespace trunovo::motion {

// Brightness 0 to 255 over H + 1 rows (along the height) or W + 1 columns.
void PaintLinearRamp(QImage& picture, int base, bool forward, bool alongHeight, int offset);

// The Heidenhain depth colours over columns 0 .. width (the picture must be
// at least width + 1 wide to hold them all): brightness round(t) - 10 with
// t growing by 255 / width, the last five lines pure yellow.
void PaintHeidenhainDepthRamp(QImage& picture, int base, bool forward, int width);

// A grained ramp over columns: two passes from the edges towards the
// middle, t following half or a quarter of the column number at random.
void PaintCylinderRamp(QImage& picture, int base, bool forward, int offset, platform::RandomSource& random);

// Overlapping rings of random brightness on a 10 by 16 pixel lattice,
// growing lighter from left to right.
void PaintCircleTexture(QImage& picture, int base, int offset, platform::RandomSource& random);

// A turned surface: every column x up to H div 2 holds a ramp from its ends
// to its middle row. Lit in the middle (start 1, rising by k / x) or, while
// the spindle turns, darkened (start 110 for the side faces, 190 for the
// plan, falling by k / x); k is 242.25 for the side faces, 191.25 otherwise.
struct WedgeShade {
    bool SideFaces = false;
    bool SpinShade = false;
};
void PaintWedgeShade(QImage& picture, int base, int offset, WedgeShade wedge);

// Dark at both edges, brightest in the middle: two passes of H div 2 (or
// W div 2) lines each, t growing by 255 / (H div 2).
void PaintBandRamp(QImage& picture, int base, bool forward, bool alongHeight, int offset);

// The tool body. Along the height (a lathe) the band ramp with the given
// offset, only the first row when H div 2 < 1. Over columns, two passes
// from the edges with t growing by 200 / (W / 2) and no offset; with
// stripes (a punch that is not round) t is 50 for each pass's first line
// and random 0 to 9 for every other line.
void PaintDoubleRamp(QImage& picture, int base, bool forward, bool alongHeight, int offset, bool stripes,
                     platform::RandomSource& random);

}  // namespace trunovo::motion
