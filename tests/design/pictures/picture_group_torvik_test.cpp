// The Torvik edition's short picture group: each item picks its picture
// group and leaves the picture tool of that group down in Draw mode.
#include <gtest/gtest.h>

#include "design/mouse/mouse_fixture.h"
#include "design/pictures/picture_group_torvik.h"

namespace trunovo::design {
namespace {

using PictureGroupTorvikTest = MouseFixture;

TEST_F(PictureGroupTorvikTest, EachItemPicksItsGroupAndThePictureToolOfIt) {
    // The picture tools of the groups: billet pictures 22, milling tools
    // 19, misc pictures 23.
    const struct {
        int Index;
        int Group;
        int Tool;
    } cases[] = {{0, bitmap_group::Billet, 22}, {1, bitmap_group::MillingTool, 19}, {2, bitmap_group::Misc, 23}};
    for (const auto& c : cases) {
        for (const bool downBefore : {false, true}) {
            SCOPED_TRACE(c.Index);
            Model.BitMapGroup = bitmap_group::Chuck;
            Model.Modes.Down = ModeButton::SelectGeom;
            Model.Modes.DrawTool = draw_tool::Line;
            bool down = downBefore;
            BitmapGroupTorvikClick(Model, Mouse, c.Index, down);
            EXPECT_EQ(Model.BitMapGroup, c.Group);
            EXPECT_EQ(Model.Modes.DrawTool, c.Tool);
            EXPECT_TRUE(Model.Modes.IsDown(ModeButton::DrawGeom));
            EXPECT_TRUE(down);
        }
    }
}

TEST_F(PictureGroupTorvikTest, AnIndexBeyondTheThreeItemsChangesNothing) {
    for (const int index : {-1, 3}) {
        Model.BitMapGroup = bitmap_group::Chuck;
        Model.Modes.Down = ModeButton::SelectGeom;
        Model.Modes.DrawTool = draw_tool::Line;
        bool down = false;
        BitmapGroupTorvikClick(Model, Mouse, index, down);
        EXPECT_EQ(Model.BitMapGroup, bitmap_group::Chuck);
        EXPECT_EQ(Model.Modes.DrawTool, draw_tool::Line);
        EXPECT_TRUE(Model.Modes.IsDown(ModeButton::SelectGeom));
        EXPECT_FALSE(down);
    }
}

}  // namespace
}  // namespace trunovo::design
