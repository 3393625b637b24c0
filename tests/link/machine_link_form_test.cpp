// The text-command link's window offscreen: what it is, what it shows of
// the link's records (control images at rest and linked with the guard
// open), and where its keys and bar go.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/run/run_control_fixture.h"
#include "link/morrel_link_fixture.h"
#include "link/ui/machine_link_form.h"
#include "support/control_image.h"

namespace trunovo::link {
namespace {

// Member order is construction order: morrel is built from line, clock, comms, messenger and
// neighbours, and form from morrel and spindle, so each must stay declared after what it uses.
// Destruction runs in reverse, so the window goes before the link it shows. The remaining
// arguments, such as messages, service, keys and controls, come from the base fixture.
struct LinkWindow : app::testing::RunControlFixture {
    // Set after the form is built and different from the bar's starting 100, so the override test
    // can tell a value the bar wrote from either start.
    LinkWindow() { controls.PendantFeedOverride = 75; }
    void Shot(const std::string& name) {
        testing::ExpectControlImage(form.grab().toImage(), std::string(TRUNOVO_TEST_DATA) + "/link/cases/link_form",
                                    name);
    }
    // The search covers nested children and needs both the object name and the type to match. It
    // returns null otherwise, so a name carried by another widget type also counts as absent.
    template <class T>
    T* Child(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }

    RecordingLine line;
    platform::ManualClock clock;
    std::vector<std::string> comms;
    shared::RecordingMessenger messenger;
    RecordingMorrelNeighbours neighbours;
    MorrelLink morrel{{line, clock, comms, messages, messenger, neighbours}, platform::TimerMode::Manual};
    interpreter::SpindleCoolantDisplay spindle;
    TMachineLinkForm form{morrel, service, {keys, spindle, controls}};
};

TEST(MachineLinkForm, IsAStayOnTopWindowWithTheLinksFieldsAndKeys) {
    LinkWindow w;
    EXPECT_EQ(w.form.windowTitle(), "CNC CONTROL PANEL");
    EXPECT_EQ(w.form.objectName(), "TMachineLinkForm");
    EXPECT_TRUE(w.form.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_EQ(w.form.ComboBox1()->count(), 2);
    EXPECT_EQ(w.form.ComboBox1()->itemText(0), "COM 1");
    EXPECT_EQ(w.form.ComboBox1()->itemText(1), "COM 2");
    EXPECT_EQ(w.form.ComboBox1()->currentText(), "COM 2");
    EXPECT_EQ(w.form.Wait()->text(), "10");
    EXPECT_EQ(w.form.FeedOverRide()->minimum(), 1);
    EXPECT_EQ(w.form.FeedOverRide()->maximum(), 150);
    EXPECT_EQ(w.form.FeedOverRide()->value(), 100);
    // Lookups are by exact, case-sensitive object name, so odd spellings such as Speedlabel and
    // SpindleoN are part of what is checked.
    for (const char* name : {"SendString", "LastSent", "ReturnString", "JogIncValue"})
        EXPECT_NE(w.Child<QLineEdit>(name), nullptr) << name;
    for (const char* name : {"EmergencyStop", "GuardOpen", "HomeAxes", "DatumOnX", "DatumOnY", "DatumOnZ"})
        EXPECT_NE(w.Child<QCheckBox>(name), nullptr) << name;
    for (const char* name : {"ExtractorLamp", "VacuumLamp", "LinkLamp", "FeedLabel", "ToolLabel", "Speedlabel"})
        EXPECT_NE(w.Child<QLabel>(name), nullptr) << name;
    for (const char* name : {"MachineLinkButton", "ResetButton", "ExtractorButton", "VacuumButton", "PlusX", "MinusX",
                             "PlusY", "MinusY", "PlusZ", "MinusZ", "CycleStart", "CancelCycle", "SpindleoN",
                             "SpindleOff", "TrvrsOff", "TrvrsOn", "Z_AxisButton"})
        EXPECT_NE(w.form.Key(name), nullptr) << name;
    EXPECT_NE(w.Child<QPlainTextEdit>("Memo1"), nullptr);
    EXPECT_NE(w.form.CommsArray(), nullptr);
}

TEST(MachineLinkForm, ShowsTheLinkAtRestAndLinkedWithTheGuardOpen) {
    LinkWindow w;
    // A child counts as visible only when its window is shown too, so without this the hidden-key
    // check below would pass for the wrong reason.
    w.form.show();
    w.form.ShowForm(false);
    EXPECT_FALSE(w.form.Key("ExtractorButton")->isVisible());
    EXPECT_FALSE(w.Child<QLabel>("LinkLamp")->isEnabled());
    w.Shot("at_rest");

    // Linked to a router whose guard is open, with commands waiting and a
    // cycle running.
    w.form.ShowForm(true);
    ASSERT_TRUE(w.morrel.SwitchLink(true));
    // A reference, so the writes below land in the link's own records rather than in a copy.
    MorrelLinkRecords& r = w.morrel.Records();
    r.LastSent = "xz?";
    r.ReturnString = "X12345 Y-2000 Z500 go";
    r.GuardOpen = true;
    r.Memo[0] = "Close the door guard ";
    r.Memo[1] = "To continue!!";
    w.morrel.ExtractorButtonClick();
    w.morrel.JogIncrementChanged("   0.500", 0.5f);
    // Key and spindle states are written straight into the objects the form was given, which sets
    // up a running cycle without running one.
    w.keys[shared::RunPanel::MachineLink] = {false, true, true};
    w.spindle.Link = {false, true};
    w.form.SetText(motion::ReadoutField::FeedLabel, "400");
    // The records were changed behind the form's back, so this must follow the last write and come
    // before the widgets are read.
    w.form.ShowRecords();
    EXPECT_TRUE(w.form.Key("ExtractorButton")->isVisible());
    EXPECT_TRUE(w.Child<QLabel>("LinkLamp")->isEnabled());
    EXPECT_TRUE(w.Child<QLabel>("ExtractorLamp")->isEnabled());
    EXPECT_FALSE(w.Child<QLabel>("VacuumLamp")->isEnabled());
    EXPECT_TRUE(w.Child<QCheckBox>("GuardOpen")->isChecked());
    EXPECT_EQ(w.Child<QPlainTextEdit>("Memo1")->toPlainText(), "Close the door guard \nTo continue!!");
    // The extractor's M08 heads the queue and the jog increment's commands follow it; the 0.5
    // increment ends up as 50 in the last one, Z50.
    ASSERT_EQ(w.form.CommsArray()->count(), 4);
    EXPECT_EQ(w.form.CommsArray()->item(0)->text(), "M08");
    EXPECT_EQ(w.form.CommsArray()->item(3)->text(), "(G100) Z50");
    // The field shows the text handed over with the increment, leading spaces included, not a
    // reformatted 0.5.
    EXPECT_EQ(w.Child<QLineEdit>("JogIncValue")->text(), "   0.500");
    EXPECT_FALSE(w.form.Key("CycleStart")->isEnabled());
    EXPECT_TRUE(w.form.Key("CancelCycle")->isEnabled());
    EXPECT_FALSE(w.form.Key("SpindleoN")->isEnabled());
    EXPECT_EQ(w.form.Text(motion::ReadoutField::FeedLabel), "400");
    EXPECT_EQ(w.form.Text(motion::ReadoutField::XLabel), "");
    w.Shot("linked_guard_open");
}

TEST(MachineLinkForm, ItsKeysGoToTheLinkAndItsBarToThePendantsOverride) {
    LinkWindow w;
    w.form.show();
    // The same key links and unlinks: this click turns the link on and the later one turns it off.
    w.form.Key("MachineLinkButton")->click();
    EXPECT_TRUE(w.morrel.Linked());
    EXPECT_TRUE(w.neighbours.Ticked);
    w.form.Key("ResetButton")->click();
    EXPECT_EQ(w.comms, (std::vector<std::string>{"mill", "contin", "xz?"}));
    // The test makes no ShowRecords call here, so the key press itself has to bring the list up to
    // date.
    EXPECT_EQ(w.form.CommsArray()->count(), 3);
    // The port cannot change while linked.
    w.form.ComboBox1()->activated(0);
    EXPECT_EQ(w.messenger.Texts.size(), 1u);
    EXPECT_EQ(w.form.ComboBox1()->currentText(), "COM 2");
    w.form.Key("MachineLinkButton")->click();
    EXPECT_FALSE(w.morrel.Linked());
    w.form.ComboBox1()->activated(0);
    // Index 0 is COM 1 and the wait field still holds its initial 10, giving COM 1|10. The single
    // entry also shows that the attempt made while linked wrote nothing.
    EXPECT_EQ(w.neighbours.Written, (std::vector<std::string>{"COM 1|10"}));

    // A bar signals only a real change within its range; 130 lies inside 1 to 150 and differs from
    // 100.
    w.form.FeedOverRide()->setValue(130);
    EXPECT_EQ(w.controls.PendantFeedOverride, 130);
}

TEST(MachineLinkForm, TheRapidAndJogKeysAreThePanelsOwn) {
    LinkWindow w;
    w.form.show();
    // Just one of the pair shows at a time: TrvrsOff while RapidMove is 0, TrvrsOn while it is 1.
    // Clicking the visible one flips the state and swaps them.
    EXPECT_TRUE(w.form.Key("TrvrsOff")->isVisible());
    EXPECT_FALSE(w.form.Key("TrvrsOn")->isVisible());
    w.form.Key("TrvrsOff")->click();
    EXPECT_EQ(w.state.RapidMove, 1);
    EXPECT_TRUE(w.form.Key("TrvrsOn")->isVisible());
    EXPECT_FALSE(w.form.Key("TrvrsOff")->isVisible());
    w.form.Key("TrvrsOn")->click();
    EXPECT_EQ(w.state.RapidMove, 0);
    // The group's 0.10 item: a tenth of a millimetre.
    w.Child<QRadioButton>("JogGroup3")->click();
    EXPECT_FLOAT_EQ(w.jog.JogIncrement, 0.1f);
}

}  // namespace
}  // namespace trunovo::link
