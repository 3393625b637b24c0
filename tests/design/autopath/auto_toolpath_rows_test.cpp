// Auto Toolpath through the design set-up with the real row generators: the
// passes that clear a pocket, worked out by hand from the ring and the tool
// radius.
#include "autopath_fixture.h"

namespace trunovo::design {
namespace {

struct AutoToolpathRowsTest : AutopathFixture {
    AutoToolpathRowsTest() { Milling(); }
};

TEST_F(AutoToolpathRowsTest, APocketIsClearedByVerticalPassesAToolRadiusApart) {
    Tagged(true, 0, 0, 40, 20, -5);
    const int tool = Tool(geom_type::MillingTool, 10);
    const int before = Model.EntityCount();
    Setup.AutoPaths().AutoToolpathClick();

    // The ring 5 in: (5, 5) – (35, 15), entities before+1 .. before+4. The
    // rows start 2 × 0.0001 right of its left side and step by the radius
    // 5 while they stay left of its right side: six rows, each one pass
    // from the bottom of the ring to its top.
    const int ring = before + 1;
    ASSERT_EQ(Model.EntityCount(), before + 4 + 6) << ::testing::PrintToString(Messages.Texts);
    const float xs[] = {5.0002f, 10.0002f, 15.0002f, 20.0002f, 25.0002f, 30.0002f};
    std::vector<int> expected{tool};
    for (int k = 0; k < 6; ++k) {
        const int pass = before + 5 + k;
        const TGeom& g = G(pass);
        EXPECT_TRUE(IsLine(g, {xs[k], 5}, {xs[k], 15})) << k;
        EXPECT_EQ(g.Group, ring) << k;
        EXPECT_FLOAT_EQ(g.EndDepth, -5) << k;
        EXPECT_EQ(g.Reverse, 1) << k;
        expected.push_back(pass);
    }
    for (int n = ring; n < ring + 4; ++n) expected.push_back(n);
    ASSERT_EQ(Names(), std::vector<std::string>{"Inside Profile 1"});
    EXPECT_EQ(ItemsOf("Inside Profile 1"), expected);
    // The rows were run as tool paths of an inside group.
    EXPECT_TRUE(Setup.State().Clearing.ToolpathMode);
    EXPECT_TRUE(Setup.State().Clearing.InsideGroup);
    EXPECT_TRUE(Messages.Texts.empty());
}

}  // namespace
}  // namespace trunovo::design
