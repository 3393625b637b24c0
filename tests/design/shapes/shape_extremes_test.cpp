// The extreme points of a listed profile: circles, arcs that pass through
// one side or both sides of their circle, lines with ties, and the probing
// leaving the drawing and the kernel as they were.
#include "design/extremes/shape_extremes.h"
#include "design/shapes/shapes_fixture.h"

namespace trunovo::design {
namespace {

struct ShapeExtremesTest : ShapesFixture {
    void Measure() {
        MachineShapeInside3d(Model);
        MachineShapeOutside3d(Model, Table);
    }
    const ProfileExtremes& E() const { return Model.Extremes; }
};

TEST_F(ShapeExtremesTest, ACircleOfRadius10AtTheOriginReachesTenEachWay) {
    List({Circle({0, 0}, 10)});
    Measure();
    EXPECT_FLOAT_EQ(E().ProfileMinX, -10);
    EXPECT_FLOAT_EQ(E().ProfileMinXAtY, 0);
    EXPECT_FLOAT_EQ(E().ProfileMaxX, 10);
    EXPECT_FLOAT_EQ(E().ProfileMaxXAtY, 0);
    EXPECT_FLOAT_EQ(E().ProfileMaxY, 10);
    EXPECT_FLOAT_EQ(E().ProfileMaxYAtX, 0);
    EXPECT_FLOAT_EQ(E().ProfileMinY, -10);
    EXPECT_FLOAT_EQ(E().ProfileMinYAtX, 0);
}

TEST_F(ShapeExtremesTest, AnArcIsMeasuredWhereItCrossesTheLinesThroughItsCentre) {
    struct Case {
        const char* Name;
        int Type;
        shared::Point2 Start, End;
        // Leftmost, rightmost, topmost, bottommost.
        shared::Point2 Left, Right, Top, Bottom;
    };
    // All about (0, 0) with radius 10.
    const Case cases[] = {
        // The quarter from the right point up to the top: its ends are its
        // extremes.
        {"quarter", geom_type::AnticlockwiseArc, {10, 0}, {0, 10}, {0, 10}, {10, 0}, {0, 10}, {10, 0}},
        // Three quarters round from the right point to the bottom: both
        // sides and both the top and the bottom of the circle.
        {"three quarters", geom_type::AnticlockwiseArc, {10, 0}, {0, -10}, {-10, 0}, {10, 0}, {0, 10}, {0, -10}},
        // The lower half from left to right: its bottom is found by the
        // probe downwards; its top is an end (the end of equal heights).
        {"lower half", geom_type::AnticlockwiseArc, {-10, 0}, {10, 0}, {-10, 0}, {10, 0}, {10, 0}, {0, -10}},
        // Clockwise three quarters from upper left over the top, the right
        // and the bottom to lower left: not through the leftmost point.
        {"clockwise", geom_type::ClockwiseArc, {-8, 6}, {-6, -8}, {-8, 6}, {10, 0}, {0, 10}, {0, -10}},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        const int arc = Arc(c.Type, {0, 0}, 10, c.Start, c.End);
        List({arc});
        Model.Intersection.Mode = {false, true, false};
        Measure();
        EXPECT_TRUE(Near({E().ProfileMinX, E().ProfileMinXAtY}, c.Left, 1e-3f)) << c.Name;
        EXPECT_TRUE(Near({E().ProfileMaxX, E().ProfileMaxXAtY}, c.Right, 1e-3f)) << c.Name;
        EXPECT_TRUE(Near({E().ProfileMaxYAtX, E().ProfileMaxY}, c.Top, 1e-3f)) << c.Name;
        EXPECT_TRUE(Near({E().ProfileMinYAtX, E().ProfileMinY}, c.Bottom, 1e-3f)) << c.Name;
        // The temporary lines are gone, the caller's mode is back and the
        // probes' misses said nothing.
        EXPECT_EQ(Model.EntityCount(), 1) << c.Name;
        EXPECT_TRUE(Model.Intersection.Mode.TrimIntersect) << c.Name;
        EXPECT_FALSE(Model.Intersection.Mode.ExtendIntersect) << c.Name;
        EXPECT_FALSE(Model.Intersection.SuppressMessages) << c.Name;
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ShapeExtremesTest, LinesGiveTheirEndsTheFirstOfEqualExtremesWinsAndEachEntityKeepsItsOwn) {
    const std::vector<int> sides = Rectangle(0, 0, 40, 20);
    // A fill seed is not measured: it keeps what it held.
    const int seed = Add(geom_type::FillSeed);
    Model.Geom(seed).PassEnds = {-99, 1, 99, 2, 99, 3, -99, 4};
    List({sides[0], sides[1], sides[2], sides[3], seed});
    Measure();
    // Bottom line first: (0, 0) leftmost, (40, 0) rightmost; the right side
    // first reaches the top at (40, 20); the bottom line the bottom at its
    // start.
    EXPECT_FLOAT_EQ(E().ProfileMinX, -99);
    EXPECT_FLOAT_EQ(E().ProfileMinXAtY, 1);
    Model.ToolpathList.Lines.pop_back();
    Measure();
    EXPECT_FLOAT_EQ(E().ProfileMinX, 0);
    EXPECT_FLOAT_EQ(E().ProfileMinXAtY, 0);
    EXPECT_FLOAT_EQ(E().ProfileMaxX, 40);
    EXPECT_FLOAT_EQ(E().ProfileMaxXAtY, 0);
    EXPECT_FLOAT_EQ(E().ProfileMaxY, 20);
    EXPECT_FLOAT_EQ(E().ProfileMaxYAtX, 40);
    EXPECT_FLOAT_EQ(E().ProfileMinY, 0);
    EXPECT_FLOAT_EQ(E().ProfileMinYAtX, 0);
    // The top side runs right to left: leftmost its end, rightmost its
    // start; topmost of equal heights its end.
    EXPECT_EQ(G(sides[2]).PassEnds, (std::array<float, 8>{0, 20, 40, 20, 20, 0, 20, 40}));
    EXPECT_EQ(G(seed).PassEnds, (std::array<float, 8>{-99, 1, 99, 2, 99, 3, -99, 4}));
}

TEST_F(ShapeExtremesTest, NothingListedLeavesTheSentinels) {
    Measure();
    EXPECT_FLOAT_EQ(E().ProfileMinX, 10000);
    EXPECT_FLOAT_EQ(E().ProfileMaxX, -10000);
    EXPECT_FLOAT_EQ(E().ProfileMaxY, -10000);
    EXPECT_FLOAT_EQ(E().ProfileMinY, 10000);
}

}  // namespace
}  // namespace trunovo::design
