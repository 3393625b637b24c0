// The slice view's layout: band sizes, working pictures, origins, the plan
// picture's size and clearing, and the zoom choice.
#include <QPainter>

#include <algorithm>
#include <array>

#include "motion/slice_view/slice_view.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

// Indexed by the zoom radio's item, so the order must match the captions; entry kZoomStartItem (4)
// is full size.
constexpr std::array<float, kZoomItems> kZoomFactors = {0.2f, 0.5f, 0.6f, 0.8f, 1.0f};

}  // namespace

// An item outside 0 to 4, such as -1 for no choice, gives the start item's 1.0.
float ZoomFactorOfItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= kZoomItems) return kZoomFactors[kZoomStartItem];
    return kZoomFactors[static_cast<std::size_t>(itemIndex)];
}

TForm3dSlices::TForm3dSlices(const SliceViewParts& parts) : p_(parts) {}

void TForm3dSlices::FixBitMapSize() {
    const GraphicsState& g = p_.Graphics;
    SliceGeometry& s = Geometry;
    s.BandHeight = g.SideBilletHeight;
    // At least two rows, because the tool's placing divides by BandRows.
    s.BandRows = std::max(2, g.PlanBilletHeight);
    // Halving in integers before doubling makes the cap even: with 7 band rows, a DepthRise of 9
    // becomes 6.
    if (s.DepthRise > s.BandRows) s.DepthRise = s.BandRows / 2 * 2;
    // In the side view the rows don't climb, so TempImage below is only BandHeight tall; DepthRise
    // itself is kept.
    s.RowRise = p_.Display.SideView ? 0 : s.DepthRise;
    s.Window = {g.SliceFirstColumn, g.SliceFirstRow, g.SliceLastColumn, g.SliceLastRow};

    const QImage& image4 = p_.Display.Image4.Image();
    const int width = image4.width();
    TempImage = NewRgb32Picture(width, s.BandHeight + s.RowRise, BackgroundColour);
    NextTempImage = TempImage.copy();
    Image1 = NewRgb32Picture(width, s.BandRows + s.BandHeight, BackgroundColour);
    SideView = NewRgb32Picture(g.PlanBilletWidth, s.BandHeight, BackgroundColour);
    PlanView = NewRgb32Picture(g.PlanBilletWidth, g.PlanBilletHeight, BackgroundColour);
    BackColorImage = NewRgb32Picture(g.PlanBilletWidth, g.PlanBilletHeight, BackgroundColour);
    // The back buffer stands where Image4 does and has its size; until the
    // plan images are sized it follows Image4.
    if (TurnImage.size() != image4.size()) TurnImage = NewRgb32Picture(width, image4.height(), BackgroundColour);
}

void TForm3dSlices::SetUp3dGraphics() {
    FixBitMapSize();
    const GraphicsState& g = p_.Graphics;
    SliceGeometry& s = Geometry;
    const QImage& image4 = p_.Display.Image4.Image();
    s.SliceScale = p_.Display.ZoomScale;
    // Keeps the division in the scale text below from meeting zero.
    s.DepthRise = std::max(1, s.DepthRise);
    // Puts the band's foot on Image4's lower edge: a height of 400, a RowRise of 100 and a
    // BandHeight of 60 give 240.
    s.OriginY = image4.height() - (s.RowRise + s.BandHeight);
    const int obliqueWidth = RoundHalfEven(static_cast<double>(g.PlanBilletHeight) * s.ObliqueShift);
    // Centres the billet with its slant: in a picture 800 wide, a plan 300 by 200 with a shift of
    // 0.5 takes 100 + 300 columns and starts at 200. A billet wider than the picture gives a
    // negative origin.
    s.OriginX = (image4.width() - (obliqueWidth + g.PlanBilletWidth)) / 2;
    LabelScale = "Scale = " + shared::NumberStyle{2}.Fixed(static_cast<double>(s.SliceScale) / s.DepthRise);
}

void TForm3dSlices::SizePlanImages() {
    const MainViewSizes& z = p_.Sizes;
    const int bevel = z.PlanViewPanelBevel;
    const int width = z.PlanViewPanelWidth - 2 * bevel;
    const int height = z.PlanViewPanelHeight - 2 * bevel;
    p_.Display.Image4.SetSize(width, height, platform::kWhite);
    TurnImage = NewRgb32Picture(width, height, platform::kWhite);
    Image4Place = {bevel, bevel};
    Image4Changed();
}

void TForm3dSlices::ClearPlanImage() {
    platform::Canvas& image4 = p_.Display.Image4;
    if (Turning()) {
        image4.SetPenColour(platform::kBlue);
        image4.SetBrushColour(platform::kRed);
        image4.SetBrushStyle(platform::BrushStyle::Solid);
        image4.Rectangle(0, 0, image4.Width(), image4.Height());
        p_.Neighbours.RedrawTurningView();
    } else {
        image4.SetPenColour(PlanBackgroundColour);
        image4.SetBrushColour(PlanBackgroundColour);
        image4.Clear(PlanBackgroundColour);
    }
    const int w = image4.Width();
    const int h = image4.Height();
    // ZoomRect is centred across and stands on the lower edge. At 0.8, a 500 by 300 picture gives
    // columns 50 to 449 and rows 60 to 299; QRect's corners are inclusive, hence the less one.
    const int zoomedWidth = RoundHalfEven(static_cast<double>(w) * ViewZoomFactor);
    const int left = (w - zoomedWidth) / 2;
    ZoomRect = QRect(QPoint(left, h - RoundHalfEven(static_cast<double>(ViewZoomFactor) * h)),
                     QPoint(left + zoomedWidth - 1, h - 1));
    Image4Changed();
}

// Only stores the choice: ZoomRect follows at the next ClearPlanImage and SliceScale at the next
// SetUp3dGraphics, both of which SpeedButton2Click runs.
void TForm3dSlices::RadioGroup1Click(int itemIndex) {
    // The group has no other items to choose.
    if (itemIndex < 0 || itemIndex >= kZoomItems) return;
    ZoomItemIndex = itemIndex;
    ViewZoomFactor = ZoomFactorOfItem(itemIndex);
    p_.Display.ZoomScale = ViewZoomFactor;
}

}  // namespace trunovo::motion
