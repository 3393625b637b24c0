// The tool in the slice view: drawn a plan row at a time into the back
// buffer, so that the band pass can put material rows in front of it.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "motion/slice_view/slice_view.h"
#include "motion/tools/tool_footprint.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

// Tool places come from positions far off the billet as saturated values;
// the sums below are made in 64 bits and held in the range of a picture's
// coordinates (anything beyond draws nothing).
int PictureCoordinate(std::int64_t value) {
    constexpr std::int64_t kFar = 4 * static_cast<std::int64_t>(platform::Canvas::kMaxSide);
    return static_cast<int>(std::clamp(value, -kFar, kFar));
}

// The column of plan row r's tool centre, and the top of the tool picture in
// that row.
struct ToolRowPlace {
    int Centre = 0;
    int Top = 0;
};

ToolRowPlace PlaceToolRow(const SliceGeometry& s, const DisplayState& d, int toolPanelHeight, int r) {
    ToolRowPlace place;
    place.Centre = PictureCoordinate(
        static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(r) * s.ObliqueShift + d.ToolPixelColumn)) + s.OriginX);
    const double drop = static_cast<double>(s.DepthRise) / s.BandRows * r - d.ToolPixelDepth;
    place.Top = PictureCoordinate(static_cast<std::int64_t>(RoundHalfEven(drop)) - toolPanelHeight + s.OriginY -
                                  s.BottomMargin);
    return place;
}

}  // namespace

bool TForm3dSlices::PunchShapeTool() const {
    if (!p_.Host.Control().Is(shared::ControlType::CNCGravik)) return false;
    const std::string& type = p_.Host.Tools().Cell(p_.State.CurrentToolRow, 1);
    return type.find('#') == std::string::npos;
}

void TForm3dSlices::DrawToolRow(int r, QImage& target) {
    if (PunchShapeTool())
        DrawPunchToolRow(r, target);
    else
        DrawTool(r, target);
}

void TForm3dSlices::DrawTool(int r, QImage& target) {
    const SliceGeometry& s = Geometry;
    const DisplayState& disp = p_.Display;
    const ToolShape& tool = p_.Tool;
    if (s.BandRows == 0 || !View3d()) return;
    const std::int64_t d = std::abs(static_cast<std::int64_t>(r) - disp.ToolPixelRow);
    if (d > tool.FootprintSize) return;
    const int row = static_cast<int>(d);

    const ToolRowPlace place = PlaceToolRow(s, disp, p_.Shading.Gradient1Panel.Height, r);
    const QImage& body = Gradient1();
    const double middle = body.width() / 2.0;
    // Nested strips: each run of equal depth ends a strip as wide as the
    // tool is out to there, cut short at the bottom by the run's depth.
    const auto strip = [&](int h, std::int32_t l) {
        const int left = RoundHalfEven(middle - h);
        const std::int64_t height = static_cast<std::int64_t>(body.height()) - l;
        if (height <= 0) return;
        CopyBlock(body, left, 0, left + 2 * h, PictureCoordinate(height), target, place.Centre - h, place.Top);
    };
    bool inRun = false;
    std::int32_t l = 0, latest = 0;
    const int last = tool.FootprintSize - 1;
    for (int i = 0; i <= last; ++i) {
        const std::int32_t value = FootprintCell(tool, i, row);
        if (!inRun) {
            if (value == kFootprintUsed) continue;
            inRun = true;
            l = latest = value;
        } else if (value != kFootprintUsed) {
            latest = value;
        }
        if (latest != l || i == last || value == kFootprintUsed) {
            strip(i, l);
            l = latest;
            if (value == kFootprintUsed) inRun = false;
        }
    }
}

void TForm3dSlices::DrawPunchToolRow(int r, QImage& target) {
    if (!View3d() || p_.Punch == nullptr) return;
    const PunchShape& punch = *p_.Punch;
    const int size = punch.Size;
    const std::int64_t k = static_cast<std::int64_t>(r) - p_.Display.ToolPixelRow + size / 2;
    if (size < 3 || k < 0 || k > size - 1 || k >= static_cast<std::int64_t>(punch.Rows.size())) return;
    const PunchRowSpan& span = punch.Rows[static_cast<std::size_t>(k)];
    const int height = p_.Shading.Gradient1Panel.Height;
    const ToolRowPlace place = PlaceToolRow(Geometry, p_.Display, height, r);
    CopyBlock(Gradient1(), 0, 0, span.Width, height, target, PictureCoordinate(static_cast<std::int64_t>(place.Centre) + span.Left),
              place.Top);
}

TForm3dSlices::RowWindow TForm3dSlices::ToolPictureRows() {
    // Every plan row a tool or punch draws in: its footprint's, its radius's
    // and a punch shape's rows about the tool's row.
    const std::int64_t reach = std::max<std::int64_t>(
        {p_.Tool.FootprintSize, std::clamp(p_.ToolRadiusPx, 0, kMaxToolRadiusPx), p_.Punch ? p_.Punch->Size : 0});
    const int height = std::max(p_.Shading.Gradient1Panel.Height, Gradient1().height());
    const int f = TurnImage.height() - Geometry.RowRise - Geometry.BandHeight - Geometry.BottomMargin;
    RowWindow rows{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    const std::int64_t centre = p_.Display.ToolPixelRow;
    for (std::int64_t r = centre - reach - 1; r <= centre + reach + 1; ++r) {
        const int row = static_cast<int>(std::clamp<std::int64_t>(r, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max()));
        const std::int64_t top = PlaceToolRow(Geometry, p_.Display, p_.Shading.Gradient1Panel.Height, row).Top;
        rows.Top = std::min(rows.Top, top - f);
        rows.Bottom = std::max(rows.Bottom, top + std::max(height, 0) - f);
    }
    return rows;
}

void TForm3dSlices::ToolTimerTimer() {
    if (Turning()) {
        p_.Neighbours.MoveTurnToolHolder();
        return;
    }
    if (PunchShapeTool()) p_.ToolRadiusPx = (p_.Punch != nullptr ? p_.Punch->Size : 0) / 2 - 1;
    if (p_.Display.SideView) return;
    const std::int64_t radius = std::clamp(p_.ToolRadiusPx, 0, kMaxToolRadiusPx);
    const std::int64_t centre = p_.Display.ToolPixelRow;
    const std::int64_t first = std::max<std::int64_t>(centre - radius, std::numeric_limits<int>::min());
    const std::int64_t last = std::min<std::int64_t>(centre + radius, std::numeric_limits<int>::max());
    for (std::int64_t r = first; r <= last; ++r) DrawToolRow(static_cast<int>(r), TurnImage);
}

}  // namespace trunovo::motion
