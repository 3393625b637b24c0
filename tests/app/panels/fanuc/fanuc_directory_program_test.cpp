// The Fanuc panels' stored programs in the whole program: a program put in
// the students' 0M folder is listed by PRGR in EDIT on the real window, the
// O-number step of the cursor-down key loads it into the panel's list, and
// the billet follows the settings file stored beside it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QToolButton>

#include "app/ui/main_window.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/programs/program_directory.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "panels/fanuc/ui/screen_text.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

struct FanucDirectoryProgram : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        for (const char* folder : {"Fanuc0M", "CncHelp"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path())) << folder;
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    QAction* Item(const char* name) { return Program->Window().MenuItem(QString::fromLatin1(name)); }
    fanuc::FanucPanelWindow& Panel() { return Program->ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc0M); }
    void Press(const char* key) {
        QToolButton* button = Panel().Key(key);
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }
    QStringList Shown(const char* part) {
        auto* text = Panel().Screen().findChild<fanuc::ScreenText*>(QString::fromLatin1(part));
        return text != nullptr && text->isVisibleTo(&Panel()) ? text->Lines() : QStringList{};
    }
};

TEST_F(FanucDirectoryProgram, A0MProgramInTheStudentsFolderIsListedAndLoadedWithItsBillet) {
    // The students' folder is the copied installation; its 0M folder holds
    // the memory, and now a stored program with a billet of its own.
    const std::string folder = platform::JoinPath(Program->Config().CncDir, "\\Fanuc0M\\");
    const Lines program = {"O0001 ;", "N10 G00 X5. Y5. Z5. ;", "N20 G01 Z-1. F100. ;", "N30 M30 ;"};
    Dir.WriteBytes("Fanuc0M/O0001.FNM",
                   "O0001 ;\r\nN10 G00 X5. Y5. Z5. ;\r\nN20 G01 Z-1. F100. ;\r\nN30 M30 ;\r\n");
    Dir.WriteBytes("Fanuc0M/O0001.SET",
                   "BilletLength  =120\r\nBilletWidth   =90\r\nBilletDepth   =35\r\nBillet X Shift   =0\r\n"
                   "Billet Y Shift   =0\r\nBillet Z Shift   =0\r\nTooling File =Memory\r\nENDOFBAR\r\nMETRIC\r\n"
                   "RECTBILLET\r\n");
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(platform::RealPath(folder + "O0001.FNM"))));

    Item("FanucMill1")->trigger();
    Item("ShowMdiPanel1")->trigger();
    ASSERT_TRUE(Panel().isVisible());
    Boxes.Clear();
    fanuc::PanelWindowModel& model = Panel().Model();
    Press("Edit");
    ASSERT_EQ(model.Keys().SelectedModeKey, fanuc::ModeKey::Edit);
    // PRGR in EDIT: the directory page in place of the program area, with
    // the example program we ship beside the new one.
    Press("PRGRButton");
    EXPECT_EQ(model.Keys().HelpContext, fanuc::kHelpPrgrKey);
    EXPECT_EQ(Shown("CncList"), (QStringList{" ", "LOAD PROGRAM MAXIMUM NO OF FILES 79",
                                             "NO OF FREE PROGRAMS  77", " ", "O0001 O1000"}));
    EXPECT_TRUE(Shown("CncEdit").isEmpty());

    // "O" and the cursor-down key: the first stored program in the panel's
    // list from its first line, on the program page.
    const shared::MachineSettings& settings = Program->MachineType().Settings;
    ASSERT_NE(settings.EditBilletDepth.Number(), 35.0f);
    model.State().Address = "O";
    Press("ArrowDown");
    EXPECT_EQ(model.ProgramList(), program);
    EXPECT_EQ(model.State().Address, "");
    EXPECT_EQ(Program->Interpreter().CurrentLine, 0);
    EXPECT_EQ(Shown("CncEdit").first(), QStringLiteral("O0001 ;"));
    EXPECT_TRUE(Shown("CncList").isEmpty());
    // The billet of its settings file, rebuilt.
    EXPECT_FLOAT_EQ(settings.EditBilletLength.Number(), 120.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletWidth.Number(), 90.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletDepth.Number(), 35.0f);
    EXPECT_FLOAT_EQ(Program->MachineKinds().Billet().BilletDepthValue, 35.0f);
    // The program's tooling file is missing: only that is said.
    for (const std::string& text : Boxes.Texts()) EXPECT_NE(text.find("O0001"), std::string::npos) << text;

    // DELETE on the directory page takes it away with its settings.
    Press("PRGRButton");
    model.State().Address = "O0001";
    Press("DelButton");
    EXPECT_EQ(model.Keys().HelpContext, fanuc::kHelpDeleteKey);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Dir.File("Fanuc0M/O0001.FNM"))));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Dir.File("Fanuc0M/O0001.SET"))));
    EXPECT_EQ(Shown("CncList").mid(2), (QStringList{"NO OF FREE PROGRAMS  78", " ", "O1000"}));
    // A second DELETE finds nothing: the box says so and names the file.
    Boxes.Clear();
    model.State().Address = "O0001";
    Press("DelButton");
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(fanuc::kMsgFileNotFound) + "  O0001.FNM"});
    // A name that is no program number is said as typed.
    Boxes.Clear();
    model.State().Address = "O12X.";
    Press("DelButton");
    EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(fanuc::kMsgFileNotFound) + "  O12X."});
}

}  // namespace
}  // namespace trunovo::app
