// The settings dialog's tool pages on screen (offscreen): the grid's shape,
// typing through the key filter, the touch-off and the buttons, and the
// Select Tooling page's lists, pictures and double-clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "shared/tooling/tooling_test_fixture.h"
#include "shared/ui/select_tooling_page.h"
#include "shared/ui/tool_offsets_page.h"

namespace trunovo::shared {
namespace {

// Drives the two tool pages as real widgets, with key presses, mouse clicks and button clicks, and
// checks that they reach the shared table and settings. The pages work through the fixture's Pages
// object, so a change made on screen shows up in the table. After a direct change to the table,
// ShowTools brings the grid up to date. Table row 0 holds the captions, so grid row 0 is table row
// 1.
struct ToolPagesWidgetTest : ToolingFixture, ::testing::Test {
    CaptionStore Captions;

    // Types keys into a grid cell as the operator does and presses Enter.
    static void TypeIntoCell(QTableWidget* grid, int row, int column, const char* keys) {
        grid->setCurrentCell(row, column);
        grid->setFocus();
        // The first key goes to the grid, which opens an editor on it; the remaining keys go to
        // that editor. The text must therefore have at least one character.
        QTest::keyClick(grid, keys[0]);
        // The editor is found by the keyboard focus, so the page has to be shown and active before
        // this is called.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, keys + 1);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor's text is committed once the event loop comes round.
        QApplication::processEvents();
    }
};

TEST_F(ToolPagesWidgetTest, TheGridShowsTheTable) {
    Table().SetCell(3, 1, "ENDMILL");
    Table().SetCell(3, 0, "Tool 3");
    ToolOffsetsPage page(Pages, Captions);
    QTableWidget* grid = page.Grid();
    EXPECT_EQ(grid->objectName(), "ToolGRid");
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(grid->rowCount(), 99);
    EXPECT_EQ(grid->columnWidth(4), 85);
    EXPECT_EQ(grid->rowHeight(10), 24);
    EXPECT_TRUE(grid->tabKeyNavigation());
    // Table row 3 appears as grid row 2. Column 0, the tool's number, cannot be edited.
    EXPECT_EQ(grid->item(2, 1)->text(), "ENDMILL");
    EXPECT_FALSE(grid->item(2, 0)->flags() & Qt::ItemIsEditable);

    // The caption row: the table's own, else the menu texts.
    Table().SetCell(0, 2, "X Offset");
    Captions.Set(CaptionStore::Column("TOptionTabDlg", "ToolGRid", 7), "Chuck");
    // Each header comes from the first source that has a text: the table for column 2, the caption
    // store for column 7 and a built-in text for column 8.
    page.ShowTools();
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "X Offset");
    EXPECT_EQ(grid->horizontalHeaderItem(7)->text(), "Chuck");
    EXPECT_EQ(grid->horizontalHeaderItem(8)->text(), "Chuck Diameter");
}

TEST_F(ToolPagesWidgetTest, TypingPassesTheKeyFilter) {
    ToolOffsetsPage page(Pages, Captions);
    page.show();
    QApplication::setActiveWindow(&page);
    // Grid row 4 is table row 5. The second point is refused on the way, while the name column
    // below keeps its point.
    TypeIntoCell(page.Grid(), 4, 3, "1.2.3");
    EXPECT_EQ(Table().Cell(5, 3), "1.23");
    TypeIntoCell(page.Grid(), 4, 1, "a.b");
    EXPECT_EQ(Table().Cell(5, 1), "a.b");
    EXPECT_EQ(Tools.SelectedToolRow, 5);
    EXPECT_EQ(Tools.SelectedToolColumn, 1);
}

TEST_F(ToolPagesWidgetTest, DoubleClickTakesATouchOffAndButtonsAct) {
    Machine.Settings.AutoToolOffsets = false;
    Coordinates.ToolPosition = {0, 0, 42};
    ToolOffsetsPage page(Pages, Captions);
    page.resize(900, 400);
    page.show();
    QTableWidget* grid = page.Grid();
    // The rectangle is in viewport coordinates, so the mouse events are sent to the viewport and
    // not to the grid.
    const QRect cell = grid->visualRect(grid->model()->index(1, 4));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Table().Cell(2, 4), "  42.000");
    EXPECT_EQ(grid->item(1, 4)->text(), "  42.000");

    Table().SetCell(1, 4, "   7.000");
    page.ShowTools();
    // Only column 4 is being chosen here; the value is copied from table row 1 down to row 99, the
    // last one in the grid.
    grid->setCurrentCell(0, 4);
    page.findChild<QToolButton*>("SetAllValues")->click();
    EXPECT_EQ(Table().Cell(99, 4), "   7.000");
    EXPECT_EQ(grid->item(98, 4)->text(), "   7.000");

    std::vector<bool> asked;
    // Stands in for the file dialog. It notes whether a save or a load was asked for and returns
    // no name, as a cancel would, so no file is touched.
    page.ChooseOffsetFile = [&](bool save) {
        asked.push_back(save);
        return std::optional<std::string>();
    };
    page.findChild<QToolButton*>("SaveOffsets")->click();
    page.findChild<QToolButton*>("LoadOffsets")->click();
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));

    Machine.Settings.EditZaxisShift = "12";
    QCheckBox* automatic = page.findChild<QCheckBox*>("AutoToolOffsets");
    EXPECT_FALSE(automatic->isChecked());
    // The first click switches automatic offsets on. The second switches them off again, and that
    // moves the datum to the shift of 12.
    automatic->click();
    EXPECT_TRUE(Machine.Settings.AutoToolOffsets);
    automatic->click();
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 12);
}

TEST_F(ToolPagesWidgetTest, SelectToolingListsPicturesAndDoubleClicks) {
    WriteLines("Milling Tools/ENDMILL.dsg", {"DESIGN SIZE MM CUTTER DESIGN"});
    WritePicture("Milling Tools/ENDMILL1.bmp", 20, 60);
    WritePicture("Milling Chucks/ER32.bmp", 40, 50);
    // The files are written first, then the lists are loaded, then the page is built, so that it
    // has entries and pictures to show.
    Pages.LoadToolingLists();
    SelectToolingPageWidget page(Pages);
    auto* label = page.findChild<QLabel*>("Label1");
    EXPECT_EQ(label->text(), "TOOLING LIST --- Double Click with the mouse to select!");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The design and its picture together make one entry, not two.
    EXPECT_EQ(page.BitMapList()->count(), 1);
    EXPECT_EQ(page.ChuckList()->item(0)->text(), "ER32");
    EXPECT_FALSE(page.Panel(0)->pixmap().isNull());
    EXPECT_FALSE(page.Panel(3)->pixmap().isNull());
    EXPECT_EQ(page.Panel(1)->geometry(), QRect(217, 24, 81, 240));
    EXPECT_TRUE(page.Panel(1)->isHidden());

    // The selected row decides where both double-clicks write: the tool name goes to column 1 and
    // the chuck to column 7 of row 8.
    Pages.ToolGRidSelectCell(8, 2);
    page.BitMapList()->itemDoubleClicked(page.BitMapList()->item(0));
    page.ChuckList()->itemDoubleClicked(page.ChuckList()->item(0));
    EXPECT_EQ(Table().Cell(8, 1), "ENDMILL");
    EXPECT_EQ(Table().Cell(8, 7), "ER32");
}

}  // namespace
}  // namespace trunovo::shared
