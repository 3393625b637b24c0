// The set-up window in the whole program: reached from the Options menu,
// it makes the students' tree from the shipped installation, gives a
// supervisor the settings pages and menus, and reads a student's own
// configuration.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/messages/modal_dialog_helper.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

// The shipped installation, with its control memories.
// The installation with the controls' memories, which the students' tree
// copies.
void CopyInstallationWithMemories(const testing::TempFolder& dir) {
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    for (const char* top : {"Fanuc0M", "Fanuc21iM", "Fanuc21iT", "Fanuc0T", "Heid145", "Heid155", "Heid355", "HeidIs0"})
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, top, dir.Path())) << top;
}

class SetupWindowWiringTest : public ::testing::Test {
protected:
    SetupWindowWiringTest() {
        CopyInstallationWithMemories(Install);
        EXPECT_TRUE(Program.Start());
    }
    // Opens the set-up window from the Options menu, types the password and
    // the students' folder, and presses OK.
    void SetUpWith(const std::string& password) {
        shared::TSetupForm& form = Program.Setup().Form();
        testing::WhileModal(form, [&] {
            QTest::keyClicks(form.PasswordEdit(), QString::fromStdString(password));
            Program.Config().CncDir = StudentsFolder;  // the supervisor's field, or the student's file
            form.ShowState();
            QTest::mouseClick(form.OKBtn(), Qt::LeftButton);
        });
        QAction* setUp = Program.Window().MenuItem(QStringLiteral("SetUp1"));
        ASSERT_NE(setUp, nullptr);
        EXPECT_TRUE(Program.Window().Menu(QStringLiteral("Options1"))->actions().contains(setUp));
        EXPECT_EQ(setUp->text(), QStringLiteral("Set Up"));
        setUp->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    Lines StudentLines(const std::string& relative) const {
        return platform::ReadTextLines(Students.File("class/" + relative)).value_or(Lines{"<missing>"});
    }
    Lines ShippedLines(const std::string& relative) const {
        return platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/" + relative).value_or(Lines{"<none>"});
    }

    testing::TempFolder Install;
    testing::TempFolder Students;
    std::string StudentsFolder = Students.File("class");
    platform::ScriptedResponder Boxes;
    TrunovoProgram Program{Install.Path(), Boxes, platform::TimerMode::Manual};
};

TEST_F(SetupWindowWiringTest, ASupervisorMakesTheStudentsTreeAndGetsTheSettingsPagesAndMenus) {
    // The teacher's own password, set in the configuration, typed in another
    // letter case (the shipped installation has none and opens nothing).
    Program.Config().SupervisorPassword = shared::HashPassword("Teacher");
    SetUpWith("teacher");
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    EXPECT_TRUE(Program.Config().SupervisorMode);
    EXPECT_TRUE(Program.App().StartupFinished);

    // The shipped memories and machine data, copied.
    EXPECT_EQ(StudentLines("Fanuc0M/Memory.Clt"), ShippedLines("Fanuc0M/Memory.Clt"));
    EXPECT_EQ(StudentLines("Fanuc21iT/INCHES/Memory.Tlg"), ShippedLines("Fanuc21iT/INCHES/Memory.Tlg"));
    EXPECT_EQ(StudentLines("HeidIs0/Inches/Memory.Clt"), ShippedLines("HeidIs0/Inches/Memory.Clt"));
    EXPECT_FALSE(platform::FileExists(Students.File("class/Heid355/Memory.Set")));
    EXPECT_EQ(StudentLines("Metric/Machine Tools/Milling/Milling.Mch"),
              ShippedLines("Metric/Machine Tools/Milling/Milling.Mch"));
    EXPECT_TRUE(platform::FolderExists(Students.File("class/CncFiles/Inches/Siemens 802D Mill")));
    // Each template folder has the drawing templates New Drawing and Load
    // Template open.
    for (const char* folder : {"Template/Metric/Milling", "Template/Metric/Turning", "Template/Inches/Milling",
                               "Template/Inches/Turning"}) {
        const std::string newDrawing = std::string(folder) + "/New Drawing.tpf";
        EXPECT_EQ(StudentLines(newDrawing), ShippedLines(newDrawing)) << folder;
        EXPECT_TRUE(platform::FileExists(Students.File("class/" + std::string(folder) + "/Template1.tpf"))) << folder;
    }

    // The machine type now comes from the students' tree.
    EXPECT_TRUE(Program.MachineType().MachineLoaded);
    EXPECT_EQ(Program.Config().MachineFileName, "Milling");
    EXPECT_TRUE(Program.Control().Is(shared::ControlType::FanucMill1));

    // The shipped configuration offers the machine link: every page.
    for (const char* item : {"MachineSettings1", "BilletSettings1", "MachineControl1", "RS232Options1", "Tooling1"}) {
        QAction* action = Program.Window().MenuItem(QString::fromLatin1(item));
        const bool visible = action ? action->isVisible()
                                    : Program.Window().Menu(QString::fromLatin1(item))->menuAction()->isVisible();
        EXPECT_TRUE(visible) << item;
    }
    QTabWidget* pages = Program.OptionTabDlg().PageControl();
    for (int page = 0; page < pages->count(); ++page) EXPECT_TRUE(pages->isTabVisible(page)) << page;
    EXPECT_EQ(pages->currentIndex(), static_cast<int>(shared::SettingsPage::BilletSettings));
    EXPECT_TRUE(Program.MachineKinds().Views().ToolOptionsEnabled);
}

TEST_F(SetupWindowWiringTest, AStudentsOwnConfigurationIsReadAndShownByTheMainWindow) {
    Program.Config().SupervisorPassword = shared::HashPassword("teach");
    SetUpWith("wrong");
    EXPECT_TRUE(platform::FolderExists(Students.File("class/Clipart")));
    // The class's own drawing template, which the next set-up keeps.
    Students.WriteBytes("class/Template/Metric/Milling/New Drawing.tpf", "BILLET\r\nENDOFGEOM\r\n");
    // A later run finds the configuration the class's last run left.
    Students.WriteBytes("class/Pellith.Cfg",
                        platform::JoinTextLines({"MACHINELINK", "OFF", "PELLITHOREDITOR", "CNCEDITOR"}));
    Program.Machine().FeedRate = 123;
    SetUpWith("wrong");
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    EXPECT_FALSE(Program.Config().SupervisorMode);
    EXPECT_FALSE(Program.Window().Menu(QStringLiteral("Rs232Comms1"))->menuAction()->isVisible());
    EXPECT_FLOAT_EQ(Program.Machine().FeedRate, 500);
    EXPECT_FALSE(Program.Window().MenuItem(QStringLiteral("MachineSettings1"))->isVisible());
    EXPECT_TRUE(Program.App().StartupFinished);
    EXPECT_EQ(StudentLines("Template/Metric/Milling/New Drawing.tpf"), (Lines{"BILLET", "ENDOFGEOM"}));
}

}  // namespace
}  // namespace trunovo::app
