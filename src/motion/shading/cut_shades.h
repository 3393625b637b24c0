#pragma once
// The shades of what a cut lays open in the milling views: the floor it
// leaves and the walls standing round it. They follow the depth alone, so
// equal cuts look the same wherever they lie on the billet, and a deeper
// cut looks darker. The cut-surface and side-face pictures are ramps across
// the billet (lit in the middle or at one side); read where a cut lies on
// the plan, they gave one of three equal holes another shade than the
// others, and where the ramp is brightest the shade of the background that
// a cut through shows.
//
// A shade starts from the average colour of its picture, so the material's
// colours, ramp and texture still give the hue and brightness, and every
// channel falls by kDepthDarkening over the billet's depth. Colours are
// integers with red in the low byte, then green, then blue.
#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace trunovo::motion {

// How much darker the bottom of the billet is drawn than its top.
inline constexpr double kDepthDarkening = 128.0;

// Each channel's mean over the picture's pixels, rounded half to even; 0
// for a picture without pixels.
int MeanColour(const QImage& picture);

// The colour at depth pixels below the billet's top (held within 0 ..
// bandHeight): each channel of the average lowered by kDepthDarkening x
// depth / bandHeight, through the shading's colour rule. A billet without
// height gives the average itself.
QRgb DepthShade(int average, std::int64_t depth, int bandHeight);

// The averages of the two pictures the cut shades come from, worked out
// again only when a picture changes.
class CutShades {
public:
    // The floor of a cut leaving height material (depth bandHeight -
    // height).
    QRgb Floor(std::int64_t height) const { return Shade(floorShades_, floor_, height); }
    // The wall of a cut at height above the billet's bottom.
    QRgb Wall(std::int64_t height) const { return Shade(wallShades_, wall_, height); }

    // From the cut-surface and the side-face pictures, for a band of
    // material bandHeight pixels high.
    void Update(const QImage& cutSurface, const QImage& sideFaces, int bandHeight);

private:
    // A pass over a rough surface asks for a shade per run and per wall
    // row: each depth's shade is worked out once, when the averages or the
    // band change (a band too high for a table is worked out each time).
    static constexpr int kMostTabledBand = 1 << 16;
    QRgb Shade(const std::vector<QRgb>& table, int average, std::int64_t height) const {
        if (table.empty()) return DepthShade(average, bandHeight_ - height, bandHeight_);
        return table[static_cast<std::size_t>(std::clamp<std::int64_t>(bandHeight_ - height, 0, bandHeight_))];
    }
    void MakeTables();

    int floor_ = 0, wall_ = 0, bandHeight_ = 0;
    std::vector<QRgb> floorShades_, wallShades_;
    std::int64_t floorKey_ = 0, wallKey_ = 0;
    bool made_ = false;
};

}  // namespace trunovo::motion
