// Auto Toolpath on a lathe: the tool's side decides which shapes are
// worked, the rows follow the shape's proportions, and each shape gets a
// roughing, a finishing and a final-profile tool path.
#include "autopath_fixture.h"
#include "design/shapes/shape_tags.h"

namespace trunovo::design {
namespace {

struct TurnAutoToolpathTest : AutopathFixture {
    TurnAutoToolpathTest() { Turning(); }
    int TurningTool(int type, float finishCut) {
        const int n = Tool(type, 10);
        Model.Geom(n).XFinishCut = finishCut;
        return n;
    }
    // An open profile through the corners tagged as a 3D shape; the
    // first line is the head.
    int TaggedProfile(bool inside, const std::vector<shared::Point2>& corners) {
        const std::vector<int> lines = Polyline(corners, false);
        List({lines[0]});
        Model.Geom(lines[0]).OffsetSide = 1;
        EXPECT_TRUE(inside ? Shapes.Inside3dButtonClick() : Shapes.Outside3dButtonClick());
        return lines[0];
    }
};

TEST_F(TurnAutoToolpathTest, TheToolsSideDecidesWhichShapesAreWorked) {
    struct Case {
        int ToolType;
        int Outline, Bore;
        bool RowsInside;
    };
    const Case cases[] = {
        {geom_type::InternalTurnTool, role_tag::OutsideHead, role_tag::InsideMachinedHead, true},
        {geom_type::ExternalTurnTool, role_tag::OutsideMachinedHead, role_tag::InsideHead, false},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        Rows.Scans.clear();
        const int outline = Tagged(false, 0, 0, 60, 20);
        const int bore = Tagged(true, 10, 5, 40, 12);
        TurningTool(c.ToolType, -0.5f);
        Auto.AutoToolpathClick();
        // The ring lies at the finishing allowance.
        EXPECT_EQ(Model.Edits.OffsetEdit, "0.500");
        EXPECT_EQ(G(outline).RoleTag, c.Outline);
        EXPECT_EQ(G(bore).RoleTag, c.Bore);
        // The shape left alone keeps its members' tags too.
        EXPECT_EQ(G(outline + 1).RoleTag, c.Outline == role_tag::OutsideHead ? role_tag::OutsideMember
                                                                               : role_tag::MachinedMember);
        EXPECT_EQ(G(bore + 1).RoleTag, c.Bore == role_tag::InsideHead ? role_tag::InsideMember
                                                                       : role_tag::MachinedMember);
        ASSERT_EQ(Rows.Scans.size(), 1u);
        EXPECT_EQ(Rows.Scans[0].Inside, c.RowsInside);
    }
}

TEST_F(TurnAutoToolpathTest, LongShapesAreTurnedAlongAndShortOnesFaced) {
    struct Case {
        bool Inside;
        float Length, Height;
        RowKind Kind;
    };
    // The ring of the finishing allowance 0.5 is what the rows measure:
    // along when its length is over half its height.
    const Case cases[] = {
        {false, 60, 20, RowKind::Turning},
        {false, 10, 40, RowKind::Facing},
        {true, 40, 10, RowKind::Turning},
        {true, 8, 40, RowKind::Facing},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        Rows.Scans.clear();
        Tagged(c.Inside, 0, 0, c.Length, c.Height);
        TurningTool(c.Inside ? geom_type::InternalTurnTool : geom_type::ExternalTurnTool, 0.5f);
        Auto.AutoToolpathClick();
        ASSERT_EQ(Rows.Scans.size(), 1u);
        EXPECT_EQ(Rows.Scans[0].Kind, c.Kind) << c.Length << " x " << c.Height;
    }
}

TEST_F(TurnAutoToolpathTest, EachShapeGetsRoughingFinishingAndFinalProfilePaths) {
    struct Case {
        bool Inside;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {false, {"Outside Profile 1", "Outside Finish Profile 1", "OutSide Final Profile 1"}},
        {true, {"Inside Profile 1", "Inside Finish Profile 1", "InSide Final Profile 1"}},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        Model.Paths.Clear();
        Rows.Scans.clear();
        // A stepped profile: along the part, down a step, along again.
        const int head = TaggedProfile(c.Inside, {{0, 10}, {30, 10}, {30, 5}, {50, 5}});
        const int tool =
            TurningTool(c.Inside ? geom_type::InternalTurnTool : geom_type::ExternalTurnTool, 0.5f);
        Auto.AutoToolpathClick();
        ASSERT_EQ(Names(), c.Names);
        ASSERT_EQ(Rows.Scans.size(), 1u);
        const RowScan& scan = Rows.Scans[0];
        // Roughing: the passes; finishing: the ring.
        EXPECT_EQ(ItemsOf(c.Names[0]), (std::vector<int>{tool, scan.Pass}));
        std::vector<int> finish{tool};
        for (int n : GroupOf(scan.Group))
            if (n != scan.Pass) finish.push_back(n);
        EXPECT_EQ(ItemsOf(c.Names[1]), finish);
        // The tool, three sides and an arc round the outer corner.
        EXPECT_EQ(finish.size(), 5u);
        // The drawn profile itself; a boring bar then runs back along the
        // last cut's height to the profile's start.
        std::vector<int> final{tool, head, head + 1, head + 2};
        if (c.Inside) {
            final.push_back(Model.EntityCount());
            EXPECT_TRUE(IsLine(G(Model.EntityCount()), {50, 5}, {0, 5}));
        }
        EXPECT_EQ(ItemsOf(c.Names[2]), final);
        EXPECT_EQ(Model.ToolpathList.Count(), 0);
    }
}

}  // namespace
}  // namespace trunovo::design
