// The part model carved from tagged shapes into a small height grid
// (60 x 40 cells at 2 pixels per millimetre under a 30 x 20 billet square,
// uncut height 50), a lathe profile, or a part picture. Expected cells are
// worked out by hand: rows are scanned every 0.45 mm from y = -0.0001, so
// pixel row r = round(2y) is stamped for every y the shape spans except
// its exact lower edge, and columns run from round(2 x0) to round(2 x1).
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "design/clearing/carving_target.h"
#include "design/clearing/clearing_fixture.h"
#include "design/clearing/part_carving.h"

namespace trunovo::design {
namespace {

struct PartCarvingTest : ClearingFixture, CarvingTarget {
    // A rectangle tagged as a 3D shape (head RoleTag and EndDepth); its
    // head.
    int Shape(float x0, float y0, float x1, float y1, int roleTag, float depth) {
        const std::vector<int> sides = Rectangle(x0, y0, x1, y1);
        for (const int n : sides) {
            Model.Geom(n).Group = sides.front();
            Model.Geom(n).RoleTag = roleTag == role_tag::InsideHead ? role_tag::InsideMember : role_tag::OutsideMember;
        }
        Model.Geom(sides.front()).RoleTag = roleTag;
        Model.Geom(sides.front()).EndDepth = depth;
        return sides.front();
    }
    // The cell of pixel column c and pixel row r (counted from the bottom).
    int Cell(int c, int r) const { return Grid.At(c, Grid.Height() - r - 1); }
    // Every cell of the grid against the expected value of its pixel
    // column and row.
    void ExpectCells(const std::function<int(int, int)>& expected) const {
        int wrong = 0;
        for (int r = 0; r < Grid.Height(); ++r)
            for (int c = 0; c < Grid.Width(); ++c)
                if (Cell(c, r) != expected(c, r) && ++wrong <= 5)
                    ADD_FAILURE() << "cell " << c << ", " << r << " is " << Cell(c, r) << ", not " << expected(c, r);
        EXPECT_EQ(wrong, 0);
    }

    QImage Drawing;
    int Repaints = 0;
    PartCarving Carving{{Model, Table, State, Setup.Redraw(), Setup.Modes(), Target(),
                         [this]() -> QImage* { return Drawing.isNull() ? nullptr : &Drawing; },
                         [this] { ++Repaints; }}};
};

bool Within(int v, int low, int high) { return v >= low && v <= high; }

TEST_F(PartCarvingTest, AnInsideShapeLowersExactlyItsCellsAndADeeperCellKeepsItsValue) {
    BilletSquare(0, 0, 30, 20);
    const int head = Shape(5, 5, 25, 15, role_tag::InsideHead, -5);
    // Another shape already cut cell (20, 20) deeper.
    Grid.GetCell(20, Grid.Height() - 20 - 1);
    Grid.LowerCell(20, Grid.Height() - 20 - 1, 10);
    Model.Geom(head).Selected = 1;
    Model.ToolpathList.Add(head);
    Carving.AutoToolpathGroupsA();
    // 20 x 10 mm at 2 px/mm: columns 10 … 50, rows 11 … 30; 50 - 5 × 2.
    ExpectCells([](int c, int r) {
        if (c == 20 && r == 20) return 10;
        return Within(c, 10, 50) && Within(r, 11, 30) ? 40 : kUncut;
    });
    EXPECT_TRUE(GraphicsChanged);
    EXPECT_EQ(Model.Geom(head).Selected, 0);
    EXPECT_TRUE(Model.ToolpathList.Empty());
    EXPECT_EQ(Repaints, 1);
    // Only the shape was stamped: no pass was added to the drawing.
    EXPECT_EQ(Model.EntityCount(), 5);
}

TEST_F(PartCarvingTest, AnOutsideShapeLowersTheBilletAroundItShiftedByTheBilletShift) {
    BilletSquare(0, 0, 30, 20);
    Shape(5, 5, 25, 15, role_tag::OutsideHead, -2);
    Shift.X = 1;
    Carving.AutoToolpathGroupsA();
    // Columns are round((x + 1) × 2): the billet spans 2 … 62 (cut off at
    // 59), the shape 12 … 52. Rows crossing the shape (11 … 30) keep 13 …
    // 51; every other row is cut across. 50 - 2 × 2 = 46.
    ExpectCells([](int c, int r) {
        if (c < 2) return kUncut;
        if (Within(r, 11, 30) && Within(c, 13, 51)) return kUncut;
        return 46;
    });
}

TEST_F(PartCarvingTest, WithoutABilletScaleNothingIsCarvedAndNothingSaid) {
    BilletSquare(0, 0, 30, 20);
    Shape(5, 5, 25, 15, role_tag::OutsideHead, -2);
    Shape(10, -4, 20, 0, role_tag::InsideHead, -1);
    Scale = 0;
    Carving.AutoToolpathGroupsA();
    Carving.CarveTurningModel();
    ExpectCells([](int, int) { return kUncut; });
    EXPECT_EQ(Lathe.Records[30].Outer, 10);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(PartCarvingTest, OnlyUnmachinedAndMachinedShapeHeadsThatCanBeWorkedAreCarved) {
    BilletSquare(0, 0, 30, 20);
    struct Case {
        int RoleTag;
        std::function<void(TGeom&)> Mark;
        bool Carved;
    } cases[] = {
        {role_tag::InsideHead, [](TGeom&) {}, true},
        {role_tag::InsideMachinedHead, [](TGeom&) {}, true},
        {role_tag::InsideHead, [](TGeom& g) { g.AutoMark = auto_mark::ToolGroup; }, false},
        {role_tag::InsideHead, [](TGeom& g) { g.Erased = 1; }, false},
        {role_tag::InsideHead, [](TGeom& g) { g.Fixed = 1; }, false},
        {role_tag::InsidePocketHead, [](TGeom&) {}, false},
    };
    // One 3 × 3 mm square per case along the billet.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float x = 1 + 4.5f * static_cast<float>(i);
        const int head = Shape(x, 8, x + 3, 11, cases[i].RoleTag, -5);
        cases[i].Mark(Model.Geom(head));
    }
    Carving.AutoToolpathGroupsA();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The centre of square i: x + 1.5, y 9.5.
        const int c = static_cast<int>(2 * (2.5f + 4.5f * static_cast<float>(i)));
        EXPECT_EQ(Cell(c, 19), cases[i].Carved ? 40 : kUncut) << "case " << i;
    }
}

TEST_F(PartCarvingTest, APocketReachingBelowAnIslandIsCarvedAroundTheIslandOnly) {
    BilletSquare(0, 0, 30, 20);
    Shape(2, 2, 28, 18, role_tag::InsideHead, -6);
    Shape(10, 8, 20, 12, role_tag::OutsideHead, -1);
    Carving.AutoToolpathGroupsA();
    EXPECT_TRUE(State.LowerInsideShape);
    // The island alone would have lowered the whole billet around it by 2.
    EXPECT_EQ(Cell(1, 1), kUncut);
    EXPECT_EQ(Cell(30, 20), kUncut);
    EXPECT_EQ(Cell(10, 10), 50 - 12);
    EXPECT_EQ(Cell(50, 30), 50 - 12);
}

TEST_F(PartCarvingTest, MultipleOutsidePartsAreCarvedAsOneGroup) {
    BilletSquare(0, 0, 30, 20);
    Shape(2, 5, 10, 15, role_tag::OutsideHead, -2);
    Shape(18, 5, 26, 15, role_tag::OutsideHead, -3);
    Model.Settings.MultiParts = true;
    Carving.AutoToolpathGroupsA();
    // One group at the first part's depth: between and beside both parts,
    // never inside either.
    EXPECT_EQ(Cell(28, 20), 46);
    EXPECT_EQ(Cell(1, 20), 46);
    EXPECT_EQ(Cell(12, 20), kUncut);
    EXPECT_EQ(Cell(44, 20), kUncut);
    // Each alone: the second part's material is cut round the first too.
    Grid.Allocate(60, 40, kUncut);
    Model.Settings.MultiParts = false;
    Carving.AutoToolpathGroupsA();
    EXPECT_EQ(Cell(12, 20), 44);
    EXPECT_EQ(Cell(44, 20), 46);
}

TEST_F(PartCarvingTest, TheLatheProfileTakesTheOuterAndBoreRadiiEvenWhereTheyGrow) {
    Shape(5, -10, 25, 0, role_tag::OutsideHead, -1);
    Shape(10, -4, 20, 0, role_tag::InsideHead, -1);
    Carving.CarveTurningModel();
    // Columns round(2x) = 10 … 50 for the part; its lowest crossing is y =
    // -10: 2 × |round(2 × -10)| = 40 (larger than the 10 before). The bore
    // spans 20 … 40 at 2 × |round(2 × -4)| = 16.
    for (int c = 0; c < 60; ++c) {
        const motion::LatheRecord& r = Lathe.Records[static_cast<std::size_t>(c)];
        EXPECT_EQ(r.Outer, Within(c, 10, 50) ? 40 : 10) << c;
        EXPECT_EQ(r.Bore, Within(c, 20, 40) ? 16 : 0) << c;
        EXPECT_EQ(r.Changed, Within(c, 10, 50) ? 1 : 0) << c;
    }
    EXPECT_FALSE(State.ToolpathMode);
}

TEST_F(PartCarvingTest, APartPictureCopiesTheDrawingUnderTheShapeAndLeavesTheGridAndSelection) {
    Drawing = QImage(300, 200, QImage::Format_RGB32);
    Drawing.fill(Qt::red);
    Setup.Redraw().Display().PicturesOnly = true;
    const int head = Shape(5, 5, 25, 15, role_tag::InsideHead, -5);
    // No billet square: the misc picture on the shape's layer bounds it.
    const int misc = Add(geom_type::MiscItem);
    Model.Geom(misc).Layer = Model.Geom(head).Layer.Text();
    Model.Geom(misc).EndX = 30;
    Model.Geom(misc).EndY = 20;
    Model.Geom(head).Selected = 1;
    Carving.AutoToolpathGroupsA();
    const QImage& picture = Carving.PartPicture();
    ASSERT_EQ(picture.size(), Drawing.size());
    const platform::CanvasPoint a = Setup.Redraw().DrawingToScreen({5, 5}, Drawing);
    const platform::CanvasPoint b = Setup.Redraw().DrawingToScreen({25, 15}, Drawing);
    // Red exactly within the shape's rectangle on the image.
    const int left = std::min(a.X, b.X), right = std::max(a.X, b.X);
    const int top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
    ASSERT_TRUE(left >= 0 && right < 300 && top >= 0 && bottom < 200);
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool red = picture.pixel(x, y) == QColor(Qt::red).rgb();
            const bool under = Within(x, left, right) && Within(y, top, bottom);
            // The edge rows and columns may go either way.
            const bool edge = x == left || x == right || y == top || y == bottom;
            if (red != under && !edge && ++wrong <= 5) ADD_FAILURE() << x << ", " << y << (red ? " red" : " white");
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Model.Geom(head).Selected, 1);
    EXPECT_EQ(Repaints, 0);
    EXPECT_EQ(Cell(30, 20), kUncut);
}

}  // namespace
}  // namespace trunovo::design
