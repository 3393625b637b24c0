// "Do Offset": the chain round a profile with arcs at convex corners and
// crossings at concave ones, the corners it cannot offset, the distance it
// will not go below, the single entity offset by its side mark, and what is
// selected after.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/corners/corner_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

struct OffsetTest : CornerFixture {
    // The clockwise square (0, 0) – (10, 10): up, right, down, left.
    std::vector<int> ClockwiseSquare() { return Polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true); }
    void Offset(const std::vector<int>& listed, const std::string& distance) {
        List(listed);
        Model.Edits.OffsetEdit = distance;
        OutSideButtonClick(Model, Table);
    }
    // Each element of the chain starts where the one before it ends.
    ::testing::AssertionResult Chained(int first, bool closed) {
        const int last = Model.EntityCount();
        for (int n = first; n < last; ++n)
            if (!Near(G(n).End(), G(n + 1).Start(), 2e-4f)) return Near(G(n).End(), G(n + 1).Start()) << " after " << n;
        if (closed && !Near(G(last).End(), G(first).Start(), 2e-4f)) return Near(G(last).End(), G(first).Start());
        return ::testing::AssertionSuccess();
    }
};

TEST_F(OffsetTest, ASquareOffsetOutwardsGetsFourLinesAndFourCornerArcsCentredOnItsCorners) {
    const std::vector<int> square = ClockwiseSquare();
    Offset(square, "2");
    ASSERT_EQ(Model.EntityCount(), 12);
    const int cw = geom_type::ClockwiseArc;
    EXPECT_TRUE(IsLine(G(5), {-2, 0}, {-2, 10}));
    EXPECT_TRUE(IsArc(G(6), cw, {0, 10}, 2, {-2, 10}, {0, 12}));
    EXPECT_TRUE(IsLine(G(7), {0, 12}, {10, 12}));
    EXPECT_TRUE(IsArc(G(8), cw, {10, 10}, 2, {10, 12}, {12, 10}));
    EXPECT_TRUE(IsLine(G(9), {12, 10}, {12, 0}));
    EXPECT_TRUE(IsArc(G(10), cw, {10, 0}, 2, {12, 0}, {10, -2}));
    EXPECT_TRUE(IsLine(G(11), {10, -2}, {0, -2}));
    EXPECT_TRUE(IsArc(G(12), cw, {0, 0}, 2, {0, -2}, {-2, 0}));
    EXPECT_TRUE(Chained(5, true));
    // The first new entity alone is selected and listed; the square is not.
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{"5"});
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(G(n).Selected, n == 5 ? 1 : 0) << n;
    EXPECT_EQ(Model.Corners.CornerDistance, 2);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(OffsetTest, ADistanceAtOrBelowTheJoinToleranceBecomesTwiceIt) {
    for (const char* typed : {"0.1", "0.2", "-3"}) {
        Model.Entities.Clear();
        Offset(ClockwiseSquare(), typed);
        ASSERT_EQ(Model.EntityCount(), 12) << typed;
        EXPECT_TRUE(IsLine(G(5), {-0.4f, 0}, {-0.4f, 10})) << typed;
        EXPECT_NEAR(G(6).Radius, 0.4f, 1e-6) << typed;
        EXPECT_FLOAT_EQ(Model.Corners.CornerDistance, 0.4f) << typed;
    }
}

TEST_F(OffsetTest, UnderTheContourCycleItsRightCompensationOffsetsTheSquareInwardsThroughTheCrossings) {
    Model.Corners.ContourCycleRunning = true;
    Model.ToolCompGroup = 1;
    Offset(ClockwiseSquare(), "2");
    ASSERT_EQ(Model.EntityCount(), 8);
    EXPECT_TRUE(IsLine(G(5), {2, 2}, {2, 8}));
    EXPECT_TRUE(IsLine(G(6), {2, 8}, {8, 8}));
    EXPECT_TRUE(IsLine(G(7), {8, 8}, {8, 2}));
    EXPECT_TRUE(IsLine(G(8), {8, 2}, {2, 2}));
    EXPECT_EQ(Model.ToolCompGroup, 1);
}

TEST_F(OffsetTest, TheFirstEntitysRightSideMarkOffsetsToTheRight) {
    // Ordering gives every entity of the chain its first entity's mark.
    const std::vector<int> square = ClockwiseSquare();
    for (int n : square) Model.Geom(n).OffsetSide = 1;
    Offset(square, "2");
    ASSERT_EQ(Model.EntityCount(), 8);
    EXPECT_TRUE(IsLine(G(5), {2, 2}, {2, 8}));
    EXPECT_TRUE(Chained(5, true));
    // The mark goes on to the new chain's first entity; compensation is
    // back to left.
    EXPECT_EQ(G(5).OffsetSide, 1);
    EXPECT_EQ(G(square[0]).OffsetSide, 0);
    EXPECT_EQ(Model.ToolCompGroup, 0);
}

TEST_F(OffsetTest, TwoLinesInLineMeetAtTheFirstLinesEndMovedByTheDistance) {
    const std::vector<int> lines = Polyline({{0, 0}, {10, 0}, {20, 0}}, false);
    Offset(lines, "2");
    ASSERT_EQ(Model.EntityCount(), 4);
    EXPECT_TRUE(IsLine(G(3), {0, 2}, {10, 2}));
    EXPECT_TRUE(IsLine(G(4), {10, 2}, {20, 2}));
}

TEST_F(OffsetTest, ALineIntoAnArcAtAConvexCornerGetsACornerArcAndTheArcsOffset) {
    // Right turn with left compensation: the corner is convex on the left.
    // The arc about (10, 0) runs anticlockwise, so its offset lies inside.
    const int a = Line({-10, 0}, {0, 0});
    const int b = Arc(geom_type::AnticlockwiseArc, {10, 0}, 10, {0, 0}, {10, -10});
    Offset({a, b}, "2");
    ASSERT_EQ(Model.EntityCount(), 5);
    EXPECT_TRUE(IsLine(G(3), {-10, 2}, {0, 2}));
    EXPECT_TRUE(IsArc(G(4), geom_type::ClockwiseArc, {0, 0}, 2, {0, 2}, {2, 0}));
    EXPECT_TRUE(IsArc(G(5), geom_type::AnticlockwiseArc, {10, 0}, 8, {2, 0}, {10, -8}));
}

TEST_F(OffsetTest, AnInwardOffsetLargerThanAnArcsRadiusSkipsTheArc) {
    // The arc of radius 5 turns left into the second line; offset by 6 on
    // its inside it would vanish, so the first line is joined with the
    // second line through the crossing of their offsets.
    const int a = Line({0, 0}, {10, 0});
    const int b = Arc(geom_type::AnticlockwiseArc, {10, 5}, 5, {10, 0}, {15, 5});
    const int c = Line({15, 5}, {15, 15});
    List({a, b, c});
    Model.Edits.OffsetEdit = "6";
    Model.ToolCompGroup = 0;
    Model.Corners.ClosedProfile = false;
    OffsetProfileChain(Model);
    EXPECT_EQ(G(b).ChainNumber, -1);
    ASSERT_EQ(Model.EntityCount(), c + 2);
    EXPECT_TRUE(IsLine(G(c + 1), {0, 6}, {9, 6}));
    EXPECT_TRUE(IsLine(G(c + 2), {9, 6}, {9, 15}));
}

TEST_F(OffsetTest, ACornerThatCannotBeOffsetAtTheEndOfTheListStopsTheChainWhereItGot) {
    // The only arc would vanish and nothing follows it: the chain has no
    // corner and no end element.
    const int a = Line({0, 0}, {10, 0});
    const int b = Arc(geom_type::AnticlockwiseArc, {10, 5}, 5, {10, 0}, {15, 5});
    List({a, b});
    Model.Edits.OffsetEdit = "6";
    Model.Corners.ClosedProfile = false;
    OffsetProfileChain(Model);
    EXPECT_EQ(Model.EntityCount(), b);
    EXPECT_EQ(G(b).ChainNumber, -1);
}

TEST_F(OffsetTest, EntitiesLeftOutByThePocketsAreSkipped) {
    // The middle line is left out: the first line turns right straight
    // into the third, round a corner arc.
    const int a = Line({0, 0}, {10, 0});
    const int skipped = Line({10, 0}, {10, 10});
    const int c = Line({10, 0}, {20, -10});
    Model.Geom(skipped).ChainNumber = -11;
    List({a, skipped, c});
    Model.Edits.OffsetEdit = "1";
    Model.Corners.ClosedProfile = false;
    OffsetProfileChain(Model);
    ASSERT_EQ(Model.EntityCount(), c + 3);
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(IsLine(G(c + 1), {0, 1}, {10, 1}));
    EXPECT_TRUE(IsArc(G(c + 2), geom_type::ClockwiseArc, {10, 0}, 1, {10, 1}, {10 + h, h}));
    EXPECT_TRUE(IsLine(G(c + 3), {10 + h, h}, {20 + h, -10 + h}));
}

TEST_F(OffsetTest, ASingleLineGoesToTheSideItsMarkSaysAndToTheRightWithoutOne) {
    struct Case {
        int side;
        float y;
    };
    const Case cases[] = {{0, -2}, {1, -2}, {2, 2}};
    for (const Case& c : cases) {
        const int line = Line({0, 0}, {10, 0});
        Model.Geom(line).OffsetSide = static_cast<std::uint16_t>(c.side);
        Offset({line}, "2");
        ASSERT_EQ(Model.EntityCount(), line + 1) << c.side;
        EXPECT_TRUE(IsLine(G(line + 1), {0, c.y}, {10, c.y})) << c.side;
        EXPECT_TRUE(IsLine(G(line), {0, 0}, {10, 0})) << c.side;
        EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{std::to_string(line + 1)});
        EXPECT_EQ(G(line + 1).Selected, 1);
        EXPECT_EQ(G(line).Selected, 0);
        EXPECT_EQ(G(line + 1).OffsetSide, c.side);
    }
}

TEST_F(OffsetTest, ASingleArcIsCopiedUnchangedWithoutAMarkAndGrowsOrShrinksWithOne) {
    struct Case {
        int type, side;
        float radius;
    };
    // A clockwise arc grows on its left (2), an anticlockwise one on its
    // right (1); an arc never shrinks to nothing.
    const Case cases[] = {{geom_type::ClockwiseArc, 0, 5},       {geom_type::ClockwiseArc, 2, 7},
                          {geom_type::ClockwiseArc, 1, 3},       {geom_type::AnticlockwiseArc, 1, 7},
                          {geom_type::AnticlockwiseArc, 2, 3},   {geom_type::ClockwiseArc, 1, 5}};
    for (const Case& c : cases) {
        Model.Entities.Clear();
        const bool tooFar = c.side == 1 && c.radius == 5;
        const P start = c.type == geom_type::ClockwiseArc ? P{0, 5} : P{5, 0};
        const P end = c.type == geom_type::ClockwiseArc ? P{5, 0} : P{0, 5};
        const int arc = Arc(c.type, {0, 0}, 5, start, end);
        Model.Geom(arc).OffsetSide = static_cast<std::uint16_t>(c.side);
        Offset({arc}, tooFar ? "6" : "2");
        ASSERT_EQ(Model.EntityCount(), 2);
        const float r = c.radius;
        const P newStart = c.type == geom_type::ClockwiseArc ? P{0, r} : P{r, 0};
        const P newEnd = c.type == geom_type::ClockwiseArc ? P{r, 0} : P{0, r};
        EXPECT_TRUE(IsArc(G(2), c.type, {0, 0}, r, newStart, newEnd)) << c.type << " side " << c.side;
    }
}

TEST_F(OffsetTest, NothingListedIsReportedAndChangesNothing) {
    Line({0, 0}, {10, 0});
    Model.ToolpathList.Lines = {"junk"};
    EXPECT_FALSE(OutSideButtonClick(Model, Table));
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Nothing selected to offset"});
    EXPECT_EQ(Model.EntityCount(), 1);
}

TEST_F(OffsetTest, TheButtonOfferedByTheCommandsIsDoOffset) {
    const std::vector<int> square = ClockwiseSquare();
    List(square);
    Model.Edits.OffsetEdit = "1";
    Corners.OutSideButtonClick();
    EXPECT_EQ(Model.EntityCount(), 12);
    EXPECT_TRUE(IsLine(G(5), {-1, 0}, {-1, 10}));
}

}  // namespace
}  // namespace trunovo::design
