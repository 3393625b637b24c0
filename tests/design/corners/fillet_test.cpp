// Fillets: the rectangle filleted all round, the corners that get none, the
// line that a large fillet uses up, a line into an arc, the radius 0 and
// the input box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/corners/corner_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

struct FilletTest : CornerFixture {
    // Fillet click with the answer typed into the radius box.
    void Fillet(const std::vector<int>& listed, std::optional<std::string> answer) {
        List(listed);
        Boxes.QueueText(std::move(answer));
        Corners.FilletClick();
    }
};

TEST_F(FilletTest, AClosedRectangleGetsFourArcsAndItsSidesShortenedByTheRadiusAtEachEnd) {
    struct Case {
        const char* what;
        std::vector<P> corners;
        // Left turns all round give anticlockwise fillets.
        int arcType;
    };
    const Case cases[] = {
        {"anticlockwise", {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, geom_type::AnticlockwiseArc},
        {"clockwise", {{0, 0}, {0, 10}, {20, 10}, {20, 0}}, geom_type::ClockwiseArc},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        Model.Corners.AutoTrim = true;
        const std::vector<int> sides = Polyline(c.corners, true);
        Fillet(sides, "2");
        ASSERT_EQ(Model.EntityCount(), 8) << c.what;
        for (std::size_t k = 0; k < 4; ++k) {
            const P from = c.corners[k];
            const P to = c.corners[(k + 1) % 4];
            const float length = Distance(from, to);
            const float ux = (to.X - from.X) / length;
            const float uy = (to.Y - from.Y) / length;
            EXPECT_TRUE(IsLine(G(sides[k]), {from.X + 2 * ux, from.Y + 2 * uy}, {to.X - 2 * ux, to.Y - 2 * uy}))
                << c.what << " side " << k;
            // The fillet of the corner at the end of side k: its centre 2
            // in from both sides, from side k's new end to the next side's
            // new start.
            const P next = c.corners[(k + 2) % 4];
            const float nl = Distance(to, next);
            const P along{(next.X - to.X) / nl, (next.Y - to.Y) / nl};
            const P centre{to.X - 2 * ux + 2 * along.X, to.Y - 2 * uy + 2 * along.Y};
            EXPECT_TRUE(IsArc(G(5 + static_cast<int>(k)), c.arcType, centre, 2, {to.X - 2 * ux, to.Y - 2 * uy},
                              {to.X + 2 * along.X, to.Y + 2 * along.Y}))
                << c.what << " corner " << k;
        }
        EXPECT_EQ(Model.Edits.FilletText, "2");
        EXPECT_TRUE(Model.ToolpathList.Empty()) << c.what;
    }
    // The box asked with the last radius as its default.
    ASSERT_EQ(Boxes.History().size(), 2u);
    EXPECT_EQ(Boxes.History()[0].caption, "Input");
    EXPECT_EQ(Boxes.History()[0].text, "Fillet radius");
}

TEST_F(FilletTest, ACornerThatIsNoCornerGetsNoFillet) {
    struct Case {
        const char* what;
        P a1, a2, b2;
    };
    const Case cases[] = {
        {"straight on", {0, 0}, {10, 0}, {20, 0}},
        {"straight on, sloping", {0, 0}, {3, 4}, {6, 8}},
        {"turning straight back", {0, 0}, {10, 0}, {5, 0}},
    };
    for (const Case& c : cases) {
        const int a = Line(c.a1, c.a2);
        const int b = Line(c.a2, c.b2);
        Fillet({a, b}, "2");
        EXPECT_EQ(Model.EntityCount(), b) << c.what;
        EXPECT_TRUE(IsLine(G(a), c.a1, c.a2)) << c.what;
        EXPECT_TRUE(IsLine(G(b), c.a2, c.b2)) << c.what;
    }
}

TEST_F(FilletTest, AFilletWhoseTangentPointFallsBehindALinesStartTurnsItIntoAPoint) {
    Model.Corners.AutoTrim = true;
    // Left turn; the fillet of radius 2 touches the first line's extension
    // at (8, 0), behind its start.
    const int a = Line({9, 0}, {10, 0});
    const int b = Line({10, 0}, {10, 10});
    Fillet({a, b}, "2");
    ASSERT_EQ(Model.EntityCount(), b + 1);
    EXPECT_EQ(G(a).GeomType, geom_type::Point);
    EXPECT_TRUE(Near(G(a).Start(), {8, 0}));
    EXPECT_TRUE(IsLine(G(b), {10, 2}, {10, 10}));
    EXPECT_TRUE(IsArc(G(b + 1), geom_type::AnticlockwiseArc, {8, 2}, 2, {8, 0}, {10, 2}));
}

TEST_F(FilletTest, WithoutAutoTrimTheFirstLineIsSplitAtTheFilletAndItsRestKept) {
    const int a = Line({0, 0}, {10, 0});
    const int b = Line({10, 0}, {10, 10});
    Fillet({a, b}, "2");
    ASSERT_EQ(Model.EntityCount(), b + 2);
    EXPECT_TRUE(IsArc(G(b + 1), geom_type::AnticlockwiseArc, {8, 2}, 2, {8, 0}, {10, 2}));
    EXPECT_TRUE(IsLine(G(b), {10, 2}, {10, 10}));
    // The split: the copy runs up to the fillet, a keeps the piece beyond.
    EXPECT_TRUE(IsLine(G(b + 2), {0, 0}, {8, 0}));
    EXPECT_TRUE(IsLine(G(a), {8, 0}, {10, 0}));
}

TEST_F(FilletTest, ALineIntoAnArcAtARightTurnGetsAClockwiseFilletTouchingBoth) {
    Model.Corners.AutoTrim = true;
    // The arc about (10, 0) leaves the corner heading straight down. The
    // fillet centre lies 2 below the line and 12 from the arc's centre:
    // x = 10 − √(12² − 2²).
    const float cx = 10 - std::sqrt(140.0f);
    const int a = Line({-10, 0}, {0, 0});
    const int b = Arc(geom_type::AnticlockwiseArc, {10, 0}, 10, {0, 0}, {10, -10});
    Fillet({a, b}, "2");
    ASSERT_EQ(Model.EntityCount(), b + 1);
    const P tb{10 + 10 * (cx - 10) / 12, -20.0f / 12};
    EXPECT_TRUE(IsArc(G(b + 1), geom_type::ClockwiseArc, {cx, -2}, 2, {cx, 0}, tb));
    EXPECT_TRUE(IsLine(G(a), {-10, 0}, {cx, 0}));
    EXPECT_TRUE(IsArc(G(b), geom_type::AnticlockwiseArc, {10, 0}, 10, tb, {10, -10}));
}

TEST_F(FilletTest, ARadiusOfZeroOnlyJoinsTheCorners) {
    Model.Corners.AutoTrim = true;
    // The sides stop short of the corner by 1; the corners are made to meet.
    const int a = Line({0, 0}, {9, 0});
    const int b = Line({10, 1}, {10, 10});
    Fillet({a, b}, "0");
    EXPECT_EQ(Model.EntityCount(), b);
    EXPECT_TRUE(IsLine(G(a), {0, 0}, {10, 0}));
    EXPECT_TRUE(IsLine(G(b), {10, 0}, {10, 10}));
}

TEST_F(FilletTest, TooFewEntitiesACancelledBoxOrARadiusThatIsNoNumberChangeNothing) {
    const int a = Line({0, 0}, {10, 0});
    const int b = Line({10, 0}, {10, 10});
    List({a});
    Corners.FilletClick();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Select two entities for a fillet or chamfer"});
    EXPECT_TRUE(Boxes.History().empty());
    Messages.Texts.clear();
    Fillet({a, b}, std::nullopt);
    EXPECT_EQ(Model.Edits.FilletText, "5.0");
    Fillet({a, b}, "two");
    EXPECT_EQ(Model.EntityCount(), b);
    EXPECT_TRUE(IsLine(G(a), {0, 0}, {10, 0}));
    EXPECT_TRUE(IsLine(G(b), {10, 0}, {10, 10}));
    // The text that is no number was reported.
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(FilletTest, TheBoxOffersTheLastRadius) {
    Model.Corners.AutoTrim = true;
    Model.Edits.FilletText = "1";
    // Nothing typed: OK takes the offered radius.
    const int c = Line({20, 0}, {30, 0});
    const int d = Line({30, 0}, {30, 10});
    List({c, d});
    Corners.FilletClick();
    EXPECT_TRUE(IsArc(G(Model.EntityCount()), geom_type::AnticlockwiseArc, {29, 1}, 1, {29, 0}, {30, 1}));
}

TEST_F(FilletTest, TheToolDesignerFilletsAClosedOutlineHeadlessly) {
    Model.Corners.AutoTrim = true;
    const std::vector<int> sides = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    List(sides);
    Model.Corners.ClosedProfile = true;
    Model.Edits.FilletText = "1.50";
    FilletCorner(Model);
    ASSERT_EQ(Model.EntityCount(), 8);
    EXPECT_TRUE(IsArc(G(8), geom_type::AnticlockwiseArc, {1.5f, 1.5f}, 1.5f, {0, 1.5f}, {1.5f, 0}));
    EXPECT_TRUE(IsLine(G(sides[0]), {1.5f, 0}, {8.5f, 0}));
    // The first number was listed once more for the closing corner.
    EXPECT_EQ(Model.ToolpathList.Count(), 5);
}

}  // namespace
}  // namespace trunovo::design
