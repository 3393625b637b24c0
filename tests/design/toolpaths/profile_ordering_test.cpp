// Ordering a contour into a chain that runs end to start, one way round,
// from the entity picked last; and the position codes of a tool path.
#include <gtest/gtest.h>

#include <array>

#include "design/toolpaths/profile_ordering.h"
#include "design/toolpaths/toolpaths_fixture.h"

namespace trunovo::design {
namespace {

using Ints = std::vector<int>;

// Draws entities on the set-up's model, picks a start as the mouse would, runs the ordering click,
// and reads the chain back from the tool path list and the entity records. The last number listed
// is where the chain begins, so a pick has to come before the order. Tests that order a fresh
// drawing for each case clear both the entities and the list first, because numbering starts again
// at 1 and old numbers would then name new entities. The later tests call the join-mode filter,
// the end-point predicates, the deselection and the position-code pass directly, without the
// click.
struct ProfileOrdering : ToolpathsFixture {
    bool Order(bool join = false) { return OrderButtonClick(Model, Table, join); }
};

// The four sides of the rectangle (0,0)-(40,20), counter-clockwise from the
// bottom side; each case draws them in its own order and some the other way
// round, and picks one.
struct RectangleCase {
    const char* Name;
    // Side numbers in drawing order; they must be a permutation of 0 to 3, or a side would be left
    // without an entity number.
    std::array<int, 4> DrawOrder;
    // Indexed by side, not by drawing position: in "shuffled, two backwards" sides 0 and 2 are
    // reversed, although they are drawn third and fourth.
    std::array<bool, 4> Backwards;
    // A side number as well, turned into an entity number through entityOfSide.
    int PickedSide;
};

TEST_F(ProfileOrdering, RectangleSidesInAnyOrderAndDirectionCloseIntoALoopFromThePickedSide) {
    const shared::Point2 corners[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    const RectangleCase cases[] = {
        {"in order", {0, 1, 2, 3}, {false, false, false, false}, 0},
        {"shuffled", {2, 0, 3, 1}, {false, false, false, false}, 3},
        {"shuffled, two backwards", {3, 1, 0, 2}, {true, false, true, false}, 1},
        {"all backwards", {1, 3, 2, 0}, {true, true, true, true}, 2},
        {"picked side backwards", {0, 2, 1, 3}, {false, true, false, false}, 2},
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.ToolpathList.Clear();
        // Side numbers and entity numbers differ once the order is shuffled: drawing sides 2, 0,
        // 3, 1 makes them entities 1, 2, 3, 4, so picking side 3 picks entity 3.
        std::array<int, 4> entityOfSide{};
        for (int side : c.DrawOrder) {
            // The remainder lets side 3 end at corner 0.
            const shared::Point2 a = corners[side], b = corners[(side + 1) % 4];
            entityOfSide[static_cast<std::size_t>(side)] =
                c.Backwards[static_cast<std::size_t>(side)] ? Line(b.X, b.Y, a.X, a.Y) : Line(a.X, a.Y, b.X, b.Y);
        }
        const int picked = entityOfSide[static_cast<std::size_t>(c.PickedSide)];
        // A copy rather than a reference, since ordering may rewrite the record. In "all
        // backwards" side 2 is drawn (0,20) to (40,20), so keeping its start makes the loop run
        // clockwise.
        const TGeom before = Model.Geom(picked);
        Pick(picked);

        EXPECT_TRUE(Order());
        const Ints chain = Listed();
        // Stops here on a short chain, as the loop below indexes four items.
        ASSERT_EQ(chain.size(), 4u);
        EXPECT_EQ(chain[0], picked);
        for (std::size_t k = 0; k < 4; ++k) {
            const TGeom& here = Model.Geom(chain[k]);
            // Wrapping the index compares the last entity's end with the first one's start, which
            // proves the loop closed.
            const TGeom& next = Model.Geom(chain[(k + 1) % 4]);
            // Exactly end to start, corners where they were.
            EXPECT_EQ(here.EndX, next.StartX) << k;
            EXPECT_EQ(here.EndY, next.StartY) << k;
            EXPECT_EQ(here.GeomType, geom_type::LinearTraverse);
        }
        // The picked side sets the way round.
        EXPECT_EQ(Model.Geom(picked).StartX, before.StartX);
        EXPECT_EQ(Model.Geom(picked).StartY, before.StartY);
        // One side was picked, so the other three were selected by the ordering as it chained
        // them.
        EXPECT_EQ(SelectedEntities(), (Ints{1, 2, 3, 4}));
        EXPECT_TRUE(Model.OrderedList.Empty());
        EXPECT_TRUE(Model.SelectedList.Empty());
    }
}

// The square drawn twice over, the copy the other way round: the chain
// goes round once, and neither copy is turned or moved.
TEST_F(ProfileOrdering, ACopyLyingOnTheContourIsLeftOutOfTheChain) {
    const int first = Line(0, 0, 40, 0);
    Line(40, 0, 40, 40);
    Line(40, 40, 0, 40);
    Line(0, 40, 0, 0);
    // These become entities 5 to 8. At (40,0), where the picked line ends, entity 2 starts, entity
    // 6 ends and entity 7 starts back along the picked line; the chain has to take entity 2.
    for (const auto& [x0, y0, x1, y1] : std::vector<std::array<float, 4>>{
             {0, 40, 40, 40}, {40, 40, 40, 0}, {40, 0, 0, 0}, {0, 0, 0, 40}})
        Line(x0, y0, x1, y1);
    Pick(first);
    EXPECT_TRUE(Order());
    EXPECT_EQ(Listed(), (Ints{1, 2, 3, 4}));
    for (int n = 5; n <= 8; ++n) EXPECT_EQ(Model.Geom(n).Selected, 0) << n;
    // Entity 7 is the copy's side from (40,0) to (0,0); a start still at 40 shows it was not
    // turned to run with the picked line.
    EXPECT_EQ(Model.Geom(7).StartX, 40);
}

TEST_F(ProfileOrdering, AGapWithinTheJoinToleranceIsClosedByMovingTheNextStart) {
    // Metric join tolerance 0.2, drawing tolerance 0.0001.
    struct Case {
        const char* Name;
        float X1, Y1, X2, Y2;
        bool Joined;
    };
    // The backwards case needs two steps: the line is turned so that it starts at (10.1, 0.05),
    // then that start is moved to (10,0).
    const Case cases[] = {
        {"0.1 apart", 10.1f, 0, 20, 0, true},
        {"0.1 apart, drawn backwards", 20, 0, 10.1f, 0.05f, true},
        {"0.3 apart", 10.3f, 0, 20, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.ToolpathList.Clear();
        const int first = Line(0, 0, 10, 0);
        const int second = Line(c.X1, c.Y1, c.X2, c.Y2);
        Pick(first);
        Order();
        if (!c.Joined) {
            EXPECT_EQ(Listed(), (Ints{first}));
            // Beyond the tolerance the neighbour is neither listed nor moved.
            EXPECT_EQ(Model.Geom(second).StartX, c.X1);
            continue;
        }
        EXPECT_EQ(Listed(), (Ints{first, second}));
        const TGeom& g = Model.Geom(second);
        // Compared exactly, because the new start equals the first line's end; the whole gap is
        // taken up by the second line and its far end stays at 20.
        EXPECT_EQ(g.StartX, 10);
        EXPECT_EQ(g.StartY, 0);
        EXPECT_EQ(g.EndX, 20);
        // The derived values follow the moved start.
        EXPECT_FLOAT_EQ(g.MidX, 15);
    }
}

TEST_F(ProfileOrdering, EntitiesOutsideTheStartsLayerOrHiddenFixedErasedOrSelectedAreNeverChained) {
    struct Case {
        const char* Name;
        void (*Mark)(TGeom&);
    };
    // The mark goes on the second line, which alone touches the picked one, so refusing it must
    // end the chain even though the third line is unmarked. The layer name is compared with its
    // letter case, hence "billet" is refused too.
    const Case cases[] = {
        {"other layer", [](TGeom& g) { g.Layer = "Contour"; }},
        {"layer in other letter case", [](TGeom& g) { g.Layer = "billet"; }},
        {"hidden", [](TGeom& g) { g.Hidden = 1; }},
        {"fixed", [](TGeom& g) { g.Fixed = 1; }},
        {"erased", [](TGeom& g) { g.Erased = 1; }},
        {"selected", [](TGeom& g) { g.Selected = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.ToolpathList.Clear();
        const int first = Line(0, 0, 10, 0);
        const int second = Line(10, 0, 10, 10);
        // One more that would continue the chain from the marked one.
        Line(10, 10, 0, 10);
        c.Mark(Model.Geom(second));
        Pick(first);
        // False means that the chain did not grow past its start.
        EXPECT_FALSE(Order());
        EXPECT_EQ(Listed(), (Ints{first}));
        // The chain did not grow: nothing is newly selected and the
        // candidates stay listed.
        EXPECT_EQ(Model.Geom(3).Selected, 0);
        EXPECT_FALSE(Model.SelectedList.Empty());
        // Looks at the raw text, since the leading space would be lost on reading the entry as a
        // number.
        EXPECT_EQ(Model.SelectedList.Lines.front().front(), ' ');
    }
}

TEST_F(ProfileOrdering, ACircleOrPocketOnlyTakesItsProfileFlag) {
    AddCircle(Model, 0, 0, 10);
    const int circle = Model.EntityCount();
    AddCircularPocket(Model, 50, 0, 55, 0);
    const int pocket = Model.EntityCount();
    // Starts at 1 so that the pocket shows the flag being cleared, while the circle shows it being
    // set: ordering flips the flag.
    Model.Geom(pocket).ProfileFlag = 1;
    // A line touching the circle is not chained to it.
    Line(10, 0, 20, 0);
    Pick(circle);
    EXPECT_FALSE(Order());
    EXPECT_EQ(Model.Geom(circle).ProfileFlag, 1);
    EXPECT_EQ(Listed(), (Ints{circle}));
    // Without this the circle would still be listed ahead of the pocket in the last check.
    Model.ToolpathList.Clear();
    Pick(pocket);
    Order();
    EXPECT_EQ(Model.Geom(pocket).ProfileFlag, 0);
    EXPECT_EQ(Listed(), (Ints{pocket}));
}

TEST_F(ProfileOrdering, NothingListedShowsMessage415AndChangesNothing) {
    Line(0, 0, 10, 0);
    // Planted so that an early exit which still cleared the work list would be noticed.
    Model.SelectedList.Add(1);
    EXPECT_FALSE(Order());
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Nothing selected to make a toolpath from"}));
    EXPECT_EQ(Numbers(Model.SelectedList), (Ints{1}));
}

TEST_F(ProfileOrdering, ALinkingLineIsCrossedOneEntityAtATimeButNotInJoinMode) {
    // Two profiles one above the other, joined by a Reverse-marked link.
    const int lower = Line(0, 0, 10, 0);
    const int link = Line(10, 0, 10, 5);
    const int upper = Line(10, 5, 0, 5);
    Model.Geom(link).Reverse = 1;
    Model.Geom(lower).OffsetSide = 2;

    // In join mode the chain stops in front of the link, so it never leaves the lower profile.
    Pick(lower);
    EXPECT_FALSE(Order(/*join=*/true));
    EXPECT_EQ(Listed(), (Ints{lower}));

    // The second run needs the start state back: the pick undone and both work lists emptied.
    Model.Geom(lower).Selected = 0;
    Model.ToolpathList.Clear();
    Model.SelectedList.Clear();
    Pick(lower);
    EXPECT_TRUE(Order());
    EXPECT_EQ(Listed(), (Ints{lower, link, upper}));
    // The profile after the link takes the start's offset side; the link,
    // taken one entity at a time, keeps its own.
    EXPECT_EQ(Model.Geom(upper).OffsetSide, 2);
    EXPECT_EQ(Model.Geom(link).OffsetSide, 0);
}

TEST_F(ProfileOrdering, JoinModeKeepsOnlyChainableItemsInTheirOrder) {
    const int line = Line(0, 0, 10, 0);
    AddPoint(Model, 5, 5, 0, 0);
    const int point = Model.EntityCount();
    const int next = Line(10, 0, 10, 10);
    Model.ToolpathList.Add(line);
    Model.ToolpathList.Add(point);
    // No entity has this number, so the filter meets a missing record as well as a point.
    Model.ToolpathList.Add(99);
    Model.ToolpathList.Add(next);
    KeepChainableItems(Model);
    EXPECT_EQ(Listed(), (Ints{line, next}));
    // The selected list receives the list as it stood before filtering, dropped numbers included.
    EXPECT_EQ(Numbers(Model.SelectedList), (Ints{line, point, 99, next}));
}

TEST_F(ProfileOrdering, EndPointPredicatesCompareStrictlyWithinTheirTolerance) {
    // Both tolerances and the gaps are exact in binary, so the boundary cases are true ties: a gap
    // of 0.5 fails the exact test and a gap of 2 fails the join test.
    Model.DrawingTolerance = 0.5f;
    Model.JoinTolerance = 2;
    const int a = Line(0, 0, 10, 0);
    struct Case {
        float X, Y;
        bool Exact, Join;
    };
    // The last case shows that each axis is compared on its own: 1.5 and 1.5 both lie under 2,
    // though the straight distance is about 2.12.
    const Case cases[] = {{10.25f, 0, true, true}, {10.5f, 0, false, true}, {10, -0.5f, false, true},
                          {12, 0, false, false},   {11.5f, 1.5f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X);
        const int b = Line(c.X, c.Y, 30, 30);
        EXPECT_EQ(EndMeetsStart(Model, a, b), c.Exact);
        EXPECT_EQ(EndMeetsStartJoin(Model, a, b), c.Join);
        // The same gap seen from b's end back to a's start.
        const int back = Line(30, 30, c.X - 10, c.Y);
        EXPECT_EQ(StartMeetsEnd(Model, a, back), c.Join);
    }
}

TEST_F(ProfileOrdering, DeselectNonMachinableLeavesOnlyWhatAProgramCanUse) {
    // One entity for each type number, so entity n has type n - 1.
    for (int type = 0; type <= 29; ++type) {
        const int n = Model.Entities.AddGeom();
        Model.Geom(n).GeomType = static_cast<std::uint16_t>(type);
        Model.Geom(n).Selected = 1;
    }
    DeselectNonMachinable(Model);
    Ints kept;
    // Turned back into types; 4, 7, 8, 9, 14, 15, 25, 26 and 27 are the ones deselected.
    for (int n : SelectedEntities()) kept.push_back(Model.Geom(n).GeomType);
    EXPECT_EQ(kept, (Ints{0, 1, 2, 3, 5, 6, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28, 29}));
}

TEST_F(ProfileOrdering, MakeToolPathMarksFirstLastAndFastItems) {
    struct Case {
        const char* Name;
        std::vector<const char*> TypeNames;
        Ints Codes;
    };
    // The first cutting entity gets 7, the last 2 and those between 1; fast moves outside that
    // span get 4. A lone cutting entity is first and last at once and gets 2. In the third case
    // the span runs from item 3 to item 5, so the fast move at item 4 keeps 1.
    const Case cases[] = {
        {"points only", {"Point", "Point", "Point"}, {7, 1, 2}},
        {"single cutting entity", {"Fast Traverse", "Linear Traverse", "Fast Traverse"}, {4, 2, 4}},
        {"fast moves inside keep 1",
         {"Fast Traverse", "Fast Traverse", "Clockwise Arc", "Fast Traverse", "Linear Traverse", "Fast Traverse"},
         {4, 4, 7, 1, 2, 4}},
        {"names in any case; tool items pass", {"Tool Change", "ClockWise Arc", "anti clockwise arc", "Misc"},
         {1, 7, 2, 1}},
        {"fast traverse only exactly so", {"fast traverse", "POINT", "Point"}, {1, 7, 2}},
        {"no cutting entity", {"Fast Traverse", "Tool Change", "Fast Traverse"}, {4, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.ToolpathList.Clear();
        for (const char* name : c.TypeNames) {
            const int n = Model.Entities.AddGeom();
            Model.Geom(n).TypeName = name;
            // A value outside the expected codes, so an item the pass failed to write would show.
            Model.Geom(n).ChainNumber = 99;
            Model.ToolpathList.Add(n);
        }
        // A number the drawing no longer has is passed over.
        Model.ToolpathList.Add(Model.EntityCount() + 5);
        MakeToolPath(Model);
        Ints codes;
        for (int n = 1; n <= Model.EntityCount(); ++n) codes.push_back(Model.Geom(n).ChainNumber);
        EXPECT_EQ(codes, c.Codes);
    }
}

}  // namespace
}  // namespace trunovo::design
