// The design window's Auto Path button and Multiple Parts check box
// offscreen: the button works the tagged shapes and the tool-path list
// shows the tool paths it made.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form_fixture.h"

namespace trunovo::design {
namespace {

struct AutoPathFormTest : DesignFormFixture {
    AutoPathFormTest() {
        Table.RaduvaVoridova[548] = "Delete the existing toolpaths first?";
        ShowForm();
    }
};

TEST_F(AutoPathFormTest, TheButtonMakesToolPathsTheListShows) {
    // A pocket 40 × 20, anticlockwise, tagged by its left (inside) side.
    const int head = Model.EntityCount() + 1;
    const shared::Point2 corners[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    for (int k = 0; k < 4; ++k) AddTraverse(Model, corners[k], corners[(k + 1) % 4]);
    Model.ToolpathList.Add(head);
    Model.Geom(head).Selected = 1;
    Model.Geom(head).OffsetSide = 2;
    ASSERT_TRUE(Setup.Shapes().Inside3dButtonClick());
    const int tool = Model.Entities.AddGeom();
    Model.Geom(tool).GeomType = geom_type::MillingTool;
    Model.Geom(tool).EndX = 10;
    Model.Geom(tool).Selected = 1;

    auto* button = Form.Control<QPushButton>("AutoToolpath");
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* list = Form.Control<QListWidget>("ToolPathListBox");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Inside Profile 1"));
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].text, "Delete the existing toolpaths first?");
}

TEST_F(AutoPathFormTest, TheMultiplePartsBoxIsTheDrawingsSetting) {
    auto* box = Form.Control<QCheckBox>("MultiParts");
    ASSERT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(Model.Settings.MultiParts);
    // A drawing read with the setting cleared shows it cleared.
    Model.Settings.MultiParts = false;
    Form.ShowSetup();
    EXPECT_FALSE(box->isChecked());
}

}  // namespace
}  // namespace trunovo::design
