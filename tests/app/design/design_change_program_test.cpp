// Change in the whole program: two lines drawn and picked in the design
// window, the cutting-data window opened by Change over the drawing (not
// modal), a feed typed into it and its OK writing that feed into both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "app/design/design_mouse_program_fixture.h"
#include "app/ui/main_window.h"
#include "shared/ui/cutting_data_form.h"

namespace trunovo::app {
namespace {

struct DesignChangeProgram : DesignMouseProgram {
    // A button of the window that must be enabled, pressed.
    static void PressIn(QWidget& window, const char* button) {
        auto* b = window.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(DesignChangeProgram, ChangeOpensTheCuttingDataWindowAndItsOkWritesTheFeedIntoThePickedLines) {
    OpenDesignWindow();
    design::DesignModel& model = Program->Design();
    const int before = model.EntityCount();
    ClickOn({0, 0});
    ClickOn({40, 20});
    ClickOn({0, 30});
    ClickOn({40, 30});
    ASSERT_EQ(model.EntityCount(), before + 2);
    const int a = before + 1, b = before + 2;
    const int untouched = before;

    Press("SelectGeom");
    for (int n : {a, b}) ClickMiddleOf(n);
    ASSERT_EQ(model.ToolpathList.Count(), 2);

    shared::TCuttingDataForm& cutting = Program->CuttingDataForm();
    ASSERT_FALSE(cutting.isVisible());
    PressIn(Form(), "ChangeButton");
    QApplication::processEvents();
    ASSERT_TRUE(cutting.isVisible());
    // Beside the design window, not modal: the drawing still takes input.
    EXPECT_FALSE(cutting.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Centred over the drawing area.
    const auto* drawing = Form().findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    EXPECT_EQ(cutting.x(), Form().geometry().left() + (drawing->width() - cutting.width()) / 2);
    EXPECT_EQ(cutting.y(), Form().geometry().top() + (drawing->height() - cutting.height()) / 2);

    auto* feed = cutting.findChild<QLineEdit*>(QStringLiteral("FeedRateEdit"));
    cutting.ShowCuttingDataField("FeedRateEdit", true);
    feed->selectAll();
    QTest::keyClicks(feed, QStringLiteral("315"));
    PressIn(cutting, "BitBtn1");
    QApplication::processEvents();
    EXPECT_FALSE(cutting.isVisible());
    for (int n : {a, b}) EXPECT_FLOAT_EQ(model.Geom(n).FeedXY, 315) << n;
    if (untouched >= 1) EXPECT_NE(model.Geom(untouched).FeedXY, 315);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
