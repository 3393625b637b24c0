// The repaint on an offscreen image, probed pixel by pixel: line styles and
// colours, the mirrored YZ view, picture items and their frames, handles,
// centre dots, full-turn arcs, outline mode, the gate before set-up, and
// curves at a zoom that puts their centres a million pixels away.
#include <gtest/gtest.h>

#include <array>

#include "design/view/redraw_fixture.h"
#include "platform/picture.h"
#include "support/temp_folder.h"

namespace trunovo::design {
namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kGreen;
using platform::kRed;
using platform::kWhite;

constexpr int kFuchsia = 0xFF00FF;

struct Probe {
    int X, Y, Colour;
};

void ExpectProbes(const RedrawFixture& f, std::initializer_list<Probe> probes, const char* what) {
    for (const Probe& p : probes)
        EXPECT_EQ(f.PixelAt(p.X, p.Y), p.Colour) << what << " at (" << p.X << ", " << p.Y << ")";
}

struct DrawingRedrawTest : RedrawFixture {};

TEST_F(DrawingRedrawTest, LinesTakeTheirColourAndTheirTypesPen) {
    AddLine(geom_type::LinearTraverse, 0, 5, 10, 5, kRed);    // row 50, solid
    AddLine(geom_type::FastTraverse, 0, -5, 10, -5, kBlue);   // row 150, dashed 18 on 6 off
    AddLine(geom_type::LeadInLeft, 0, 0, 10, 0, kGreen);      // row 100, dotted 3 on 3 off
    Repaint();
    ExpectProbes(*this,
                 {{101, 50, kRed}, {120, 50, kRed}, {190, 50, kRed},
                  {105, 150, kBlue}, {120, 150, kWhite}, {123, 150, kWhite}, {130, 150, kBlue},
                  {101, 100, kGreen}, {104, 100, kWhite}, {107, 100, kGreen}},
                 "lines");
}

TEST_F(DrawingRedrawTest, TheYZViewRunsItsFirstAxisRightToLeftAndShowsOnlyItsPlane) {
    Model.CurrentPlane = drawing_plane::YZ;
    Model.PlaneButtons.Press(drawing_plane::YZ);
    AddLine(geom_type::LinearTraverse, 0, 0, 5, 0, kRed, drawing_plane::YZ);
    AddLine(geom_type::LinearTraverse, 0, -5, 10, -5, kBlue, drawing_plane::XY);
    Repaint();
    // Unflipped the line runs from pixel 100 to 150; mirrored, 200 to 150.
    ExpectProbes(*this, {{190, 100, kRed}, {160, 100, kRed}, {140, 100, kWhite}, {110, 100, kWhite},
                         {110, 150, kWhite}},
                 "YZ");
}

TEST_F(DrawingRedrawTest, ABilletPictureShowsOnlyItsFrameAndOtherPicturesTheirPicture) {
    testing::TempFolder folder;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(platform::SavePictureBmp(red, folder.File("red.bmp")));
    auto item = [&](int type, float y1, float y2) {
        const int n = AddLine(type, 0, y1, 10, y2, kBlack);
        Model.Geom(n).Layer = "BILLET";
        Model.Geom(n).BitmapFile = folder.File("red.bmp");
        return n;
    };
    item(geom_type::BilletItem, 0, 5);  // rectangle (100, 50) – (200, 100)
    item(geom_type::MiscItem, -10, -5);  // rectangle (100, 150) – (200, 200)
    Repaint();
    ExpectProbes(*this, {{150, 50, kBlack}, {120, 70, kWhite}, {150, 150, kBlack}, {120, 170, kRed}}, "shown");

    for (bool* flag : {&Redraw.Display().PicturesOnly, &Redraw.Display().DesignPictureRendering}) {
        *flag = true;
        Repaint();
        ExpectProbes(*this, {{150, 50, kWhite}, {120, 70, kWhite}, {120, 170, kRed}}, "frames off");
        *flag = false;
    }
    Redraw.Display().ShowBitmap = false;
    Repaint();
    ExpectProbes(*this, {{150, 150, kBlack}, {120, 170, kWhite}}, "Show Bitmap unchecked");

    // A picture file that is not there draws nothing in its rectangle, not
    // the picture read before it.
    Redraw.Display().ShowBitmap = true;
    Model.Geom(2).BitmapFile = folder.File("gone.bmp");
    Repaint();
    ExpectProbes(*this, {{150, 150, kBlack}, {120, 170, kWhite}}, "missing file");
}

TEST_F(DrawingRedrawTest, HandlesShowOnSelectedEntitiesThatAreNotFixed) {
    struct Case {
        bool Selected, Fixed;
        int Start, End;
    };
    const Case cases[] = {
        {true, false, kGreen, kFuchsia},
        {true, true, kWhite, kWhite},
        {false, false, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        const int n = AddLine(geom_type::LinearTraverse, 0, 0, 10, 0, kBlack);
        Model.Geom(n).Selected = c.Selected;
        Model.Geom(n).Fixed = c.Fixed;
        // The active datum's start handle is red, selected or not.
        const int datum = AddLine(geom_type::ActiveDatum, -5, -5, -5, -5, kBlack);
        Repaint();
        // Handles: 4 pixels round the flipped start (100, 100) and end (200, 100).
        ExpectProbes(*this, {{98, 97, c.Start}, {202, 97, c.End}, {48, 147, kRed}}, "handles");
        EXPECT_EQ(Model.Geom(n).HandleRects[0].Left, 96);
        EXPECT_EQ(Model.Geom(n).HandleRects[1].Right, 204);
        EXPECT_EQ(Model.Geom(datum).HandleRects[0].Top, 146);
    }
}

TEST_F(DrawingRedrawTest, ScreenRectanglesFollowTheFlippedPoints) {
    const int n = AddLine(geom_type::LinearTraverse, 2, 1, 8, 3, kBlack);
    const int c = AddCurve(geom_type::Circle, -5, 5, 2, 0, 6.2831855f, kBlack);
    Repaint();
    const TGeom& g = Model.Geom(n);
    // Start (120, 90), end (180, 70), mid (150, 80), all flipped.
    EXPECT_EQ((std::array{g.HandleRects[0].Left, g.HandleRects[0].Top, g.HandleRects[0].Right,
                          g.HandleRects[0].Bottom}),
              (std::array{116, 86, 124, 94}));
    EXPECT_EQ((std::array{g.HandleRects[2].Left, g.HandleRects[2].Top}), (std::array{144, 74}));
    EXPECT_EQ((std::array{g.HandleRects[3].Left, g.HandleRects[3].Top}), (std::array{146, 76}));
    // The part-picture writer's rectangle: top holds the larger value.
    EXPECT_EQ((std::array{g.BitmapRect.Left, g.BitmapRect.Top, g.BitmapRect.Right, g.BitmapRect.Bottom}),
              (std::array{118, 88, 182, 72}));
    // A circle's centre handle is round its centre (50, 50).
    EXPECT_EQ(Model.Geom(c).HandleRects[3].Left, 46);
    EXPECT_EQ(Model.Geom(c).HandleRects[3].Bottom, 54);
}

TEST_F(DrawingRedrawTest, AllPointsDotsTheCentresOfArcsAndCirclesOnly) {
    const int circle = AddCurve(geom_type::Circle, -5, 5, 2, 0, 6.2831855f, kBlue);
    const int arc = AddCurve(geom_type::AnticlockwiseArc, 5, 5, 2, 0, 1.5707964f, kBlue);
    AddLine(geom_type::LinearTraverse, 10, -5, 12, -5, kBlue);
    AddLine(geom_type::Rectangle, -8, -8, -4, -6, kBlue);
    AddLine(geom_type::Point, 3, -3, 3, -3, kBlue);
    const int hidden = AddCurve(geom_type::Circle, 10, 5, 1, 0, 6.2831855f, kBlue);
    Model.Geom(hidden).Hidden = 1;
    Repaint();
    const QImage plain = Image.copy();
    Model.Settings.SnapGroup = 1;
    Repaint();
    for (const int n : {circle, arc}) {
        const ScreenRect& r = Model.Geom(n).HandleRects[3];
        EXPECT_EQ(PixelAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), kRed) << n;
    }
    // Every pixel that changed lies in one of the two centre handles.
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (Image.pixel(x, y) == plain.pixel(x, y)) continue;
            bool inDot = false;
            for (const int n : {circle, arc}) {
                const ScreenRect& r = Model.Geom(n).HandleRects[3];
                inDot = inDot || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
            }
            EXPECT_TRUE(inDot) << "changed at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(DrawingRedrawTest, AnArcWhoseEndsMeetWithinTheToleranceIsAFullTurn) {
    struct Case {
        int Type;
        float Start, End;
        bool FullTurn;
    };
    // Radius 5 about the origin: the point at half a turn is pixel (50, 100).
    const Case cases[] = {
        {geom_type::AnticlockwiseArc, 0, 0.00005f, true},
        {geom_type::ClockwiseArc, 0.00005f, 0, true},
        {geom_type::AnticlockwiseArc, 0, 0.5f, false},
        {geom_type::ClockwiseArc, 0.5f, 0, false},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        AddCurve(c.Type, 0, 0, 5, c.Start, c.End, kBlue);
        Repaint();
        EXPECT_EQ(PixelAt(50, 100), c.FullTurn ? kBlue : kWhite) << c.Type << " " << c.End;
    }
}

TEST_F(DrawingRedrawTest, OutlineModeLeavesOutDatumMarksBilletSquaresAndHandles) {
    AddLine(geom_type::ActiveDatum, 0, 0, 0, 0, kBlack);
    const int line = AddLine(geom_type::LinearTraverse, 2, 5, 10, 5, kBlack);
    Model.Geom(line).Selected = 1;
    AddLine(geom_type::BilletSquare, -8, -8, -2, -2, kBlack);
    Model.CurrentColour = kBlue;
    Repaint();
    // The datum's stroke, the line's start handle, the billet square dotted
    // in the current colour (left edge at 80 − 2).
    ExpectProbes(*this, {{110, 100, kBlack}, {118, 47, kGreen}, {18, 180, kBlue}}, "normal");
    Repaint(RedrawSender::BilletShape);
    ExpectProbes(*this, {{110, 100, kWhite}, {118, 47, kWhite}, {18, 180, kWhite}, {150, 50, kBlack}}, "outline");
}

TEST_F(DrawingRedrawTest, NothingIsPaintedBeforeTheWindowIsSetUp) {
    AddLine(geom_type::LinearTraverse, 0, 5, 10, 5, kRed);
    Image.fill(Qt::gray);
    const QImage before = Image.copy();
    Ready = 0;
    Repaint();
    Redraw.DrawGrid(Image);
    EXPECT_EQ(Image, before);
}

TEST_F(DrawingRedrawTest, ASnapValueThatIsNoNumberIsReportedAndTheLastOneKept) {
    Model.Settings.SnapValue = "2.5";
    Repaint();
    EXPECT_FLOAT_EQ(SnapDistance, 2.5f);
    Model.Settings.SnapValue = "fine";
    Repaint();
    EXPECT_FLOAT_EQ(SnapDistance, 2.5f);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(DrawingRedrawTest, CurvesAMillionPixelsAcrossAreTracedWhereTheyCrossTheImage) {
    // The circle's rightmost point is drawing point (50, 0), pixel (150, 100)
    // at zoom 1; its centre lies a million pixels to the left.
    Model.View.ViewZoom = 1;
    AddCurve(geom_type::Circle, -1000000, 0, 1000050, 0, 6.2831855f, kBlue);
    AddCurve(geom_type::AnticlockwiseArc, -1000000, 0, 1000020, -0.5f, 0.5f, kRed);
    // Zoomed in a long way on a small arc: its radius is five million pixels.
    const int small = AddCurve(geom_type::ClockwiseArc, 0, 0, 5, 3, 0.2f, kGreen);
    const TGeom smallArc = Model.Geom(small);
    Repaint();
    ExpectProbes(*this, {{150, 100, kBlue}, {150, 90, kBlue}, {150, 110, kBlue}, {120, 100, kRed},
                         {120, 60, kRed}, {140, 100, kWhite}},
                 "huge");
    Model.Entities.Clear();
    Model.Entities.AddGeom();
    Model.Geom(1) = smallArc;
    Model.View.ViewZoom = 1000000;
    Repaint();
    // The image lies wholly inside that circle: nothing of it shows.
    EXPECT_EQ(Image.copy(), [&] {
        QImage white(Image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }());
}

TEST_F(DrawingRedrawTest, AFillSeedFloodsItsAreaUpToABlackBorder) {
    AddLine(geom_type::Rectangle, 0, 0, 5, 5, kBlack);  // pixels (100, 50) – (150, 100)
    AddLine(geom_type::FillSeed, 2, 2, 2, 2, kBlue);
    Repaint();
    ExpectProbes(*this, {{110, 60, kBlue}, {140, 95, kBlue}, {160, 60, kWhite}, {90, 60, kWhite}}, "fill");
}

}  // namespace
}  // namespace trunovo::design
