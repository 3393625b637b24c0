// The order in which outside and inside groups are listed and scanned
// (for the part model and the automatic tool paths alike),
// with Multiple Parts and with an inside shape lower than the outlines.
#include <gtest/gtest.h>

#include "design/clearing/shape_heads.h"
#include "design/design_model_fixture.h"

namespace trunovo::design {
namespace {

struct Scan {
    bool Inside;
    int Group;
    std::vector<int> Listed;
    bool operator==(const Scan&) const = default;
};

void PrintTo(const Scan& s, std::ostream* os) {
    *os << (s.Inside ? "inside" : "outside") << " group " << s.Group << " " << ::testing::PrintToString(s.Listed);
}

struct GroupRunsTest : DesignModelFixture {
    GroupRunsTest() {
        // Outside groups 1 {1, 2} and 3 {3, 4}, inside groups 5 {5, 6} and
        // 7 {7, 8}; entity 9 is an erased member of group 1.
        for (int group : {1, 1, 3, 3, 5, 5, 7, 7, 1}) Model.Geom(Add(geom_type::LinearTraverse)).Group = group;
        Model.Geom(9).Erased = 1;
    }
    std::vector<Scan> Run(const ShapeHeads& heads, bool multiParts, bool lowerInside) {
        std::vector<Scan> scans;
        ShapeGroupSteps steps;
        steps.Listed = [this](int head, int leader) { Listed.push_back({head, leader}); };
        steps.Scan = [&](bool inside) {
            std::vector<int> listed;
            for (int i = 0; i < Model.ToolpathList.Count(); ++i) listed.push_back(Model.ToolpathList.NumberAt(i));
            scans.push_back({inside, Model.Clicks.CurrentGroup, listed});
        };
        RunShapeGroups(Model, heads, multiParts, lowerInside, steps);
        return scans;
    }
    std::vector<std::pair<int, int>> Listed;
};

TEST_F(GroupRunsTest, OutlinesAloneOrTogetherAndALowerPocketJoinsThem) {
    struct Case {
        const char* What;
        bool MultiParts, LowerInside;
        std::vector<Scan> Expected;
        std::vector<std::pair<int, int>> Listed;
    };
    const Case cases[] = {
        {"each group alone", false, false,
         {{false, 1, {1, 2}}, {false, 3, {3, 4}}, {true, 5, {5, 6}}, {true, 7, {7, 8}}},
         {{1, 1}, {3, 3}, {5, 5}, {7, 7}}},
        {"the outlines as one part", true, false,
         {{false, 1, {1, 2, 3, 4}}, {true, 5, {5, 6}}, {true, 7, {7, 8}}},
         {{1, 1}, {3, 1}, {5, 5}, {7, 7}}},
        // The outlines are not scanned on their own; the first pocket is
        // added to the last outline still listed.
        {"lower pocket", false, true, {{true, 5, {3, 4, 5, 6}}, {true, 7, {7, 8}}}, {{1, 1}, {3, 3}, {5, 5}, {7, 7}}},
        {"lower pocket, one part", true, true, {{true, 5, {1, 2, 3, 4, 5, 6}}, {true, 7, {7, 8}}},
         {{1, 1}, {3, 1}, {5, 5}, {7, 7}}},
    };
    for (const Case& c : cases) {
        Listed.clear();
        Model.ToolpathList.Clear();
        EXPECT_EQ(Run({{5, 7}, {1, 3}}, c.MultiParts, c.LowerInside), c.Expected) << c.What;
        EXPECT_EQ(Listed, c.Listed) << c.What;
    }
}

TEST_F(GroupRunsTest, WithoutOutlinesALowerPocketIsScannedAlone) {
    Model.ToolpathList.Add(3);  // left over from an earlier command
    const std::vector<Scan> expected{{true, 5, {5, 6}}, {true, 7, {7, 8}}};
    EXPECT_EQ(Run({{5, 7}, {}}, true, true), expected);
}

}  // namespace
}  // namespace trunovo::design
