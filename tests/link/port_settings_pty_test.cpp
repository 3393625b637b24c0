// "Set DNC Comms" reaches the line: the settings chosen in the dialog are
// the ones the DNC port opens with, as a pseudo-terminal's peer reads them
// back from its end.
#include <gtest/gtest.h>

#include <termios.h>

#include <QComboBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "link/dnc_link.h"
#include "link/port_settings_commands.h"
#include "link/ui/com_port_options.h"
#include "platform/paths.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/messages/modal_dialog_helper.h"
#include "support/pty_peer.h"

namespace trunovo::link {
namespace {

// The DNC link takes its port's settings from the machine type's record.
class MachineTypeDncNeighbours final : public DncLinkNeighbours {
public:
    // The port settings are held by reference, not copied, so the object passed in must outlive
    // this one and later changes to it show through LinkPortSettings.
    explicit MachineTypeDncNeighbours(const shared::SerialPortSettings& port) : port_(port) {}
    shared::SerialPortSettings LinkPortSettings() const override { return port_; }
    const shared::MachineSettings& Settings() const override { return settings_; }
    shared::EditorLines& MainEditor() override { return main_; }
    shared::EditorLines& SecondEditor() override { return second_; }
    shared::EditorLines& ActiveEditor() override { return main_; }

private:
    const shared::SerialPortSettings& port_;
    shared::MachineSettings settings_;
    shared::PlainEditorLines main_, second_;
};

TEST(PtyPortSettings, TheDncPortOpensWithWhatSetDncCommsChose) {
    testing::PtyPeer peer;
    ASSERT_TRUE(peer.Ok());
    shared::MachineTypeFixture f;
    ASSERT_TRUE(platform::MakeFolders(f.DataFile("")));
    TComPortOptions dialog([] { return std::vector<std::string>{}; });
    // The steps are handed over before the dialog opens, because SetParameters1Click below returns
    // only after OK has been clicked.
    testing::WhileModal(dialog, [&dialog] {
        auto* bauds = dialog.findChild<QComboBox*>("BaudList");
        // The rate is looked up by the item's data, not its text. findData gives -1 when there is
        // no match, which would leave the list with nothing selected.
        bauds->setCurrentIndex(bauds->findData(19200));
        dialog.findChild<QRadioButton*>("TwoStopBits")->click();
        dialog.findChild<QCheckBox*>("SoftwareXmit")->setChecked(true);
        dialog.findChild<QCheckBox*>("SoftwareRcv")->setChecked(true);
        dialog.findChild<QPushButton*>("OK")->click();
    });
    ASSERT_TRUE(SetParameters1Click(f.Context, dialog));
    // The last two entries are the stop and start characters, 0x13 and 0x11, which must reappear
    // below as VSTOP and VSTART.
    EXPECT_EQ(f.ReadDataLines("Milling.dnc"),
              (std::vector<std::string>{"2", "2", "7", "2", "19200", "1", "1", "3", "\x13", "\x11"}));

    platform::ManualClock clock;
    std::vector<std::string> comms;
    MachineTypeDncNeighbours neighbours(f.Machine.LinkPort);
    DncLink link({clock, comms, f.Messages, f.Shown, neighbours}, platform::TimerMode::Manual);
    // The port has to be pointed at the pseudo-terminal before ReceiveFile1Click, which is the
    // step expected to open it.
    link.Rs232Pellith().SetDevicePath(peer.SlavePath());
    link.ReceiveFile1Click();
    ASSERT_TRUE(link.Rs232Pellith().IsOpen()) << ::testing::PrintToString(f.Shown.Texts);
    // Both ends of a pseudo-terminal share one set of line attributes, so the peer sees what the
    // port set. They are read while the port is still open.
    const termios t = peer.Attributes();
    // cfgetospeed returns a speed code, which need not equal the number 19200, so it is compared
    // with B19200.
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    // IXON makes output obey the stop and start characters, and IXOFF sends them to hold back
    // input, so both directions are checked.
    EXPECT_TRUE(t.c_iflag & IXON);
    EXPECT_TRUE(t.c_iflag & IXOFF);
    EXPECT_EQ(t.c_cc[VSTART], '\x11');
    EXPECT_EQ(t.c_cc[VSTOP], '\x13');

    link.CancelComms1Click();
    link.ClosePort();
    EXPECT_FALSE(link.Rs232Pellith().IsOpen());
}

}  // namespace
}  // namespace trunovo::link
