// Fitting the drawing (Centre) in every plane, the zoom step about the
// image's centre, the pan, and the grid's spacing and refusal.
#include <gtest/gtest.h>

#include "design/view/redraw_fixture.h"

namespace trunovo::design {
namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kWhite;

struct ViewFitTest : RedrawFixture {
    ViewFitTest() { Image = QImage(400, 300, QImage::Format_RGB32); }
    FitOutcome Centre() { return Redraw.CentreClick(Image, 420, 330); }
};

TEST_F(ViewFitTest, CentreFitsTheDrawingTo70PercentWithEachPlanesPlacement) {
    // Extents x 10 … 30, y −5 … 5 on a 400 × 300 image: zoom
    // 0.7 × min(300 / 10, 400 / 20) = 14; scaled x1 = 140, y1 = −70,
    // l = 280, k = 140.
    struct Case {
        std::int16_t Plane;
        std::int32_t OffsetX, OffsetY;
    };
    const Case cases[] = {
        {drawing_plane::XY, (120 / 2) - 140, (160 / 2) + 70},
        {drawing_plane::XZ, (120 / 2) - 140, (140 / 2) + 70},
        {drawing_plane::YZ, (280 / 2) - 140, (140 / 2) + 70},
        {drawing_plane::ZX, (120 / 2) - 140, (160 / 2) + 70},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        Model.CurrentPlane = c.Plane;
        Model.PlaneButtons.Press(c.Plane);
        AddLine(geom_type::LinearTraverse, 10, -5, 30, -5, kBlue, c.Plane);
        const int second = AddLine(geom_type::LinearTraverse, 30, -5, 30, 5, kBlue, c.Plane);
        Model.Geom(second).Selected = 1;
        AddLine(geom_type::ActiveDatum, -100, -100, -100, -100, kBlack, c.Plane);  // datums do not count
        EXPECT_TRUE(Centre().Repainted);
        EXPECT_FLOAT_EQ(Model.View.ViewZoom, 14.0f) << c.Plane;
        EXPECT_EQ(Model.View.ViewOffsetX, c.OffsetX) << c.Plane;
        EXPECT_EQ(Model.View.ViewOffsetY, c.OffsetY) << c.Plane;
        // The list built for the fit is gone again, with the selection.
        EXPECT_TRUE(Model.ToolpathList.Empty());
        EXPECT_EQ(Model.Geom(second).Selected, 0);
    }
    // In XY the bottom line, drawing row −5, is on pixel row
    // 300 − (−70 + 150) = 220, from x 60 to 340.
    Model.Entities.Clear();
    Model.CurrentPlane = drawing_plane::XY;
    Model.PlaneButtons.Press(drawing_plane::XY);
    AddLine(geom_type::LinearTraverse, 10, -5, 30, -5, kBlue);
    AddLine(geom_type::LinearTraverse, 30, -5, 30, 5, kBlue);
    Centre();
    EXPECT_EQ(PixelAt(100, 220), kBlue);
    EXPECT_EQ(PixelAt(340, 120), kBlue);
}

TEST_F(ViewFitTest, CentreTakesTheExtremesAnArcPassesThrough) {
    // A half circle of radius 10 above the origin: x −10 … 10, y 0 … 10,
    // though both ends lie on y = 0. Zoom 14, x1 = −140.
    AddCurve(geom_type::AnticlockwiseArc, 0, 0, 10, 0, 3.1415927f, kBlue);
    Centre();
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, 14.0f);
    EXPECT_EQ(Model.View.ViewOffsetX, 60 + 140);
    EXPECT_EQ(Model.View.ViewOffsetY, 80);
    // The top of the arc: pixel row 300 − (140 + 80) = 80.
    EXPECT_EQ(PixelAt(200, 80), kBlue);
}

TEST_F(ViewFitTest, CentreFitsOnlyTheListedEntitiesAndKeepsTheList) {
    AddLine(geom_type::LinearTraverse, 10, -5, 30, -5, kBlue);
    AddLine(geom_type::LinearTraverse, -500, -500, 500, 500, kBlue);
    Model.ToolpathList.Add(1);
    Centre();
    // w = 20, h = 0 taken as 5: zoom 0.7 × min(60, 20) = 14; k = 0.
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, 14.0f);
    EXPECT_EQ(Model.View.ViewOffsetX, 60 - 140);
    EXPECT_EQ(Model.View.ViewOffsetY, 150 + 70);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{"1"});
}

TEST_F(ViewFitTest, CentreOfAnEmptyDrawingPutsTheOriginInTheScrollBoxsMiddle) {
    AddLine(geom_type::ActiveDatum, 3, 3, 3, 3, kBlack);
    const int hidden = AddLine(geom_type::LinearTraverse, 0, 0, 5, 5, kBlack);
    Model.Geom(hidden).Hidden = 1;
    Image.fill(Qt::gray);
    const QImage before = Image.copy();
    const float zoom = Model.View.ViewZoom;
    EXPECT_FALSE(Centre().Repainted);
    EXPECT_EQ(Model.View.ViewOffsetX, 210);
    EXPECT_EQ(Model.View.ViewOffsetY, 165);
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, zoom);
    EXPECT_EQ(Image, before);
    EXPECT_TRUE(Model.ToolpathList.Empty());
}

TEST_F(ViewFitTest, ZoomAboutCentreKeepsTheCentrePixel) {
    Model.View.ViewOffsetX = 37;
    Model.View.ViewOffsetY = -12;
    // The drawing point under the image's centre (200, 150).
    AddLine(geom_type::Point, 16.3f, 16.2f, 16.3f, 16.2f, kBlue);
    Redraw.ZoomAboutCentre(Image, 1 / 0.75f);
    EXPECT_EQ(Model.View.ViewOffsetX, 200 - 217);  // 200 + round((37 − 200) × 4/3)
    EXPECT_EQ(Model.View.ViewOffsetY, 150 - 216);  // 150 + round((−12 − 150) × 4/3)
    EXPECT_EQ(Model.View.WorldToScreenX(16.3f), 200);
    EXPECT_EQ(Model.View.WorldToScreenY(16.2f), 150);
    EXPECT_EQ(PixelAt(200, 150), kBlue);
    Redraw.ZoomAboutCentre(Image, 0.75f);
    EXPECT_NEAR(Model.View.ViewZoom, 10.0f, 1e-5);
    EXPECT_EQ(PixelAt(200, 150), kBlue);
    // A factor that would leave no usable zoom changes nothing.
    const ViewTransform kept = Model.View;
    Redraw.ZoomAboutCentre(Image, 0);
    EXPECT_EQ(Model.View.ViewZoom, kept.ViewZoom);
    EXPECT_EQ(Model.View.ViewOffsetX, kept.ViewOffsetX);
}

TEST_F(ViewFitTest, APixelTurnsBackIntoTheDrawingPointUnderIt) {
    // Zoom 10, origin at (100, 300 − 100): pixel (150, 170) is (5, 3); in
    // YZ the first axis runs from the right edge.
    const shared::Point2 xy = Redraw.ScreenToDrawing(150, 170, Image);
    EXPECT_FLOAT_EQ(xy.X, 5);
    EXPECT_FLOAT_EQ(xy.Y, 3);
    Model.PlaneButtons.Press(drawing_plane::YZ);
    EXPECT_FLOAT_EQ(Redraw.ScreenToDrawing(250, 170, Image).X, 5);
}

TEST_F(ViewFitTest, PanMovesTheDrawingWithTheMouseInEveryPlane) {
    struct Case {
        int PanSignX;
        std::int32_t OffsetX;
    };
    // Mouse from (50, 50) to (60, 45): the drawing follows right and up.
    for (const Case& c : {Case{-1, 110}, Case{1, 90}}) {
        Model.View.ViewOffsetX = 100;
        Model.View.ViewOffsetY = 100;
        Model.View.PanSignX = c.PanSignX;
        Redraw.Display().Gridon = true;
        Model.Settings.GridValue = "10";
        Redraw.BeginPan(50, 50);
        Redraw.PanView(Image, 60, 45);
        EXPECT_EQ(Model.View.ViewOffsetX, c.OffsetX);
        EXPECT_EQ(Model.View.ViewOffsetY, 105);
        // No grid while the view is dragged; it returns at the release.
        // Its spacing is 100 pixels about the datum at (offset, 300 − 105).
        EXPECT_EQ(PixelAt(c.OffsetX + 100, 95), kWhite);
        Redraw.EndPan(Image);
        EXPECT_FALSE(Redraw.Display().Panning);
        EXPECT_EQ(PixelAt(c.OffsetX + 100, 95), kBlack);
    }
}

// While the view is dragged the picture of the press moves with the
// mouse and nothing is drawn afresh (the handles keep the places of the
// last drawing); the release draws once, where the view now is.
TEST_F(ViewFitTest, APanDragMovesThePictureAndTheReleaseDrawsItAfresh) {
    Model.View.ViewZoom = 10;
    Model.View.ViewOffsetX = 100;
    Model.View.ViewOffsetY = 100;
    Model.View.PanSignX = -1;
    // A line along drawing row 0 from x 0 to 10: pixel row 300 − 100 = 200,
    // from x 100 to 200.
    const int line = AddLine(geom_type::LinearTraverse, 0, 0, 10, 0, kBlack, drawing_plane::XY);
    Repaint();
    ASSERT_EQ(PixelAt(150, 200), kBlack);
    const ScreenRect handle = Model.Geom(line).HandleRects[2];
    Redraw.BeginPan(50, 50);
    // 30 motions of one pixel right and one down: the drawing follows.
    for (int k = 1; k <= 30; ++k) Redraw.PanView(Image, 50 + k, 50 + k);
    EXPECT_EQ(Model.View.ViewOffsetX, 130);
    EXPECT_EQ(Model.View.ViewOffsetY, 70);
    EXPECT_EQ(PixelAt(150, 200), kWhite);
    EXPECT_EQ(PixelAt(180, 230), kBlack);
    EXPECT_EQ(PixelAt(225, 230), kBlack);
    EXPECT_EQ(Model.Geom(line).HandleRects[2].Left, handle.Left);
    EXPECT_EQ(Model.Geom(line).HandleRects[2].Top, handle.Top);
    Redraw.EndPan(Image);
    EXPECT_EQ(Model.Geom(line).HandleRects[2].Left, handle.Left + 30);
    EXPECT_EQ(Model.Geom(line).HandleRects[2].Top, handle.Top + 30);
    EXPECT_EQ(PixelAt(225, 230), kBlack);
    EXPECT_EQ(PixelAt(150, 200), kWhite);
}

TEST_F(ViewFitTest, AGridFinerThanFivePixelsIsRefusedWithMessage421) {
    Model.Settings.GridValue = "10";
    Redraw.Display().Gridon = true;
    Model.View.ViewZoom = 0.4f;  // 4 pixels
    Repaint();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The grid is too fine to show"});
    EXPECT_FALSE(Redraw.Display().Gridon);
    EXPECT_EQ(Image.copy(), [&] {
        QImage white(Image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }());

    // At 0.5, 5 pixels: drawn about the datum at pixel (100, 200), every
    // fifth pixel both ways, but not on the datum's own row and column.
    Messages.Texts.clear();
    Redraw.Display().Gridon = true;
    Model.View.ViewZoom = 0.5f;
    Repaint();
    EXPECT_TRUE(Messages.Texts.empty());
    const struct {
        int X, Y, Colour;
    } probes[] = {{105, 195, kBlack}, {95, 195, kBlack}, {105, 190, kBlack}, {395, 5, kBlack}, {0, 195, kBlack},
                  {100, 195, kWhite}, {105, 200, kWhite}, {103, 195, kWhite}, {105, 197, kWhite}};
    for (const auto& p : probes) EXPECT_EQ(PixelAt(p.X, p.Y), p.Colour) << p.X << ", " << p.Y;

    // A grid text that is no number is reported and the last step used.
    Model.Settings.GridValue = "ten";
    Repaint();
    EXPECT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(PixelAt(105, 195), kBlack);
}

}  // namespace
}  // namespace trunovo::design
