// Trim: two selected entities cut where they cross, the modes and list
// sizes it refuses, and the messages of lines that cannot be trimmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/trim/trim_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

// Cuts pairs of entities with TrimGeomClick and compares the pieces that result. Each test adds
// entities, selects them and clicks. The two originals keep their numbers for one piece each, and
// further pieces are appended, so the entity count tells how many cuts were made. Refusals come
// out in two places: the button's own checks of mode and list size answer with a box, while the
// trim of the pair reports through Messages.
struct TrimTest : TrimFixture {};

TEST_F(TrimTest, TwoCrossingLinesBecomeFourPiecesMeetingAtTheCrossing) {
    const int a = Line({0, 0}, {10, 0});
    const int b = Line({5, -5}, {5, 5});
    SelectPicked({a, b});
    Trims.TrimGeomClick();
    // One cut in each line at (5, 0) appends two pieces.
    ASSERT_EQ(Model.EntityCount(), b + 2);
    EXPECT_EQ(PiecesFrom(a), (std::vector<Piece>{{{0, 0}, {5, 0}}, {{5, -5}, {5, 0}}, {{5, 0}, {5, 5}}, {{5, 0}, {10, 0}}}));
    // Every piece a line with its midpoint where it now is.
    for (int n = a; n <= Model.EntityCount(); ++n) {
        EXPECT_EQ(Model.Geom(n).GeomType, geom_type::LinearTraverse);
        // Midpoints are stored, not derived on reading, so each cut has to renew them.
        EXPECT_TRUE(Near(Model.Geom(n).Mid(), {(Model.Geom(n).StartX + Model.Geom(n).EndX) / 2,
                                               (Model.Geom(n).StartY + Model.Geom(n).EndY) / 2}));
        // The pieces are left unselected and the list is emptied, so another click does not cut
        // them again.
        EXPECT_FALSE(Model.Geom(n).Selected);
    }
    EXPECT_TRUE(Model.ToolpathList.Empty());
    EXPECT_TRUE(Messages.Texts.empty());
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(TrimTest, ALineThatEndsOrStartsOnTheOtherIsNotSplitWhicheverIsPickedFirst) {
    // The tee touches the bar at (5, 0) with its end or its start, and each is tried in both
    // picking orders.
    struct Case {
        const char* what;
        P teeStart, teeEnd;
        bool teeFirst;
    };
    const Case cases[] = {
        {"tee ends on the bar, bar picked first", {5, 5}, {5, 0}, false},
        {"tee ends on the bar, tee picked first", {5, 5}, {5, 0}, true},
        {"tee starts on the bar, bar picked first", {5, 0}, {5, 5}, false},
        {"tee starts on the bar, tee picked first", {5, 0}, {5, 5}, true},
    };
    for (const Case& c : cases) {
        const int bar = Line({0, 0}, {10, 0});
        const int tee = Line(c.teeStart, c.teeEnd);
        SelectPicked(c.teeFirst ? std::vector<int>{tee, bar} : std::vector<int>{bar, tee});
        Trims.TrimGeomClick();
        // Only the bar is cut, so one piece is appended. Cutting the tee at its own end would add
        // a piece without length.
        ASSERT_EQ(Model.EntityCount(), tee + 1) << c.what;
        EXPECT_TRUE(Near(Model.Geom(tee).Start(), c.teeStart)) << c.what;
        EXPECT_TRUE(Near(Model.Geom(tee).End(), c.teeEnd)) << c.what;
        EXPECT_EQ(PiecesOf({bar, tee + 1}), (std::vector<Piece>{{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}}})) << c.what;
    }
    // Checked after the loop, so it holds for all four cases.
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(TrimTest, LinesThatCannotBeCutSayWhyAndStayAsTheyWere) {
    struct Case {
        const char* what;
        P secondStart, secondEnd;
        const char* message;
    };
    // The second pair would meet at (20, 0) if the first line were longer, but that line stops at
    // x = 10.
    const Case cases[] = {
        {"parallel", {0, 3}, {10, 3}, "The lines are parallel"},
        {"apart", {20, -5}, {20, 5}, "The lines do not cross"},
    };
    for (const Case& c : cases) {
        // Clears the message of the previous case, as exactly one is expected.
        Messages.Texts.clear();
        const int a = Line({0, 0}, {10, 0});
        const int b = Line(c.secondStart, c.secondEnd);
        SelectPicked({a, b});
        Trims.TrimGeomClick();
        EXPECT_EQ(Model.EntityCount(), b) << c.what;
        EXPECT_TRUE(Near(Model.Geom(a).End(), {10, 0})) << c.what;
        EXPECT_TRUE(Near(Model.Geom(b).End(), c.secondEnd)) << c.what;
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{c.message}) << c.what;
    }
    // The shapes' extreme-point routines keep parallel lines quiet.
    Messages.Texts.clear();
    Model.Intersection.SuppressMessages = true;
    // Still parallel and still refused, only without the message. Elements of a braced list are
    // evaluated from left to right, so the first line gets the lower number.
    SelectPicked({Line({0, 0}, {10, 0}), Line({0, 3}, {10, 3})});
    Trims.TrimGeomClick();
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(TrimTest, TrimWantsSelectModeAndTwoEntities) {
    const int a = Line({0, 0}, {10, 0});
    const int b = Line({5, -5}, {5, 5});
    const int c = Line({0, -5}, {10, 5});

    Model.Modes.Down = ModeButton::DrawGeom;
    // Added by hand, because SelectPicked would switch back to Select mode and hide the refusal
    // wanted here.
    Model.ToolpathList.Add(a);
    Model.ToolpathList.Add(b);
    Trims.TrimGeomClick();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Select mode required"});

    Boxes.Clear();
    // The mode is Select again, so the click gets as far as the check of the list size.
    SelectPicked({a, b, c});
    Trims.TrimGeomClick();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"2 entities required"});

    // Offset mode passes the button but not the trim of a pair.
    Boxes.Clear();
    SelectPicked({a, b});
    // Has to come after SelectPicked, which sets the mode itself.
    Model.Modes.Down = ModeButton::OffsetGeom;
    Trims.TrimGeomClick();
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Switch to Select mode first"});
    // None of the three attempts added a piece.
    EXPECT_EQ(Model.EntityCount(), c);
}

TEST_F(TrimTest, ALineThroughACircleCutsBothAtTheTwoCrossings) {
    const int circle = Circle({0, 0}, 5);
    // At y = 3 a circle of radius 5 is crossed where x * x = 25 - 9, at x = -4 and x = 4.
    const int line = Line({-10, 3}, {10, 3});
    SelectPicked({circle, line});
    Trims.TrimGeomClick();
    // The circle in two arcs, the line in three pieces.
    ASSERT_EQ(Model.EntityCount(), line + 3);
    // The second arc is appended before the two further line pieces, so it has number line + 1.
    EXPECT_EQ(PiecesOf({line, line + 2, line + 3}),
              (std::vector<Piece>{{{-10, 3}, {-4, 3}}, {{-4, 3}, {4, 3}}, {{4, 3}, {10, 3}}}));
    // Both arcs run anticlockwise: from (-4, 3) to (4, 3) round the bottom, and back over the top.
    EXPECT_EQ(PiecesOf({circle, line + 1}), (std::vector<Piece>{{{-4, 3}, {4, 3}}, {{4, 3}, {-4, 3}}}));
    EXPECT_EQ(Model.Geom(circle).GeomType, geom_type::AnticlockwiseArc);
    EXPECT_EQ(Model.Geom(line + 1).GeomType, geom_type::AnticlockwiseArc);
}

TEST_F(TrimTest, TwoCrossingCirclesBecomeFourArcs) {
    const int a = Circle({0, 0}, 5);
    // Centres 8 apart with radius 5 cross midway at x = 4, where y * y = 25 - 16, so at y = 3 and
    // y = -3.
    const int b = Circle({8, 0}, 5);
    SelectPicked({a, b});
    Trims.TrimGeomClick();
    ASSERT_EQ(Model.EntityCount(), b + 2);
    for (int n = a; n <= Model.EntityCount(); ++n) {
        EXPECT_EQ(Model.Geom(n).GeomType, geom_type::AnticlockwiseArc) << n;
        // Every arc runs between the two crossings.
        EXPECT_NEAR(Model.Geom(n).StartX, 4, 1e-4) << n;
        EXPECT_NEAR(Model.Geom(n).EndX, 4, 1e-4) << n;
        // An arc that starts at y = 3 ends at y = -3 or the other way round.
        EXPECT_NEAR(Model.Geom(n).StartY, -Model.Geom(n).EndY, 1e-4) << n;
    }
}

}  // namespace
}  // namespace trunovo::design
