// Chamfers cut corners by a typed length, limited by the shorter line and
// stopped by parallel lines; tangents join two circles, or a circle and a
// point, and refuse the pairs that have none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/corners/corner_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

// The answer is queued before the click because the command opens its box during the click. An
// answer of std::nullopt stands for a cancelled box.
struct ChamferTest : CornerFixture {
    void Chamfer(const std::vector<int>& listed, std::optional<std::string> answer) {
        List(listed);
        Boxes.QueueText(std::move(answer));
        Corners.ChamferClick();
    }
};

TEST_F(ChamferTest, TheChamferLineIsACopyOfTheFirstLineCutToTheLengthLimitedByTheShorterLine) {
    struct Case {
        const char* what;
        P a1, corner, b2;
        const char* length;
        P newEnd, newStart;
    };
    const Case cases[] = {
        {"2 into a square corner", {0, 0}, {10, 0}, {10, 10}, "2", {8, 0}, {10, 2}},
        {"longer than the first line", {7, 0}, {10, 0}, {10, 10}, "5", {7, 0}, {10, 3}},
        {"longer than the second line", {0, 0}, {10, 0}, {10, 4}, "5", {6, 0}, {10, 4}},
        {"along a sloping line", {0, 0}, {3, 4}, {3, 14}, "2.5", {1.5f, 2}, {3, 6.5f}},
    };
    // The model is not cleared between cases, so numbers keep growing and the chamfer is found as
    // b + 1, the entity right after the second line.
    for (const Case& c : cases) {
        const int a = Line(c.a1, c.corner);
        const int b = Line(c.corner, c.b2);
        // A type other than the one Line gives, so that the checks below can tell a copied type
        // from a default one. IsLine accepts only linear traverses, hence the separate Near
        // checks.
        Model.Geom(a).GeomType = geom_type::FastTraverse;
        Model.Geom(a).Layer = "CHAMFERED";
        Chamfer({a, b}, c.length);
        ASSERT_EQ(Model.EntityCount(), b + 1) << c.what;
        EXPECT_TRUE(Near(G(a).End(), c.newEnd, 2e-4f)) << c.what;
        EXPECT_TRUE(Near(G(b).Start(), c.newStart, 2e-4f)) << c.what;
        const TGeom& chamfer = G(b + 1);
        EXPECT_TRUE(Near(chamfer.Start(), c.newEnd, 2e-4f)) << c.what;
        EXPECT_TRUE(Near(chamfer.End(), c.newStart, 2e-4f)) << c.what;
        EXPECT_EQ(chamfer.GeomType, geom_type::FastTraverse) << c.what;
        EXPECT_EQ(std::string(chamfer.Layer), "CHAMFERED") << c.what;
        EXPECT_TRUE(Model.ToolpathList.Empty()) << c.what;
    }
    EXPECT_EQ(Boxes.History().back().text, "Chamfer length");
}

TEST_F(ChamferTest, AChamferOfZeroOnlyJoinsTheCorner) {
    // Both sides stop 1 short of where they would cross, (10, 0). They are extended to that point,
    // and the unchanged count shows that no line of zero length is added.
    const int a = Line({0, 0}, {9, 0});
    const int b = Line({10, 1}, {10, 10});
    Chamfer({a, b}, "0");
    EXPECT_EQ(Model.EntityCount(), b);
    EXPECT_TRUE(IsLine(G(a), {0, 0}, {10, 0}));
    EXPECT_TRUE(IsLine(G(b), {10, 0}, {10, 10}));
}

TEST_F(ChamferTest, ParallelLinesThatDoNotMeetStopTheCommandWithTheCornersBeforeKept) {
    const int a = Line({0, 0}, {10, 0});
    const int b = Line({10, 0}, {10, 10});
    // Lines b and c are both vertical and 2 apart, so they have no crossing to chamfer.
    const int c = Line({12, 10}, {12, 20});
    const int d = Line({12, 20}, {20, 20});
    Chamfer({a, b, c, d}, "1");
    // Only the corner of a and b got its chamfer, cutting a back to (9, 0). The corner of c and d
    // is never reached, so d keeps its start.
    ASSERT_EQ(Model.EntityCount(), d + 1);
    EXPECT_TRUE(IsLine(G(a), {0, 0}, {9, 0}));
    EXPECT_TRUE(IsLine(G(d), {12, 20}, {20, 20}));
    // Stopped: the selection stays for another try.
    EXPECT_EQ(Model.ToolpathList.Count(), 4);
}

TEST_F(ChamferTest, ARectangleIsChamferedAllRound) {
    const std::vector<int> sides = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Chamfer(sides, "1");
    // The ends of the listed profile meet, so the fourth side is also chamfered with the first:
    // four sides and four chamfers. Entity 8 belongs to that closing corner, which is why the
    // first side has lost 1 at its start too.
    ASSERT_EQ(Model.EntityCount(), 8);
    EXPECT_TRUE(IsLine(G(sides[0]), {1, 0}, {9, 0}));
    EXPECT_TRUE(IsLine(G(sides[3]), {0, 9}, {0, 1}));
    EXPECT_TRUE(IsLine(G(8), {0, 1}, {1, 0}));
}

TEST_F(ChamferTest, TooFewEntitiesOrACancelledBoxChangeNothing) {
    const int a = Line({0, 0}, {10, 0});
    const int b = Line({10, 0}, {10, 10});
    // Clicked directly instead of through Chamfer: with one entity no box opens, so no answer is
    // queued for it.
    List({a});
    Corners.ChamferClick();
    EXPECT_TRUE(Boxes.History().empty());
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Select two entities for a fillet or chamfer"});
    Chamfer({a, b}, std::nullopt);
    EXPECT_EQ(Model.EntityCount(), b);
    EXPECT_TRUE(IsLine(G(a), {0, 0}, {10, 0}));
    // A cancelled box leaves the remembered length as it was.
    EXPECT_EQ(Model.Edits.ChamferText, "5.0");
}

// Unlike a chamfer, a tangent asks for no value, so no answer is queued.
struct TangentTest : CornerFixture {
    void Tangent(const std::vector<int>& listed) {
        List(listed);
        Corners.TangentClick();
    }
};

TEST_F(TangentTest, TwoCirclesAreJoinedByATangentLineAndOpenedWhereItTouches) {
    Model.Modes.DrawTool = draw_tool::FastTraverse;
    const int a = Circle({0, 0}, 5);
    const int b = Circle({20, 0}, 5);
    Tangent({a, b});
    ASSERT_EQ(Model.EntityCount(), b + 1);
    // The tangent on the right of the way from the first centre to the
    // second, a linear traverse whatever tool is chosen.
    EXPECT_TRUE(IsLine(G(b + 1), {0, -5}, {20, -5}));
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::FastTraverse);
    // The circle has become an arc that starts where the tangent touches it.
    EXPECT_EQ(G(a).GeomType, geom_type::AnticlockwiseArc);
    EXPECT_TRUE(Near(G(a).Start(), {0, -5}));
    EXPECT_TRUE(Near(G(b).Start(), {20, -5}));
    EXPECT_TRUE(Model.ToolpathList.Empty());
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(TangentTest, AnArcAndAPointGetTheLineFromTheArcToThePoint) {
    // Clockwise about the origin from (-5, 0) over the top to (5, 0); the
    // tangent to the point (10, 0) touches the circle at (2.5, -4.33).
    const int a = Arc(geom_type::ClockwiseArc, {0, 0}, 5, {-5, 0}, {5, 0});
    // The point is the newest entity, so the entity count read next is its number.
    AddPoint(Model, 10, 0, 10, 0);
    const int b = Model.EntityCount();
    Tangent({a, b});
    ASSERT_EQ(Model.EntityCount(), b + 1);
    // The radius 5 is half the distance 10 to the point, so the touching radius stands at 60° to
    // the X axis: 5 · cos 60° = 2.5 across and 5 · sin 60° = 4.33 down.
    const P touch{2.5f, -4.3301270f};
    EXPECT_TRUE(IsLine(G(b + 1), touch, {10, 0}));
    // The arc now runs on from its former end to the touching point.
    EXPECT_TRUE(IsArc(G(a), geom_type::ClockwiseArc, {0, 0}, 5, {5, 0}, touch));
}

TEST_F(TangentTest, PairsWithoutATangentOrOfTheWrongKindAddNothing) {
    struct Case {
        const char* what;
        bool lineFirst;
        P centreB;
        float radiusB;
        std::vector<std::string> messages;
    };
    // In the first case the distance 3 is less than the difference of the radii, 10 − 5, so the
    // small circle lies inside the large one. The line and circle are refused without a message.
    const Case cases[] = {
        {"circles of 10 and 5 with centres 3 apart", false, {3, 0}, 5, {"No tangent exists"}},
        {"a line and a circle", true, {3, 20}, 5, {}},
    };
    for (const Case& c : cases) {
        // Each case compares the whole list of messages, so those of the case before must go.
        Messages.Texts.clear();
        const int a = c.lineFirst ? Line({-10, 0}, {10, 0}) : Circle({0, 0}, 10);
        const int b = Circle(c.centreB, c.radiusB);
        Tangent({a, b});
        EXPECT_EQ(Model.EntityCount(), b) << c.what;
        EXPECT_EQ(Messages.Texts, c.messages) << c.what;
        EXPECT_EQ(G(b).GeomType, geom_type::Circle) << c.what;
        // A refused pair is still taken off the list, unlike the selection after a stopped
        // chamfer.
        EXPECT_TRUE(Model.ToolpathList.Empty()) << c.what;
    }
}

TEST_F(TangentTest, TangentWantsSelectModeAndExactlyTwoEntities) {
    const int a = Circle({0, 0}, 5);
    const int b = Circle({20, 0}, 5);
    const int c = Circle({40, 0}, 5);
    Tangent({a, b, c});
    // The two circles listed next would have a tangent, so only the mode can be the reason for the
    // second refusal.
    Model.Modes.Down = ModeButton::OffsetGeom;
    Tangent({a, b});
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Select exactly two entities", "Switch to Select mode first"}));
    EXPECT_EQ(Model.EntityCount(), c);
}

}  // namespace
}  // namespace trunovo::design
