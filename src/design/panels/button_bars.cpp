/*
 * Computes the rectangles of both bars from the given sizes alone. The tool column grows by
 * stacking each button under the last, and the bar's own rectangle follows from the final button;
 * the lower row is built left to right in two lines. PlaceOf then searches the finished lists by
 * name.
 */
#include "design/panels/button_bars.h"

#include <algorithm>

namespace trunovo::design {
namespace {

constexpr int kRowGap = 6;
constexpr int kFirstLineTop = 3;

// Each button w wide and 6 pixels after the one before, from left 6.
int PlaceLine(std::vector<PlacedButton>& out, std::initializer_list<std::string_view> names, int top, int w, int h) {
    int left = kRowGap;
    for (std::string_view name : names) {
        out.push_back({name, {left, top, w, h}});
        left += w + kRowGap;
    }
    // Where the next button would start, gap included, so the caller can continue the line with
    // other widths.
    return left;
}

}  // namespace

BarRect DesignButtonBars::PlaceOf(std::string_view name) const {
    // The result is relative to the bar the button was found in, so places from different bars
    // cannot be compared directly.
    for (const auto* list : {&ToolButtons, &RowButtons})
        for (const PlacedButton& b : *list)
            if (b.Name == name) return b.Place;
    return {};
}

DesignButtonBars LayoutDesignButtons(const ButtonBarSizes& sizes) {
    DesignButtonBars bars;
    const int w = sizes.ToolButtonWidth, h = sizes.ToolButtonHeight;
    // New drawing and the picture tool first, then the drawing tools, each
    // 2 pixels below the one before.
    bars.ToolButtons.push_back({"NewDrawingButton", {2, 2, w, h}});
    bars.ToolButtons.push_back({"ToolDesign", {2, 2 + h + 2, w, h}});
    // With a height of 21 the tops run 2, 25, 48 and so on.
    int top = bars.ToolButtons.back().Place.Top + h + 2;
    for (std::string_view name :
         {"SlotButton", "LineButton", "PolyLineButton", "ClwArcButton", "AntiClwArcButton", "SquareButton",
          "CircleButton", "HoleButton", "FontButton", "ClipArtButton", "BilletButton", "BilletShape", "DatumButton",
          "SimButton"}) {
        bars.ToolButtons.push_back({name, {2, top, w, h}});
        top += h + 2;
    }
    bars.ToolBar = {2, sizes.ScrollBoxTop + 2, w + 4, bars.ToolButtons.back().Place.Bottom() + 2};

    // A width of 800 gives 680 / 12 = 56; a panel narrower than 120 gives 0 rather than a negative
    // width.
    const int rw = std::max(0, (sizes.PanelCWidth - 120) / 12);
    const int rh = sizes.RowButtonHeight;
    bars.RowButtonWidth = rw;
    std::vector<PlacedButton>& row = bars.RowButtons;
    int left = PlaceLine(row,
                         {"DrawGeom", "EditGeom", "SelectGeom", "OrderButton", "ClearSelectedGeom", "ReverseGeom",
                          "Fillet", "Chamfer", "TrimGeom", "Tangent", "OffsetGeom"},
                         kFirstLineTop, rw, rh);
    row.push_back({"Panel1", {left, kFirstLineTop, rw, rh}});
    left += rw + kRowGap;
    row.push_back({"FastPanel", {left, kFirstLineTop, sizes.FastPanelWidth, rh}});
    left += sizes.FastPanelWidth + kRowGap;
    row.push_back({"FastFeedButton", {left, kFirstLineTop, sizes.FastFeedButtonWidth, rh}});
    const int second = kFirstLineTop + rh + 3;
    PlaceLine(row,
              {"Zoom", "Pan", "Centre", "MoveGeom", "CopyOn", "RotateGeom", "Mirror", "ScaleButton", "Extend", "Undo",
               "Redo", "ChangeButton"},
              second, rw, rh);
    // With a row height of 24 the second line starts at 30 and the row is 57 high.
    bars.RowHeight = second + rh + 3;
    return bars;
}

}  // namespace trunovo::design
