// Trim in the whole program: two lines drawn with the mouse in the design
// window, refused in Draw mode with the plain box, then picked in Select
// mode and trimmed by the Trim button into four pieces.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "app/design/design_mouse_program_fixture.h"
#include "app/ui/main_window.h"

namespace trunovo::app {
namespace {

struct DesignTrimProgram : DesignMouseProgram {};

TEST_F(DesignTrimProgram, TwoCrossingLinesArePickedInSelectModeAndTrimmedIntoFour) {
    OpenDesignWindow();
    design::DesignModel& model = Program->Design();
    const int before = model.EntityCount();
    // On the snap grid: y = x / 2 and y = 40 − x cross at (26.67, 13.33).
    ClickOn({0, 0});
    ClickOn({40, 20});
    ClickOn({15, 25});
    ClickOn({35, 5});
    ASSERT_EQ(model.EntityCount(), before + 2);
    const int a = before + 1, b = before + 2;

    Press("TrimGeom");
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Select mode required"});
    EXPECT_EQ(model.EntityCount(), before + 2);

    Press("SelectGeom");
    for (int n : {a, b}) ClickMiddleOf(n);
    ASSERT_EQ(model.ToolpathList.Count(), 2);
    Press("TrimGeom");
    ASSERT_EQ(model.EntityCount(), before + 4);
    int endsAtCrossing = 0;
    for (int n = a; n <= model.EntityCount(); ++n) {
        const design::TGeom& g = model.Geom(n);
        EXPECT_EQ(g.GeomType, design::geom_type::LinearTraverse);
        for (const shared::Point2 p : {g.Start(), g.End()})
            endsAtCrossing += std::fabs(p.X - 80.0f / 3) < 1e-3f && std::fabs(p.Y - 40.0f / 3) < 1e-3f;
    }
    EXPECT_EQ(endsAtCrossing, 4);
    EXPECT_TRUE(model.ToolpathList.Empty());
    EXPECT_EQ(Boxes.Texts().size(), 1u) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
