// The punch of the current tool row scanned into the punch tool picture and
// the stamp's shape. Sizes are worked by hand at 4 pixels per millimetre:
// scan lines run every 0.25 mm from the top of the bounding box, a line's
// span is round(x * 4) at its two crossings, and the last line found is not
// drawn.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "design/design_model_fixture.h"
#include "design/pictures/punch_tool_shape.h"
#include "platform/canvas.h"

namespace trunovo::design {
namespace {

struct PunchToolShapeTest : DesignModelFixture {
    // Tool row `row` of the table with width W, length L and angle A.
    void Punch(int row, const std::string& w, const std::string& l, const std::string& a) {
        Tools.SetCell(row, 1, "RECTANGLE[");
        Tools.SetCell(row, 2, w);
        Tools.SetCell(row, 3, l);
        Tools.SetCell(row, 4, a);
    }
    void Build(int row, float scale = 4) { BuildPunchToolShape(Model, {Tools, row, scale, Messages}, Display); }
    const QImage& Image() const { return Display.PunchTool.Image; }
    // The first and last column of picture row y in the colour; -1, -1
    // when the row has none.
    std::pair<int, int> Columns(int y, int colour) const {
        int first = -1, last = -1;
        for (int x = 0; x < Image().width(); ++x) {
            if (platform::FromQColor(Image().pixelColor(x, y)) != colour) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }

    shared::ToolTable Tools;
    motion::DisplayState Display;
};

TEST_F(PunchToolShapeTest, ARectangleFillsItsWholePictureInTheColourOfItsToolRow) {
    // L 10, W 5 at 4 px/mm: 40 x 20 pixels. Lines y = 2.5, 2.25 … -2.5 (21
    // of them) all span x = -5 … 5, pixels -20 … 20; 20 rows are drawn.
    const struct {
        int Row;
        int Colour;
    } cases[] = {{1, platform::kRed},
                 {2, platform::kBlue},
                 {3, platform::kGreen},
                 {4, platform::kYellow},
                 // White on white: the see-through picture shows nothing.
                 {5, platform::kWhite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        Punch(c.Row, "5", "10", "0");
        Build(c.Row);
        ASSERT_EQ(Image().size(), QSize(40, 20));
        int other = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) other += platform::FromQColor(Image().pixelColor(x, y)) != c.Colour;
        EXPECT_EQ(other, 0);
        EXPECT_EQ(Display.PunchTool.PunchToolWidthPixels, 40);
        EXPECT_EQ(Display.PunchTool.PunchToolRows, 20);
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(PunchToolShapeTest, TheStampShapeHoldsTheSameRowsCentredAndTheCornersAreTheRectangle) {
    Punch(1, "5", "10", "0");
    Build(1);
    // Size 40 (the larger of 40 columns and 20 rows); the 20 rows in the
    // middle: 10 empty rows above and below.
    const motion::PunchShape& shape = Display.PunchTool.Shape;
    ASSERT_EQ(shape.Size, 40);
    ASSERT_EQ(shape.Rows.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        const bool inside = i >= 10 && i < 30;
        EXPECT_EQ(shape.Rows[i].Left, inside ? -20 : 0) << i;
        EXPECT_EQ(shape.Rows[i].Width, inside ? 40 : 0) << i;
    }
    const shared::Point2 expected[] = {{-5, -2.5f}, {-5, 2.5f}, {5, 2.5f}, {5, -2.5f}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(Display.PunchCorners[n].X, expected[n].X, 1e-5) << n;
        EXPECT_NEAR(Display.PunchCorners[n].Y, expected[n].Y, 1e-5) << n;
    }

    // Turned a quarter the punch is 20 columns by 40 rows: the shape's size
    // follows the rows, so no row is left out of the stamp.
    Punch(1, "5", "10", "90");
    Build(1);
    EXPECT_EQ(Image().size(), QSize(20, 40));
    EXPECT_EQ(Display.PunchTool.PunchToolRows, 40);
    ASSERT_EQ(Display.PunchTool.Shape.Size, 40);
    for (const motion::PunchRowSpan& span : Display.PunchTool.Shape.Rows) {
        EXPECT_EQ(span.Left, -10);
        EXPECT_EQ(span.Width, 20);
    }
}

TEST_F(PunchToolShapeTest, ASquareTurned45DegreesIsADiamondWithoutItsSingleCornerRows) {
    // A 10 x 10 square turned 45 degrees: corners at 7.0711 on the axes, so
    // 56.57 -> 57 pixels each way. Line j (y = 7.0711 - j / 4) spans
    // |x| <= 7.0711 - |y|: line 0 touches the top corner only (no row);
    // lines 1 … 28 span j / 4 either side, lines 29 … 56 span
    // (56.57 - j) / 4, rounding to 57 - j pixels. Line 56 is the last
    // found and not drawn: rows 0 … 54 are lines 1 … 55, centred on
    // column 57 div 2 = 28.
    Punch(2, "10", "10", "45");
    Build(2);
    ASSERT_EQ(Image().size(), QSize(57, 57));
    EXPECT_EQ(Display.PunchTool.PunchToolRows, 55);
    const struct {
        int Row;
        int First, Last;
    } rows[] = {
        {0, 27, 28},   // line 1: -1 … 1
        {1, 26, 29},   // line 2: -2 … 2
        {27, 0, 55},   // line 28: -28 … 28
        {28, 0, 55},   // line 29: 27.57 -> 28
        {54, 26, 29},  // line 55: 1.57 -> 2
        {55, -1, -1},  // line 56 is not drawn
        {56, -1, -1},
    };
    for (const auto& r : rows) {
        const auto [first, last] = Columns(r.Row, platform::kBlue);
        EXPECT_EQ(first, r.First) << "row " << r.Row;
        EXPECT_EQ(last, r.Last) << "row " << r.Row;
    }
    // The stamp's rows are the same spans, with one empty row above (57
    // lines, 55 rows: (57 - 55) div 2).
    const motion::PunchShape& shape = Display.PunchTool.Shape;
    ASSERT_EQ(shape.Size, 57);
    EXPECT_EQ(shape.Rows[0].Width, 0);
    EXPECT_EQ(shape.Rows[1].Left, -1);
    EXPECT_EQ(shape.Rows[1].Width, 2);
    EXPECT_EQ(shape.Rows[28].Left, -28);
    EXPECT_EQ(shape.Rows[28].Width, 56);
    EXPECT_EQ(shape.Rows[56].Width, 0);
}

TEST_F(PunchToolShapeTest, APunchOfNoSizeOrAScaleOfNothingDrawsNothing) {
    const struct {
        const char* W;
        const char* L;
        float Scale;
        bool Reported;
    } cases[] = {
        {"0", "10", 4, false},
        {"5", "0", 4, false},
        // A size that is no number is reported and read as 0.
        {"five", "10", 4, true},
        {"5", "10", 0, false},
        {"5", "10", -2, false},
        // Thinner than one pixel row.
        {"0.1", "10", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.W) + " x " + c.L);
        Messages.Texts.clear();
        Display.PunchTool.Shape = {7, {{-3, 7}}};
        Punch(1, c.W, c.L, "0");
        Build(1, c.Scale);
        EXPECT_TRUE(Display.PunchTool.Shape.Rows.empty());
        EXPECT_EQ(Display.PunchTool.PunchToolRows, 0);
        EXPECT_TRUE(Image().isNull());
        EXPECT_EQ(Messages.Texts.size(), c.Reported ? 1u : 0u);
    }
}

}  // namespace
}  // namespace trunovo::design
