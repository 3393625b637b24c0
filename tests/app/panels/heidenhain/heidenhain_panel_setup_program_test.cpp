// The Heidenhain panel set up by the Control Type menu in the whole program
// on a copied installation with the shipped memories: Show MdiPanel and the
// 155 lay Heid155's Memory.Clt into the grid and empty the editor; AUTO and
// Cycle Start from the main window run the grid's program; Auto Store
// follows its menu item and the ISO control; the window's help file and
// its close.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window_parts.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {

using services::Layout;
namespace {

using Lines = std::vector<std::string>;

class HeidenhainPanelSetupProgram : public testing::HeidenhainProgramFixture {
protected:
    HeidenhainPanelSetupProgram() : HeidenhainProgramFixture("FanucMill1") {}

    void SetUp() override {
        HeidenhainProgramFixture::SetUp();
        for (const char* folder : {"Heid155", "Heid145", "Heid355", "HeidIs0", "CncHelp"})
            ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path()));
    }
    QAction* Item(const char* name) { return Program->Window().MenuItem(QString::fromLatin1(name)); }
    HeidenhainPanelParts& Parts() { return Program->HeidenhainParts(); }
    heidenhain::CrtForm& Form() { return Parts().Window(); }
    Lines Memory(const char* folder) { return *platform::ReadTextLines(Dir.File(std::string(folder) + "/Memory.Clt")); }
};

TEST_F(HeidenhainPanelSetupProgram, The155sMemoryIsTheGridsProgramAndCycleStartRunsIt) {
    Program->Window().Editor()->SetLines({"G00 X0"});
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain155")->trigger();
    ASSERT_TRUE(Form().isVisible());
    heidenhain::ProgramGrid& grid = Parts().Grid();
    // Memory.Clt's fifteen lines in rows 0 to 14, the editor emptied.
    const Lines memory = Memory("Heid155");
    ASSERT_EQ(memory.size(), 15u);
    EXPECT_EQ((*grid.Row(0))[1], "BEGIN PGM");
    EXPECT_EQ((*grid.Row(4))[1], "TOOL CALL ");
    EXPECT_EQ((*grid.Row(14))[1], "END PGM");
    EXPECT_TRUE(grid.IsEmptyCrtRow(15));
    EXPECT_EQ(Program->Window().Editor()->LineCount(), 0);
    EXPECT_EQ(grid.ProgramNumber(), "1");
    EXPECT_EQ(Program->Interpreter().CurrentLine, 0);
    // The line pairs show the rows around the current one: row 0 on the
    // second pair, rows 1 and 2 after it.
    EXPECT_EQ(Form().Field("Line2a_1")->text(), QStringLiteral("BEGIN PGM"));
    EXPECT_EQ(Form().Field("Line3a_0")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Form().Field("Line4a_1")->text(), QStringLiteral("BLK FORM 0.2"));
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    // The panel starts in AUTO: Cycle Start from the main window writes the
    // grid's program into the editor before the run takes it.
    ASSERT_TRUE(Form().Lamps().Lit(heidenhain::Lamp::LedRun));
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Window().Editor()->Lines(), grid.ProgramLines());
    EXPECT_EQ(Program->Window().Editor()->Lines().front(), "0 BEGIN PGM 1 MM");
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 400000 && timer.Tick();) ++tick;
    EXPECT_FALSE(Program->App().ProgramRunning);
    ExpectToolAt(10, 10, 5);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(HeidenhainPanelSetupProgram, OutsideAutoAndSingleBlockTheEditorIsNotReplaced) {
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain155")->trigger();
    Form().Lamps().ClearModeLeds();
    Form().Lamps().Set(heidenhain::Lamp::LedEdit, true);
    Program->Window().Editor()->SetLines({"EDITOR"});
    Parts().CopyGridBeforeRun();
    EXPECT_EQ(Program->Window().Editor()->Lines(), Lines{"EDITOR"});
    Form().Lamps().ClearModeLeds();
    Form().Lamps().Set(heidenhain::Lamp::LedSingleBlock, true);
    Parts().CopyGridBeforeRun();
    EXPECT_EQ(Program->Window().Editor()->Lines().front(), "0 BEGIN PGM 1 MM");
}

TEST_F(HeidenhainPanelSetupProgram, AutoStoreFollowsItsItemAndTheIsoControl) {
    Program->Config().AutoStore = true;
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHainISO1")->trigger();
    ASSERT_TRUE(Form().isVisible());
    // The ISO memory is the panel's list.
    EXPECT_EQ(Parts().Grid().State().IsoList, Memory("HeidIs0"));
    QAction* item = Form().AutoStoreItem();
    EXPECT_TRUE(item->isChecked());
    platform::Timer& timer = Parts().AutoStore().Timer();
    ASSERT_TRUE(timer.Enabled());

    Parts().Grid().State().IsoList = {"%44 G71 *", "N10 G00 X+5 *", "N99999 %44 G71 *"};
    ASSERT_TRUE(timer.Tick());
    EXPECT_EQ(platform::ReadTextLines(platform::RealPath(Dir.File("Heidis0/44.ISO"))),
              Parts().Grid().State().IsoList);
    EXPECT_EQ(platform::ReadTextLines(platform::RealPath(Dir.File("Heidis0/Memory.Clt"))),
              Parts().Grid().State().IsoList);
    EXPECT_TRUE(platform::FileExists(platform::RealPath(Dir.File("Heidis0/44.set"))));

    // The item writes the setting back; the 155 stops the timer.
    item->trigger();
    EXPECT_FALSE(Program->Config().AutoStore);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(timer.Enabled());
    item->trigger();
    EXPECT_TRUE(timer.Enabled());
    Item("HeidenHain155")->trigger();
    EXPECT_FALSE(timer.Enabled());
    // And hiding the panel keeps it stopped.
    Item("HeidenHainISO1")->trigger();
    EXPECT_TRUE(timer.Enabled());
    Item("ShowMdiPanel1")->trigger();
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(HeidenhainPanelSetupProgram, TheWindowsHelpFileAndItsClose) {
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain355")->trigger();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&Form(), &activate);
    EXPECT_EQ(platform::RealPath(Program->WindowParts().Help().File()),
              platform::RealPath(Dir.File("CncHelp/HeidISO.HLP")));

    // Closing the frame: the plain editor with the panel's program, which
    // the set-up had taken out of it.
    Form().close();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_EQ(Program->App().Layout.Current, Layout::Single);
    EXPECT_EQ(Program->Window().Editor()->Lines(), Parts().Grid().ProgramLines());
    EXPECT_EQ(Program->Window().Editor()->LineCount(), static_cast<int>(Memory("Heid355").size()));

    // Unticking Show MdiPanel does the same.
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain155")->trigger();
    ASSERT_EQ(Program->Window().Editor()->LineCount(), 0);
    Item("ShowMdiPanel1")->trigger();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Program->Window().Editor()->Lines().front(), "0 BEGIN PGM 1 MM");

    // With no program anywhere a one-line editor ends empty.
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain155")->trigger();
    Parts().Grid().ClearCrtGrid();
    Program->Window().Editor()->SetLines({"1 L X+1"});
    Form().close();
    EXPECT_EQ(Program->Window().Editor()->LineCount(), 0);
}

}  // namespace
}  // namespace trunovo::app
