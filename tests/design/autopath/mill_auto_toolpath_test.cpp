// Auto Toolpath on a mill: rings at the tool radius on the material side,
// the rows of each group, the named tool paths, the re-tagging that keeps
// a second press from machining a shape twice, Multiple Parts, and the
// refusals.
#include "autopath_fixture.h"
#include "design/shapes/shape_tags.h"

namespace trunovo::design {
namespace {

struct MillAutoToolpathTest : AutopathFixture {
    MillAutoToolpathTest() { Milling(); }
    // The smallest and largest X and Y the ends of the entities reach.
    std::array<float, 4> Bounds(const std::vector<int>& numbers) const {
        std::array<float, 4> b{1e9f, 1e9f, -1e9f, -1e9f};
        for (int n : numbers)
            for (shared::Point2 p : {G(n).Start(), G(n).End()}) {
                b[0] = std::min(b[0], p.X);
                b[1] = std::min(b[1], p.Y);
                b[2] = std::max(b[2], p.X);
                b[3] = std::max(b[3], p.Y);
            }
        return b;
    }
    static void ExpectBounds(const std::array<float, 4>& b, float x0, float y0, float x1, float y1) {
        EXPECT_NEAR(b[0], x0, 1e-3f);
        EXPECT_NEAR(b[1], y0, 1e-3f);
        EXPECT_NEAR(b[2], x1, 1e-3f);
        EXPECT_NEAR(b[3], y1, 1e-3f);
    }
    // The ring's entities: the group of the one scan's head.
    std::vector<int> Ring(const RowScan& scan) const {
        std::vector<int> ring = GroupOf(scan.Group);
        ring.erase(std::remove(ring.begin(), ring.end(), scan.Pass), ring.end());
        return ring;
    }
};

TEST_F(MillAutoToolpathTest, AToolWithoutTaggedShapesMakesNothing) {
    Rectangle(0, 0, 40, 20);  // drawn, not tagged
    Tool(geom_type::MillingTool, 10);
    Auto.AutoToolpathClick();
    EXPECT_TRUE(Rows.Scans.empty());
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Model.EntityCount(), 5);
    // The tool radius is the offset all the same.
    EXPECT_EQ(Model.Edits.OffsetEdit, "5.000");
    EXPECT_GE(Repaints, 1);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(MillAutoToolpathTest, WithoutAUsableToolNothingIsTouched) {
    const int head = Tagged(true, 0, 0, 40, 20);
    // A milling tool counts only while it is selected.
    Model.Geom(Tool(geom_type::MillingTool, 10)).Selected = 0;
    Auto.AutoToolpathClick();
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Messages.Texts[0], "No usable tool in the drawing");
    EXPECT_EQ(G(head).RoleTag, role_tag::InsideHead);
    EXPECT_EQ(Model.EntityCount(), 5);
    EXPECT_TRUE(Names().empty());
}

TEST_F(MillAutoToolpathTest, APocketGetsARingInsideItsPassesAndOneToolPath) {
    const int head = Tagged(true, 0, 0, 40, 20, -5);
    const int tool = Tool(geom_type::MillingTool, 10);
    Auto.AutoToolpathClick();

    ASSERT_EQ(Rows.Scans.size(), 1u);
    const RowScan& scan = Rows.Scans[0];
    EXPECT_EQ(scan.Kind, RowKind::Milling);
    EXPECT_TRUE(scan.Inside);
    EXPECT_TRUE(scan.ToolpathMode);
    const std::vector<int> ring = Ring(scan);
    EXPECT_EQ(scan.Listed, ring);
    ASSERT_EQ(ring.size(), 4u);
    // 5 (the tool radius) in from every side of the pocket.
    ExpectBounds(Bounds(ring), 5, 5, 35, 15);
    for (int n : ring) EXPECT_FLOAT_EQ(G(n).EndDepth, -5) << n;
    EXPECT_EQ(Model.Cutting().EndDepthEdit, "-5.000");

    ASSERT_EQ(Names(), std::vector<std::string>{"Inside Profile 1"});
    // The tool first, then the passes, then the ring.
    std::vector<int> expected{tool, scan.Pass};
    expected.insert(expected.end(), ring.begin(), ring.end());
    EXPECT_EQ(ItemsOf("Inside Profile 1"), expected);

    // The shape is machined; its ring and passes are plain geometry now.
    EXPECT_EQ(G(head).RoleTag, role_tag::InsideMachinedHead);
    for (int n = head + 1; n < head + 4; ++n) EXPECT_EQ(G(n).RoleTag, role_tag::MachinedMember) << n;
    for (int n : ring) EXPECT_EQ(G(n).RoleTag, role_tag::Free) << n;
    EXPECT_EQ(GraphicsRedraws, 1);
    EXPECT_EQ(Model.ToolpathList.Count(), 0);
    EXPECT_EQ(Boxes.History().size(), 1u);  // message 548 only
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(MillAutoToolpathTest, AnOutlineGetsItsRingOutsideAtItsOwnDepth) {
    const int outline = Tagged(false, 0, 0, 100, 60, -3);
    Tagged(true, 20, 20, 40, 40, -8);
    Tool(geom_type::MillingTool, 6);
    Auto.AutoToolpathClick();

    // The pocket lies higher than the outline: both are cleared alone,
    // outlines first.
    ASSERT_EQ(Rows.Scans.size(), 2u);
    EXPECT_FALSE(Rows.Scans[0].Inside);
    EXPECT_TRUE(Rows.Scans[1].Inside);
    const std::vector<int> outer = Ring(Rows.Scans[0]), inner = Ring(Rows.Scans[1]);
    ExpectBounds(Bounds(outer), -3, -3, 103, 63);
    ExpectBounds(Bounds(inner), 23, 23, 37, 37);
    for (int n : outer) EXPECT_FLOAT_EQ(G(n).EndDepth, -3) << n;
    for (int n : inner) EXPECT_FLOAT_EQ(G(n).EndDepth, -8) << n;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Outside Profile 1", "Inside Profile 1"}));
    EXPECT_EQ(G(outline).RoleTag, role_tag::OutsideMachinedHead);
    EXPECT_EQ(G(outline + 1).RoleTag, role_tag::MachinedMember);
}

TEST_F(MillAutoToolpathTest, PressingAgainTreatsOnlyShapesTaggedSince) {
    struct Case {
        bool DeleteFirst;
        std::vector<std::string> Names;
    };
    for (const Case& c : {Case{false, {"Inside Profile 1", "Inside Profile 2"}}, Case{true, {"Inside Profile 1"}}}) {
        Model.Entities.Clear();
        Model.Paths.Clear();
        Rows.Scans.clear();
        Tagged(true, 0, 0, 40, 20);
        const int tool = Tool(geom_type::MillingTool, 10);
        Auto.AutoToolpathClick();
        const int count = Model.EntityCount();

        // Nothing new: no ring, no pass, no tool path.
        Model.Geom(tool).Selected = 1;
        Boxes.QueueYesNo(false);
        Auto.AutoToolpathClick();
        EXPECT_EQ(Model.EntityCount(), count);
        EXPECT_EQ(Rows.Scans.size(), 1u);
        EXPECT_EQ(Names(), std::vector<std::string>{"Inside Profile 1"});

        // A shape tagged since: only it is worked, and the numbering goes
        // on unless the old tool paths were deleted.
        const int second = Tagged(true, 60, 0, 80, 20);
        Model.Geom(tool).Selected = 1;
        Boxes.QueueYesNo(c.DeleteFirst);
        Auto.AutoToolpathClick();
        ASSERT_EQ(Rows.Scans.size(), 2u);
        ExpectBounds(Bounds(Ring(Rows.Scans[1])), 65, 5, 75, 15);
        EXPECT_EQ(Names(), c.Names);
        EXPECT_EQ(G(second).RoleTag, role_tag::InsideMachinedHead);
    }
}

// A closed shape shows its own inside: a 40 x 40 pocket at 20..60 cut with
// a tool of 10 has its ring 5 in from every side, at 25..55, whichever side
// the marker pointed to when the shape was tagged; an outline's ring lies
// 5 out, at 15..65. (The rectangle runs anticlockwise: its inside is left
// of it, side 2; a marker of 1 points out of it.)
TEST_F(MillAutoToolpathTest, AClosedShapesRingIsOnItsMaterialSideWhateverTheMarkerSaid) {
    struct Case {
        const char* Name;
        bool Inside;
        int Marker;
        float Low, High;
    };
    const Case cases[] = {
        {"pocket, marker in", true, 2, 25, 55},
        {"pocket, marker out", true, 1, 25, 55},
        {"outline, marker out", false, 1, 15, 65},
        {"outline, marker in", false, 2, 15, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.Paths.Clear();
        Rows.Scans.clear();
        const std::vector<int> sides = Rectangle(20, 20, 60, 60);
        List({sides[0]});
        Model.Geom(sides[0]).OffsetSide = static_cast<std::uint16_t>(c.Marker);
        ASSERT_TRUE(c.Inside ? Shapes.Inside3dButtonClick() : Shapes.Outside3dButtonClick());
        Tool(geom_type::MillingTool, 10);
        Auto.AutoToolpathClick();
        ASSERT_EQ(Rows.Scans.size(), 1u);
        ExpectBounds(Bounds(Ring(Rows.Scans[0])), c.Low, c.Low, c.High, c.High);
    }
}

TEST_F(MillAutoToolpathTest, MultiplePartsMakeOneToolPathAtTheFirstOutlinesDepth) {
    Model.Settings.MultiParts = true;
    Tagged(false, 0, 0, 40, 20, -5);
    Tagged(false, 60, 0, 100, 20, -2);
    const int tool = Tool(geom_type::MillingTool, 4);
    Auto.AutoToolpathClick();

    ASSERT_EQ(Rows.Scans.size(), 1u);
    const RowScan& scan = Rows.Scans[0];
    const std::vector<int> rings = Ring(scan);
    // Both rings scanned as one, all of them in the first ring's group.
    EXPECT_EQ(scan.Listed, rings);
    // Each outline's ring: four sides and an arc round each corner.
    ASSERT_EQ(rings.size(), 16u);
    ExpectBounds(Bounds(rings), -2, -2, 102, 22);
    for (int n : rings) EXPECT_FLOAT_EQ(G(n).EndDepth, -5) << n;
    ASSERT_EQ(Names(), std::vector<std::string>{"Outside Profile 1"});
    std::vector<int> expected{tool, scan.Pass};
    expected.insert(expected.end(), rings.begin(), rings.end());
    EXPECT_EQ(ItemsOf("Outside Profile 1"), expected);
}

TEST_F(MillAutoToolpathTest, APocketLowerThanTheOutlineIsClearedWithIt) {
    // The pocket reaches below the outline's lowest point.
    Tagged(false, 0, 0, 100, 60, -3);
    Tagged(true, 20, -10, 40, 40, -8);
    Tool(geom_type::MillingTool, 6);
    Auto.AutoToolpathClick();
    ASSERT_EQ(Rows.Scans.size(), 1u);
    const RowScan& scan = Rows.Scans[0];
    EXPECT_TRUE(scan.Inside);
    // Outline ring (sides and corner arcs) and pocket ring together,
    // under the pocket's group.
    EXPECT_EQ(scan.Listed.size(), 8u + 4u);
    EXPECT_FLOAT_EQ(G(scan.Group).EndDepth, -8);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Outside Profile 1", "Inside Profile 1"}));
}

}  // namespace
}  // namespace trunovo::design
