// The rubber band of every kind of drawing tool: drawn not-XOR twice it
// leaves the picture byte for byte as it was; the line is dashed after a
// fast traverse; the turning selection window covers the mirror image.
#include <gtest/gtest.h>

#include "design/entities/entity_constructors.h"
#include "design/view/redraw_fixture.h"

namespace trunovo::design {
namespace {

using platform::kBlack;
using platform::kRed;
using platform::kWhite;
using platform::PenMode;

struct RubberBandTest : RedrawFixture {
    RubberBandTest() {
        Model.CurrentColour = kRed;
        // Something underneath: lines, a circle and a coloured patch.
        AddLine(geom_type::LinearTraverse, -5, -5, 15, 8, kBlack);
        AddCurve(geom_type::Circle, 3, 2, 4, 0, 6.2831855f, 0x00AA33);
        AddLine(geom_type::Rectangle, 0, 0, 5, 5, kBlack);
        AddLine(geom_type::FillSeed, 1, 1, 1, 1, 0x3366CC);
        Repaint();
    }
    void Band(int x0, int y0, int x1, int y1, PenMode mode = PenMode::NotXor) {
        Redraw.DrawRubberBand(Image, x0, y0, x1, y1, mode);
    }
};

TEST_F(RubberBandTest, APreviewDrawnTwiceLeavesThePictureAsItWas) {
    struct Case {
        const char* Name;
        int Tool;
        bool Selecting, Turning;
        int X0, Y0, X1, Y1;
    };
    const Case cases[] = {
        {"line", 2, false, false, 40, 30, 250, 170},
        {"fast traverse", 1, false, false, 250, 30, 40, 170},
        {"datum", 0, false, false, 120, 90, 160, 40},
        {"rectangle", 7, false, false, 60, 60, 210, 140},
        {"two-point arc", 10, false, false, 80, 120, 200, 70},
        {"two-point arc the other way", 11, false, false, 80, 120, 200, 70},
        {"three-point circle", 25, false, false, 100, 100, 100, 160},
        {"three-point arc", 26, false, false, 60, 100, 220, 100},
        {"circle", 8, false, false, 150, 100, 190, 130},
        {"tangent arc", 12, false, false, 100, 100, 150, 60},
        {"tangent arc the other way", 13, false, false, 100, 100, 150, 60},
        {"selection window", 2, true, false, 50, 40, 230, 150},
        {"turning selection window", 2, true, true, 50, 100, 230, 130},
        {"billet picture", 22, false, false, 30, 20, 120, 90},
    };
    Redraw.Display().Rubber.TangentStart = {50, 100};
    Redraw.Display().Rubber.TangentEnd = {100, 100};
    const QImage before = Image.copy();
    for (const Case& c : cases) {
        Model.Modes.DrawTool = c.Tool;
        Config.TurningMode = c.Turning ? 1 : 0;
        Model.Modes.WindowSelecting = c.Selecting;
        Band(c.X0, c.Y0, c.X1, c.Y1);
        EXPECT_NE(Image, before) << c.Name << ": something is shown";
        Band(c.X0, c.Y0, c.X1, c.Y1);
        EXPECT_EQ(Image, before) << c.Name;
    }
}

TEST_F(RubberBandTest, MovingTheMouseLeavesOnlyThePreviewOfTheLastPosition) {
    Model.Modes.DrawTool = 10;
    const QImage before = Image.copy();
    const int positions[] = {200, 207, 190, 214, 221, 225};
    Band(80, 120, positions[0], 70);
    for (std::size_t i = 1; i < std::size(positions); ++i) {
        Band(80, 120, positions[i - 1], 70);  // the old preview goes
        Band(80, 120, positions[i], 70);      // the new one comes
    }
    const QImage moved = Image.copy();
    Image = before.copy();
    Band(80, 120, 225, 70);
    EXPECT_EQ(moved, Image);
}

TEST_F(RubberBandTest, TheLinePreviewIsDashedWhileTheEntityShownIsNoFeedLine) {
    Image.fill(Qt::white);
    Model.Modes.DrawTool = 2;
    Model.Entry.GeomNumberEdit = "1";  // a line at feed
    Band(20, 50, 120, 50);
    EXPECT_EQ(PixelAt(40, 50), kRed);
    Band(20, 50, 120, 50);

    // A fast traverse made last is the entity shown.
    Model.Modes.DrawTool = 1;
    AddTraverse(Model, {0, 0}, {1, 1});
    EXPECT_EQ(Model.Geom(std::stoi(Model.Entry.GeomNumberEdit)).GeomType, geom_type::FastTraverse);
    Model.Modes.DrawTool = 2;
    Band(20, 50, 120, 50);
    // Dashes of 18 with gaps of 6 from the start.
    EXPECT_EQ(PixelAt(30, 50), kRed);
    EXPECT_EQ(PixelAt(40, 50), kWhite);
    EXPECT_EQ(PixelAt(44, 50), kRed);
}

TEST_F(RubberBandTest, TheTurningSelectionWindowIsMirroredAboutTheFirstRow) {
    Image.fill(Qt::white);
    Config.TurningMode = 1;
    Model.Modes.WindowSelecting = true;
    // Dragged 20 pixels down from row 100: rows 80 and 120 both bound it.
    Band(50, 100, 230, 120, PenMode::Copy);
    EXPECT_EQ(PixelAt(50, 80), kRed);
    EXPECT_EQ(PixelAt(50, 118), kRed);
    EXPECT_EQ(PixelAt(230, 81), kRed);
    EXPECT_EQ(PixelAt(140, 100), kWhite);
}

TEST_F(RubberBandTest, AZeroLengthArcDragShowsATolerancesWorthOfCircle) {
    const QImage before = Image.copy();
    Model.Modes.DrawTool = 10;
    Band(150, 100, 150, 100, PenMode::Copy);
    // Only pixels next to the point change.
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixel(x, y) != before.pixel(x, y)) {
                EXPECT_LE(std::abs(x - 150) + std::abs(y - 100), 2) << x << ", " << y;
            }
}

TEST_F(RubberBandTest, TheMirrorLineIsDottedAndTakesItselfAway) {
    Image.fill(Qt::white);
    Redraw.Display().Rubber.RubberStart = {10, 10};
    Redraw.Display().Rubber.RubberEnd = {100, 10};
    Redraw.DrawMirrorLine(Image);
    EXPECT_EQ(PixelAt(11, 10), kBlack);
    EXPECT_EQ(PixelAt(14, 10), kWhite);
    Redraw.DrawMirrorLine(Image);
    EXPECT_EQ(PixelAt(11, 10), kWhite);
}

}  // namespace
}  // namespace trunovo::design
