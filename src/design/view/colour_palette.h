#pragma once
// The colour box of the lower button row: eight swatches to choose the
// colour of new and selected entities, and beside them the feed/fast
// indicator, a line through the middle that is dash-dotted while new lines
// are fast traverses.
#include <QImage>

namespace trunovo::design {

// Paints both pictures whole; a picture of no size is left alone.
void DrawColourPalette(QImage& colorImage, QImage& fastImage, bool rapidDrawing);

}  // namespace trunovo::design
