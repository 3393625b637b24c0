// Inside and outside shapes tagged by side, pocket rings, circles split in
// two halves, the refusals, Clear 3d and the group buttons.
#include "design/shapes/shapes_fixture.h"

namespace trunovo::design {
namespace {

// Presses the shape and group buttons on small drawings and reads the marks they leave on each
// entity. Every test lists entities first, as that selection is what the buttons act on, and a 3D
// shape also needs an offset side set before the press. From a single listed line the tagging
// reaches the whole profile, giving one entity the head's role, the others the member's role, and
// all of them the head's number as group. Accepted shapes add no message, while refusals return
// false and change no tags.
struct ShapeTagsTest : ShapesFixture {};

TEST_F(ShapeTagsTest, ARectangleIsTaggedByItsSideAsAnInsideOrOutsideShape) {
    struct Case {
        bool Inside;
        std::uint16_t Side;
        int Head, Member, Flag;
    };
    // The flag depends on side and button together: side 1 gives 1 outside but 0 inside, and side
    // 2 gives the reverse.
    const Case cases[] = {
        // Outside after marking the first line right: flag 1.
        {false, 1, -5, -8, 1},
        {false, 2, -5, -8, 0},
        {true, 1, -3, -9, 0},
        {true, 2, -3, -9, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty drawing, otherwise the count of 4 checked below would
        // fail from the second pass on.
        Model.Entities.Clear();
        const std::vector<int> sides = Rectangle(0, 0, 40, 20);
        // Only the first line picked: the tagging orders the rest.
        List({sides[0]});
        Model.Geom(sides[0]).OffsetSide = c.Side;
        ASSERT_TRUE(c.Inside ? Shapes.Inside3dButtonClick() : Shapes.Outside3dButtonClick());
        for (const int n : sides) {
            const TGeom& g = G(n);
            EXPECT_EQ(g.RoleTag, n == sides[0] ? c.Head : c.Member) << n;
            // The head belongs to its own group: with sides 1 to 4, all four hold 1, the head
            // included.
            EXPECT_EQ(g.Group, sides[0]) << n;
            EXPECT_EQ(g.SourceEntity, sides[0]) << n;
            EXPECT_EQ(g.ProfileFlag, c.Flag) << n;
            // A 3D shape leaves nothing selected.
            EXPECT_EQ(g.Selected, 0) << n;
        }
        EXPECT_TRUE(Model.ToolpathList.Empty());
        EXPECT_EQ(Model.EntityCount(), 4);
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ShapeTagsTest, ThePocketActionTagsRingsAndKeepsAnOutsideRingSelected) {
    struct Case {
        bool Inside;
        int Head, Member;
        bool StaysSelected;
    };
    for (const Case& c : {Case{true, -13, -11, false}, Case{false, -12, -10, true}}) {
        Model.Entities.Clear();
        const std::vector<int> sides = Rectangle(0, 0, 40, 20);
        List({sides[0]});
        // No side chosen: the pocket action tags all the same.
        ASSERT_TRUE(c.Inside ? Shapes.Inside3dButtonClick(TagSender::PocketButton)
                             : Shapes.Outside3dButtonClick(TagSender::PocketButton));
        for (const int n : sides) {
            EXPECT_EQ(G(n).RoleTag, n == sides[0] ? c.Head : c.Member) << n;
            EXPECT_EQ(G(n).Group, sides[0]);
            EXPECT_EQ(G(n).Selected, c.StaysSelected ? 1 : 0);
        }
        // Only one line was listed, so a count of 4 shows that tagging added the other three sides
        // to the list.
        EXPECT_EQ(Model.ToolpathList.Count(), c.StaysSelected ? 4 : 0);
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ShapeTagsTest, ACircleBecomesTwoHalvesOfItsOwnDirectionInOneShape) {
    struct Case {
        int Type;
        int HalfType;
    };
    // A circle gives anticlockwise halves, a circular pocket clockwise ones.
    for (const Case& c : {Case{geom_type::Circle, geom_type::AnticlockwiseArc},
                          Case{geom_type::CircularPocket, geom_type::ClockwiseArc}}) {
        Model.Entities.Clear();
        // The fixture's Circle helper takes no type, so the maker is called directly to cover the
        // circular pocket too.
        const int circle = MakeCircle(Model, {0, 0}, 10, 0, c.Type);
        List({circle});
        Model.Geom(circle).OffsetSide = 2;
        ASSERT_TRUE(Shapes.Inside3dButtonClick());
        // The first half reuses the circle's own number 1 and the second is appended as 2; this
        // must hold before G(2) is read.
        ASSERT_EQ(Model.EntityCount(), 2);
        // The circle runs from the leftmost to the rightmost point, the
        // appended half back.
        EXPECT_TRUE(IsArc(G(1), c.HalfType, {0, 0}, 10, {-10, 0}, {10, 0}));
        EXPECT_TRUE(IsArc(G(2), c.HalfType, {0, 0}, 10, {10, 0}, {-10, 0}));
        EXPECT_EQ(G(1).RoleTag, -3);
        EXPECT_EQ(G(2).RoleTag, -9);
        EXPECT_EQ(G(2).Group, 1);
        EXPECT_EQ(G(2).SourceEntity, 1);
        // An inside shape with side 2 gets flag 1, as the rectangle does, whichever way the halves
        // run.
        EXPECT_EQ(G(1).ProfileFlag, 1);
        EXPECT_EQ(G(2).ProfileFlag, 1);
    }
}

TEST_F(ShapeTagsTest, NothingListedOrNoSideChosenTagsNothing) {
    const std::vector<int> sides = Rectangle(0, 0, 40, 20);
    EXPECT_FALSE(Shapes.Outside3dButtonClick());
    List({sides[0]});
    EXPECT_FALSE(Shapes.Inside3dButtonClick());
    // The texts stand in the order of the presses: the empty list is refused first, then the line
    // without a side.
    EXPECT_EQ(Messages.Texts,
              (std::vector<std::string>{"Nothing selected to make a toolpath from", "Choose the offset side first"}));
    for (const int n : sides) {
        EXPECT_EQ(G(n).RoleTag, -1);
        EXPECT_EQ(G(n).Group, 0);
    }
    // The refused profile was not ordered either.
    EXPECT_EQ(Model.ToolpathList.Count(), 1);
}

TEST_F(ShapeTagsTest, Clear3dFreesATaggedProfile) {
    const std::vector<int> sides = Rectangle(0, 0, 40, 20);
    List({sides[0]});
    Model.Geom(sides[0]).OffsetSide = 1;
    ASSERT_TRUE(Shapes.Outside3dButtonClick());
    // Tagging emptied the list and deselected the sides, so all four are listed again for the
    // clearing to act on.
    List(sides);
    // A side set on a line other than the head shows that clearing resets it on members as well.
    Model.Geom(sides[2]).OffsetSide = 2;
    Shapes.Clear3dButtonClick();
    for (const int n : sides) {
        EXPECT_EQ(G(n).RoleTag, -1);
        EXPECT_EQ(G(n).Group, 0);
        EXPECT_EQ(G(n).SourceEntity, 0);
        EXPECT_EQ(G(n).OffsetSide, 0);
        EXPECT_EQ(G(n).Selected, 0);
    }
    EXPECT_TRUE(Model.ToolpathList.Empty());
}

TEST_F(ShapeTagsTest, GroupToolGroupAndUngroupActOnTheSelection) {
    const std::vector<int> lines = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    // Picked 3 first, then 2; 1 stays out.
    List({lines[2], lines[1]});
    Shapes.GroupButtonClick();
    for (const int n : {lines[1], lines[2]}) {
        // The group takes the number of the first entity picked, here 3, not the lowest number.
        EXPECT_EQ(G(n).Group, lines[2]);
        EXPECT_EQ(G(n).AutoMark, 101);
    }
    EXPECT_EQ(G(lines[0]).Group, 0);
    EXPECT_EQ(G(lines[0]).AutoMark, 0);
    // Works on the same selection without listing again, so grouping must leave the lines
    // selected; mark 100 then replaces 101.
    Shapes.ToolGroupButtonClick();
    EXPECT_EQ(G(lines[1]).AutoMark, 100);
    EXPECT_EQ(G(lines[0]).AutoMark, 0);
    // Role and source are set by hand so that the ungrouping has values to put back to -1 and 0.
    Model.Geom(lines[1]).RoleTag = -8;
    Model.Geom(lines[1]).SourceEntity = 7;
    Shapes.UngroupButtonClick();
    for (const int n : {lines[1], lines[2]}) {
        EXPECT_EQ(G(n).Group, 0);
        EXPECT_EQ(G(n).Selected, 0);
        EXPECT_EQ(G(n).RoleTag, -1);
        EXPECT_EQ(G(n).SourceEntity, 0);
        EXPECT_EQ(G(n).AutoMark, 0);
    }
}

}  // namespace
}  // namespace trunovo::design
