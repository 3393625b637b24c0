// The Build CNC panel's tool-path list offscreen: three tool paths against
// the panel's control image, a drag in the box moving an entry upwards and
// listing the pressed one, Order and Reverse on the lower row, and the
// change panel's buttons.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control image (support/control_image.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

using Names = std::vector<std::string>;

struct ToolpathListForm : DesignFormFixture {
    ToolpathListForm() {
        Table.RaduvaVoridova[415] = "Nothing selected to make a toolpath from";
        ShowForm();
        // A rectangle's sides drawn in a muddle: bottom, top backwards,
        // right, left.
        for (const auto& [a, b] : {std::pair<shared::Point2, shared::Point2>{{0, 0}, {40, 0}},
                                   {{0, 20}, {40, 20}},
                                   {{40, 0}, {40, 20}},
                                   {{0, 20}, {0, 0}}}) {
            AddTraverse(Model, a, b);
            Side.push_back(Model.EntityCount());
        }
    }
    // The entity numbers of the sides (the set-up drew datums before them).
    std::string Of(std::initializer_list<int> sides) {
        std::string text;
        for (int s : sides) text += (text.empty() ? "" : " ") + std::to_string(Side[static_cast<std::size_t>(s)]);
        return text;
    }
    std::string Listed() {
        std::string text;
        for (const std::string& line : Model.ToolpathList.Lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
    TGeom& SideGeom(int s) { return Model.Geom(Side[static_cast<std::size_t>(s)]); }
    QPushButton* Button(const char* name) { return Form.Control<QPushButton>(QString::fromLatin1(name)); }
    QListWidget* Box() { return Form.Control<QListWidget>("ToolPathListBox"); }
    QPoint Row(int row) { return Box()->visualItemRect(Box()->item(row)).center(); }
    void Create(const char* name, std::initializer_list<int> entities) {
        for (int s : entities) {
            SideGeom(s).Selected = 1;
            Model.ToolpathList.Add(Side[static_cast<std::size_t>(s)]);
        }
        QLineEdit* edit = Form.Control<QLineEdit>("ToolPathedit");
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(name));
        QTest::mouseClick(Button("CreateToolpath"), Qt::LeftButton);
    }
    Names Shown() {
        Names names;
        for (int i = 0; i < Box()->count(); ++i) names.push_back(Box()->item(i)->text().toStdString());
        return names;
    }
    std::vector<int> Side;
};

TEST_F(ToolpathListForm, TheBuildCncPanelWithThreeToolpathsLooksLikeItsControlImage) {
    Create("Outline", {0, 2, 1, 3});
    Create("Pocket", {1});
    Create("Drill", {2});
    Form.PanelHeaderClick(MenuPanel::BuildCnc);
    QApplication::processEvents();
    EXPECT_EQ(Shown(), (Names{"Outline", "Pocket", "Drill"}));
    EXPECT_EQ(Box()->currentRow(), 2);
    const QImage shot = Form.Panel(MenuPanel::BuildCnc)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/design/cases", "build_cnc_toolpaths");
}

TEST_F(ToolpathListForm, DraggingAnEntryUpInTheBoxMovesItAndListsItsEntities) {
    Create("Outline", {0, 1});
    Create("Pocket", {2});
    Create("Drill", {3});
    Form.PanelHeaderClick(MenuPanel::BuildCnc);
    QApplication::processEvents();
    QWidget* viewport = Box()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, Row(2));
    // The press listed the entry under the pointer.
    EXPECT_EQ(Listed(), Of({3}));
    EXPECT_EQ(SideGeom(3).Selected, 1);
    EXPECT_EQ(Model.Paths.ToolPathedit, "Drill");
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, Row(0));
    EXPECT_EQ(Shown(), (Names{"Drill", "Outline", "Pocket"}));
    EXPECT_EQ(Box()->currentRow(), 0);

    // Flagged as a subroutine and then dragged down: nothing moves, and
    // the flag stays with Drill.
    QTest::mouseClick(Form.Control<QCheckBox>("UseSubRoutine"), Qt::LeftButton);
    QTest::mousePress(viewport, Qt::LeftButton, {}, Row(0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, Row(2));
    EXPECT_EQ(Shown(), (Names{"Drill", "Outline", "Pocket"}));
    EXPECT_EQ(Model.Paths.Toolpaths[2].Name, "Drill");
    EXPECT_EQ(Model.Paths.Toolpaths[2].UseSubroutine, 1);
    EXPECT_EQ(Model.Paths.Toolpaths[0].UseSubroutine, 0);

    QTest::mouseClick(Button("DeleteToolPath"), Qt::LeftButton);
    EXPECT_EQ(Shown(), (Names{"Outline", "Pocket"}));
    EXPECT_EQ(Box()->currentRow(), 0);
}

TEST_F(ToolpathListForm, OrderChainsThePickedSideAndReverseMarksTheSelection) {
    SideGeom(0).Selected = 1;
    Model.ToolpathList.Add(Side[0]);
    QTest::mouseClick(Button("OrderButton"), Qt::LeftButton);
    EXPECT_EQ(Listed(), Of({0, 2, 1, 3}));
    // The top side was turned round to run right to left.
    EXPECT_EQ(SideGeom(1).StartX, 40);
    EXPECT_EQ(SideGeom(1).EndX, 0);
    QTest::mouseClick(Button("ReverseGeom"), Qt::LeftButton);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(SideGeom(s).Reverse, 1) << s;

    Model.ToolpathList.Clear();
    QTest::mouseClick(Button("OrderButton"), Qt::LeftButton);
    EXPECT_EQ(Messages.Texts, (Names{"Nothing selected to make a toolpath from"}));
}

TEST_F(ToolpathListForm, TheChangePanelOpensAloneAndSetsOneValueOfTheSelection) {
    QFrame* panel = Form.Control<QFrame>("ChangePanel");
    ASSERT_NE(panel, nullptr);
    Form.PanelHeaderClick(MenuPanel::Layer);
    QTest::mouseClick(Button("Change"), Qt::LeftButton);
    EXPECT_GT(panel->height(), DesignForm::kHeaderHeight);
    EXPECT_TRUE(Form.PanelOpen(MenuPanel::Layer));

    SideGeom(0).Selected = 1;
    Cutting.FeedRateEdit = "150";
    Cutting.ToolNumberEdit = "12";
    QTest::mouseClick(Button("ChangeFeedRate"), Qt::LeftButton);
    QTest::mouseClick(Button("ChangeToolNo"), Qt::LeftButton);
    EXPECT_EQ(SideGeom(0).FeedXY, 150);
    EXPECT_EQ(SideGeom(0).ToolNumber.Text(), "12");
    EXPECT_NE(SideGeom(1).FeedXY, 150);
    // "End Depth" is the Edit mode button.
    QTest::mouseClick(Button("EndDepth"), Qt::LeftButton);
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::EditGeom));
    EXPECT_TRUE(Button("EditGeom")->isChecked());

    QTest::mouseClick(Button("Change"), Qt::LeftButton);
    EXPECT_EQ(panel->height(), DesignForm::kHeaderHeight);
}

}  // namespace
}  // namespace trunovo::design

namespace trunovo::design {
namespace {

// New Drawing leaves no name of the old drawing's tool paths in the Build
// CNC list, and Create Full Program on the new, empty drawing writes
// nothing and says so, as Write Code does.
TEST_F(ToolpathListForm, NewDrawingEmptiesTheListAndAFullProgramOfNothingIsSaid) {
    Create("Outline", {0, 2, 1, 3});
    ASSERT_EQ(Box()->count(), 1);
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Form.MenuItem(QStringLiteral("NewDrawing"))->trigger();
    EXPECT_EQ(Box()->count(), 0);

    Messages.Texts.clear();
    Writing.Simulator.Editor = {"untouched"};
    Button("WriteAll")->click();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Nothing selected to make a toolpath from"});
    EXPECT_EQ(Writing.Simulator.Editor, std::vector<std::string>{"untouched"});
}

}  // namespace
}  // namespace trunovo::design
