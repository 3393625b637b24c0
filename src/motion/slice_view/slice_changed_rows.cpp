// The band drawn again only where the cells changed. While the tool cuts,
// a tick's stamps change a few dozen plan rows of hundreds; the rest of the
// band is what the last pass drew. A changed row reaches the picture rows
// from its base line up to its tallest material, before and after the
// change, and every plan row whose pixels reach into those picture rows is
// drawn again there (rows behind it show through where material went, rows
// in front cover it), cut to them, so they come out as a whole pass would
// draw them. Anything else the band depends on (its geometry, the pictures
// it copies from, a new billet, another drawing into the band's pictures)
// makes the next pass a whole one.
#include <algorithm>

#include "motion/slice_view/slice_view.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

TForm3dSlices::BandSource TForm3dSlices::CurrentBandSource() {
    BandSource source;
    source.Geometry = Geometry;
    source.FullHeight = p_.Graphics.SideBilletHeight;
    source.GridGeneration = p_.Grid.Generation();
    source.GridWidth = p_.Grid.Width();
    source.GridHeight = p_.Grid.Height();
    source.Temp = TempImage.cacheKey();
    source.Band = Image1.cacheKey();
    source.Gradient2 = Gradient2().cacheKey();
    source.Gradient3 = Gradient3().cacheKey();
    source.Plan = PlanImage().cacheKey();
    source.Back = BackColorImage.cacheKey();
    source.Background = BackgroundColour;
    return source;
}

void TForm3dSlices::KeepBandSource() {
    bandSource_ = CurrentBandSource();
    bandChanges_ = p_.Grid.Changes();
}

void TForm3dSlices::DrawChangedRows() {
    // The tool is not drawn among the rows here: the back buffer pass that
    // follows takes the band as this pass leaves it.
    BandPass pass;
    pass.ToolAmongRows = false;
    if (bandSource_ != CurrentBandSource() || rowTallest_.size() != static_cast<std::size_t>(p_.Grid.Height())) {
        DrawBand(pass);
        return;
    }
    int first = 0, last = 0;
    if (!p_.Grid.RowsChangedSince(bandChanges_, first, last)) {
        Update.BandRowsDrawn = 0;
        return;
    }

    // The picture rows the changed rows stood in and stand in now: from
    // the base line of the last one up to the tallest material of any,
    // before (as the last pass found it) or after the change.
    const SliceGeometry& s = Geometry;
    const double rowStep = static_cast<double>(s.RowRise) / s.BandRows;
    std::int64_t top = std::numeric_limits<std::int64_t>::max();
    std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    float t = 0.0f;
    for (int i = 0; i <= last; ++i) {
        if (i >= first) {
            std::int32_t tallest = TallestOfRow(i);
            WalkRuns(i, [&](int, int, std::int32_t height) { tallest = std::max(tallest, height); });
            const std::int64_t base = s.BandHeight + shared::RoundHalfEven(t);
            top = std::min(top, base - tallest);
            bottom = std::max(bottom, base + 1);
        }
        t = static_cast<float>(static_cast<double>(t) + rowStep);
    }
    pass.BandRows = {top, bottom};
    DrawBand(pass);
    KeepBandSource();
}

void TForm3dSlices::DrawToolAmongRows() {
    BandPass pass;
    pass.Band = false;
    pass.BackRows = ToolPictureRows();
    DrawBand(pass);
}

}  // namespace trunovo::motion
