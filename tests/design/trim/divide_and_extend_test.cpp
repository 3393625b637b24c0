// Trim with one entity divides it: lines, arcs and circles into equal
// pieces, points or straight lines by the trim group, a rectangle into its
// sides, and a piece count that is no count refused. Extend runs a line on
// to a line or an arc ahead of it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/trim/trim_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

// Checks what TrimGeomClick does with a single selected entity and what ExtendClick does with a
// pair. Both work on the selection made by SelectPicked. A division asks for its count through
// Boxes, except for a rectangle, keeps one piece under the old number and appends the rest, so the
// tests count from the number of the entity they divided. Success empties the ToolpathList, while
// a refusal leaves the geometry as it was and reports through Messages.
struct DivideTest : TrimFixture {
    // The answer has to be queued before the click, because the box is asked during it. No value
    // means the box is cancelled.
    void Divide(int n, std::optional<std::string> answer) {
        SelectPicked({n});
        Boxes.QueueText(std::move(answer));
        Trims.TrimGeomClick();
    }
};

TEST_F(DivideTest, ALineIntoThreeWithTrimPointsGivesFourPointsAtThirdsOfItsLength) {
    const int line = Line({0, 0}, {9, 3});
    Model.Modes.TrimGroup = trim_group::TrimPoints;
    Divide(line, "3");
    // Three pieces have four ends. The first point takes the line's number and three are appended.
    ASSERT_EQ(Model.EntityCount(), line + 3);
    const P expected[] = {{0, 0}, {3, 1}, {6, 2}, {9, 3}};
    for (int k = 0; k < 4; ++k) {
        const TGeom& g = Model.Geom(line + k);
        EXPECT_EQ(g.GeomType, geom_type::Point) << k;
        EXPECT_EQ(std::string(g.TypeName), "Point") << k;
        // A point has its start and end in the same place.
        EXPECT_TRUE(Near(g.Start(), expected[k])) << k;
        EXPECT_TRUE(Near(g.End(), expected[k])) << k;
    }
    // The box asked as the divide box asks.
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].caption, "Input");
    EXPECT_EQ(Boxes.History()[0].text, "Number of pieces");
    EXPECT_TRUE(Model.ToolpathList.Empty());
}

TEST_F(DivideTest, ALineIntoThreeLinesKeepsTheFirstPieceAndAppendsTwo) {
    // Both settings give the same result for a line. Entities pile up over the passes, so
    // everything is counted from the new line's number.
    for (const int choice : {trim_group::Trim, trim_group::TrimLines}) {
        const int line = Line({0, 0}, {9, 3});
        Model.Modes.TrimGroup = choice;
        Divide(line, "3");
        ASSERT_EQ(Model.EntityCount(), line + 2) << choice;
        EXPECT_EQ(PiecesFrom(line), (std::vector<Piece>{{{0, 0}, {3, 1}}, {{3, 1}, {6, 2}}, {{6, 2}, {9, 3}}}));
        // The first piece stays under the original number, so the old entity now ends at a third
        // of its length.
        EXPECT_TRUE(Near(Model.Geom(line).End(), {3, 1}));
        EXPECT_EQ(Model.Geom(line + 2).GeomType, geom_type::LinearTraverse);
    }
}

TEST_F(DivideTest, ARectangleNeedsNoCountAndBecomesFourTraverses) {
    AddRectangle(Model, 0, 0, 20, 10);
    // The rectangle was added last, so the count is its number.
    const int rectangle = Model.EntityCount();
    SelectPicked({rectangle});
    Trims.TrimGeomClick();
    EXPECT_TRUE(Boxes.History().empty());
    ASSERT_EQ(Model.EntityCount(), rectangle + 3);
    // The sides follow one another round from (0, 0), and these three are appended in that order.
    const Piece sides[] = {{{0, 0}, {0, 10}}, {{0, 10}, {20, 10}}, {{20, 10}, {20, 0}}};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(PiecesOf({rectangle + 1 + k}), std::vector<Piece>{sides[k]}) << k;
    // The fourth side takes the rectangle's number.
    EXPECT_EQ(PiecesOf({rectangle}), (std::vector<Piece>{{{20, 0}, {0, 0}}}));
    for (int n = rectangle; n <= Model.EntityCount(); ++n) {
        EXPECT_EQ(Model.Geom(n).GeomType, geom_type::LinearTraverse);
        EXPECT_EQ(std::string(Model.Geom(n).TypeName), "Linear Traverse");
    }
    // Halfway along the closing side from (20, 0) to (0, 0), so the midpoint no longer belongs to
    // the rectangle.
    EXPECT_TRUE(Near(Model.Geom(rectangle).Mid(), {10, 0}));
}

TEST_F(DivideTest, ACircleIntoFourGivesFourQuarterArcsRoundFromItsStart) {
    const int circle = Circle({0, 0}, 10);
    Divide(circle, "4");
    ASSERT_EQ(Model.EntityCount(), circle + 3);
    // The list is ordered by start point, x before y, not round the circle. Followed round, the
    // arcs run (-10, 0), (0, -10), (10, 0), (0, 10) and back.
    EXPECT_EQ(PiecesFrom(circle), (std::vector<Piece>{
                                      {{-10, 0}, {0, -10}}, {{0, -10}, {10, 0}}, {{0, 10}, {-10, 0}}, {{10, 0}, {0, 10}}}));
    for (int n = circle; n <= Model.EntityCount(); ++n) {
        EXPECT_EQ(Model.Geom(n).GeomType, geom_type::AnticlockwiseArc) << n;
        // A quarter each, not three quarters the other way.
        EXPECT_NEAR(Model.Geom(n).EndAngle - Model.Geom(n).StartAngle, shared::kHalfPi, 1e-4) << n;
    }
}

TEST_F(DivideTest, AnArcBecomesLinesBetweenItsPiecesEndsOrPointsIncludingItsEnd) {
    // Clockwise from the left end to the right one passes over the top, so halving the arc cuts it
    // at (0, 10).
    const int lines = Arc(geom_type::ClockwiseArc, {0, 0}, 10, {-10, 0}, {10, 0});
    Model.Modes.TrimGroup = trim_group::TrimLines;
    Divide(lines, "2");
    ASSERT_EQ(Model.EntityCount(), lines + 1);
    EXPECT_EQ(PiecesFrom(lines), (std::vector<Piece>{{{-10, 0}, {0, 10}}, {{0, 10}, {10, 0}}}));
    EXPECT_EQ(Model.Geom(lines).GeomType, geom_type::LinearTraverse);
    EXPECT_EQ(Model.Geom(lines + 1).GeomType, geom_type::LinearTraverse);

    const int points = Arc(geom_type::ClockwiseArc, {0, 0}, 10, {-10, 0}, {10, 0});
    Model.Modes.TrimGroup = trim_group::TrimPoints;
    Divide(points, "2");
    // Two pieces have three ends, one more than the lines above needed, so two entities are
    // appended instead of one.
    ASSERT_EQ(Model.EntityCount(), points + 2);
    EXPECT_EQ(PiecesFrom(points), (std::vector<Piece>{{{-10, 0}, {-10, 0}}, {{0, 10}, {0, 10}}, {{10, 0}, {10, 0}}}));
    for (int n = points; n <= Model.EntityCount(); ++n) EXPECT_EQ(Model.Geom(n).GeomType, geom_type::Point);
}

TEST_F(DivideTest, ACountThatIsNoWholeNumberInRangeIsRefusedAndCancelChangesNothing) {
    const int line = Line({0, 0}, {9, 3});
    // Covers both sides of the range, a fraction, a word and an empty answer. 1001 is the first
    // count above the limit.
    for (const char* answer : {"0", "-2", "2.5", "three", "", "1001"}) {
        // Messages pile up, and the comparison below wants exactly one for each answer.
        Messages.Texts.clear();
        Divide(line, answer);
        EXPECT_EQ(Model.EntityCount(), line) << answer;
        EXPECT_TRUE(Near(Model.Geom(line).End(), {9, 3})) << answer;
        // The refused answer is repeated as typed at the end of the message, so "2.5" ends it with
        // 2.5 and the empty answer with nothing.
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{
                                      std::string("The number of pieces must be a whole number from 1 to 1000: ") +
                                      answer})
            << answer;
    }
    Messages.Texts.clear();
    Divide(line, std::nullopt);
    EXPECT_EQ(Model.EntityCount(), line);
    // A cancel is not an error, so nothing is reported.
    EXPECT_TRUE(Messages.Texts.empty());
    // The selection stays for another try.
    EXPECT_EQ(Model.ToolpathList.Count(), 1);

    // One piece is the line itself.
    Divide(line, " 1 ");
    EXPECT_EQ(Model.EntityCount(), line);
    EXPECT_TRUE(Near(Model.Geom(line).End(), {9, 3}));

    // The box offers 2: taken as it stands, the line is halved.
    SelectPicked({line});
    Trims.TrimGeomClick();
    EXPECT_EQ(Model.EntityCount(), line + 1);
    EXPECT_TRUE(Near(Model.Geom(line).End(), {4.5f, 1.5f}));
}

// Shares the fixture but leaves Boxes alone. The order of the pair matters: the first entity is
// run on, the second is the target and stays as it is.
struct ExtendTest : TrimFixture {
    void Extend(int a, int b) {
        SelectPicked({a, b});
        Trims.ExtendClick();
    }
};

TEST_F(ExtendTest, ALineRunsOnToTheArcAheadAndTheArcStays) {
    // Anticlockwise over the left from the top: (5, 0) on it.
    const int arc = Arc(geom_type::AnticlockwiseArc, {10, 0}, 5, {10, 5}, {10, -5});
    const int line = Line({0, 0}, {2, 0});
    Extend(line, arc);
    // The full circle would be met at x = 5 and x = 15, but only (5, 0) lies on this left half.
    EXPECT_TRUE(Near(Model.Geom(line).End(), {5, 0}));
    // The midpoint has to follow the new end: half of 5 is 2.5.
    EXPECT_TRUE(Near(Model.Geom(line).Mid(), {2.5f, 0}));
    EXPECT_TRUE(Near(Model.Geom(arc).Start(), {10, 5}));
    EXPECT_TRUE(Model.ToolpathList.Empty());
    EXPECT_TRUE(Messages.Texts.empty());

    // A point first becomes a short line along its angle, then runs on.
    AddPoint(Model, 0, 0, 0, 0);
    const int point = Model.EntityCount();
    Extend(point, arc);
    EXPECT_EQ(Model.Geom(point).GeomType, geom_type::LinearTraverse);
    EXPECT_TRUE(Near(Model.Geom(point).End(), {5, 0}));
}

TEST_F(ExtendTest, ALinePointingAwayFromItsTargetIsRefusedAndUnchanged) {
    const int arc = Arc(geom_type::AnticlockwiseArc, {10, 0}, 5, {10, 5}, {10, -5});
    const int circle = Circle({10, 0}, 5);
    const int target = Line({10, -5}, {10, 5});
    // Runs towards negative x, while the targets lie at x = 5 and beyond.
    const int away = Line({0, 0}, {-2, 0});
    // The arc holds only the crossing behind the line, the circle both.
    for (const auto& [line, to] : {std::pair{away, arc}, std::pair{away, circle}, std::pair{away, target}}) {
        // A copy taken before the click, to compare with afterwards.
        const P end = Model.Geom(line).End();
        Messages.Texts.clear();
        Extend(line, to);
        EXPECT_TRUE(Near(Model.Geom(line).End(), end)) << line << " to " << to;
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The line does not point towards the target"})
            << line << " to " << to;
    }

    // A point pointing away stays a point.
    AddPoint(Model, 0, 0, 0, 0);
    const int point = Model.EntityCount();
    // Half a turn makes the point face negative x, away from the arc.
    Model.Geom(point).StartAngle = shared::kPi;
    Extend(point, arc);
    // A refusal must not leave behind the short line that a point is turned into on the way.
    EXPECT_EQ(Model.Geom(point).GeomType, geom_type::Point);
    EXPECT_TRUE(Near(Model.Geom(point).End(), {0, 0}));
}

TEST_F(ExtendTest, ALineRunsOnToALineAndTheWrongModeOrCountIsRefused) {
    const int target = Line({10, -5}, {10, 5});
    const int line = Line({0, 0}, {2, 0});
    Extend(line, target);
    EXPECT_TRUE(Near(Model.Geom(line).End(), {10, 0}));
    EXPECT_TRUE(Near(Model.Geom(target).Start(), {10, -5}));

    const int parallel = Line({0, 3}, {10, 3});
    Extend(parallel, line);
    // The list was not cleared after the first Extend, so a single message here also shows that
    // the successful one was silent.
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The lines are parallel"});

    Messages.Texts.clear();
    SelectPicked({line});
    Trims.ExtendClick();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Select exactly two entities"});

    Messages.Texts.clear();
    SelectPicked({line, target});
    // Set after SelectPicked, which puts the mode back to Select.
    Model.Modes.Down = ModeButton::DrawGeom;
    Trims.ExtendClick();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Switch to Select mode first"});
    // Extend reports its refusals through Messages and opens no box.
    EXPECT_TRUE(Boxes.Texts().empty());
}

}  // namespace
}  // namespace trunovo::design
