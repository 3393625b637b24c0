// The ring series of a pocket with the JoinTimer ticked by hand: how many
// rings the stop test allows, the finished chain from either end, short
// and empty entities, open profiles ending by themselves and at the ring
// limit, cancelling, and the Pocket action's tagged ring.
#include "design/pockets/pocket_commands.h"
#include "design/shapes/shapes_fixture.h"
#include "design/toolpaths/profile_ordering.h"

namespace trunovo::design {
namespace {

struct PocketRingsTest : ShapesFixture {
    PocketRingsTest() {
        Model.Edits.FirstOffsetEdit = "5";
        Model.Edits.StepOffsetEdit = "2";
        Model.Edits.CentreValueEdit = "5";
        // Offset mode starts a new series.
        Setup.Modes().OffsetGeomClick();
    }
    // The profile picked at its first entity and ordered, as the Order
    // button leaves it.
    void Ordered(int first) {
        List({first});
        OrderButtonClick(Model, Table, false);
    }
    // "All", OK, then the timer ticked until it stops (at most `limit`
    // ticks); the number of ticks.
    int RunSeries(int limit = 50) {
        Pockets.JoinAllClick();
        EXPECT_TRUE(Pockets.Series().PocketPanelVisible);
        Pockets.SpeedButton5Click();
        EXPECT_FALSE(Pockets.Series().PocketPanelVisible);
        int ticks = 0;
        while (Pockets.JoinTimer().Enabled() && ticks < limit) {
            Pockets.JoinTimer().Tick();
            ++ticks;
        }
        return ticks;
    }
    std::vector<int> Listed() const {
        std::vector<int> numbers;
        for (int i = 0; i < Model.ToolpathList.Count(); ++i) numbers.push_back(Model.ToolpathList.NumberAt(i));
        return numbers;
    }
    PocketCommands& Pockets = Setup.Pockets();
};

// The chain of a closed series of four-line rings from entity 5 on: ring 1
// is 5 … 8; ring k ≥ 2 is the four entities after the link before it.
std::vector<int> OutsideToCentreChain(int rings) {
    std::vector<int> chain{5, 6, 7, 8};
    for (int k = 2; k <= rings; ++k) {
        const int first = 9 + 5 * (k - 2);
        chain.push_back(first + 4);  // the link into ring k
        for (int i = 0; i < 4; ++i) chain.push_back(first + i);
    }
    return chain;
}

TEST_F(PocketRingsTest, ARectangleGetsRingsUntilTheNextWouldNotFitThenOneChainFromRingOne) {
    const std::vector<int> sides = Rectangle(0, 0, 100, 60);
    Ordered(sides[0]);
    RunSeries();
    // Ring k spans 90 − 4(k − 1) by 50 − 4(k − 1); the stop test sees the
    // midpoints of its first two sides, half of each span: ring 9's
    // 18 / 2 = 9 is below 2 × (5 + 0.0001), ring 8's 11 is not.
    EXPECT_FALSE(Pockets.JoinTimer().Enabled());
    EXPECT_EQ(Pockets.Series().RingsMade, 9);
    EXPECT_EQ(Model.EntityCount(), 4 + 9 * 4 + 8);
    EXPECT_TRUE(IsLine(G(5), {5, 5}, {95, 5}));
    EXPECT_TRUE(IsLine(G(44), {21, 21}, {79, 21}));
    // The first link runs from ring 1's start to ring 2's, 2 further in.
    EXPECT_TRUE(IsLine(G(13), {5, 5}, {7, 7}));
    EXPECT_EQ(G(13).Reverse, 1);
    EXPECT_EQ(Listed(), OutsideToCentreChain(9));
    EXPECT_EQ(G(5).ChainNumber, 7);
    for (const int n : Listed()) {
        EXPECT_EQ(G(n).Group, 5) << n;
        EXPECT_EQ(G(n).Selected, 1) << n;
    }
    for (const int n : sides) EXPECT_EQ(G(n).Group, 0);
    // The first ring took the first offset, the rest the step.
    EXPECT_EQ(Model.Edits.OffsetEdit, "2");
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(PocketRingsTest, CentreToOutsideStartsTheChainAtTheInnermostRing) {
    Ordered(Rectangle(0, 0, 100, 60)[0]);
    Pockets.Series().OffsetDirection = offset_direction::CentreToOutside;
    RunSeries();
    std::vector<int> expected;
    // Ring k's four, then the link into it (the entity after ring k's
    // last), crossed outwards.
    for (int k = 9; k >= 1; --k) {
        const int first = k == 1 ? 5 : 9 + 5 * (k - 2);
        for (int i = 0; i < 4; ++i) expected.push_back(first + i);
        if (k > 1) expected.push_back(first + 4);
    }
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(G(44).ChainNumber, 7);
    EXPECT_EQ(G(44).Group, 44);
    EXPECT_EQ(G(5).Group, 44);
    // The links are crossed outwards: the last one now runs from ring 9's
    // start back to ring 8's.
    EXPECT_TRUE(IsLine(G(48), {21, 21}, {19, 19}));
}

TEST_F(PocketRingsTest, AFirstEntityShorterThanTheCornerDistanceIsSkippedAndEntitiesOfNoLengthAreErased) {
    // A chamfered corner 5.66 long first, then the bottom, one piece of no
    // length, and the other sides.
    const std::vector<int> lines =
        Polyline({{0, 4}, {4, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}}, true);
    Ordered(lines[0]);
    ASSERT_EQ(Model.ToolpathList.Count(), 6);
    Model.Edits.OffsetEdit = "5";
    // By hand: the corner distance of Offset mode is 10.
    Pockets.JoinButtonClick();
    // The ring starts with the offset of the bottom, not of the chamfer:
    // from where the chamfer's offset x + y = 4 + 5√2 meets y = 5, to the
    // inner corner (95, 5); new entity 7.
    const int first = Pockets.Series().NewRingFirst;
    EXPECT_EQ(first, 7);
    EXPECT_TRUE(IsLine(G(first), {4 + 5 * std::sqrt(2.0f) - 5, 5}, {95, 5}));
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{"7"});
    // … and the piece of no length is gone from the drawing.
    EXPECT_EQ(G(lines[2]).Erased, 1);
    EXPECT_EQ(G(lines[2]).Group, 0);
    // The first ring by hand has no link; the series was never started.
    EXPECT_EQ(Model.Clicks.FirstJoin, 0);
    EXPECT_FALSE(Pockets.JoinTimer().Enabled());
}

TEST_F(PocketRingsTest, AnOpenProfileFinishesWhenItsRingsNoLongerFit) {
    // An L whose rings shrink into its corner: ring k is (60 − D) by
    // (40 − D) with D = 5 + 2(k − 1); the midpoints of its two sides span
    // (40 − D) / 2, which falls below 10.0002 at D = 21, ring 9.
    const std::vector<int> l = Polyline({{0, 0}, {60, 0}, {60, 40}}, false);
    Ordered(l[0]);
    RunSeries();
    EXPECT_FALSE(Pockets.JoinTimer().Enabled());
    EXPECT_EQ(Pockets.Series().RingsMade, 9);
    EXPECT_TRUE(IsLine(G(3), {0, 5}, {55, 5}));
    // Two lines a ring, eight links, all in one chain from ring 1.
    EXPECT_EQ(Model.ToolpathList.Count(), 9 * 2 + 8);
    EXPECT_EQ(Model.ToolpathList.NumberAt(0), 3);
    for (const int n : Listed()) EXPECT_EQ(G(n).Group, 3) << n;
    // The first link joins the ends, the second the starts.
    EXPECT_TRUE(IsLine(G(7), {55, 40}, {53, 40}));
    EXPECT_TRUE(IsLine(G(10), {0, 7}, {0, 9}));
}

TEST_F(PocketRingsTest, AProfileWhoseRingsAlwaysFitStopsAtTheRingLimit) {
    // A single line: its rings are parallel lines that never stop fitting.
    Ordered(Line({0, 0}, {50, 0}));
    RunSeries(kMaxPocketRings + 5);
    EXPECT_FALSE(Pockets.JoinTimer().Enabled());
    EXPECT_EQ(Pockets.Series().RingsMade, kMaxPocketRings);
    EXPECT_EQ(Messages.Texts,
              std::vector<std::string>{"The pocket stopped at its largest number of rings: " +
                                       std::to_string(kMaxPocketRings)});
    // Every ring and every link in one chain from ring 1.
    EXPECT_EQ(Model.ToolpathList.Count(), 2 * kMaxPocketRings - 1);
    EXPECT_EQ(Model.ToolpathList.NumberAt(0), 2);
    EXPECT_EQ(G(2).ChainNumber, 7);
}

TEST_F(PocketRingsTest, AllAgainCancelsTheSeriesAndKeepsItsRings) {
    Ordered(Rectangle(0, 0, 100, 60)[0]);
    Pockets.JoinAllClick();
    Pockets.SpeedButton5Click();
    Pockets.JoinTimer().Tick();
    Pockets.JoinTimer().Tick();
    Pockets.JoinAllClick();
    EXPECT_FALSE(Pockets.JoinTimer().Enabled());
    EXPECT_FALSE(Pockets.Series().PocketPanelVisible);
    EXPECT_EQ(Model.EntityCount(), 4 + 2 * 4 + 1);
    EXPECT_FALSE(Pockets.JoinTimer().Tick());
}

TEST_F(PocketRingsTest, NothingListedJoinsNothingAndPocketsNothing) {
    Rectangle(0, 0, 100, 60);
    Pockets.JoinButtonClick();
    EXPECT_EQ(Model.EntityCount(), 4);
    EXPECT_TRUE(Messages.Texts.empty());
    Pockets.PocketButtonClick();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Nothing selected to pocket"});
    EXPECT_EQ(Model.EntityCount(), 4);
}

TEST_F(PocketRingsTest, ThePocketActionLeavesOneTaggedRing) {
    struct Case {
        bool Outside;
        int Head, Member, Flag;
        bool StaysSelected;
    };
    for (const Case& c : {Case{false, -13, -11, 1, false}, Case{true, -12, -10, 0, true}}) {
        Model.Entities.Clear();
        const std::vector<int> sides = Rectangle(0, 0, 40, 20);
        List({sides[0]});
        // Left of an anticlockwise rectangle: inwards.
        Model.Geom(sides[0]).OffsetSide = 2;
        Model.Edits.OffsetEdit = "3";
        Pockets.Series().PocketOutside = c.Outside;
        Pockets.PocketButtonClick();
        ASSERT_EQ(Model.EntityCount(), 8);
        EXPECT_TRUE(IsLine(G(5), {3, 3}, {37, 3}));
        EXPECT_TRUE(IsLine(G(8), {3, 17}, {3, 3}));
        for (int n = 5; n <= 8; ++n) {
            EXPECT_EQ(G(n).RoleTag, n == 5 ? c.Head : c.Member) << n;
            EXPECT_EQ(G(n).Group, 5) << n;
            EXPECT_EQ(G(n).SourceEntity, 5) << n;
            EXPECT_EQ(G(n).ProfileFlag, c.Flag) << n;
            EXPECT_EQ(G(n).Selected, c.StaysSelected ? 1 : 0) << n;
        }
        for (const int n : sides) EXPECT_EQ(G(n).RoleTag, -1);
        EXPECT_EQ(Model.Clicks.CurrentGroup, 5);
    }
}

}  // namespace
}  // namespace trunovo::design
