// DNC transfer in the whole program: COM 2 of the ".dnc" settings is a
// pseudo-terminal whose other end plays the machine control. The File
// menu frames the editor's program, the "DNC Link" menu sends it and takes
// one in, and the File menu puts the received lines into the editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "link/link_messages.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "shared/settings/settings_dialog.h"
#include "shared/ui/option_tab_dlg.h"
#include "support/pty_peer.h"

namespace trunovo::app {
namespace {

struct PtyDncLinkProgram : StartedProgramTest {
    void SetUp() override {
        ASSERT_TRUE(peer.Ok());
        ::setenv("TRUNOVO_COM2", peer.SlavePath().c_str(), 1);
        StartedProgramTest::SetUp();
    }
    void TearDown() override { ::unsetenv("TRUNOVO_COM2"); }
    // The program's time on by a millisecond: the send timer's tick, and
    // the bytes on the line taken by the peer.
    void Step() {
        ProgramDncLink& d = Program->DncLink();
        d.ManualClock().Advance(1);
        if (d.ManualClock().MonotonicMs() % link::kSendTimerMs == 0) d.Link().SendTimer().Tick();
        QCoreApplication::processEvents();
    }
    bool Shown(const std::string& text) const {
        const auto texts = Boxes.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::string Text(int number) const { return Program->Messages().Text(number); }

    testing::PtyPeer peer;
};

TEST_F(PtyDncLinkProgram, TheEditorsProgramIsSentAndAReceivedOneTakenIntoTheEditor) {
    MainPanelWidgets& panels = *Program->Window().Panels();
    panels.MainEditor()->SetLines({"G00 X0", "", "M30"});
    Trigger("CncEditorRS2321");
    EXPECT_EQ(panels.SecondEditor()->Lines(), (std::vector<std::string>{"%", "G00 X0", "M30", "%"}));

    Trigger("Sendfile1");
    link::DncLink& dnc = Program->DncLink().Link();
    ASSERT_TRUE(dnc.Rs232Pellith().IsOpen()) << ::testing::PrintToString(Boxes.Texts());
    peer.Listen();
    for (int k = 0; k < 5000 && !Shown(Text(link::kMsgProgramSent)); ++k) Step();
    const std::string sent = "%\r\nG00 X0\r\nM30\r\n%\r\n";
    ASSERT_TRUE(testing::WaitUntil([&] {
        peer.ReadAvailable();
        return peer.Received().size() >= sent.size();
    }));
    EXPECT_EQ(peer.Received(), sent);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Text(link::kMsgProgramSent)});

    Boxes.Clear();
    Trigger("receivefile1");
    peer.Send("%\nG01 X5\r\nM30\r\n%");
    ASSERT_TRUE(testing::WaitUntil([&] { return Shown(Text(link::kMsgProgramReceived)); }));
    panels.MainEditor()->setFocus();
    Program->Files().State().ActiveEditor = 0;
    Trigger("Rs232CncEditor1");
    EXPECT_EQ(panels.MainEditor()->Lines(), (std::vector<std::string>{"G01 X5", "M30"}));
    // The link window's list shows the lines the transfer holds.
    EXPECT_EQ(Program->MorrelLink().Form().CommsArray()->count(), 2);
}

// The window's two ports are never open together: a transfer switches the
// text link off through its own item, the text link going on closes the
// DNC port (cancelling the reception), and a machine load closes it too.
// The Heidenhain panel's keypad item makes the port's bytes key codes.
TEST_F(PtyDncLinkProgram, TheTwoPortsOfTheLinkWindowAreKeptApart) {
    QAction* textLink = Program->Window().MenuItem(QStringLiteral("MachineLink1"));
    ProgramMorrelLink& morrel = Program->MorrelLink();
    link::DncLink& dnc = Program->DncLink().Link();
    Trigger("MachineLink1");
    ASSERT_TRUE(morrel.Port().IsOpen()) << ::testing::PrintToString(Boxes.Texts());

    Trigger("receivefile1");
    EXPECT_FALSE(textLink->isChecked());
    EXPECT_FALSE(Program->Host().Switches().MachineLink1);
    EXPECT_FALSE(morrel.Link().MorrelTimer().Enabled());
    EXPECT_FALSE(morrel.Port().IsOpen());
    EXPECT_TRUE(dnc.Rs232Pellith().IsOpen());
    EXPECT_TRUE(dnc.Receiving());

    Trigger("MachineLink1");
    EXPECT_TRUE(textLink->isChecked());
    EXPECT_FALSE(dnc.Rs232Pellith().IsOpen());
    EXPECT_FALSE(dnc.Receiving());
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Text(link::kMsgReceiveCancelled)});
    Trigger("MachineLink1");
    EXPECT_FALSE(morrel.Port().IsOpen());

    QAction* keypad = Program->HeidenhainParts().Window().PellithLinkItem();
    keypad->setEnabled(true);
    keypad->trigger();
    EXPECT_TRUE(keypad->isChecked());
    EXPECT_TRUE(dnc.KeypadLinkOn());
    EXPECT_TRUE(Program->DncLink().PellithTimer().Enabled());
    peer.Send("\x25");
    ASSERT_TRUE(testing::WaitUntil([&] { return dnc.Keypad().PendingKeyCode == 37; }));
    keypad->trigger();
    EXPECT_FALSE(dnc.KeypadLinkOn());
    EXPECT_FALSE(Program->DncLink().PellithTimer().Enabled());
    // The Heidenhain panel's item leaves the port open; a machine load
    // closes it.
    EXPECT_TRUE(dnc.Rs232Pellith().IsOpen());
    Trigger("FanucTurn1");
    EXPECT_FALSE(dnc.Rs232Pellith().IsOpen());
}

using DncLinkProgram = StartedProgramTest;

// "RS232 Options" shows the settings pages whose own menu items are
// offered, and opens on its page.
TEST_F(DncLinkProgram, RS232OptionsShowsOnlyThePagesWhoseItemsAreVisible) {
    MainWindow& w = Program->Window();
    for (const char* item : {"RS232Options1", "ToolOffsets1", "MachineControl1"})
        w.MenuItem(QString::fromLatin1(item))->setVisible(true);
    for (const char* item : {"MachineSettings1", "SelectTooling1", "BilletSettings1"})
        w.MenuItem(QString::fromLatin1(item))->setVisible(false);
    shared::TOptionTabDlg& dialog = Program->OptionTabDlg();
    using P = shared::SettingsPage;
    std::vector<bool> shown;
    int current = -1;
    bool modal = false;
    QTimer::singleShot(0, &dialog, [&] {
        modal = dialog.isModal() && dialog.isVisible();
        for (P page : {P::MachineSettings, P::BilletSettings, P::ToolOffsets, P::SelectTooling, P::MachineControl,
                       P::RS232Options})
            shown.push_back(dialog.PageControl()->isTabVisible(static_cast<int>(page)));
        current = dialog.PageControl()->currentIndex();
        dialog.reject();
    });
    Trigger("RS232Options1");
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, true, true}));
    EXPECT_EQ(current, static_cast<int>(P::RS232Options));
}

}  // namespace
}  // namespace trunovo::app
