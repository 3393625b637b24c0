/*
 * Drives the TSetupForm dialog with simulated keys, clicks and events and checks its widgets
 * against the configuration and the recorded calls. The fixture's Window holds the logic and Form
 * is built on it, so a test can act on a widget and read the result in Config or Host.Calls. What
 * a handler compares with, such as the stored password, has to be in Config before the keys are
 * sent. Tests of the modal run hand their actions to WhileModal first, because ShowModal returns
 * only once the dialog has closed.
 */
#include "shared/ui/setup_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include "platform/ui/qt_message_boxes.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/settings/setup_window_test_fixture.h"

namespace trunovo::shared {
namespace {

QString Q(const std::string& text) { return platform::ToQt(text); }

// The base fixture is constructed before the members here, so Window exists by the time Form is
// built on it.
class SetupFormTest : public ::testing::Test, protected SetupWindowFixture {
protected:
    SetupFormTest() {
        // Form already exists when this body runs, so the texts go into the store first and
        // Changed() follows them.
        Messages.ApplyDesignFormTexts(Captions);
        Captions.Changed();
    }
    // Item 0 is inches and item 1 metric. Only direct children of the group box are searched, and
    // they come in the order they were added.
    QRadioButton* UnitItem(int item) const {
        return Form.UnitsOfMeasure1()->findChildren<QRadioButton*>(QString(), ::Qt::FindDirectChildrenOnly)[item];
    }
    // Counts exact matches, so a test can tell a step that ran once from one that ran twice.
    int Count(const std::string& call) const { return static_cast<int>(std::count(Host.Calls.begin(), Host.Calls.end(), call)); }

    CaptionStore Captions;
    // Takes Captions in its constructor, so it must stay declared after it.
    TSetupForm Form{Window, Captions};
};

TEST_F(SetupFormTest, IsACentredStayOnTopWindowWithTheSupervisorFieldsClosed) {
    EXPECT_EQ(Form.objectName(), QStringLiteral("TSetupForm"));
    EXPECT_EQ(Form.size(), QSize(435, 411));
    EXPECT_TRUE(Form.windowFlags() & ::Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Form.isModal());
    EXPECT_EQ(Form.property("helpContext").toInt(), 10002);

    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* closed : {static_cast<QWidget*>(Form.CncDir()), static_cast<QWidget*>(Form.Language()),
                            static_cast<QWidget*>(Form.SpeedButton1()), static_cast<QWidget*>(Form.UnitsOfMeasure1())})
        EXPECT_FALSE(closed->isEnabled()) << closed->objectName().toStdString();
    EXPECT_TRUE(Form.ListBox1()->isEnabled());
    EXPECT_TRUE(UnitItem(1)->isChecked());
    EXPECT_TRUE(Form.OKBtn()->isDefault());

    struct Help {
        QWidget* control;
        int context;
    };
    for (const Help& h : {Help{Form.ListBox1(), 10003}, Help{Form.UnitsOfMeasure1(), 10004}, Help{Form.CncDir(), 10005},
                          Help{Form.Language(), 10006}})
        EXPECT_EQ(h.control->property("helpContext").toInt(), h.context) << h.control->objectName().toStdString();

    // The form is not shown in this test, so isVisible() would be false for every control.
    // isHidden() tells which ones were hidden on purpose.
    EXPECT_TRUE(Form.PellithCheckBox()->isHidden());
    EXPECT_EQ(Form.PellithCheckBox()->text(), QStringLiteral("Select Fanuc Panel"));

    // The copy panel lies along the foot of the upper panel, its edit along
    // the panel's foot two pixels up.
    const QWidget* panel1 = Form.findChild<QWidget*>(QStringLiteral("Panel1"));
    // An assertion rather than an expectation, since the pointer is dereferenced below.
    ASSERT_NE(panel1, nullptr);
    EXPECT_TRUE(Form.CopyPanel()->isHidden());
    // A child's geometry is relative to its parent, so the sums below hold only with Panel1 as the
    // parent.
    EXPECT_EQ(Form.CopyPanel()->parentWidget(), panel1);
    EXPECT_EQ(Form.CopyPanel()->geometry(),
              QRect(0, panel1->height() - Form.CopyPanel()->height(), panel1->width(), Form.CopyPanel()->height()));
    EXPECT_EQ(Form.CopyEdit()->geometry(),
              QRect(0, Form.CopyPanel()->height() - Form.CopyEdit()->height() - 2, Form.CopyPanel()->width(),
                    Form.CopyEdit()->height()));

    QTest::keyClicks(Form.PasswordEdit(), QStringLiteral("abc"));
    // displayText() gives what the field shows, not what it holds: three typed letters come out as
    // three asterisks.
    EXPECT_EQ(Form.PasswordEdit()->displayText(), QStringLiteral("***"));
}

TEST_F(SetupFormTest, ShowsTheCaptionsOfTheMessageTexts) {
    const auto caption = [this](const char* control) {
        return Form.findChild<QLabel*>(QString::fromLatin1(control))->text();
    };
    EXPECT_EQ(caption("PasswordLabel"), Q(Messages.Text(591)));
    EXPECT_EQ(caption("LanguageLabel"), Q(Messages.Text(567)));
    // This is the caption before the window is shown; showing it can replace it with text 224.
    EXPECT_EQ(caption("StudentsDir"), Q(Messages.Text(566)));
    EXPECT_EQ(Form.UnitsOfMeasure1()->title(), Q(Messages.Text(568)));
    EXPECT_EQ(UnitItem(0)->text(), Q(Messages.Text(564)));
    EXPECT_EQ(UnitItem(1)->text(), Q(Messages.Text(565)));
}

TEST_F(SetupFormTest, TypingTheSupervisorPasswordOpensTheFieldsWhichWriteTheConfiguration) {
    // Stored hashed and before any key is sent, because the match is tested as the text changes.
    // The capitals typed below match too.
    Config.SupervisorPassword = HashPassword("teach");
    QTest::keyClicks(Form.PasswordEdit(), QStringLiteral("TEACH"));
    for (QWidget* open : {static_cast<QWidget*>(Form.CncDir()), static_cast<QWidget*>(Form.Language()),
                          static_cast<QWidget*>(Form.SpeedButton1()), static_cast<QWidget*>(Form.UnitsOfMeasure1())})
        EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();

    // Typed keys are added to the text already in the field, so it is emptied first.
    Form.CncDir()->clear();
    QTest::keyClicks(Form.CncDir(), QStringLiteral("/srv/class"));
    EXPECT_EQ(Config.CncDir, "/srv/class");
    QTest::keyClicks(Form.Language(), QStringLiteral("Deutsch"));
    EXPECT_EQ(Config.Language, "Deutsch");
    QTest::mouseClick(Form.SpeedButton1(), ::Qt::LeftButton);
    EXPECT_EQ(Form.CncDir()->text(), Q(InstallFolder));
    EXPECT_EQ(Config.CncDir, InstallFolder);

    // The field now holds "TEACHx", which no longer matches. The folder edit and its button close
    // again, but the units stay open.
    QTest::keyClicks(Form.PasswordEdit(), QStringLiteral("x"));
    EXPECT_FALSE(Form.CncDir()->isEnabled());
    EXPECT_FALSE(Form.SpeedButton1()->isEnabled());
    EXPECT_TRUE(Form.UnitsOfMeasure1()->isEnabled());
}

TEST_F(SetupFormTest, TheHelpContextFollowsTheMouseAndF1OpensTheHelpFileThere) {
    struct Over {
        QWidget* control;
        int context;
    };
    // An item view receives its mouse events on its viewport, so the list is entered there. It
    // comes last, which leaves 10003 as the context F1 uses below.
    for (const Over& o : {Over{Form.CncDir(), 10005}, Over{Form.Language(), 10006}, Over{Form.ListBox1()->viewport(), 10003}}) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(o.control, &enter);
        EXPECT_EQ(Form.property("helpContext").toInt(), o.context);
    }
    Host.Calls.clear();
    QTest::keyClick(&Form, ::Qt::Key_F1);
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"help Trunovo", "help context 10003"}));
}

TEST_F(SetupFormTest, ShownModallyItListsTheMachinesAndOkClosesItOnTheStudentsTree) {
    LoadTwoMachines();
    Config.SupervisorPassword = HashPassword("teach");
    // Differs from the listed "Other" in case only, so row 1 is expected to be selected.
    Config.MachineFileName = "OTHER";
    testing::WhileModal(Form, [this] {
        EXPECT_EQ(Form.findChild<QLabel*>(QStringLiteral("StudentsDir"))->text(), Q(Messages.Text(224)));
        ASSERT_EQ(Form.ListBox1()->count(), 2);
        EXPECT_EQ(Form.ListBox1()->item(0)->text(), QStringLiteral("Milling"));
        EXPECT_EQ(Form.ListBox1()->currentRow(), 1);
        EXPECT_EQ(Form.CncDir()->text(), Q(Students.Path()));
        QTest::mouseClick(Form.OKBtn(), ::Qt::LeftButton);
    });
    Form.ShowModal();
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.result(), QDialog::Accepted);
    // OK closes the window as well, so a count of one shows that the close steps were not run a
    // second time.
    EXPECT_EQ(Count("startup finished"), 1);
    EXPECT_EQ(Count("language texts"), 1);
    EXPECT_TRUE(StudentFolder("CncFiles/Inches/HeidIs0"));
    // The copy edit shows the last folder the tree made.
    EXPECT_TRUE(Form.CopyEdit()->text().endsWith(QStringLiteral("Clipart")));
    EXPECT_TRUE(Form.CopyPanel()->isHidden());
}

TEST_F(SetupFormTest, ClosingWithoutOkRunsTheCloseHandlerOnceAndAppliesNothing) {
    LoadTwoMachines();
    testing::WhileModal(Form, [this] { Form.reject(); });
    Form.ShowModal();
    // The first two calls belong to the close handler. Loading the language texts and making the
    // folders belong to OK, so neither may happen here.
    EXPECT_EQ(Count("startup finished"), 1);
    EXPECT_EQ(Count("units choice off"), 1);
    EXPECT_EQ(Count("language texts"), 0);
    EXPECT_FALSE(StudentFolder("Clipart"));
}

TEST_F(SetupFormTest, ChoosingAMachineInTheListLoadsIt) {
    LoadTwoMachines();
    // LoadTwoMachines leaves CncDir on the students' folder, which holds no machine files yet.
    Config.CncDir = InstallFolder;
    // The list has to be filled first, or there would be no row 1 to choose.
    Window.FillMachineFileList();
    Form.ListBox1()->setCurrentRow(1);
    EXPECT_EQ(Config.MachineFileName, "Other");
    // A value from the settings of "Other": the machine was really loaded, not just its name
    // noted.
    EXPECT_EQ(Machine.Settings.EditMaxX, "321");
    EXPECT_EQ(Form.ListBox1()->currentRow(), 1);
}

}  // namespace
}  // namespace trunovo::shared
