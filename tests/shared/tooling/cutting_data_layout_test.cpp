// Which cutting-data fields a template's parameter lines show and where:
// the template's order, 30 pixels apart from 6, a repeated line leaving a
// gap, exact upper-case lines only, and the edits' left edge from the
// coordinate panel's width.
#include "shared/tooling/cutting_data_layout.h"

#include <gtest/gtest.h>

namespace trunovo::shared {
namespace {

using Places = std::vector<std::pair<std::string, int>>;

Places PlacesOf(const CuttingDataLayout& layout) {
    Places places;
    for (const CuttingDataPlace& p : layout.Shown) places.emplace_back(p.Edit, p.Top);
    return places;
}

TEST(CuttingDataLayout, FieldsFollowTheTemplateThirtyPixelsApartFromSix) {
    const CuttingDataLayout layout =
        LayoutCuttingData({"G01[AXIS1END]", "?SPINDLESPEED", "?TOOL", "? a comment", "?PERCENTAGECUT"}, 217);
    // 217 div 6 + 217 div 2 = 36 + 108.
    EXPECT_EQ(layout.EditLeft, 144);
    EXPECT_EQ(PlacesOf(layout),
              (Places{{"SpindleSpeedEdit", 6}, {"ToolNumberEdit", 36}, {"PercentageCutEdit", 66}}));
    EXPECT_EQ(layout.EndTop, 96);
}

TEST(CuttingDataLayout, ARepeatedLineMovesItsFieldAndLeavesAGap) {
    const CuttingDataLayout layout = LayoutCuttingData({"?FEED", "?RETRACT", "?FEED"}, 190);
    EXPECT_EQ(layout.EditLeft, 31 + 95);
    EXPECT_EQ(PlacesOf(layout), (Places{{"RetractEdit", 36}, {"FeedRateEdit", 66}}));
    EXPECT_EQ(layout.EndTop, 96);
}

TEST(CuttingDataLayout, OnlyExactUpperCaseLinesShowAField) {
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             {}, {"?feed"}, {"?FEED "}, {" ?FEED"}, {"?Feed"}, {"FEED"}, {"?FEEDXY"}}) {
        const CuttingDataLayout layout = LayoutCuttingData(lines, 217);
        EXPECT_TRUE(layout.Shown.empty()) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(layout.EndTop, 6);
    }
    // Every one of the 28 lines names its own field.
    std::vector<std::string> all;
    for (const CuttingDataParameter& row : CuttingDataParameters()) all.push_back(row.Line);
    const CuttingDataLayout layout = LayoutCuttingData(all, 217);
    ASSERT_EQ(layout.Shown.size(), 28u);
    EXPECT_EQ(layout.Shown[2].Edit, "FeedRateZEdit");
    EXPECT_EQ(layout.Shown[27].Edit, "PercentageCutEdit");
    EXPECT_EQ(layout.EndTop, 6 + 28 * 30);
}

}  // namespace
}  // namespace trunovo::shared
