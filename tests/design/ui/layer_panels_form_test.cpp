// The design window offscreen with the Layer and Change panels: their look
// open against control images, the Change panel inside an 800-pixel window,
// a layer name dragged up with the mouse, the Undo button, the keys the
// window sees first, and F1 over a control opening its help number.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control images (support/control_image.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form_fixture.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

struct LayerPanelsForm : DesignFormFixture {
    LayerPanelsForm() { ShowForm(); }
    QPushButton* Button(const char* name) const { return Form.Control<QPushButton>(QString::fromLatin1(name)); }
    void Click(const char* name) const {
        QPushButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QImage Shot() { return Form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::string Cases() const { return std::string(TRUNOVO_TEST_DATA) + "/design/cases"; }
};

TEST_F(LayerPanelsForm, TheLayerPanelOpensWithItsListAndButtonsAtWork) {
    Model.ListOfLayers = {{"BILLET", "Profile", "Holes"}, 0};
    Form.ShowSetup();
    Click("Layer");
    auto* list = Form.Control<QListWidget>("ListOfLayers");
    ASSERT_TRUE(list->isEnabled());
    ASSERT_EQ(list->count(), 3);
    testing::ExpectControlImage(Shot(), Cases(), "design_layer_panel");

    // "Holes" dragged onto "BILLET" goes to the top; the press chose it and
    // named it in the edit.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"Holes", "BILLET", "Profile"}));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Holes"));
    EXPECT_EQ(Form.Control<QLineEdit>("NewLayerName")->text(), QStringLiteral("Holes"));

    QLineEdit* name = Form.Control<QLineEdit>("NewLayerName");
    name->clear();
    QTest::keyClicks(name, "Slots");
    Click("NewLayer");
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Slots"));
    Click("DeleteLayer");
    EXPECT_EQ(list->count(), 3);
}

TEST_F(LayerPanelsForm, TheChangePanelOpensAloneInsideTheWindow) {
    Click("Snap");
    ASSERT_TRUE(Form.PanelOpen(MenuPanel::GridSnap));
    Click("Change");
    auto* change = Form.Control<QFrame>("ChangePanel");
    // The grid/snap panel stays open beside it.
    EXPECT_TRUE(Form.PanelOpen(MenuPanel::GridSnap));
    const QWidget* grid = Form.Control<QWidget>("ColorGrid1");
    EXPECT_EQ(change->height(), grid->geometry().bottom() + 1 + 2);
    const QRect inside = change->parentWidget()->rect();
    EXPECT_TRUE(inside.contains(change->geometry())) << change->geometry().x() << "," << change->geometry().right();
    // Right of Build CNC's header, not over it.
    EXPECT_GT(change->x(), Form.Panel(MenuPanel::BuildCnc)->geometry().right());
    Click("Snap");
    testing::ExpectControlImage(Shot(), Cases(), "design_change_panel");

    // A colour of the grid, then Color on a selected line.
    AddTraverse(Model, {0, 0}, {20, 0});
    const int line = Model.EntityCount();
    Model.Geom(line).Selected = 1;
    QTest::mouseClick(Form.Control<QWidget>("ColorGrid1"), Qt::LeftButton, {}, QPoint(13 + 6, 13 + 6));
    Click("ChangeColor");
    // The second row's second swatch: bright red (0x0000FF as BGR).
    EXPECT_EQ(Model.Geom(line).Colour, 0x0000FF);
    Click("Change");
    EXPECT_EQ(change->height(), DesignForm::kHeaderHeight);
}

TEST_F(LayerPanelsForm, UndoAfterEraseBringsTheLineBackAndSpaceSelectsTheLastEntity) {
    AddTraverse(Model, {0, 0}, {20, 0});
    AddTraverse(Model, {20, 0}, {20, 20});
    const int last = Model.EntityCount();
    Model.Geom(last - 1).Selected = 1;
    Click("Edit");
    Click("Erase");
    ASSERT_TRUE(Model.Geom(last - 1).Erased);
    Click("Undo");
    EXPECT_FALSE(Model.Geom(last - 1).Erased);
    EXPECT_EQ(Model.EntityCount(), last);

    QTest::keyClick(&Form, Qt::Key_Space);
    EXPECT_TRUE(Model.Geom(last).Selected);
    EXPECT_EQ(Model.ToolpathList.Lines, (std::vector<std::string>{std::to_string(last)}));
}

TEST_F(LayerPanelsForm, F1OpensTheNumberOfTheControlUnderThePointer) {
    std::vector<std::pair<std::string, int>> helps;
    Form.OnHelp = [&helps](const std::string& file, int context) { helps.emplace_back(file, context); };
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Button("TrunovoButton"), &enter);
    QTest::keyClick(&Form, Qt::Key_F1);
    QApplication::sendEvent(Button("NewDrawingButton"), &enter);
    QTest::keyClick(&Form, Qt::Key_F1);
    EXPECT_EQ(helps, (std::vector<std::pair<std::string, int>>{{"Draventa Milling", 10096},
                                                               {"Draventa Milling", 10097}}));
}

}  // namespace
}  // namespace trunovo::design
