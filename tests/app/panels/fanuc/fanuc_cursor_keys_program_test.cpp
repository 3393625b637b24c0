// The cursor and PAGE keys in the whole program: on the 21i-M panel in
// EDIT with a 30-line program, PAGE DOWN, cursor-down and a search for
// "X20." move the edit cursor's bar on the real window to the row and
// column of the word, and the program area shows the page around it.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "app/ui/main_window.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/programs/program_directory.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "panels/fanuc/ui/screen_text.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

struct FanucCursorKeysProgram : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        for (const char* folder : {"Fanuc21iM", "CncHelp"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path())) << folder;
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    QAction* Item(const char* name) { return Program->Window().MenuItem(QString::fromLatin1(name)); }
    fanuc::FanucPanelWindow& Panel() {
        return Program->ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc21iM);
    }
    void Press(const char* key) {
        QToolButton* button = Panel().Key(key);
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }
    fanuc::ScreenText* Part(const char* name) {
        return Panel().Screen().findChild<fanuc::ScreenText*>(QString::fromLatin1(name));
    }
};

TEST_F(FanucCursorKeysProgram, PageDownCursorDownAndASearchMoveTheBarOnThe21iMScreen) {
    Item("Fanuc21iM")->trigger();
    Item("ShowMdiPanel1")->trigger();
    ASSERT_TRUE(Panel().isVisible());
    Press("Edit");
    fanuc::PanelWindowModel& model = Panel().Model();
    ASSERT_EQ(model.Keys().SelectedModeKey, fanuc::ModeKey::Edit);
    // "O0030 ;", 28 blocks "N<10k> G01 X<k>. Y5. ;", "%": X20. stands on
    // line 20 only.
    std::vector<std::string> program = {"O0030 ;"};
    for (int k = 1; k <= 28; ++k)
        program.push_back("N" + std::to_string(10 * k) + " G01 X" + std::to_string(k) + ". Y5. ;");
    program.push_back("%");
    model.LoadProgramList(program);
    fanuc::ScreenText* area = Part("CncEdit");
    fanuc::ScreenText* bar = Part("EditCursor");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(bar, nullptr);
    const int w = model.State().Cell.Width;
    const int h = model.State().Cell.Height;
    // The bar's left edge under a column and its top on the last two
    // pixels of a row, in the program area.
    const auto expectBarAt = [&](int row, int column) {
        SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
        EXPECT_TRUE(bar->isVisibleTo(&Panel()));
        EXPECT_EQ(bar->x() - area->x(), column == 1 ? 1 : (column - 1) * w);
        EXPECT_EQ(bar->y() - area->y(), row * h - 2);
    };

    // PAGE DOWN: the second page, lines 11 to 21, the cursor on its top.
    Press("PageDown");
    EXPECT_EQ(Program->Interpreter().CurrentLine, 11);
    ASSERT_EQ(area->Lines().size(), 11);
    EXPECT_EQ(area->Lines().first().toStdString(), program[11]);
    EXPECT_EQ(area->Lines().last().toStdString(), program[21]);
    expectBarAt(1, 1);

    // Cursor-down: the next line.
    Press("ArrowDown");
    EXPECT_EQ(Program->Interpreter().CurrentLine, 12);
    expectBarAt(2, 1);

    // "X20." and cursor-down: line 20 on row 10, the bar under its X
    // (column 10); the address line is cleared.
    model.State().Address = "X20.";
    Press("ArrowDown");
    EXPECT_EQ(Program->Interpreter().CurrentLine, 20);
    EXPECT_EQ(model.State().Address, "");
    EXPECT_EQ(Part("Adrs")->Text(), QString());
    EXPECT_EQ(area->Lines().first().toStdString(), program[11]);
    expectBarAt(10, 10);
    // A second search for it finds it on the current line only: 158.
    model.State().Address = "X20.";
    Press("ArrowDown");
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(fanuc::kMsgProgramNotFound)});
    EXPECT_EQ(Program->Interpreter().CurrentLine, 20);
    expectBarAt(10, 10);
    // The 21i-M's keys set no help context of their own.
    const int help = model.Keys().HelpContext;
    Press("PageUp");
    EXPECT_EQ(model.Keys().HelpContext, help);
    EXPECT_EQ(Program->Interpreter().CurrentLine, 11);
    expectBarAt(1, 1);
}

}  // namespace
}  // namespace trunovo::app
