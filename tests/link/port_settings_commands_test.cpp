// "Set DNC Comms" and "Set &Machine Comms Link" with the real port-options
// dialog, offscreen and scripted from inside its own event loop, on a
// machine type in a scratch folder: what each control of the dialog puts
// into the port's record and, in the order the settings files keep them,
// into the ".dnc" and ".dnf" lines; Cancel; the framed link being up; and
// the dialog itself (its port list, its help key, its look).
#include "link/port_settings_commands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QShortcut>

#include <functional>
#include <string>
#include <vector>

#include "link/ui/com_port_options.h"
#include "platform/paths.h"
#include "platform/serial_port.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/messages/shared_messages.h"
#include "support/control_image.h"

namespace trunovo::link {
namespace {

using Lines = std::vector<std::string>;
using shared::SerialPortSettings;

// Finds a control by its type and object name. A plain EXPECT is used because the fatal ASSERT
// macros need a function that returns void; a missing control is reported by name and comes back
// as null.
template <class T>
T* Control(TComPortOptions& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void Check(TComPortOptions& d, const char* name, bool on) { Control<QCheckBox>(d, name)->setChecked(on); }
// The button is picked by its place among the group's children, not by its name, so the order in
// the dialog matters: 0 none, 1 odd, 2 even, 3 mark, 4 space.
void Parity(TComPortOptions& d, int ordinal) {
    Control<QGroupBox>(d, "Paritys")->findChildren<QRadioButton*>()[ordinal]->click();
}
// The entry is found by the value stored with it, not by its text. A value that is not listed
// gives index -1, which clears the selection.
void Choose(TComPortOptions& d, const char* list, int value) {
    QComboBox* box = Control<QComboBox>(d, list);
    box->setCurrentIndex(box->findData(value));
}
// A click on a disabled button has no effect in Qt, so the dialog must have the button enabled at
// that moment.
void Press(TComPortOptions& d, const char* button) { Control<QPushButton>(d, button)->click(); }

// The real dialog is given a fixed list with one device, so what it shows does not depend on the
// ports of the computer running the tests.
struct PortCommands : ::testing::Test {
    shared::MachineTypeFixture F;
    TComPortOptions Dialog{[] { return std::vector<std::string>{"/dev/ttyS2"}; }};

    // An empty file name gives the data folder itself, which has to exist before a command can
    // write its settings there.
    PortCommands() { EXPECT_TRUE(platform::MakeFolders(F.DataFile(""))); }
    // The command runs with the dialog acted on while it is open.
    bool Run(bool dnc, const std::function<void(TComPortOptions&)>& act) {
        // The action is set up before the command is called, because the command does not return
        // until the dialog closes. Capturing act by reference holds for the same reason: the
        // dialog is finished before Run returns.
        testing::WhileModal(Dialog, [&] { act(Dialog); });
        return dnc ? SetParameters1Click(F.Context, Dialog) : SetMachineComms1Click(F.Context, Dialog);
    }
};

// The settings as the ports start, line by line as the files keep them.
const Lines kDncAtStart{"2", "2", "7", "1", "9600", "1", "1", "0", "\x13", "\x11"};
// The ten lines are, in order, COM number, parity, data bits, stop bits, baud, DTR, RTS, flow,
// XOff and XOn. The two ports start out differing in COM number, parity, data bits and baud.
const Lines kDnfAtStart{"1", "0", "8", "1", "19200", "1", "1", "0", "\x13", "\x11"};

// All choices are made on both ports. One that matches a port's start is a real change on the
// other: even parity is where the DNC port starts but not the framed link's, and no parity is the
// reverse.
TEST_F(PortCommands, EachChoiceOfTheDialogReachesThePortAndItsFileLine) {
    struct Case {
        const char* name;
        std::function<void(TComPortOptions&)> act;
        // Applies the same choice to the expected record. It does nothing for "no flow", as both
        // ports start without flow control.
        std::function<void(SerialPortSettings&)> record;
        // The index of the one file line that the choice changes, counted from 0, followed by its
        // new text.
        std::size_t line;
        std::string text;
    };
    using D = TComPortOptions;
    using S = SerialPortSettings;
    const Case cases[] = {
        {"parity none", [](D& d) { Parity(d, 0); }, [](S& s) { s.Parity = shared::SerialParity::None; }, 1, "0"},
        {"parity odd", [](D& d) { Parity(d, 1); }, [](S& s) { s.Parity = shared::SerialParity::Odd; }, 1, "1"},
        {"parity even", [](D& d) { Parity(d, 2); }, [](S& s) { s.Parity = shared::SerialParity::Even; }, 1, "2"},
        {"parity mark", [](D& d) { Parity(d, 3); }, [](S& s) { s.Parity = shared::SerialParity::Mark; }, 1, "3"},
        {"parity space", [](D& d) { Parity(d, 4); }, [](S& s) { s.Parity = shared::SerialParity::Space; }, 1, "4"},
        {"no flow", [](D& d) { Check(d, "SoftwareRcv", false); }, [](S&) {}, 7, "0"},
        {"flow on receive", [](D& d) { Check(d, "SoftwareRcv", true); },
         [](S& s) { s.Flow = shared::SoftwareFlow::Receive; }, 7, "1"},
        {"flow on transmit", [](D& d) { Check(d, "SoftwareXmit", true); },
         [](S& s) { s.Flow = shared::SoftwareFlow::Transmit; }, 7, "2"},
        {"flow both ways", [](D& d) { Check(d, "SoftwareXmit", true), Check(d, "SoftwareRcv", true); },
         [](S& s) { s.Flow = shared::SoftwareFlow::Both; }, 7, "3"},
        {"two stop bits", [](D& d) { Control<QRadioButton>(d, "TwoStopBits")->click(); },
         [](S& s) { s.StopBits = 2; }, 3, "2"},
        {"xoff S", [](D& d) { Control<QSpinBox>(d, "XOffChar")->setValue('S'); }, [](S& s) { s.XOffChar = 'S'; }, 8,
         "S"},
        {"xon Q", [](D& d) { Control<QSpinBox>(d, "XOnChar")->setValue('Q'); }, [](S& s) { s.XOnChar = 'Q'; }, 9, "Q"},
        {"COM 5", [](D& d) { Choose(d, "ComportList", 5); }, [](S& s) { s.ComNumber = 5; }, 0, "5"},
        {"38400 baud", [](D& d) { Choose(d, "BaudList", 38400); }, [](S& s) { s.Baud = 38400; }, 4, "38400"},
        {"5 data bits", [](D& d) { Choose(d, "DataBitsList", 5); }, [](S& s) { s.DataBits = 5; }, 2, "5"},
        {"DTR off", [](D& d) { Check(d, "DTR", false); }, [](S& s) { s.Dtr = false; }, 5, "0"},
        {"RTS off", [](D& d) { Check(d, "RTS", false); }, [](S& s) { s.Rts = false; }, 6, "0"},
    };
    for (const bool dnc : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(dnc ? "dnc " : "dnf ") + c.name);
            // Both records go back to their start, or the choice of one row would still stand in
            // the next.
            F.Machine.LinkPort = shared::LinkPortAtStart();
            F.Machine.MintPort = shared::MintPortAtStart();
            // The framed link's command reads this file before it opens the dialog. Left from the
            // row "COM 5", it would bring COM 5 back into "38400 baud", which expects COM 1.
            platform::DeleteFile(F.DataFile("Milling.dnf"));
            F.Neighbours.Calls.clear();
            EXPECT_TRUE(Run(dnc, [&](TComPortOptions& d) {
                c.act(d);
                Press(d, "OK");
            }));
            // The expectation is the starting record with one change, so the comparison also fails
            // if the dialog disturbs another setting. The file lines below are built the same way.
            SerialPortSettings expected = dnc ? shared::LinkPortAtStart() : shared::MintPortAtStart();
            c.record(expected);
            EXPECT_EQ(dnc ? F.Machine.LinkPort : F.Machine.MintPort, expected);
            Lines lines = dnc ? kDncAtStart : kDnfAtStart;
            lines[c.line] = c.text;
            EXPECT_EQ(F.ReadDataLines(dnc ? "Milling.dnc" : "Milling.dnf"), lines);
            // The port is closed before it takes the choice; the framed
            // link's port is closed by the read of its file first.
            EXPECT_EQ(F.Neighbours.Calls, dnc ? Lines{"close dnc"} : (Lines{"close dnf", "close dnf"}));
            // The other port is left alone.
            EXPECT_EQ(dnc ? F.Machine.MintPort : F.Machine.LinkPort,
                      dnc ? shared::MintPortAtStart() : shared::LinkPortAtStart());
        }
    }
    EXPECT_TRUE(F.Shown.Texts.empty()) << ::testing::PrintToString(F.Shown.Texts);
}

// Two settings are changed before Cancel, so a dialog that wrote its controls back regardless
// would be noticed. The command still returns true and the file gets the unchanged settings.
TEST_F(PortCommands, CancelKeepsThePortAndStillWritesTheFile) {
    // Before a machine type is chosen the files are the "Milling" ones.
    F.Config.MachineFileName.clear();
    for (const bool dnc : {true, false}) {
        F.Neighbours.Calls.clear();
        EXPECT_TRUE(Run(dnc, [](TComPortOptions& d) {
            Parity(d, 4);
            Control<QRadioButton>(d, "TwoStopBits")->click();
            Press(d, "Cancel");
        }));
        EXPECT_EQ(F.Machine.LinkPort, shared::LinkPortAtStart());
        EXPECT_EQ(F.Machine.MintPort, shared::MintPortAtStart());
        EXPECT_EQ(F.ReadDataLines(dnc ? "Milling.dnc" : "Milling.dnf"), dnc ? kDncAtStart : kDnfAtStart);
        // Only the read of the ".dnf" closes its port.
        EXPECT_EQ(F.Neighbours.Calls, dnc ? Lines{} : Lines{"close dnf"});
    }
    EXPECT_TRUE(F.Shown.Texts.empty());
}

TEST_F(PortCommands, TheFramedLinksSettingsStartFromItsFileAndAreLeftAloneWhileItIsUp) {
    // A ".dnf" written earlier is what the dialog starts from.
    F.WriteDataLines("Milling.dnf", {"3", "1", "7", "2", "4800", "0", "0", "3", "S", "Q"});
    // Taken from the dialog before OK is pressed, so it holds what the file brought in. Each of
    // the ten lines written above differs from the framed link's start, so none can pass as a
    // default.
    SerialPortSettings shown;
    EXPECT_TRUE(Run(false, [&](TComPortOptions& d) {
        shown = d.Settings();
        Press(d, "OK");
    }));
    EXPECT_EQ(shown.ComNumber, 3);
    EXPECT_EQ(shown.Baud, 4800);
    EXPECT_EQ(shown.Flow, shared::SoftwareFlow::Both);
    // Confirming without a change must carry the file's settings into the port's record whole,
    // including those not checked singly above.
    EXPECT_EQ(F.Machine.MintPort, shown);

    // While the link is up: no dialog, no message, no file, no port call.
    struct CountingDialog final : PortOptionsDialog {
        // Stands in for the real dialog, which would wait in its event loop if it were opened
        // here. It counts the calls and answers as if cancelled.
        std::optional<SerialPortSettings> Execute(const SerialPortSettings&) override {
            ++Shown;
            return std::nullopt;
        }
        int Shown = 0;
    } counting;
    // The run above has written this file. It must be gone first, or its presence afterwards would
    // say nothing about the refused command.
    ASSERT_TRUE(platform::DeleteFile(F.DataFile("Milling.dnf")));
    F.Neighbours.Calls.clear();
    // With the link up the command returns false before it reads the file, so not even the "close
    // dnf" of that read is recorded.
    F.Neighbours.LinkOn = true;
    EXPECT_FALSE(SetMachineComms1Click(F.Context, counting));
    EXPECT_EQ(counting.Shown, 0);
    EXPECT_FALSE(platform::FileExists(F.DataFile("Milling.dnf")));
    EXPECT_TRUE(F.Neighbours.Calls.empty());
    EXPECT_TRUE(F.Shown.Texts.empty());
}

TEST_F(PortCommands, AFileThatCannotBeWrittenIsReported) {
    struct Confirming final : PortOptionsDialog {
        // Accepts the settings just as they were offered and opens no window, which leaves the
        // writing of the file as the step that fails.
        std::optional<SerialPortSettings> Execute(const SerialPortSettings& port) override { return port; }
    } confirming;
    // The name leads out of the data folder; the command must answer with one message and false.
    F.Config.MachineFileName = "../Milling";
    EXPECT_FALSE(SetParameters1Click(F.Context, confirming));
    ASSERT_EQ(F.Shown.Texts.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // text begins with the message and leaves open what follows it.
    EXPECT_EQ(F.Shown.Texts[0].rfind(F.Messages.Text(shared::kMsgCannotBeWritten), 0), 0u) << F.Shown.Texts[0];
}

// Row n of the list is COM n + 1, so row 2 is COM 3, the one device reported as found, and row 3
// is not marked.
TEST(PortOptionsDialog, ListsEachComPortWithItsDeviceAndTheOneSetBeyondThem) {
    TComPortOptions dialog([] { return std::vector<std::string>{platform::ComDevicePath(3)}; });
    EXPECT_EQ(dialog.objectName(), "TComPortOptions");
    EXPECT_EQ(dialog.windowTitle(), "Serial Port Settings");
    SerialPortSettings port = shared::LinkPortAtStart();
    // COM 20 is not among the regular ports, so it is added as an entry of its own: 16 and 1 make
    // the 17 expected below.
    port.ComNumber = 20;
    port.Baud = 250000;
    // These checks do not run here but inside the Execute call further down, once the dialog is
    // open.
    testing::WhileModal(dialog, [&] {
        QComboBox* list = Control<QComboBox>(dialog, "ComportList");
        ASSERT_EQ(list->count(), 17);
        EXPECT_EQ(list->currentData().toInt(), 20);
        EXPECT_TRUE(list->itemText(2).startsWith("COM 3 "));
        EXPECT_TRUE(list->itemText(2).contains(QString::fromStdString(platform::ComDevicePath(3)) + "  (found)"));
        EXPECT_FALSE(list->itemText(3).contains("found"));
        // A rate the list lacks is kept, not replaced.
        EXPECT_EQ(Control<QComboBox>(dialog, "BaudList")->currentText(), "250000");
        Press(dialog, "OK");
    });
    const auto chosen = dialog.Execute(port);
    ASSERT_TRUE(chosen);
    // Neither the unlisted COM number nor the unlisted rate may be lost when the dialog is
    // confirmed.
    EXPECT_EQ(*chosen, port);

    // COM 0 is below the regular numbers, so it goes to the front of the list and is marked as
    // having no device. ShowSettings fills the controls without opening the dialog.
    port.ComNumber = 0;
    dialog.ShowSettings(port);
    EXPECT_EQ(dialog.ListedComNumbers().front(), 0);
    EXPECT_TRUE(Control<QComboBox>(dialog, "ComportList")->currentText().contains("(no device)"));
}

TEST(PortOptionsDialog, F1AsksForItsHelpAndItLooksAsItsControlImage) {
    // No devices are reported, so the picture compared below has no "found" marks that vary with
    // the computer.
    TComPortOptions dialog([] { return std::vector<std::string>{}; });
    int helps = 0;
    dialog.OnHelp = [&helps] { ++helps; };
    dialog.ShowSettings(shared::LinkPortAtStart());
    dialog.show();
    QShortcut* f1 = dialog.findChild<QShortcut*>();
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
    // The signal is raised directly, because a real key press would need the offscreen window to
    // have the keyboard focus.
    f1->activated();
    EXPECT_EQ(helps, 1);
    testing::ExpectControlImage(dialog.grab().toImage(), std::string(TRUNOVO_TEST_DATA) + "/link/cases/port_options",
                                "dnc_port_at_start");
    dialog.hide();
}

}  // namespace
}  // namespace trunovo::link
