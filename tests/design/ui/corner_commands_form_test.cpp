// The corner commands in the design window offscreen: a rectangle picked
// and ordered in Select mode, then "Do Offset" in Offset mode adds the
// offset ring (as its control image shows); Fillet asks its radius and
// follows the Auto Trim switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "design/ui/drawing_image.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

struct CornerCommandsFormTest : DesignFormFixture {
    CornerCommandsFormTest() {
        Table.RaduvaVoridova[415] = "Nothing selected to order";
        Table.RaduvaVoridova[418] = "Nothing selected to offset";
        Table.RaduvaVoridova[502] = "Fillet radius";
        Table.RaduvaVoridova[630] = "Input";
        ShowForm();
        // The rectangle (0, 0) – (40, 20), anticlockwise.
        first_ = Model.EntityCount() + 1;
        const shared::Point2 corners[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
        for (int k = 0; k < 4; ++k) AddTraverse(Model, corners[k], corners[(k + 1) % 4]);
        Form.Redraw();
    }
    void Button(const char* name) {
        auto* button = Form.Control<QPushButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickMidHandle(int n) {
        const ScreenRect& mid = Model.Geom(n).HandleRects[2];
        const QPoint at((mid.Left + mid.Right) / 2, (mid.Top + mid.Bottom) / 2);
        QTest::mouseMove(Form.Image(), at);
        QTest::mouseClick(Form.Image(), Qt::LeftButton, {}, at);
    }
    void OrderRectangle() {
        Button("SelectGeom");
        ClickMidHandle(first_);
        Button("OrderButton");
        ASSERT_EQ(Model.ToolpathList.Count(), 4);
    }
    QImage Shot() { return Form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int first_ = 0;
};

TEST_F(CornerCommandsFormTest, DoOffsetAddsTheOffsetRingOfTheOrderedRectangle) {
    OrderRectangle();
    Button("OffsetGeom");
    EXPECT_TRUE(Form.Control<QWidget>("OffsetPanel")->isVisible());
    Model.Edits.OffsetEdit = "5";
    // Picking told what the scratch installation lacks (a format file);
    // the offset itself reports nothing.
    Messages.Texts.clear();
    const int before = Model.EntityCount();
    Button("OutSideButton");
    // Anticlockwise with left compensation the ring lies inside: four
    // lines through the crossings 5 in from the sides.
    ASSERT_EQ(Model.EntityCount(), before + 4);
    const shared::Point2 ring[] = {{5, 5}, {35, 5}, {35, 15}, {5, 15}};
    for (int k = 0; k < 4; ++k) {
        const TGeom& g = Model.Geom(before + 1 + k);
        EXPECT_EQ(g.GeomType, geom_type::LinearTraverse) << k;
        EXPECT_NEAR(g.StartX, ring[k].X, 1e-4) << k;
        EXPECT_NEAR(g.StartY, ring[k].Y, 1e-4) << k;
        EXPECT_NEAR(g.EndX, ring[(k + 1) % 4].X, 1e-4) << k;
        EXPECT_NEAR(g.EndY, ring[(k + 1) % 4].Y, 1e-4) << k;
    }
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{std::to_string(before + 1)});
    EXPECT_TRUE(Messages.Texts.empty());
    testing::ExpectControlImage(Shot(), std::string(TRUNOVO_TEST_DATA) + "/design/cases", "design_offset_ring");
}

TEST_F(CornerCommandsFormTest, FilletAsksTheRadiusAndTrimsWhenAutoTrimIsChecked) {
    auto* autoTrim = Form.Control<QCheckBox>("AutoTrim");
    ASSERT_TRUE(autoTrim->isEnabled());
    autoTrim->setChecked(true);
    EXPECT_TRUE(Model.Corners.AutoTrim);
    OrderRectangle();
    Boxes.QueueText("4");
    Button("Fillet");
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].text, "Fillet radius");
    // Four arcs appended, the sides 4 shorter at each end.
    EXPECT_EQ(Model.EntityCount(), first_ + 7);
    EXPECT_NEAR(Model.Geom(first_).StartX, 4, 1e-4);
    EXPECT_NEAR(Model.Geom(first_).EndX, 36, 1e-4);
    EXPECT_EQ(Model.Geom(first_ + 4).GeomType, geom_type::AnticlockwiseArc);
    EXPECT_TRUE(Model.ToolpathList.Empty());
}

}  // namespace
}  // namespace trunovo::design
