// The row generators in tool-path mode: the milling passes inside and
// around a shape, the turning sweeps with their pockets and closing moves,
// the facing rows, the cut depth floor, the lift over a vertex, and the
// refusals (no step, too many rows). Every expected pass is worked out by
// hand from the shape, the bounds and the step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/clearing/clearing_fixture.h"
#include "design/intersection/intersection_kernel.h"

namespace trunovo::design {
namespace {

using shared::Point2;

struct Pass {
    int Type;
    Point2 Start, End;
};

struct ClearRowsTest : ClearingFixture {
    // The passes from entity `first` on must be these, in order.
    void ExpectPasses(int first, const std::vector<Pass>& expected) {
        ASSERT_EQ(Model.EntityCount() - first + 1, static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TGeom& g = G(first + static_cast<int>(i));
            EXPECT_EQ(g.GeomType, expected[i].Type) << "pass " << i;
            EXPECT_TRUE(Near(g.Start(), expected[i].Start, 2e-3f)) << "pass " << i;
            EXPECT_TRUE(Near(g.End(), expected[i].End, 2e-3f)) << "pass " << i;
            // A fast move keeps the traverse's name.
            EXPECT_EQ(g.TypeName.Text(), "Linear Traverse") << "pass " << i;
        }
    }
    // The ring cleared from inside with a step of 5 (the milling rows).
    void ClearInside(const std::vector<int>& ring) {
        Group(ring, -13, -3);
        State.InsideGroup = true;
        Model.Edits.OffsetEdit = "5";
        SetIntersectMode(Model, false, true, false);
        ClearRowsMilling(Rows());
    }
    // Columns at 0 + 2 × 0.0001 and every 5 after it up to 40: eight, each
    // from the bottom edge to the top one at `top`.
    static std::vector<Pass> EightColumns(float top) {
        std::vector<Pass> columns;
        for (int k = 0; k < 8; ++k) columns.push_back({0, {0.0002f + 5.0f * k, 0}, {0.0002f + 5.0f * k, top}});
        return columns;
    }
};

TEST_F(ClearRowsTest, MillingInsideARingClearsEveryColumnFromTheBottomEdgeToTheTop) {
    ClearInside(Rectangle(0, 0, 40, 20));
    ExpectPasses(5, EightColumns(20));
    for (int n = 5; n <= Model.EntityCount(); ++n) {
        EXPECT_EQ(G(n).Group, 1);
        EXPECT_FLOAT_EQ(G(n).EndDepth, -3);
        EXPECT_EQ(G(n).Reverse, 1);
    }
    // The scan line is gone and the kernel's mode is the caller's again.
    EXPECT_TRUE(Model.Intersection.Mode.TrimIntersect);
    EXPECT_FALSE(Model.Intersection.Mode.ExtendIntersect);
    EXPECT_EQ(Redraws, 1);
    EXPECT_TRUE(Messages.Texts.empty());
}

// A 40 x 40 pocket whose ring was drawn twice over (an offset of nothing,
// one copy running the other way): every column crossed the bottom and
// the top twice, paired bottom with bottom and top with top, and wrote
// passes of no length that left the pocket standing. The copy is left out:
// the passes are those of the single ring.
TEST_F(ClearRowsTest, MillingInsideADoubledRingClearsAsTheSingleRingWithNoPassOfNoLength) {
    std::vector<int> ring = Rectangle(0, 0, 40, 40);
    for (const auto& [a, b] : std::vector<std::pair<Point2, Point2>>{
             {{40, 0}, {0, 0}}, {{40, 40}, {40, 0}}, {{0, 40}, {40, 40}}, {{0, 0}, {0, 40}}}) {
        AddTraverse(Model, a, b);
        ring.push_back(Model.EntityCount());
    }
    ClearInside(ring);
    ExpectPasses(9, EightColumns(40));
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ClearRowsTest, MillingAroundAShapeSpansTheBilletBesideItAndStopsAndResumesThroughIt) {
    const std::vector<int> shape = Rectangle(0, 0, 40, 20);
    BilletSquare(-10, -10, 60, 40);
    Group(shape, -12, -2);
    State.InsideGroup = false;
    Model.Edits.OffsetEdit = "10";
    ClearRowsMilling(Rows());
    // Columns at -9.9998 + 10k up to 60; those at 0.0002 … 30.0002 cross
    // the shape at y 0 and 20. First every column from the billet's bottom
    // to the shape (or the billet's top), then above the shape.
    std::vector<Pass> expected;
    for (const float x : {-9.9998f, 0.0002f, 10.0002f, 20.0002f, 30.0002f, 40.0002f, 50.0002f}) {
        const bool through = x > 0 && x < 40;
        expected.push_back({0, {x, -10}, {x, through ? 0.0f : 40.0f}});
    }
    for (const float x : {0.0002f, 10.0002f, 20.0002f, 30.0002f}) expected.push_back({0, {x, 20}, {x, 40}});
    ExpectPasses(6, expected);
}

TEST_F(ClearRowsTest, MillingAroundAnIslandInAPocketCutsBetweenTheInnerCrossingsLast) {
    // A square island inside a square pocket, both listed as one outside
    // group: columns through both cross four times.
    std::vector<int> both = Rectangle(0, 0, 30, 30);
    const std::vector<int> island = Rectangle(10, 10, 20, 20);
    both.insert(both.end(), island.begin(), island.end());
    Group(both, -12, -1);
    Model.Edits.OffsetEdit = "10";
    ClearRowsMilling(Rows());
    // Bounds 0…30 by 0…30 (the extremes); columns 0.0002, 10.0002, 20.0002.
    // Column 10.0002 crosses at 0, 10, 20, 30; the others at 0 and 30. The
    // pocket's own edges lie on the bounds: the passes below and above it
    // would have no length and are not written, so only the cut between
    // the inner crossings is left.
    ExpectPasses(9, {{0, {10.0002f, 10}, {10.0002f, 20}}});
}

TEST_F(ClearRowsTest, TurningSweepsRowsFromTheTopThenThePocketThenLeavesClearWithTheHeadsTag) {
    // A turned part of radius 10 with a groove down to 5 between x -10 and
    // -20, in a billet square reaching to x 5 and radius 15; cut depth 5.
    const std::vector<int> part =
        Polyline({{0, 0}, {0, 10}, {-10, 10}, {-10, 5}, {-20, 5}, {-20, 10}, {-30, 10}, {-30, 0}}, true);
    BilletSquare(-40, 0, 5, 15);
    TurningTool(5);
    Group(part, -12, -4);
    State.InsideGroup = false;
    ClearRowsTurning(Rows());
    // Rows 15, 10 (no crossing: from max X itself), 5 (crossings 0, -10,
    // -20, -30) and 0 (0, -30); retract 4 upwards; limit = max Y = 15.
    const std::vector<Pass> expected{
        {0, {5, 15}, {5, 15}}, {0, {5, 15}, {5, 15}}, {0, {5, 15}, {5, 19}}, {1, {5, 19}, {5, 19}},
        {0, {5, 10}, {5, 10}}, {0, {5, 10}, {5, 10}}, {0, {5, 10}, {5, 14}}, {1, {5, 14}, {5, 14}},
        {0, {5, 5}, {5, 5}},   {0, {5, 5}, {0, 5}},   {0, {0, 5}, {0, 9}},   {1, {0, 9}, {5, 9}},
        {0, {5, 0}, {5, 0}},   {0, {5, 0}, {0, 0}},   {0, {0, 0}, {0, 4}},   {1, {0, 4}, {5, 4}},
        // Back to max X and down to min Y.
        {1, {5, 4}, {5, 4}}, {1, {5, 4}, {5, 0}},
        // The groove: along the limit to its first crossing, then cut.
        {1, {5, 0}, {5, 15}}, {1, {5, 15}, {-10, 15}}, {0, {-10, 5}, {-10, 5}}, {0, {-10, 5}, {-20, 5}},
        {0, {-20, 5}, {-20, 9}}, {1, {-20, 9}, {-10, 9}},
        {1, {-10, 9}, {-10, 15}}, {1, {-10, 15}, {5, 15}},
        // Clear of the part.
        {0, {5, 15}, {5, 15}}, {0, {5, 15}, {5, 15}}};
    const int first = Model.EntityCount() + 1 - static_cast<int>(expected.size());
    ASSERT_EQ(first, 11);
    ExpectPasses(first, expected);
    for (int n = first; n <= Model.EntityCount(); ++n) {
        EXPECT_EQ(G(n).Group, 1) << n;
        // Only the fast moves carry the head's end depth; the cuts keep the
        // cutting data's.
        EXPECT_FLOAT_EQ(G(n).EndDepth, G(n).GeomType == 1 ? -4.0f : -30.0f) << n;
        // New traverses are plain (-1); the two closing moves carry the tag.
        EXPECT_EQ(G(n).RoleTag, n > Model.EntityCount() - 2 ? -12 : -1) << n;
    }
}

TEST_F(ClearRowsTest, TurningWithNoCutDepthStepsByATenthAndKeepsItInTheTool) {
    // A thin wedge 0.3 high: rows at 0, 0.1, 0.2 and 0.3.
    const std::vector<int> wedge = Polyline({{-10, 0}, {0, 0}, {-10, 0.3f}}, true);
    const int tool = TurningTool(0);
    Group(wedge, -12, -1);
    ClearRowsTurning(Rows());
    EXPECT_FLOAT_EQ(G(tool).CutDepth, 0.1f);
    // The cut of each row (the second of its four passes), top row first.
    const int first = tool + 1;
    const float heights[] = {0.3f, 0.2f, 0.1f, 0.0f};
    for (int r = 0; r < 4; ++r) {
        const TGeom& cut = G(first + 4 * r + 1);
        EXPECT_NEAR(cut.StartY, heights[r], 1e-4f) << "row " << r;
        EXPECT_NEAR(cut.StartX, 0, 1e-4f) << "row " << r;
    }
    // Row 0.1 meets the slope (scanned at 0.12) at x = -4 and the back.
    EXPECT_NEAR(G(first + 4 * 2 + 1).EndX, -4, 1e-3f);
}

TEST_F(ClearRowsTest, ATurningRowThroughAVertexIsScannedJustAboveIt) {
    // A diamond with its side vertices at y 5; rows at 0, 5 and 10.
    const std::vector<int> diamond = Polyline({{0, 0}, {10, 5}, {0, 10}, {-10, 5}}, true);
    TurningTool(5);
    Group(diamond, -12, -1);
    ClearRowsTurning(Rows());
    // Scanned at 5.02 the row meets the two upper sides once each at
    // x = ±9.96 (at 5 it would meet all four and sweep a "pocket"): three
    // rows of four passes, two moves back, two closing moves.
    EXPECT_EQ(Model.EntityCount(), 5 + 3 * 4 + 2 + 2);
    // Passes from 6: row 10 first, then row 5's positioning point and cut.
    const TGeom& cut = G(6 + 4 + 1);
    EXPECT_TRUE(Near(cut.Start(), {10, 5}));
    EXPECT_TRUE(Near(cut.End(), {9.96f, 5}, 1e-3f));
}

TEST_F(ClearRowsTest, TurningInsideABoreSweepsFromTheLowestRowAndRetractsDownwards) {
    // A bore outline from x 0 to -20 between radius 2 and 6; cut depth 4:
    // rows 2 and 6 (6 is scanned at 6.02 and meets nothing).
    const std::vector<int> bore = Rectangle(-20, 2, 0, 6);
    TurningTool(4);
    Group(bore, -13, -1);
    State.InsideGroup = true;
    ClearRowsTurning(Rows());
    ExpectPasses(6, {{0, {0, 2}, {0, 2}},
                     {0, {0, 2}, {0, 2}},
                     {0, {0, 2}, {0, -2}},
                     {1, {0, -2}, {0, -2}},
                     {0, {0, 6}, {0, 6}},
                     {0, {0, 6}, {0, 6}},
                     {0, {0, 6}, {0, 2}},
                     {1, {0, 2}, {0, 2}},
                     // Straight up to max Y, then clear to the limit min Y.
                     {1, {0, 2}, {0, 6}},
                     {0, {0, 6}, {0, 2}},
                     {0, {0, 2}, {0, 2}}});
}

TEST_F(ClearRowsTest, FacingCutsEachColumnDownToTheShapeAtTheToolsCutDepth) {
    const std::vector<int> shape = Rectangle(0, 0, 5.05f, 4);
    const int tool = TurningTool(5);
    Group(shape, -12, -2);
    State.ToolpathMode = true;
    ClearRowsFacing(Rows());
    ExpectPasses(tool + 1, {{0, {0, 4}, {0, 0}}, {0, {5, 4}, {5, 0}}});
    EXPECT_FLOAT_EQ(G(tool + 2).EndDepth, -2);
    EXPECT_EQ(G(tool + 2).Group, 1);
    // A tool with no cut depth steps by 0.1 (51 columns from 0 to 5) but is
    // left as it was.
    Model.Geom(tool).CutDepth = 0;
    Model.Entities.DropEntitiesAfter(tool);
    ClearRowsFacing(Rows());
    EXPECT_EQ(Model.EntityCount(), tool + 51);
    EXPECT_FLOAT_EQ(Model.Geom(tool).CutDepth, 0);
}

TEST_F(ClearRowsTest, TheTurningRowsAreChosenForShapesLongerThanHalfTheirHeight) {
    struct Case {
        float MinX, MaxX, MinY, MaxY;
        bool Rows;
    } cases[] = {{0, 11, 0, 20, true}, {0, 10, 0, 20, false}, {-30, 0, 0, 10, true}, {0, 1, -5, 5, false}};
    for (const Case& c : cases) {
        ProfileExtremes e;
        e.ProfileMinX = c.MinX;
        e.ProfileMaxX = c.MaxX;
        e.ProfileMinY = c.MinY;
        e.ProfileMaxY = c.MaxY;
        EXPECT_EQ(UseTurningRows(e), c.Rows) << c.MaxX << " " << c.MaxY;
    }
}

TEST_F(ClearRowsTest, AStepThatIsNotAboveZeroIsReportedAndClearsNothing) {
    for (const std::string step : {"0", "-5", "x"}) {
        Model.Entities.Clear();
        Messages.Texts.clear();
        const std::vector<int> ring = Rectangle(0, 0, 40, 20);
        Group(ring, -13, -3);
        Model.Edits.OffsetEdit = step;
        ClearRowsMilling(Rows());
        EXPECT_EQ(Model.EntityCount(), 4) << step;
        ASSERT_FALSE(Messages.Texts.empty()) << step;
        EXPECT_EQ(Messages.Texts.back().rfind("The clearing rows need a step above 0:", 0), 0u) << step;
    }
}

TEST_F(ClearRowsTest, AGroupWithNothingMachinableListedClearsNothing) {
    // Around a group whose only listed entity is a tool picture the rows
    // would all run uncrossed through the billet.
    BilletSquare(-10, -10, 60, 40);
    const int tool = Add(geom_type::MillingTool);
    List({tool});
    Model.Clicks.CurrentGroup = tool;
    Model.Edits.OffsetEdit = "10";
    ClearRowsMilling(Rows());
    EXPECT_EQ(Model.EntityCount(), tool);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ClearRowsTest, TheRowsStopAtTheirLimitWithAMessage) {
    const std::vector<int> ring = Rectangle(0, 0, 30, 1);
    Group(ring, -13, -1);
    State.InsideGroup = true;
    Model.Edits.OffsetEdit = "0.001";
    ClearRowsMilling(Rows());
    // 30 / 0.001 rows would be 30,000.
    EXPECT_EQ(Model.EntityCount(), 4 + kMaxClearingRows);
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Messages.Texts[0], "The clearing rows stopped at their largest number: 20000");
}

}  // namespace
}  // namespace trunovo::design
