// Tool paths in the whole program: a rectangle loaded into the design
// window is picked with the mouse and ordered, stored as two named tool
// paths, the second dragged to the top of the list, and Store Drawing
// writes the tool-path blocks in the list's new order.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>

#include "app/design/design_program_fixture.h"
#include "app/ui/main_window.h"
#include "design/entities/entity_constructors.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

struct DesignToolpathsProgram : DesignProgramFixture {
    DesignToolpathsProgram() { Launch(); }
    void Store(const char* name) {
        auto* edit = Form().Control<QLineEdit>("ToolPathedit");
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(name));
        Click("CreateToolpath");
    }
};

TEST_F(DesignToolpathsProgram, AnOrderedRectangleStoredAsTwoToolpathsIsWrittenInTheDraggedOrder) {
    Program->Window().MenuItem(QStringLiteral("DesignOptions"))->trigger();
    // The rectangle (0,0)-(40,20), its sides drawn in a muddle and the top
    // one backwards, stored and loaded as a user's drawing.
    const std::pair<shared::Point2, shared::Point2> sides[] = {
        {{0, 0}, {40, 0}}, {{0, 20}, {40, 20}}, {{0, 20}, {0, 0}}, {{40, 0}, {40, 20}}};
    for (const auto& [a, b] : sides) design::AddTraverse(Model(), a, b);
    const std::string drawing = Dir.File("rectangle.drf");
    ASSERT_TRUE(Program->DrawingFiles().WriteDrawingFile(drawing, true));
    Program->DrawingFiles().ResetDrawing();
    Dialog(drawing, "LoadDrawing");
    // The loaded drawing holds its datums first, then the four sides.
    const int count = Model().EntityCount();
    ASSERT_GE(count, 4);
    const int bottom = count - 3, top = count - 2, left = count - 1, right = count;

    Click("SelectGeom");
    ClickAt({20, 0});
    ASSERT_EQ(Model().ToolpathList.Lines, (std::vector<std::string>{std::to_string(bottom)}));
    Click("OrderButton");
    const std::vector<std::string> loop{std::to_string(bottom), std::to_string(right), std::to_string(top),
                                        std::to_string(left)};
    EXPECT_EQ(Model().ToolpathList.Lines, loop);
    EXPECT_EQ(Model().Geom(top).StartX, 40);
    Store("Outline");

    ClickAt({40, 10});
    Store("Finish");
    auto* box = Form().Control<QListWidget>("ToolPathListBox");
    ASSERT_EQ(box->count(), 2);
    QApplication::processEvents();
    const QPoint first = box->visualItemRect(box->item(0)).center();
    const QPoint second = box->visualItemRect(box->item(1)).center();
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(box->item(0)->text(), QStringLiteral("Finish"));

    const std::string stored = Dir.File("stored.drf");
    Dialog(stored, "StoreDrawing");
    const auto lines = platform::ReadTextLines(stored);
    ASSERT_TRUE(lines);
    const auto at = std::find(lines->begin(), lines->end(), "NewToolPath");
    ASSERT_NE(at, lines->end());
    const std::vector<std::string> blocks(at, lines->end());
    std::vector<std::string> expected{"NewToolPath", "Finish", "DONOTUSESUBROUTINE", std::to_string(right),
                                      "NewToolPath", "Outline", "DONOTUSESUBROUTINE"};
    expected.insert(expected.end(), loop.begin(), loop.end());
    EXPECT_EQ(blocks, expected);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
