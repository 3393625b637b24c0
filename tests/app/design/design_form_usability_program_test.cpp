// The design window as a student meets it: a caption longer than its narrow
// button ("Create Full Program") is drawn smaller rather than cut off, and
// the "&Design Files" menu swallows only the click that closed it.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/design/design_program_fixture.h"

namespace trunovo::app {
namespace {

struct DesignFormUsability : DesignProgramFixture {
    DesignFormUsability() {
        Launch();
        Form().show();
    }
    ~DesignFormUsability() override { Form().hide(); }
};

TEST_F(DesignFormUsability, ACaptionLongerThanItsButtonIsDrawnSmallerNotCutOff) {
    auto* writeAll = Form().Control<QPushButton>(QStringLiteral("WriteAll"));
    ASSERT_NE(writeAll, nullptr);
    EXPECT_EQ(writeAll->text().toStdString(), Program->Messages().Text(384));
    EXPECT_LE(writeAll->sizeHint().width(), writeAll->width());
    // A caption that fits keeps the window's font.
    auto* newProgram = Form().Control<QPushButton>(QStringLiteral("NewProgram"));
    EXPECT_EQ(newProgram->font(), Form().font());
}

// Opened and closed with Escape (or by choosing an item), the menu leaves
// no press behind on the drawing: the next click there is the user's own.
TEST_F(DesignFormUsability, AMenuClosedWithoutAClickOnTheDrawingSwallowsNoClick) {
    QMenu* files = Form().Menu(QStringLiteral("MainMenu"));
    ASSERT_NE(files, nullptr);
    files->popup(Form().mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(Model().Clicks.IgnoreNextClick);
    QTest::keyClick(files, Qt::Key_Escape);
    EXPECT_FALSE(files->isVisible());
    EXPECT_FALSE(Model().Clicks.IgnoreNextClick);

    // The line tool's first click is taken.
    Click("DrawGeom");
    const int before = Model().EntityCount();
    ClickAt({10, 10});
    ClickAt({40, 10});
    EXPECT_EQ(Model().EntityCount(), before + 1);
}

}  // namespace
}  // namespace trunovo::app
