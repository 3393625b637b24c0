// Auto Path in the whole program: a pocket drawn with the mouse and tagged
// as an inside shape, with a milling tool in the drawing, becomes a ring at
// the tool radius, the rows that clear it and one named tool path; the
// simulator's 3D views are asked to redraw.
#include <gtest/gtest.h>

#include <QListWidget>

#include "design/shapes/shape_tags.h"
#include "design_mouse_program_fixture.h"

namespace trunovo::app {
namespace {

struct DesignAutopathProgram : DesignMouseProgram {};

TEST_F(DesignAutopathProgram, APocketDrawnAndTaggedBecomesOneClearedToolPath) {
    design::DesignModel& model = Program->Design();
    OpenDesignWindow();
    const int before = model.EntityCount();
    // The rectangle (0, 0) – (100, 60) anticlockwise: its left is inside.
    const int first = DrawPolygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
    PickAndOrder(first);
    ASSERT_EQ(model.ToolpathList.Count(), 4);
    model.Geom(first).OffsetSide = 2;
    Press("Inside3dButton");
    ASSERT_EQ(model.Geom(first).RoleTag, design::role_tag::InsideHead);
    // A milling tool 10 wide, picked.
    const int tool = model.Entities.AddGeom();
    model.Geom(tool).GeomType = design::geom_type::MillingTool;
    model.Geom(tool).EndX = 10;
    model.Geom(tool).Selected = 1;

    Program->Display().Display.GraphicsChanged = false;
    Press("AutoToolpath");
    // The ring (5, 5) – (95, 55); rows from x = 5.0002 every 5 up to 90.0002:
    // eighteen passes from its bottom to its top.
    ASSERT_EQ(model.EntityCount(), before + 4 + 1 + 4 + 18);
    const design::TGeom& last = model.Geom(model.EntityCount());
    EXPECT_NEAR(last.StartX, 90.0002f, 1e-3f);
    EXPECT_NEAR(last.StartY, 5, 1e-3f);
    EXPECT_NEAR(last.EndY, 55, 1e-3f);
    auto* list = Form().Control<QListWidget>("ToolPathListBox");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Inside Profile 1"));
    EXPECT_EQ(model.Paths.Toolpaths[0].Items.Count(), 1 + 18 + 4);
    EXPECT_EQ(model.Geom(first).RoleTag, design::role_tag::InsideMachinedHead);
    EXPECT_TRUE(Program->Display().Display.GraphicsChanged);
}

}  // namespace
}  // namespace trunovo::app
