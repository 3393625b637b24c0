/*
 * Drives the settings window through its real Qt widgets and checks what arrives in the settings
 * record, the configuration, the machine files and the editor. Widgets are found by object name,
 * so renaming one breaks the tests that look it up. A text or click in a widget runs the window's
 * handlers, which write the record and the values derived from it, while opening the window brings
 * the record's values into the widgets. The fixture base supplies the record, the dialog logic
 * behind the window and the recorders that collect messages and follow-up calls.
 */
#include "shared/ui/option_tab_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "platform/paths.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/settings/settings_dialog_test_fixture.h"

namespace trunovo::shared {
namespace {

// The fixture is a base class, so its Dialog is fully built before the Window member that takes
// it, and it outlives Window when the test ends.
class OptionTabDlgTest : public ::testing::Test, protected SettingsDialogFixture {
protected:
    // Line edits are the usual target, hence the default; other widget kinds must be named. An
    // unknown name, or a widget of another type, fails the test and gives null, but the test
    // carries on, so the name must be right before the result is dereferenced.
    template <class T = QLineEdit>
    T* Find(const char* name) {
        T* found = Window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A missing edit reads as an empty text here, after Find has recorded the failure.
    QString Text(const char* edit) { return Find(edit) ? Find(edit)->text() : QString(); }
    // Gives the position of the checked button within its group, or -1 when none is checked. That
    // position is the item number the record stores. Taking direct children only keeps buttons
    // nested in deeper widgets from shifting the count.
    int CheckedItem(const char* group) {
        const auto buttons = Find<QGroupBox>(group)->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) return i;
        return -1;
    }
    // Types into an emptied edit as the operator does.
    QString Type(const char* edit, const char* keys) {
        QLineEdit* e = Find(edit);
        // Clearing is a text change of its own, so the handlers see an empty text before the first
        // key. The keys then arrive one by one, which lets a key filter judge each against the
        // text so far; setText would go past such a filter.
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(keys));
        return e->text();
    }

    // Must stay declared above Window: members are initialised in this order, and Window takes the
    // store in its constructor.
    CaptionStore Captions;
    TOptionTabDlg Window{Dialog, Captions};
};

TEST_F(OptionTabDlgTest, IsAStayOnTopModalDialogOfSixPages) {
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Trunovo Settings"));
    EXPECT_EQ(Window.size(), QSize(526, 353));
    EXPECT_TRUE(Window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Window.isModal());
    QTabWidget* pages = Window.PageControl();
    EXPECT_EQ(pages->objectName(), QStringLiteral("PageControl1"));
    EXPECT_EQ(pages->property("helpContext").toInt(), 1134);
    struct Page {
        const char* name;
        const char* caption;
        int help;
    };
    // The order is that of the tabs and of SettingsPage at once, because the loop casts its index
    // to that enum. A page inserted in one must go to the same place in the other. A help context
    // of 0 is also what an unset property reads as.
    const Page expected[] = {{"MachineSettings1", "&Machine Settings", 2141}, {"BilletSettings1", "&Billet Settings", 2142},
                             {"ToolOffsets1", "Tool &Offsets", 2143},          {"Tooling", "&Select Tooling", 2144},
                             {"MachineControl", "Machine &Control", 2145},      {"RS232Options", "RS232 Options", 0}};
    // Stops the test on a wrong count, since the loop would otherwise dereference the null that
    // widget() gives for a missing page.
    ASSERT_EQ(pages->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(pages->tabText(i), QString::fromLatin1(expected[i].caption));
        EXPECT_EQ(pages->widget(i)->property("helpContext").toInt(), expected[i].help) << expected[i].name;
        EXPECT_EQ(Window.Page(static_cast<SettingsPage>(i)), pages->widget(i));
    }
    EXPECT_TRUE(Find<QPushButton>("OKBtn")->isDefault());
    EXPECT_EQ(Find<QPushButton>("CancelBtn")->text(), QStringLiteral("Cancel"));
}

// The defaults are read before the window is shown, so construction alone must have filled the
// widgets.
TEST_F(OptionTabDlgTest, ShowsTheRecordsValuesWithTheirDefaults) {
    struct EditText {
        const char* edit;
        const char* text;
    };
    // These are compared as texts, not as numbers: a chord tolerance of "1" would fail against
    // "1.00" although both read as 1.
    const EditText defaults[] = {
        {"EditMinX", "-50"}, {"EditMinY", "-50"}, {"EditMinZ", "0"}, {"EditMaxX", "500"}, {"EditMaxY", "500"},
        {"EditMaxZ", "190"}, {"EditHomeOnX", "450"}, {"EditHomeOnY", "450"}, {"EditHomeOnZ", "180"},
        {"EditMachineFileName", "Milling"}, {"EditHomingSpeed", "1000"}, {"EditNoOfTools", "99"},
        {"ReturnToRefEdit", "G28"}, {"EditMaxFastTraverse", "5000"}, {"EditMaxContourAngle", "22"},
        {"EditChordTolerance", "1.00"}, {"EditBilletLength", "200"}, {"EditBilletWidth", "200"},
        {"EditBilletDepth", "20"}, {"EditBilletX", "0"}, {"EditXaxisShift", "0"}, {"SyntaxCheckerEdit", ""},
        {"ScaleFactor", "200"}, {"BufferSize", "2"}, {"SpindleEncoder", "2000"}, {"MaximumSpindleSpeed", "2000"},
        {"TimerInterval", "100"}, {"Node", "2"}, {"ToolChangeType", "0"}, {"MotionOnX", "1"}, {"HomingOnZ", "-1"},
        {"FeedOnY", "500"}, {"JogOnZ", "500"}, {"ToolChangeOnX", "450"}, {"ToolChangeOnZ", "180"},
        {"Control_Pc_First_Character", "%"}, {"Control_Pc_EndOfLine_Character", "10"},
        {"Control_Pc_Final_Character", "%"}, {"Pc_Control_First_Character", "%"},
        {"Pc_Control_EndOfLine_Character", "10"}, {"Pc_Control_Final_Character", "%"},
        {"Decimal_Letters", "XYZIJKUWRF"}, {"Add_Line_End_Character", "%"}, {"Remove_Line_End_Character", "%"},
    };
    for (const EditText& d : defaults) EXPECT_EQ(Text(d.edit), QString::fromLatin1(d.text)) << d.edit;
    for (auto [box, checked] : {std::pair{"HomeSwitches", false}, {"CimActive", false}, {"M06Active", true},
                                {"UseG54", false}, {"RoundBillet", false}, {"XYZarcs", true}, {"UseAllidle", false},
                                {"FeedPot", false}, {"SpeedPot", false}})
        EXPECT_EQ(Find<QCheckBox>(box)->isChecked(), checked) << box;
    for (auto [group, item] : {std::pair{"ToolChangeOptions1", 0}, {"SpindleGroup", 1}, {"UnitsOfMeasure1", 1},
                               {"DecimalPointGroup", 1}})
        EXPECT_EQ(CheckedItem(group), item) << group;
    EXPECT_TRUE(Find("SyntaxCheckerEdit")->isHidden());
    EXPECT_TRUE(Find<QLabel>("SynTaxCheckerLabel")->isHidden());

    // A value set in the record shows when the dialog opens.
    Machine.Settings.EditMaxZ = "250";
    Machine.Settings.DecimalPointGroup = 0;
    Window.show();
    EXPECT_EQ(Text("EditMaxZ"), QStringLiteral("250"));
    EXPECT_EQ(CheckedItem("DecimalPointGroup"), 0);
    Window.reject();
}

TEST_F(OptionTabDlgTest, TypedKeysAreFilteredByEachEditsOwnText) {
    // Traced key by key: the second point is refused because the text already has one, the minus
    // is accepted even at the end, and the letter is refused. "1.2.3-a" therefore leaves "1.23-".
    EXPECT_EQ(Type("EditMinX", "1.2.3-a"), QStringLiteral("1.23-"));
    EXPECT_EQ(Machine.Settings.EditMinX, "1.23-");
    // The number is read from the leading part of the text, so the trailing minus does not spoil
    // the 1.23.
    EXPECT_FLOAT_EQ(Machine.Settings.EditMinX.Number(), 1.23f);
    // This edit refuses the minus as well, so "-1.5.e" loses its sign, its second point and the
    // letter.
    EXPECT_EQ(Type("EditChordTolerance", "-1.5.e"), QStringLiteral("1.5"));
    // Digits alone pass here: without the point and the minus, "1.2-3" closes up to "123".
    EXPECT_EQ(Type("EditNoOfTools", "1.2-3"), QStringLiteral("123"));
    EXPECT_EQ(Type("ScaleFactor", "a.b."), QStringLiteral("a.b."));  // no filter

    // The tool-change edits share the home edits' rule, on their own text.
    Find("EditHomeOnX")->setText(QStringLiteral("4.5"));
    // One edit holds a point and the other does not, so a filter that looked at the wrong edit's
    // text would refuse the first point typed below. With the right text, ".5.-" after "450" gives
    // "450.5-": only the second point is dropped.
    Find("ToolChangeOnX")->setText(QStringLiteral("450"));
    EXPECT_FLOAT_EQ(Machine.Settings.EditHomeOnX.Number(), 4.5f);
    EXPECT_EQ(Machine.Settings.ToolChangeOnX.Whole(), 450);
    QTest::keyClicks(Find("ToolChangeOnX"), QStringLiteral(".5.-"));
    EXPECT_EQ(Text("ToolChangeOnX"), QStringLiteral("450.5-"));
    EXPECT_EQ(Machine.Settings.ToolChangeOnX, "450.5-");
    Find("EditHomeOnX")->setText(QStringLiteral("450"));
    Find("ToolChangeOnX")->setText(QStringLiteral("4.5"));
    // The same check with the roles swapped: the point now stands in the tool-change edit and must
    // not block one in the home edit.
    QTest::keyClicks(Find("EditHomeOnX"), QStringLiteral("."));
    EXPECT_EQ(Text("EditHomeOnX"), QStringLiteral("450."));
    // Backspace always passes.
    QTest::keyClick(Find("EditHomeOnX"), Qt::Key_Backspace);
    EXPECT_EQ(Text("EditHomeOnX"), QStringLiteral("450"));
}

TEST_F(OptionTabDlgTest, ChangeHandlersRunAlsoWhenCodeSetsTheControl) {
    // The name is cut at its first point, so "Mill.v2.mch" becomes "Mill", and the handler writes
    // the cut name back into the edit as well.
    Find("EditMachineFileName")->setText(QStringLiteral("Mill.v2.mch"));
    EXPECT_EQ(Config.MachineFileName, "Mill");
    EXPECT_EQ(Text("EditMachineFileName"), QStringLiteral("Mill"));
    Find("EditMaxFastTraverse")->setText(QStringLiteral("1500"));
    EXPECT_FLOAT_EQ(Machine.Values.RapidRate, 1500);
    // A lone minus is what an operator has typed halfway to "-1". It is no whole number yet, so it
    // is reported, and the message lands in the recorder.
    Find("MotionOnY")->setText(QStringLiteral("-"));
    EXPECT_EQ(Shown.Texts, std::vector<std::string>{"'-' is not a valid integer value"});
    Find("BufferSize")->setText(QStringLiteral("9"));
    // Half of 9 in whole numbers is 4.
    EXPECT_EQ(Dialog.LinkBuffer().HalfText, "4");
    Find<QCheckBox>("RoundBillet")->click();
    EXPECT_TRUE(Machine.Settings.RoundBillet);
    // The first button is item 0, while the record starts at item 1, so the click is a real
    // change.
    Find<QGroupBox>("SpindleGroup")->findChildren<QRadioButton*>().front()->click();
    EXPECT_EQ(Machine.Settings.SpindleGroup, 0);
}

TEST_F(OptionTabDlgTest, OpensModallyOnThePageAndCancelPutsTheOpenedValuesBack) {
    // Has to be set up before OpenOnPage, which does not return until the window closes. The steps
    // run while the window is open and must end by closing it, here with Cancel.
    testing::WhileModal(Window, [&] {
        EXPECT_EQ(Window.PageControl()->currentWidget(), Window.Page(SettingsPage::BilletSettings));
        Type("EditBilletLength", "75");
        Find<QCheckBox>("RoundBillet")->click();
        EXPECT_EQ(Machine.Settings.EditBilletLength, "75");
        EXPECT_FLOAT_EQ(Machine.Settings.EditBilletLength.Number(), 75);
        Find<QPushButton>("CancelBtn")->click();
    });
    Window.OpenOnPage(SettingsPage::BilletSettings);
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(Machine.Settings.EditBilletLength, "200");
    EXPECT_FLOAT_EQ(Machine.Settings.EditBilletLength.Number(), 200);
    EXPECT_FALSE(Machine.Settings.RoundBillet);
    // Cancel has to refresh the edit too, not just the record, or the window would go on showing
    // 75.
    EXPECT_EQ(Text("EditBilletLength"), QStringLiteral("200"));
    EXPECT_FALSE(Machine.Folder.SettingsDialogShown);
}

TEST_F(OptionTabDlgTest, OkAppliesTheTypedLimits) {
    // Gives OK a machine file to save into, which is read back below.
    LoadTwoMachines();
    testing::WhileModal(Window, [&] {
        EXPECT_TRUE(Machine.Folder.SettingsDialogShown);
        EXPECT_EQ(Window.PageControl()->currentWidget(), Window.Page(SettingsPage::MachineSettings));
        Type("EditMinX", "500");
        Type("EditMaxX", "-50");
        Find<QPushButton>("OKBtn")->click();
    });
    Window.OpenOnPage(SettingsPage::MachineSettings);
    // The limits were typed the wrong way round: from 500 to -50 is a distance of 550, so the
    // range comes out positive whichever limit is larger.
    EXPECT_FLOAT_EQ(Machine.Values.TravelRanges.X, 550);
    EXPECT_EQ(MaxXInFile("Milling.Mch"), "-50");
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"tool number", "tooling", "new billet"}));
}

TEST_F(OptionTabDlgTest, TheMachineListChoosesAndDeletesMachineTypes) {
    LoadTwoMachines();
    Window.show();
    auto* list = Find<QListWidget>("FileListBox1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Milling.Mch"));
    QListWidgetItem* other = list->item(1);
    // The click goes to the viewport because that is the widget which receives a list's mouse
    // events, and visualItemRect gives its rectangle in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(other).center());
    EXPECT_EQ(Config.MachineFileName, "Other");
    EXPECT_EQ(Text("EditMachineFileName"), QStringLiteral("Other"));
    EXPECT_EQ(Text("EditMaxX"), QStringLiteral("321"));

    list->setCurrentRow(0);
    // Delete acts on the list's current row, so the question names Milling, the machine in row 0.
    QTest::keyClick(list, Qt::Key_Delete);  // the scripted box answers yes
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Delete the machine type Milling ?"});
    EXPECT_FALSE(platform::FileExists(DataFile("Milling.Mch")));
    // Guards the next line, where item(0) would be null in an empty list.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Other.Mch"));
    Window.reject();
}

TEST_F(OptionTabDlgTest, TheUnitsChoiceClosesAfterStartUpAndButtonsReshapeTheProgram) {
    auto* imperial = Find<QGroupBox>("UnitsOfMeasure1")->findChildren<QRadioButton*>().front();
    imperial->click();  // no set-up window: only the record follows
    EXPECT_EQ(Machine.Settings.UnitsOfMeasure1, 0);
    EXPECT_EQ(Config.MetricUnits, 1);
    Window.SetUnitsChoiceEnabled(false);
    EXPECT_FALSE(Find<QGroupBox>("UnitsOfMeasure1")->isEnabled());

    // The buttons work on the editor's program. The empty line at the end survives, because the
    // last line is kept whatever it holds.
    Editor.SetLines({"A", "", "", "B", ""});
    Find<QPushButton>("Remove_Empty_Lines_Button")->click();
    EXPECT_EQ(Editor.Lines(), (std::vector<std::string>{"A", "B", ""}));
    // The default character is "%", so a ";" in the result shows that the text in the edit is what
    // gets added. The empty last line gets none.
    Find("Add_Line_End_Character")->setText(QStringLiteral(";"));
    Find<QPushButton>("Add_Line_End_Character_Button")->click();
    EXPECT_EQ(Editor.Lines(), (std::vector<std::string>{"A;", "B;", ""}));
}

TEST_F(OptionTabDlgTest, TheTextsFollowTheCaptionStore) {
    // The window title is stored under the class name alone, a control's text under class and
    // control name, and a radio button under its group and its position. Positions count from 0,
    // so item 2 is the third button.
    Captions.Set("TOptionTabDlg", "Settings");
    Captions.Set(CaptionStore::Caption("TOptionTabDlg", "MachineSettings1"), "&Maschine");
    Captions.Set(CaptionStore::Caption("TOptionTabDlg", "Tooling"), "&Werkzeuge");
    Captions.Set(CaptionStore::Caption("TOptionTabDlg", "MinimumX"), "Min X");
    Captions.Set(CaptionStore::Caption("TOptionTabDlg", "Control_To_Pc_Group"), "Control To PC");
    Captions.Set(CaptionStore::Item("TOptionTabDlg", "DecimalPointGroup", 2), "Ignore");
    // The new texts are announced once after all of them are set, and the window that is already
    // built must then pick them up.
    Captions.Changed();
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(Window.PageControl()->tabText(0), QStringLiteral("&Maschine"));
    EXPECT_EQ(Window.PageControl()->tabText(3), QStringLiteral("&Werkzeuge"));
    EXPECT_EQ(Find<QLabel>("MinimumX")->text(), QStringLiteral("Min X"));
    EXPECT_EQ(Find<QGroupBox>("Control_To_Pc_Group")->title(), QStringLiteral("Control To PC"));
    EXPECT_EQ(Find<QGroupBox>("DecimalPointGroup")->findChildren<QRadioButton*>()[2]->text(), QStringLiteral("Ignore"));
}

}  // namespace
}  // namespace trunovo::shared
