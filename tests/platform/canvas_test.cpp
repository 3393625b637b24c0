#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>

#include <QGuiApplication>
#include <QPalette>

namespace trunovo::platform {
namespace {

// Each probe: the pixel at (X, Y) should have Colour.
struct Probe {
    int X, Y, Colour;
};
void ExpectPixels(const Canvas& canvas, std::initializer_list<Probe> probes) {
    for (const auto& p : probes) {
        EXPECT_EQ(canvas.Pixel(p.X, p.Y), p.Colour) << "at (" << p.X << ", " << p.Y << ")";
    }
}

TEST(CanvasColour, IntegersAreBlueGreenRed) {
    struct Case {
        int colour;
        QColor qt;
    };
    const Case cases[] = {
        {kRed, QColor(255, 0, 0)},      {kGreen, QColor(0, 128, 0)},       {kLime, QColor(0, 255, 0)},
        {kYellow, QColor(255, 255, 0)}, {kBlue, QColor(0, 0, 255)},        {kBlack, QColor(0, 0, 0)},
        {kWhite, QColor(255, 255, 255)}, {0x336699, QColor(0x99, 0x66, 0x33)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToQColor(c.colour), c.qt) << c.colour;
        EXPECT_EQ(FromQColor(c.qt), c.colour) << c.colour;
    }
}

TEST(CanvasColour, SystemColoursComeFromThePalette) {
    const QPalette palette = QGuiApplication::palette();
    const QColor grey(128, 128, 128);
    struct Case {
        int colour;
        QColor qt;
    };
    const Case cases[] = {
        {kBtnFace, palette.color(QPalette::Button)},
        {kWindow, palette.color(QPalette::Base)},
        {kWindowText, palette.color(QPalette::Text)},
        {kHighlight, palette.color(QPalette::Highlight)},
        {kHighlightText, palette.color(QPalette::HighlightedText)},
        {kBtnShadow, palette.color(QPalette::Dark)},
        {kBtnHighlight, palette.color(QPalette::Light)},
        {kBtnText, palette.color(QPalette::ButtonText)},
        {-16777216 + 2, grey},  // active caption: no counterpart
        {-16777216 + 200, grey},
        {-5, grey},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToQColor(c.colour), c.qt) << c.colour;
    }
    EXPECT_NE(ToQColor(kWindow), ToQColor(kWindowText));
}

TEST(Canvas, PixelsRoundTripAndOutsideReadsMinusOne) {
    Canvas canvas(10, 8);
    EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
    for (const int colour : {kRed, kLime, kBlue, kYellow, 0x010203, kBlack}) {
        canvas.SetPixel(9, 7, colour);
        EXPECT_EQ(canvas.Pixel(9, 7), colour);
    }
    canvas.SetPixel(10, 0, kRed);  // ignored
    canvas.SetPixel(-1, 0, kRed);
    EXPECT_EQ(canvas.Pixel(10, 0), -1);
    EXPECT_EQ(canvas.Pixel(0, -1), -1);
    EXPECT_EQ(canvas.Pixel(8, 7), kWhite);
}

TEST(Canvas, LinesLeaveOutTheirLastPointAndMoveThePen) {
    Canvas canvas(12, 12);
    canvas.SetPenColour(kRed);
    canvas.Line(2, 5, 8, 5);
    for (int x = 2; x < 8; ++x) EXPECT_EQ(canvas.Pixel(x, 5), kRed) << x;
    ExpectPixels(canvas, {{8, 5, kWhite}, {1, 5, kWhite}});
    canvas.LineTo(8, 9);
    ExpectPixels(canvas, {{8, 6, kRed}, {8, 9, kWhite}});
    EXPECT_EQ(canvas.PenPosition().Y, 9);
}

TEST(Canvas, ShapesTakeTwoCornersWithoutTheRightAndBottomEdge) {
    Canvas canvas(20, 20);
    canvas.SetPenColour(kRed);
    canvas.SetBrushColour(kBlue);
    canvas.Rectangle(6, 6, 2, 2);  // corners in any order
    ExpectPixels(canvas, {
        {2, 2, kRed},
        {5, 5, kRed},
        {5, 2, kRed},
        {3, 3, kBlue},
        {6, 6, kWhite},
        {6, 2, kWhite},
    });

    canvas.SetBrushColour(kLime);
    canvas.FillRect(10, 1, 13, 4);
    ExpectPixels(canvas, {{10, 1, kLime}, {12, 3, kLime}, {13, 3, kWhite}, {12, 4, kWhite}});

    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(14, 14, 19, 19);
    ExpectPixels(canvas, {{14, 14, kRed}, {16, 16, kWhite}});
}

TEST(Canvas, EllipseAndPolygonFillWithTheBrush) {
    Canvas canvas(30, 30);
    canvas.SetPenColour(kBlack);
    canvas.SetBrushColour(kYellow);
    canvas.Ellipse(0, 0, 11, 11);
    ExpectPixels(canvas, {
        {5, 5, kYellow},
        {0, 5, kBlack},
        {0, 0, kWhite},  // the corner lies outside
        {11, 5, kWhite},
    });

    canvas.SetBrushColour(kGreen);
    canvas.Polygon({{15, 15}, {29, 15}, {15, 29}});
    ExpectPixels(canvas, {{18, 18, kGreen}, {15, 15, kBlack}, {28, 28, kWhite}});
    canvas.Polygon({});  // nothing to draw
}

TEST(Canvas, TextIsWrittenOnTheBrushColourInsideItsBox) {
    Canvas canvas(80, 40);
    canvas.SetFont("DejaVu Sans", 10, kBlue);
    canvas.SetBrushColour(kYellow);
    canvas.TextOut(5, 5, "X0 \xC4");
    const int width = canvas.TextWidth("X0 \xC4");
    const int height = canvas.TextHeight("X0 \xC4");
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    int blue = 0, yellow = 0, other = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const int p = canvas.Pixel(x, y);
            const bool inside = x >= 5 && x < 5 + width && y >= 5 && y < 5 + height;
            if (!inside) {
                other += p != kWhite;
            } else {
                blue += p == kBlue;
                yellow += p == kYellow;
            }
        }
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(yellow, blue);
    EXPECT_EQ(other, 0);
}

// A 3 × 2 picture: a red cross-bar on white, with a blue corner.
QImage SmallPicture() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(1, 0, QColor(255, 0, 0));
    picture.setPixelColor(0, 1, QColor(0, 0, 255));
    return picture;
}

TEST(Canvas, TransparentDrawSkipsWhiteAndClipsAtTheEdges) {
    Canvas canvas(5, 4, kLime);
    canvas.DrawTransparent(1, 1, SmallPicture());
    ExpectPixels(canvas, {
        {1, 1, kLime},  // white in the picture
        {2, 1, kRed},
        {3, 1, kLime},
        {1, 2, kBlue},
        {2, 2, kLime},
    });

    // Placed so that only part of the picture lands on the canvas.
    Canvas edge(2, 2, kLime);
    edge.DrawTransparent(-1, -1, SmallPicture());  // only white lands
    edge.DrawTransparent(1, 1, SmallPicture());
    ExpectPixels(edge, {{0, 0, kLime}, {1, 1, kLime}});
    edge.DrawTransparent(-1, 0, SmallPicture());  // red lands on (0,0), blue falls off
    ExpectPixels(edge, {{0, 0, kRed}, {0, 1, kLime}, {1, 0, kLime}});
    edge.DrawTransparent(2'000'000'000, 2'000'000'000, SmallPicture());
    edge.DrawTransparent(-2'000'000'000, 0, SmallPicture());
    edge.DrawTransparent(0, 0, QImage());

    // A plain draw copies the white too.
    canvas.Draw(1, 1, SmallPicture());
    ExpectPixels(canvas, {{1, 1, kWhite}, {2, 1, kRed}});
}

TEST(Canvas, StretchDrawScalesIntoTheRectangle) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(1, 0, QColor(0, 0, 255));
    Canvas canvas(6, 3);
    canvas.StretchDraw(0, 0, 4, 2, picture);
    ExpectPixels(canvas, {
        {0, 0, kRed},
        {1, 1, kRed},
        {2, 0, kBlue},
        {3, 1, kBlue},
        {4, 0, kWhite},
        {0, 2, kWhite},
    });
}

TEST(Canvas, DrawsIntoAnImageItWrapsAndSurvivesSizesOutOfRange) {
    QImage view(4, 4, QImage::Format_RGB32);
    view.fill(Qt::black);
    {
        Canvas canvas(&view);
        canvas.SetBrushColour(kWhite);
        canvas.FillRect(0, 0, 2, 2);
    }
    EXPECT_EQ(view.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(view.pixelColor(2, 2), QColor(Qt::black));

    Canvas empty(-5, 100);
    EXPECT_EQ(empty.Width(), 0);
    empty.Line(0, 0, 5, 5);
    empty.Rectangle(0, 0, 5, 5);
    empty.TextOut(0, 0, "X");
    empty.DrawTransparent(0, 0, SmallPicture());
    EXPECT_EQ(empty.Pixel(0, 0), -1);
    empty.SetSize(3, Canvas::kMaxSide + 1, kRed);
    EXPECT_EQ(empty.Height(), Canvas::kMaxSide);
    EXPECT_EQ(empty.Pixel(2, Canvas::kMaxSide - 1), kRed);
}

TEST(CanvasPen, DashedAndDottedLinesLeaveGapsInTheirPattern) {
    // Dash: 18 pixels on, 6 off; dot: 3 on, 3 off, from the line's start.
    Canvas canvas(60, 10);
    canvas.SetPenStyle(PenStyle::Dash);
    canvas.Line(0, 2, 50, 2);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.Line(0, 6, 50, 6);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.Line(0, 8, 50, 8);
    ExpectPixels(canvas, {
        {0, 2, kBlack}, {17, 2, kBlack}, {18, 2, kWhite}, {23, 2, kWhite}, {24, 2, kBlack}, {41, 2, kBlack},
        {42, 2, kWhite},
        {0, 6, kBlack}, {2, 6, kBlack}, {3, 6, kWhite}, {5, 6, kWhite}, {6, 6, kBlack},
        {20, 8, kBlack}, {23, 8, kBlack},
    });
}

TEST(CanvasPen, NotXorTwiceGivesThePictureBackByteForByte) {
    Canvas canvas(40, 30);
    canvas.SetPenColour(kBlue);
    canvas.Line(0, 0, 39, 29);
    canvas.SetBrushColour(kYellow);
    canvas.FillRect(5, 5, 20, 12);
    const QImage before = canvas.Image().copy();

    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColour(kRed);
    auto figure = [&canvas] {
        canvas.MoveTo(2, 2);
        canvas.LineTo(35, 2);
        canvas.LineTo(35, 25);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.LineTo(2, 25);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.LineTo(2, 2);
        canvas.SetPixel(30, 10, kRed);
        canvas.Line(-100000, 15, 100000, 15);
    };
    figure();
    // On white the not-XOR of red is red; on yellow (0x00FFFF) it is
    // ~(0x0000FF ^ 0x00FFFF) = 0xFF00FF.
    ExpectPixels(canvas, {{10, 2, kRed}, {30, 10, kRed}, {35, 10, kRed}, {10, 15, kRed}, {3, 28, kWhite}});
    canvas.Line(6, 8, 10, 8);
    EXPECT_EQ(canvas.Pixel(7, 8), 0xFF00FF);
    canvas.Line(6, 8, 10, 8);
    EXPECT_NE(canvas.Image(), before);
    figure();
    EXPECT_EQ(canvas.Image(), before);
}

// A script of canvas calls drawn line by line on a white canvas of its own,
// and through a canvas in a line run on a white image of the same size (the
// run left open).
struct PlainAndRun {
    PlainAndRun(int width, int height, const std::function<void(Canvas&)>& draw)
        : Plain(width, height), Image(width, height, QImage::Format_RGB32), Run(&Image) {
        draw(Plain);
        Run.Clear(kWhite);
        Run.BeginLineRun();
        draw(Run);
    }
    Canvas Plain;
    QImage Image;
    Canvas Run;
};

TEST(CanvasPen, LinesOfALineRunGiveTheSamePictureAsLinesDrawnOneByOne) {
    // A run shares one painter among its lines; every pen change, other
    // shape, pixel read, fill or not-XOR line in between must come out as
    // it does without the run, lines far off the image included.
    auto draw = [](Canvas& canvas) {
        canvas.MoveTo(-500, -500);
        canvas.LineTo(30, 20);
        canvas.LineTo(70, 5);
        canvas.SetPenColour(kRed);
        canvas.SetPenStyle(PenStyle::Dash);
        canvas.Line(0, 30, 79, 30);
        canvas.Line(0, 31, 79, 31);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetPenWidth(3);
        canvas.Line(5, 45, 75, 55);
        canvas.Line(-100000, 58, -90000, 58);
        canvas.Line(-3, -3, -1, -1);
        canvas.SetPenWidth(1);
        canvas.SetPenColour(kBlack);
        canvas.MoveTo(10, 35);
        canvas.LineTo(25, 35);
        canvas.LineTo(25, 42);
        canvas.LineTo(10, 42);
        canvas.LineTo(10, 35);
        canvas.SetBrushColour(kLime);
        canvas.FloodFill(15, 38, kBlack);
        EXPECT_EQ(canvas.Pixel(30, 20), kBlack);
        canvas.SetBrushColour(kWhite);
        canvas.Ellipse(50, 35, 60, 45);
        canvas.Line(50, 35, 60, 45);
        canvas.SetPenMode(PenMode::NotXor);
        canvas.Line(0, 20, 79, 20);
        canvas.SetPenMode(PenMode::Copy);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.Line(0, 20, 79, 25);
        canvas.Line(79, 59, 200000, 59);
    };
    PlainAndRun p(80, 60, draw);
    EXPECT_EQ(p.Run.Image(), p.Plain.Image());
    p.Run.Line(0, 0, 10, 0);
    p.Run.EndLineRun();
    // Once the run has ended the image may be painted directly.
    EXPECT_EQ(p.Run.Pixel(1, 0), kBlack);  // dotted: 3 on, 3 off
    EXPECT_EQ(p.Image.pixelColor(1, 0), QColor(Qt::black));
    ExpectPixels(p.Plain, {{15, 38, kLime}, {5, 30, kRed}, {20, 30, kWhite}});
}

TEST(CanvasPen, ManyJoinedAndCrossingLinesOfARunGiveTheSamePicture) {
    // Traced arcs are joined lines of a few pixels each way, and lines
    // retrace and cross one another: a seeded walk of such lines (over the
    // edges too), with colour changes and a dashed or wide line now and
    // then, drawn with and without a run. (Handing Qt many lines in one
    // call would not do: its stroker then joins them, adding and leaving
    // out pixels where one line meets the next.)
    auto draw = [](Canvas& canvas) {
        std::mt19937 random(160);
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        const int colours[] = {kBlack, kRed, kBlue, kLime};
        int x = 60, y = 40;
        canvas.MoveTo(x, y);
        for (int k = 0; k < 12000; ++k) {
            if (pick(0, 40) == 0) canvas.SetPenColour(colours[pick(0, 3)]);
            if (pick(0, 200) == 0) {
                canvas.SetPenStyle(pick(0, 1) ? PenStyle::Dash : PenStyle::Dot);
                canvas.Line(pick(-20, 140), pick(-20, 100), pick(-20, 140), pick(-20, 100));
                canvas.SetPenStyle(PenStyle::Solid);
            }
            if (pick(0, 300) == 0) {
                canvas.SetPenWidth(2);
                canvas.Line(pick(0, 120), pick(0, 80), pick(0, 120), pick(0, 80));
                canvas.SetPenWidth(1);
            }
            if (pick(0, 30) == 0) {
                x = pick(-10, 130);
                y = pick(-10, 90);
                canvas.MoveTo(x, y);
            }
            x += pick(-6, 6);
            y += pick(-6, 6);
            canvas.LineTo(x, y);
        }
    };
    PlainAndRun p(120, 80, draw);
    p.Run.EndLineRun();
    EXPECT_EQ(p.Image, p.Plain.Image());
}

TEST(CanvasFloodFill, FillsUpToTheBorderColourOnly) {
    Canvas canvas(30, 20);
    canvas.Rectangle(5, 5, 20, 15);  // black outline, white inside
    canvas.SetPixel(10, 10, kRed);   // another colour inside is filled over
    canvas.SetPixel(12, 10, kBlue);
    canvas.SetBrushColour(kBlue);    // the fill colour already inside
    canvas.FloodFill(8, 8, kBlack);
    ExpectPixels(canvas, {{6, 6, kBlue}, {18, 13, kBlue}, {10, 10, kBlue}, {5, 5, kBlack}, {19, 14, kBlack},
                          {2, 2, kWhite}, {25, 18, kWhite}});

    // A start on the border, or outside the image, fills nothing.
    const QImage before = canvas.Image().copy();
    canvas.SetBrushColour(kRed);
    canvas.FloodFill(5, 10, kBlack);
    canvas.FloodFill(-1, 3, kBlack);
    canvas.FloodFill(30, 3, kBlack);
    EXPECT_EQ(canvas.Image(), before);

    // Outside the box the fill runs to the image's edges, round the box.
    canvas.FloodFill(0, 0, kBlack);
    ExpectPixels(canvas, {{0, 0, kRed}, {29, 19, kRed}, {25, 10, kRed}, {8, 8, kBlue}});
}

TEST(CanvasFloodFill, AMazeOfOnePixelWallsFillsWithoutDeepRecursion) {
    // A serpentine corridor one pixel wide through a large picture: every
    // row turns the fill round, the worst case for a recursive fill.
    Canvas canvas(800, 800);
    for (int y = 1; y < 799; y += 2) {
        if ((y / 2) % 2 == 0)
            canvas.Line(0, y, 798, y);
        else
            canvas.Line(1, y, 800, y);
    }
    canvas.SetBrushColour(kGreen);
    canvas.FloodFill(0, 0, kBlack);
    EXPECT_EQ(canvas.Pixel(799, 0), kGreen);
    EXPECT_EQ(canvas.Pixel(0, 798), kGreen);
    EXPECT_EQ(canvas.Pixel(400, 1), kBlack);
    EXPECT_EQ(canvas.Pixel(799, 1), kGreen);  // the turn at the right
}

}  // namespace
}  // namespace trunovo::platform
