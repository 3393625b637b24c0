// Auto Toolpath for punch and nibble: each round punch collects the round
// holes of exactly its diameter into one tool path named by its number.
#include "autopath_fixture.h"

namespace trunovo::design {
namespace {

struct PunchAutoToolpathTest : AutopathFixture {
    PunchAutoToolpathTest() { Punch(); }
    int PunchTool(const std::string& picture, float width, const std::string& number) {
        const int n = Tool(geom_type::PunchTool, width);
        Model.Geom(n).BitmapFile = picture;
        Model.Geom(n).ToolNumber = number;
        Model.Geom(n).Selected = 0;
        return n;
    }
};

TEST_F(PunchAutoToolpathTest, EachRoundPunchCollectsTheHolesOfItsDiameter) {
    const int hole5 = Circle({0, 0}, 5);
    const int pocket5 = MakeCircle(Model, {20, 0}, 5, 0, geom_type::CircularPocket);
    const int nearly5 = Circle({40, 0}, 5.001f);
    const int hole10 = Circle({60, 0}, 10);
    const int punch10 = PunchTool("Punch and Nibble\\ROUND#1.bmp", 10, "3");
    const int punch20 = PunchTool("Punch and Nibble\\ROUND#2.bmp", 20, "4");
    Auto.AutoToolpathClick();

    EXPECT_EQ(Names(), (std::vector<std::string>{"Tool 3 Holes", "Tool 4 Holes"}));
    EXPECT_EQ(ItemsOf("Tool 3 Holes"), (std::vector<int>{punch10, hole5, pocket5}));
    EXPECT_EQ(ItemsOf("Tool 4 Holes"), (std::vector<int>{punch20, hole10}));
    EXPECT_EQ(G(hole5).ToolNumber.Text(), "3");
    EXPECT_EQ(G(pocket5).ToolNumber.Text(), "3");
    EXPECT_EQ(G(hole10).ToolNumber.Text(), "4");
    EXPECT_NE(G(nearly5).ToolNumber.Text(), "3");
    // Punching asks nothing about the tool paths there are.
    EXPECT_TRUE(Boxes.History().empty());
    EXPECT_TRUE(Rows.Scans.empty());
}

TEST_F(PunchAutoToolpathTest, OnlyRoundPunchesWithHolesMakeToolPaths) {
    struct Case {
        std::string Picture;
        bool Erased;
        bool Made;
    };
    const Case cases[] = {
        {"ROUND#1.bmp", false, true},
        {"PUNCH\\ROND 8.bmp", false, true},
        // The data trees spell the same picture in several ways.
        {"Round#3.bmp", false, true},
        {"SQUARE#1.bmp", false, false},
        {"ROUND#1.bmp", true, false},
    };
    for (const Case& c : cases) {
        Model.Entities.Clear();
        Model.Paths.Clear();
        Circle({0, 0}, 4);
        Model.Geom(PunchTool(c.Picture, 8, "7")).Erased = c.Erased ? 1 : 0;
        Auto.AutoToolpathClick();
        EXPECT_EQ(Names().size(), c.Made ? 1u : 0u) << c.Picture;
    }
    // A round punch with no hole of its size makes no tool path.
    Model.Entities.Clear();
    Model.Paths.Clear();
    Circle({0, 0}, 3);
    PunchTool("ROUND#1.bmp", 8, "7");
    Auto.AutoToolpathClick();
    EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace trunovo::design
