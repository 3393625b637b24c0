// Pocket rings in the whole program: a rectangle drawn with the mouse in
// the design window, picked and ordered in Select mode; in Offset mode
// "All", the pocket panel's values and OK start the JoinTimer, which (ticked
// by hand) adds rings until the next would not fit and then leaves the
// rings and their linking lines ordered into one grouped chain.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <string>

#include "design_mouse_program_fixture.h"

namespace trunovo::app {
namespace {

struct DesignPocketProgram : DesignMouseProgram {
    design::DesignModel& Model() { return Program->Design(); }
    void Type(const char* edit, const char* text) {
        auto* line = Form().Control<QLineEdit>(QString::fromLatin1(edit));
        line->selectAll();
        QTest::keyClicks(line, QString::fromLatin1(text));
    }
};

TEST_F(DesignPocketProgram, AllThenOkClearsAnOrderedRectangleWithOneChainOfRings) {
    OpenDesignWindow();
    const int before = Model().EntityCount();
    // The rectangle (0, 0) – (100, 60) drawn anticlockwise, so that the
    // rings (left of the contour) lie inside.
    const int first = DrawPolygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
    ASSERT_EQ(Model().EntityCount(), before + 4);
    PickAndOrder(first);
    ASSERT_EQ(Model().ToolpathList.Count(), 4);
    Press("OffsetGeom");
    Press("JoinAll");
    ASSERT_TRUE(Form().Control<QWidget>("PocketPanel")->isVisible());
    Type("FirstOffsetEdit", "5");
    Type("StepOffsetEdit", "2");
    Type("CentreValueEdit", "5");
    QTest::mouseClick(Form().Control<QPushButton>("SpeedButton5"), Qt::LeftButton);
    platform::Timer& timer = Program->DesignWindow().Setup().Pockets().JoinTimer();
    ASSERT_TRUE(timer.Enabled());
    for (int tick = 0; tick < 20 && timer.Enabled(); ++tick) timer.Tick();
    ASSERT_FALSE(timer.Enabled());
    // Rings 5, 7, … 21 in from the sides: the ninth, 58 by 18, is the last
    // (half its height, 9, is below twice the centre value).
    ASSERT_EQ(Model().EntityCount(), before + 4 + 9 * 4 + 8);
    // Ring 1 is before + 5 … 8; ring k ≥ 2 starts after ring k − 1 and
    // the link into ring k − 1 … before + 9 + 5 (k − 2): ring 9 at + 44.
    const design::TGeom& innermost = Model().Geom(before + 44);
    EXPECT_NEAR(innermost.StartX, 21, 1e-4);
    EXPECT_NEAR(innermost.StartY, 21, 1e-4);
    EXPECT_NEAR(innermost.EndX, 79, 1e-4);
    const int ring1 = first + 4;
    EXPECT_EQ(Model().ToolpathList.Count(), 9 * 4 + 8);
    EXPECT_EQ(Model().ToolpathList.NumberAt(0), ring1);
    EXPECT_EQ(Model().Geom(ring1).ChainNumber, 7);
    for (int i = 0; i < Model().ToolpathList.Count(); ++i)
        EXPECT_EQ(Model().Geom(Model().ToolpathList.NumberAt(i)).Group, ring1) << i;
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
