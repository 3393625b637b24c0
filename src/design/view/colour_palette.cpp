/*
 * Fills the colour strip with adjoining swatches from the shared colour table and redraws the feed
 * or fast line, each picture skipped when it is null.
 */
#include "design/view/colour_palette.h"

#include "design/model/colour_grid.h"
#include "platform/canvas.h"

namespace trunovo::design {

void DrawColourPalette(QImage& colorImage, QImage& fastImage, bool rapidDrawing) {
    using platform::Canvas;
    if (!colorImage.isNull()) {
        Canvas canvas(&colorImage);
        // Whole pixels per swatch: 160 pixels over eight swatches give 20, so swatch 3 runs from
        // 60 to 80, where swatch 4 begins.
        const int w = colorImage.width() / kColourStripSwatches;
        canvas.SetPenColour(platform::kWhite);
        for (int i = 0; i < kColourStripSwatches; ++i) {
            canvas.SetBrushColour(kColourGridColours[static_cast<std::size_t>(i)]);
            const int left = i * w;
            canvas.Rectangle(left, 0, left + w, colorImage.height());
        }
    }
    if (!fastImage.isNull()) {
        Canvas canvas(&fastImage);
        canvas.Clear(platform::kWhite);
        canvas.SetPenColour(0);
        canvas.SetPenStyle(rapidDrawing ? platform::PenStyle::DashDot : platform::PenStyle::Solid);
        const int middle = fastImage.width() / 2;
        canvas.Line(middle, 0, middle, fastImage.height());
    }
}

}  // namespace trunovo::design
