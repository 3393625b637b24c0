#pragma once
// Where everything stands on a panel's character screen. The screen is
// measured in cells of the letter "A" of its font: w wide and h high; the
// placements below are those cells (and the font size in points, the
// screen's inner border b) turned into pixels, relative to the screen's
// top-left corner. W and H are the screen's width and height in pixels.
#include <array>
#include <cstddef>

#include "panels/fanuc/model/panel_variant.h"

namespace trunovo::fanuc {

// The cell of the screen font and of the large position digits, and the
// font's size in points.
struct CellMetrics {
    int Width = 8;
    int Height = 13;
    int FontPoints = 10;
    int LargeWidth = 22;
    int LargeHeight = 37;
};

struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const ScreenRect&) const = default;
};

// Every element of the screen, by the control name the windows give it.
enum class ScreenPart : std::size_t {
    TopLinePanel,
    ActualPosLabel,
    Name,
    Nblock,
    NameLabel,
    NBlockLabel,
    CncEdit,
    CncList,
    ModalPanel,
    MdiPanel,
    MdiGandMList,
    MdiModalList,
    OffsetPageCol1,
    OffsetPageCol2,
    OffsetPageN,
    OffsetPageX,
    OffsetPageZ,
    OffsetPageR,
    OffsetPageT,
    G54PageCol1,
    G54PageCol2,
    XYZPanel,
    PosxLabel,
    PosYlabel,
    PosZlabel,
    X_Axes,
    Y_AXes,
    Z_AXes,
    ActualPosPanel,
    ActualPositionLabel,
    XLetter,
    YLetter,
    ZLetter,
    XLabel,
    Ylabel,
    Zlabel,
    ToolFeedSpeedPanel,
    AdrsEdit,
    Adrs,
    AdrsCursor,
    FeedLabel,
    Speedlabel,
    ToolLabel,
    Modelabel,
    Label1,
    TimeLabel,
    OptionPanel,
    Option1,
    Option2,
    Option3,
    Option4,
    Option5,
    b1,
    b2,
    b3,
    b4,
    b5,
    b6,
    b7,
    b8,
    b9,
    b10,
    GcodePanel,
    GcodeListonLeft,
    GcodeListOnRight,
    EditCursor,
    OffsetCursor,
};
inline constexpr std::size_t kScreenPartCount = static_cast<std::size_t>(ScreenPart::OffsetCursor) + 1;

// The control name of an element ("CncEdit", "b10" ...).
const char* ScreenPartName(ScreenPart part);

struct ScreenLayout {
    // Elements a panel does not have keep an empty rectangle and Present
    // false.
    std::array<ScreenRect, kScreenPartCount> Rects{};
    std::array<bool, kScreenPartCount> Present{};

    const ScreenRect& operator[](ScreenPart part) const { return Rects[static_cast<std::size_t>(part)]; }
    bool Has(ScreenPart part) const { return Present[static_cast<std::size_t>(part)]; }
};

// The screen of size width x height laid out in the variant's cells.
ScreenLayout LayOutScreen(const PanelVariant& variant, const CellMetrics& cell, int width, int height);

// The screen's width: 40 (21i) or 43 (0 panels) cells of "A".
int ScreenWidth(const PanelVariant& variant, const CellMetrics& cell);

// The sizes of the window's parts around the screen, in pixels.
struct PanelFrameSizes {
    int KeyPadWidth = 0;
    int KeyPadHeight = 0;
    int MachineKeysHeight = 0;
    int SoftKeyBarHeight = 0;
};

// The screen's height: on the 21i panels the key pad's height less the
// soft-key bar and a 2-pixel gap; on the 0 panels 18 rows.
int ScreenHeight(const PanelVariant& variant, const CellMetrics& cell, const PanelFrameSizes& frame);

// The 21i key pad's height: as designed, unless the font's rows are taller
// than the design's, when it grows until the screen beside it holds its 16
// rows (title, 12 program rows, 2 status rows, soft-key labels) within the
// bevel, so that no row covers another.
int KeyPadHeight21i(const PanelVariant& variant, const CellMetrics& cell, int designedHeight,
                    int softKeyBarHeight);

// The window's client area in the full layout: the screen (with the 21i
// soft-key bar under it) beside the key pad, over the machine keys.
struct ClientSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const ClientSize&) const = default;
};
ClientSize FullClientSize(const PanelVariant& variant, const CellMetrics& cell, const PanelFrameSizes& frame);

}  // namespace trunovo::fanuc
