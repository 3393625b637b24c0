// The pocket rings in the design window offscreen: "All" opens the pocket
// panel over the drawing, its edits and direction reach the series, OK
// starts the JoinTimer, and the ticks (by hand) leave the chain of rings
// and linking lines the control image shows. The shape and lead buttons
// of the Options panel are wired.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "design/ui/drawing_image.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

struct PocketFormTest : DesignFormFixture {
    PocketFormTest() {
        Table.RaduvaVoridova[415] = "Nothing selected to order";
        ShowForm();
        // The rectangle (0, 0) – (100, 60), anticlockwise: its left side is
        // inside.
        first_ = Model.EntityCount() + 1;
        const shared::Point2 corners[] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
        for (int k = 0; k < 4; ++k) AddTraverse(Model, corners[k], corners[(k + 1) % 4]);
        Form.Redraw();
    }
    void Button(QWidget* parent, const char* name) {
        auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Button(const char* name) { Button(&Form, name); }
    void Type(const char* edit, const char* text) {
        auto* line = Form.Control<QLineEdit>(QString::fromLatin1(edit));
        line->selectAll();
        QTest::keyClicks(line, QString::fromLatin1(text));
    }
    QImage Shot() { return Form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int first_ = 0;
};

TEST_F(PocketFormTest, AllAndOkRunTheRingSeriesIntoOneChainWithItsLinkingLines) {
    Button("SelectGeom");
    const ScreenRect& mid = Model.Geom(first_).HandleRects[2];
    const QPoint at((mid.Left + mid.Right) / 2, (mid.Top + mid.Bottom) / 2);
    QTest::mouseMove(Form.Image(), at);
    QTest::mouseClick(Form.Image(), Qt::LeftButton, {}, at);
    Button("OrderButton");
    ASSERT_EQ(Model.ToolpathList.Count(), 4);
    Button("OffsetGeom");
    auto* panel = Form.Control<QWidget>("PocketPanel");
    EXPECT_FALSE(panel->isVisible());
    Button("JoinAll");
    ASSERT_TRUE(panel->isVisible());
    Type("FirstOffsetEdit", "5");
    Type("StepOffsetEdit", "2");
    Type("CentreValueEdit", "5");
    panel->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(Setup.Pockets().Series().OffsetDirection, 1);
    panel->findChildren<QRadioButton*>().at(0)->click();
    Button(panel, "SpeedButton5");
    EXPECT_FALSE(panel->isVisible());
    platform::Timer& timer = Setup.Pockets().JoinTimer();
    ASSERT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100);
    for (int tick = 0; tick < 20 && timer.Enabled(); ++tick) timer.Tick();
    EXPECT_FALSE(timer.Enabled());
    // Nine rings 2 apart from 5 inside, eight links: one chain from ring 1.
    EXPECT_EQ(Setup.Pockets().Series().RingsMade, 9);
    EXPECT_EQ(Model.ToolpathList.Count(), 9 * 4 + 8);
    const int ring1 = first_ + 4;
    EXPECT_EQ(Model.ToolpathList.NumberAt(0), ring1);
    EXPECT_EQ(Model.Geom(ring1).ChainNumber, 7);
    EXPECT_EQ(Model.Geom(Model.EntityCount()).Group, ring1);
    // The chain shown without its selection, fitted to the window.
    Button("ClearSelectedGeom");
    Button("Centre");
    testing::ExpectControlImage(Shot(), std::string(TRUNOVO_TEST_DATA) + "/design/cases", "pocket_rings");
}

TEST_F(PocketFormTest, TheOptionsPanelsShapeAndLeadControlsAreWired) {
    QWidget* options = Form.Panel(MenuPanel::Options);
    for (const char* name : {"Inside3dButton", "Outside3dButton", "Clear3dButton", "GroupButton", "UngroupButton",
                             "ToolGroupButton", "OutSideLead"})
        EXPECT_TRUE(options->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
    // The lead angle typed: 30 degrees.
    auto* angle = Form.Control<QLineEdit>("LeadAngleEdit");
    EXPECT_EQ(angle->text(), QStringLiteral("45"));
    angle->selectAll();
    QTest::keyClicks(angle, QStringLiteral("-3x0"));
    EXPECT_EQ(angle->text(), QStringLiteral("30"));
    EXPECT_NEAR(Setup.State().Tools.LeadAngle, 30 * shared::kPi / 180, 1e-6);
    auto* useCode = Form.Control<QCheckBox>("UseCNCcode");
    EXPECT_TRUE(useCode->isChecked());
    useCode->click();
    EXPECT_FALSE(Setup.Leads().Settings().UseCNCcode);
    // A line listed and given leads through the button.
    Model.ToolpathList.Clear();
    Model.ToolpathList.Add(first_);
    Model.Edits.LeadLengthEdit = "5";
    const int before = Model.EntityCount();
    Button(options, "OutSideLead");
    EXPECT_EQ(Model.EntityCount(), before + 4);
}

}  // namespace
}  // namespace trunovo::design
