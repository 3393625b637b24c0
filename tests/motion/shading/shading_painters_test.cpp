// The colour rule and the seven shading painters, probed pixel by pixel on
// small pictures. A grey base makes every channel the brightness itself.
#include <gtest/gtest.h>

#include <QImage>

#include "motion/shading/shade_colour.h"
#include "motion/shading/shading_painters.h"
#include "platform/canvas.h"
#include "platform/random_source.h"

namespace trunovo::motion {
namespace {

constexpr int kPainterGrey = 0x808080;
constexpr std::uint32_t kSeed = 20240;

QImage White(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The brightness of a pixel painted from the grey base.
int PainterLevel(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

QRgb Rgb(int colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

TEST(ShadeColour, ClampChannelRoundsHalvesToEvenAndClamps) {
    const struct {
        double value;
        int expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.49, 3}, {254.5, 254}, {255.5, 255},
                 {256, 255}, {1e9, 255}, {-0.5, 0}, {-1, 0}, {-1e9, 0}};
    for (const auto& c : cases) EXPECT_EQ(ClampChannel(c.value), c.expected) << c.value;
}

TEST(ShadeColour, TheBaseGivesTheHueAndVTheBrightness) {
    const struct {
        int base;
        double v;
        int expected;
    } cases[] = {
        {0x757575, 0, 0x000000},
        {0x757575, 100, 0x646464},
        {0x757575, 300, 0xFFFFFF},
        // Red 0xF1, green 0xAC, blue 0x1D: blue is the smallest channel.
        {1944817, 0, 0x008FD4},
        {1944817, -10, 0x0085CA},
        {1944817, 40, 0x28B7FC},
        {1944817, 100, 0x64F3FF},
        // A half rounds to even.
        {0x000000, 2.5, 0x020202},
    };
    for (const auto& c : cases) EXPECT_EQ(ShadeColour(c.base, c.v), c.expected) << c.base << " " << c.v;
    // A system colour is the colour it shows: any grey gives a grey ramp.
    const int window = ShadeColour(platform::kWindow, 30);
    EXPECT_EQ(window & 0xFF, (window >> 8) & 0xFF);
    EXPECT_EQ(window & 0xFF, (window >> 16) & 0xFF);
}

TEST(LinearRamp, EndPointsForwardReverseAndAlongTheHeight) {
    QImage image = White(10, 4);
    PaintLinearRamp(image, kPainterGrey, true, false, 0);
    // 25.5 a column: column 9 holds 229.5, rounded to the even 230.
    EXPECT_EQ(PainterLevel(image, 0, 0), 0);
    EXPECT_EQ(PainterLevel(image, 1, 3), 26);
    EXPECT_EQ(PainterLevel(image, 9, 2), 230);

    PaintLinearRamp(image, kPainterGrey, false, false, 0);
    // Reversed: line 10 (brightness 255) lands on column 0.
    EXPECT_EQ(PainterLevel(image, 0, 0), 255);
    EXPECT_EQ(PainterLevel(image, 9, 0), 26);

    PaintLinearRamp(image, kPainterGrey, true, true, 20);
    // Rows: 63.75 a row, with the offset added and the top clamped.
    EXPECT_EQ(PainterLevel(image, 5, 0), 20);
    EXPECT_EQ(PainterLevel(image, 5, 1), 84);
    EXPECT_EQ(PainterLevel(image, 5, 2), 148);
    EXPECT_EQ(PainterLevel(image, 5, 3), 211);
    PaintLinearRamp(image, kPainterGrey, false, true, 20);
    EXPECT_EQ(PainterLevel(image, 5, 0), 255);
}

TEST(BandRamp, IsSymmetricDarkAtTheEdgesAndBrightestInTheMiddle) {
    for (const int h : {9, 10}) {
        for (const bool forward : {true, false}) {
            QImage image = White(3, h);
            PaintBandRamp(image, kPainterGrey, forward, true, 5);
            for (int y = 1; y < h; ++y) EXPECT_EQ(PainterLevel(image, 1, y), PainterLevel(image, 1, h - y)) << h << " row " << y;
            EXPECT_EQ(PainterLevel(image, 1, 0), 5);
            const int middle = PainterLevel(image, 1, h / 2);
            for (int y = 0; y < h; ++y) EXPECT_LE(PainterLevel(image, 1, y), middle);
            EXPECT_GT(middle, 200);
        }
    }
    // Across: the same over columns.
    QImage across = White(8, 2);
    PaintBandRamp(across, kPainterGrey, false, false, 0);
    for (int x = 1; x < 8; ++x) EXPECT_EQ(PainterLevel(across, x, 0), PainterLevel(across, 8 - x, 1));
    EXPECT_EQ(PainterLevel(across, 4, 0), 255);
}

TEST(HeidenhainDepthRamp, ReversedTheFirstFiveColumnsAreYellowAndTheUncutHeightDarkest) {
    constexpr int w = 40;
    QImage image = White(w + 1, 3);
    PaintHeidenhainDepthRamp(image, 1944817, false, w);
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(image.pixel(x, 2), qRgb(255, 255, 0)) << x;
    EXPECT_EQ(image.pixel(w, 2), Rgb(ShadeColour(1944817, -10)));
    // Column x of the rest: brightness round((W - x) x 255 / W) - 10.
    const struct {
        int x, v;
    } columns[] = {{5, 213}, {17, 137}, {39, -4}};
    for (const auto& c : columns) EXPECT_EQ(image.pixel(c.x, 0), Rgb(ShadeColour(1944817, c.v))) << c.x;
    for (int x = 6; x <= w; ++x) EXPECT_LE(qGreen(image.pixel(x, 1)), qGreen(image.pixel(x - 1, 1))) << x;

    // Forward the yellow lines are the last five columns.
    PaintHeidenhainDepthRamp(image, kPainterGrey, true, w);
    EXPECT_EQ(image.pixel(w, 0), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(w - 4, 0), qRgb(255, 255, 0));
    EXPECT_EQ(PainterLevel(image, 0, 0), 0);
}

TEST(WedgeShade, TheCentreIsLitAtRestAndDarkenedWhileTheSpindleTurns) {
    // Column 4 of a picture 20 high: lines d = 4 .. 1 about row 10, the
    // middle rows 9 and 10 carrying the last line.
    const struct {
        WedgeShade wedge;
        int ends, centre;
    } cases[] = {
        {{false, false}, 1, 144},   // 1 + 3 x 191.25 / 4 = 144.4
        {{false, true}, 190, 47},   // 190 - 3 x 47.8125 = 46.6
        {{true, false}, 1, 183},    // 1 + 3 x 60.5625 = 182.7
        {{true, true}, 110, 0},     // below 0: clamped
    };
    for (const auto& c : cases) {
        QImage image = White(14, 20);
        PaintWedgeShade(image, kPainterGrey, 0, c.wedge);
        EXPECT_EQ(PainterLevel(image, 4, 6), c.ends);
        EXPECT_EQ(PainterLevel(image, 4, 13), c.ends);
        EXPECT_EQ(PainterLevel(image, 4, 9), c.centre);
        EXPECT_EQ(PainterLevel(image, 4, 10), c.centre);
        // Outside the wedge the fill stays: white, outlined in black.
        EXPECT_EQ(image.pixel(4, 2), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(12, 10), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(0, 10), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(13, 10), qRgb(0, 0, 0));
    }
    // The offset moves every line.
    QImage lit = White(14, 20);
    PaintWedgeShade(lit, kPainterGrey, 30, {false, false});
    EXPECT_EQ(PainterLevel(lit, 4, 9), 174);
}

TEST(DoubleRamp, BrightTowardsTheMiddleForAMillingToolStripedForAPunch) {
    platform::LcgRandom random(kSeed);
    QImage tool = White(10, 6);
    PaintDoubleRamp(tool, kPainterGrey, false, false, 90, false, random);
    // 40 a column from each edge, no offset.
    const int expected[] = {0, 40, 80, 120, 160, 200, 160, 120, 80, 40};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(PainterLevel(tool, x, 3), expected[x]) << x;

    QImage punch = White(10, 6);
    PaintDoubleRamp(punch, kPainterGrey, true, false, 0, true, random);
    EXPECT_EQ(PainterLevel(punch, 0, 0), 50);
    for (int x = 1; x < 10; ++x) EXPECT_LT(PainterLevel(punch, x, 0), 10) << x;

    // On a lathe: the band ramp down the height with the grain offset.
    QImage lathe = White(4, 8);
    PaintDoubleRamp(lathe, kPainterGrey, true, true, -20, false, random);
    EXPECT_EQ(PainterLevel(lathe, 2, 0), 0);
    EXPECT_EQ(PainterLevel(lathe, 2, 4), 235);
    EXPECT_EQ(PainterLevel(lathe, 2, 1), PainterLevel(lathe, 2, 7));
    // Too low for two halves: only the first row.
    QImage flat = White(4, 1);
    PaintDoubleRamp(flat, kPainterGrey, false, true, 60, false, random);
    EXPECT_EQ(PainterLevel(flat, 3, 0), 60);
}

TEST(CylinderRamp, EachColumnFollowsHalfOrAQuarterOfTheColumnBeforeIt) {
    platform::LcgRandom random(kSeed);
    constexpr int w = 40;
    QImage image = White(w, 4);
    PaintCylinderRamp(image, kPainterGrey, true, 0, random);
    EXPECT_EQ(PainterLevel(image, 0, 0), 0);
    bool quarter = false, half = false;
    for (int x = 1; x < w / 2; ++x) {
        const int level = PainterLevel(image, x, 2);
        EXPECT_TRUE(level == (x - 1) / 2 || level == (x - 1) / 4) << x << " " << level;
        quarter = quarter || (level == (x - 1) / 4 && level != (x - 1) / 2);
        half = half || (level == (x - 1) / 2 && level != (x - 1) / 4);
    }
    // The grain: both kinds of column.
    EXPECT_TRUE(quarter);
    EXPECT_TRUE(half);
    // From the right edge: column W - 1 follows the line at W.
    const int last = PainterLevel(image, w - 1, 0);
    EXPECT_TRUE(last == w / 2 || last == w / 4) << last;
}

TEST(CircleTexture, CoversThePictureAndGrowsLighterToTheRight) {
    platform::LcgRandom random(kSeed);
    QImage image = White(60, 40);
    PaintCircleTexture(image, kPainterGrey, 0, random);
    long left = 0, right = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_NE(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            (x < 30 ? left : right) += PainterLevel(image, x, y);
        }
    }
    EXPECT_GT(right, left);
    // A fixed seed paints the same picture again.
    platform::LcgRandom again(kSeed);
    QImage second = White(60, 40);
    PaintCircleTexture(second, kPainterGrey, 0, again);
    EXPECT_EQ(second, image);
}

TEST(Painters, PicturesWithoutPixelsOrWithoutAHalfAreSafe) {
    platform::LcgRandom random(kSeed);
    QImage none;
    PaintLinearRamp(none, kPainterGrey, true, true, 0);
    PaintHeidenhainDepthRamp(none, kPainterGrey, false, 10);
    PaintCylinderRamp(none, kPainterGrey, true, 0, random);
    PaintCircleTexture(none, kPainterGrey, 0, random);
    PaintWedgeShade(none, kPainterGrey, 0, {});
    PaintBandRamp(none, kPainterGrey, true, true, 0);
    PaintDoubleRamp(none, kPainterGrey, true, false, 0, true, random);
    EXPECT_TRUE(none.isNull());

    // One pixel: the halves are 0, the ramps do not grow.
    QImage dot = White(1, 1);
    PaintBandRamp(dot, kPainterGrey, true, true, 7);
    EXPECT_EQ(PainterLevel(dot, 0, 0), 7);
    PaintBandRamp(dot, kPainterGrey, true, false, 8);
    EXPECT_EQ(PainterLevel(dot, 0, 0), 8);
    // The second pass's last line, column 0, has grown by 200 / (1 / 2).
    PaintDoubleRamp(dot, kPainterGrey, true, false, 0, false, random);
    EXPECT_EQ(PainterLevel(dot, 0, 0), 255);
    PaintHeidenhainDepthRamp(dot, kPainterGrey, false, 0);
    EXPECT_EQ(dot.pixel(0, 0), qRgb(255, 255, 0));
    PaintCylinderRamp(dot, kPainterGrey, false, 3, random);
    EXPECT_EQ(PainterLevel(dot, 0, 0), 3);
    PaintWedgeShade(dot, kPainterGrey, 0, {true, true});
    PaintCircleTexture(dot, kPainterGrey, 0, random);
}

}  // namespace
}  // namespace trunovo::motion
