// The CNC screen offscreen, opened from the design window's "G & Mcodes":
// its look against a control image, the memo following the template the
// cycle list chooses, typing into the memo and Update, Delete, and F1.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control image (support/control_image.h).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "design/setup/design_setup_fixture.h"
#include "design/ui/cnc_screen.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_writer.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

using Lines = std::vector<std::string>;

// Writes two milling templates into a scratch installation, shows the design window on it and
// opens the template screen from the window's own menu item, so a test begins with the screen up.
// The tests then act on the widgets with clicks and keys and read the result back from the memo,
// from the cycle list on the design window, or from the bytes of the .cnc files. The set-up is
// given the window's address for that time and has it taken away before the window is destroyed.
struct CncScreenTest : DesignSetupFixture {
    CncScreenTest() {
        Table.RaduvaVoridova[664] = "Delete the command template ";
        Dir.WriteBytes("CncFormat/Metric/Milling/Mill A/A New Program.cnc", "%\r\n[PROGRAMNAME]\r\n");
        Dir.WriteBytes("CncFormat/Metric/Milling/Mill A/Linear Traverse.cnc", "?FEED\r\nG01[G] [AXIS1END]\r\n");
        Config.DesignWindow = {0, 0, 800, 600};
        Milling();
        Setup.UseWindow(&Form);
        Setup.InitDesignForm();
        Setup.InitDesignFolders();
        Setup.SetupDesignFolders();
        Form.show();
        Form.MenuItem(QStringLiteral("GMcodes1"))->trigger();
        QApplication::processEvents();
    }
    // This body runs while Form still exists; Setup belongs to the base and outlives Form, so
    // without this it would keep the address of a destroyed window.
    ~CncScreenTest() override { Setup.UseWindow(nullptr); }
    CncScreen& Screen() { return *Form.TemplateScreen(); }
    QPlainTextEdit* Memo() { return Screen().Control<QPlainTextEdit>(QStringLiteral("CncMemo")); }
    QComboBox* Cycles() { return Form.Control<QComboBox>(QStringLiteral("ListOfCycles")); }
    void Press(const char* button) {
        QTest::mouseClick(Screen().Control<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    // Form is built from Writing.Writer, so Writing must be declared first; it is then also
    // destroyed after Form.
    DesignFormWriter Writing{*this};
    DesignForm Form{{Setup, Files, Model, Config, Writing.Writer}};
};

TEST_F(CncScreenTest, OpensOnTheChosenCommandAndLooksAsItsControlImage) {
    ASSERT_NE(Form.TemplateScreen(), nullptr);
    EXPECT_TRUE(Screen().isVisible());
    EXPECT_EQ(Screen().windowTitle(), QStringLiteral("CNC Screen"));
    EXPECT_EQ(Screen().size(), QSize(500, 315));
    EXPECT_TRUE(Screen().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("%\n[PROGRAMNAME]"));
    EXPECT_EQ(Screen().Control<QLineEdit>(QStringLiteral("CommandName"))->text(), QStringLiteral("A New Program"));
    EXPECT_FALSE(Screen().Control<QWidget>(QStringLiteral("CommandListBox"))->isVisible());
    EXPECT_EQ(Cycles()->count(), 2);
    const QImage shot = Screen().grab().toImage().convertToFormat(QImage::Format_RGB32);
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/design/cases", "cnc_screen");
}

TEST_F(CncScreenTest, TheCycleListChoosesTheTemplateAndUpdateSavesWhatWasTyped) {
    // Calling the signal stands in for the user's pick and does not itself move the list's current
    // index; row 1 is Linear Traverse.
    Cycles()->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("?FEED\nG01[G] [AXIS1END]"));

    // The memo holds no final line end, so text typed at the end joins the G01 line, and the saved
    // file gets its closing CRLF back.
    Memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Memo(), " F[FEED]");
    Press("UpdateButton");
    EXPECT_EQ(Dir.ReadBytes("CncFormat/Metric/Milling/Mill A/Linear Traverse.cnc"),
              "?FEED\r\nG01[G] [AXIS1END] F[FEED]\r\n");

    // A new name saves a new template, which the cycle list then shows.
    QLineEdit* name = Screen().Control<QLineEdit>(QStringLiteral("CommandName"));
    // Selecting first makes the typing replace the old name instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, "Rapid");
    Press("UpdateButton");
    EXPECT_EQ(Dir.ReadBytes("CncFormat/Metric/Milling/Mill A/Rapid.cnc"), "?FEED\r\nG01[G] [AXIS1END] F[FEED]\r\n");
    EXPECT_EQ(Cycles()->count(), 3);
    EXPECT_EQ(Cycles()->currentText(), QStringLiteral("Rapid"));

    Boxes.QueueYesNo(true);
    Press("DeleteButton");
    EXPECT_FALSE(platform::FileExists(Dir.File("CncFormat/Metric/Milling/Mill A/Rapid.cnc")));
    // Table text 664 ends in a space, so the name is joined straight on to it.
    EXPECT_EQ(Boxes.Texts(), Lines{"Delete the command template Rapid"});
    EXPECT_EQ(Cycles()->count(), 2);
    EXPECT_TRUE(Messages.Texts.empty());

    Press("OKbutton");
    EXPECT_FALSE(Screen().isVisible());
}

TEST_F(CncScreenTest, F1OpensTheScreensHelpContext) {
    std::vector<std::pair<std::string, int>> asked;
    Form.OnHelp = [&](const std::string& file, int context) { asked.emplace_back(file, context); };
    // The key goes to the template screen, yet the request is expected at the design window's
    // OnHelp.
    QTest::keyClick(&Screen(), Qt::Key_F1);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"Draventa Milling", 10072}}));
}

}  // namespace
}  // namespace trunovo::design
