// Do Offset in the whole program: a rectangle drawn with the mouse in the
// design window, picked and ordered in Select mode; in Offset mode "Do
// Offset" adds the offset ring after it. A click on a side in Offset mode
// lists that side alone, so the same button then offsets that one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_mouse_program_fixture.h"

namespace trunovo::app {
namespace {

struct DesignOffsetProgram : DesignMouseProgram {
    design::DesignModel& Model() { return Program->Design(); }
    void ExpectLine(int n, shared::Point2 start, shared::Point2 end) {
        const design::TGeom& g = Model().Geom(n);
        EXPECT_EQ(g.GeomType, design::geom_type::LinearTraverse) << n;
        EXPECT_NEAR(g.StartX, start.X, 1e-4) << n;
        EXPECT_NEAR(g.StartY, start.Y, 1e-4) << n;
        EXPECT_NEAR(g.EndX, end.X, 1e-4) << n;
        EXPECT_NEAR(g.EndY, end.Y, 1e-4) << n;
    }
};

TEST_F(DesignOffsetProgram, AnOrderedRectangleGetsItsOffsetRingAndAClickedSideItsOwnOffset) {
    OpenDesignWindow();
    const int before = Model().EntityCount();
    // The rectangle (0, 0) – (40, 20) drawn clockwise, one line a side.
    const int first = DrawPolygon({{0, 0}, {0, 20}, {40, 20}, {40, 0}});
    ASSERT_EQ(Model().EntityCount(), before + 4);
    ASSERT_EQ(first, before + 1);

    PickAndOrder(first);
    ASSERT_EQ(Model().ToolpathList.Count(), 4);
    Press("OffsetGeom");
    // The units set-up's metric offset.
    EXPECT_EQ(Model().Edits.OffsetEdit, "5.0");
    Press("OutSideButton");
    // Clockwise with left compensation: outside, with corner arcs.
    ASSERT_EQ(Model().EntityCount(), before + 12);
    ExpectLine(first + 4, {-5, 0}, {-5, 20});
    const design::TGeom& arc = Model().Geom(first + 5);
    EXPECT_EQ(arc.GeomType, design::geom_type::ClockwiseArc);
    EXPECT_NEAR(arc.Radius, 5, 1e-4);
    EXPECT_NEAR(arc.CentreX, 0, 1e-4);
    EXPECT_NEAR(arc.CentreY, 20, 1e-4);
    ExpectLine(first + 10, {40, -5}, {0, -5});
    EXPECT_EQ(Model().ToolpathList.Lines, std::vector<std::string>{std::to_string(first + 4)});

    // One click on the left side in Offset mode lists it alone; unmarked,
    // it is offset to its right.
    ClickMiddleOf(first);
    ASSERT_EQ(Model().ToolpathList.Lines, std::vector<std::string>{std::to_string(first)});
    Press("OutSideButton");
    ASSERT_EQ(Model().EntityCount(), before + 13);
    ExpectLine(before + 13, {5, 0}, {5, 20});
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
