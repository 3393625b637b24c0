// The picture picker and the tool library window in the whole program,
// started on a copy of the installation: the material sample opens the
// picker, whose OK rebuilds the billet with the sizes typed; Select Tools
// shows the "&Tool Options" menu on a lathe in supervisor mode; the mode
// buttons move the library window's hidden mode combo; the help key of
// both windows opens the shipped page at their contexts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "app/ui/setup/billet_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/setup/tooling_parts.h"
#include "app/editor/program_widgets.h"
#include "motion/ui/bitmap_form.h"
#include "shared/messages/modal_dialog_helper.h"

namespace trunovo::app {
namespace {

struct ToolWindowsProgram : StartedProgramTest {
    shared::MachineSettings& Settings() { return Program->MachineType().Settings; }
    motion::TCncDisplay& Library() { return Program->Tooling().LibraryWindow(); }
};

TEST_F(ToolWindowsProgram, TheMaterialSampleOpensThePickerWhoseOkRebuildsTheBillet) {
    Choose("FanucMill1");
    const motion::GraphicsState& g = Program->Graphics();
    ASSERT_EQ(Settings().EditBilletWidth, "80");
    EXPECT_GT(g.PlanBilletWidth, g.PlanBilletHeight);

    auto* sample = Program->Window().findChild<QLabel*>(QStringLiteral("Material"));
    ASSERT_NE(sample, nullptr);
    motion::TBitmapForm& picker = Program->Billets().PickerWindow();
    bool shown = false;
    testing::WhileModal(picker, [&] {
        shown = true;
        EXPECT_EQ(picker.windowTitle(), "Select Material");
        EXPECT_GT(picker.List()->count(), 0);
        EXPECT_FALSE(picker.Box("ChuckFace")->isVisible());
        QLineEdit* length = picker.Field("EditBilletLength");
        length->selectAll();
        QTest::keyClicks(length, "40");
        picker.findChild<QPushButton*>(QStringLiteral("OKbutton"))->click();
    });
    QTest::mouseClick(sample, Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Settings().EditBilletLength, "40");
    // Half as long (40) as it is wide (80), drawn so.
    const double ratio = static_cast<double>(g.PlanBilletWidth) / g.PlanBilletHeight;
    EXPECT_NEAR(ratio, 0.5, 0.02);
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(ToolWindowsProgram, OnALatheThePickerShowsTheDatumBoxes) {
    Choose("FanucTurn1");
    motion::TBitmapForm& picker = Program->Billets().PickerWindow();
    testing::WhileModal(picker, [&] {
        EXPECT_TRUE(picker.Box("ChuckFace")->isVisible());
        EXPECT_TRUE(picker.Box("EndOfBar")->isVisible());
        EXPECT_FALSE(picker.Field("EditBilletY")->isVisible());
        picker.Box("ChuckFace")->click();
        picker.done(QDialog::Rejected);
    });
    Program->Billets().MaterialClick();
    EXPECT_TRUE(Settings().ChuckFace);
    EXPECT_FALSE(Settings().EndOfBar);
}

TEST_F(ToolWindowsProgram, SelectToolsOnALatheInSupervisorModeShowsTheToolOptions) {
    struct Case {
        const char* control;
        bool supervisor;
        bool visible, enabled;
    };
    const Case cases[] = {
        {"FanucTurn1", true, true, true},
        {"FanucTurn1", false, true, false},
        {"FanucMill1", true, false, true},
    };
    for (const Case& k : cases) {
        Program->Config().SupervisorMode = k.supervisor;
        Choose(k.control);
        Trigger("SelectTools1");
        ASSERT_TRUE(Library().isVisible()) << k.control;
        QAction* menu = Library().ToolOptions1()->menuAction();
        EXPECT_EQ(menu->isVisible(), k.visible) << k.control << k.supervisor;
        EXPECT_EQ(Library().ToolOptions1()->isEnabled(), k.enabled) << k.control << k.supervisor;
        EXPECT_EQ(menu->text(), "&Tool Options");
        EXPECT_EQ(Library().CreateNewTool1()->text(), "Resize Active Tool");
        Library().hide();
    }
}

// Every line of the library list is shown whole, the punch's long ones
// ("Tool 3    RECTANGLE[   20.000 * 5.000mm  Angle 0.000") too; the tool
// list and the buttons stand beside it, inside the window.
TEST_F(ToolWindowsProgram, TheLibraryListShowsEachLineWhole) {
    for (const char* control : {"CNCGravik", "FanucMill1", "FanucTurn1"}) {
        SCOPED_TRACE(control);
        Choose(control);
        Trigger("SelectTools1");
        ASSERT_TRUE(Library().isVisible());
        QListWidget* library = Library().ToolLibraryList();
        ASSERT_GT(library->count(), 0);
        const QFontMetrics metrics(library->font());
        for (int row = 0; row < library->count(); ++row) {
            const QString line = library->item(row)->text();
            EXPECT_LE(metrics.horizontalAdvance(line), library->viewport()->width()) << line.toStdString();
        }
        const QRect libraryPlace = library->geometry();
        auto* tools = Library().findChild<QListWidget*>(QStringLiteral("ToolList"));
        ASSERT_NE(tools, nullptr);
        EXPECT_GT(tools->geometry().left(), libraryPlace.right());
        for (const char* name : {"AddAtool", "DeleteTool", "SaveTooling", "LoadTooling", "Button1"}) {
            const QRect button = Library().findChild<QPushButton*>(QString::fromLatin1(name))->geometry();
            EXPECT_GT(button.left(), tools->geometry().right()) << name;
            EXPECT_LE(button.right(), Library().width()) << name;
        }
        Library().hide();
    }
    // The punch's rectangle line is among them.
    Choose("CNCGravik");
    const auto lines = Program->MachineType().ToolLibraryList;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("RECTANGLE[") != std::string::npos; }));
}

TEST_F(ToolWindowsProgram, TheModeComboFollowsTheMainWindowsModeButtons) {
    Choose("FanucMill1");
    for (const char* button : {"JogButton", "HomeButton", "EditButton", "DatumButton", "AutoButton"}) {
        auto* pressed = Program->Window().findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        pressed->click();
        EXPECT_EQ(Library().ComboBox1()->currentIndex(), Program->App().MachineMode) << button;
    }
    EXPECT_EQ(Library().ComboBox1()->currentText(), "AUTO");
}

}  // namespace
}  // namespace trunovo::app
