// The text-command link in the whole program, against a Morrel controller
// played on a pseudo-terminal that COM 2 is mapped to: the Morrel menu's
// item brings the link and its window up, the main window's M field and
// the window's Reset reach the controller, and unticking closes the line.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include <unistd.h>

#include "app/editor/program_widgets.h"
#include "app/ui/main_window.h"
#include "platform/paths.h"
#include "services/run/run_control_state.h"
#include "support/copy_tree.h"
#include "support/pty_peer.h"

namespace trunovo::app {

using services::kModeAuto;
namespace {

struct PtyMorrelLinkProgram : StartedProgramTest {
    void SetUp() override {
        // The link file of the shipped installation, before the start reads it.
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "Machine Tools", Dir.Path()));
        StartedProgramTest::SetUp();
        ASSERT_TRUE(peer.Ok());
        Program->MorrelLink().Port().SetDevicePath(peer.SlavePath());
    }
    // The program's time on by a millisecond; the peer answers every
    // command it has seen whole with its echo, " ok" and DC1.
    void Step() {
        ProgramMorrelLink& m = Program->MorrelLink();
        m.ManualClock().Advance(1);
        if (m.ManualClock().MonotonicMs() % link::kMorrelTimerMs == 0) m.Link().MorrelTimer().Tick();
        peer.ReadAvailable();
        const std::string& in = peer.Received();
        for (std::size_t cr = in.find('\r', seen); cr != std::string::npos; cr = in.find('\r', seen)) {
            commands.push_back(in.substr(seen, cr - seen));
            seen = cr + 1;
        }
        // Answered once the command's last pause is over, so the link
        // takes the answer as soon as the port announces it.
        const link::MorrelLink& l = m.Link();
        if (answered < commands.size() && !l.Sending() && !l.Records().ReplyReceived) {
            peer.Send(commands[answered++] + " ok\x11");
            ASSERT_TRUE(testing::WaitUntil([&] { return l.Records().ReplyReceived; }));
        }
    }
    bool RunUntilSeen(const std::string& command, int boundMs = 10000) {
        for (int k = 0; k < boundMs && !HasFatalFailure(); ++k) {
            if (std::find(commands.begin(), commands.end(), command) != commands.end()) return true;
            Step();
        }
        return false;
    }

    testing::PtyPeer peer;
    std::size_t seen = 0;
    std::size_t answered = 0;
    std::vector<std::string> commands;
};

TEST_F(PtyMorrelLinkProgram, TheMenuItemLinksTheMFieldAndResetReachTheControllerAndUntickingClosesTheLine) {
    QAction* item = Program->Window().MenuItem(QStringLiteral("MachineLink1"));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(Program->Window().Menu(QStringLiteral("MorrelMachine1")), nullptr);
    item->trigger();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Program->Host().Switches().MachineLink1);
    EXPECT_TRUE(Program->MorrelLink().Form().isVisible());
    EXPECT_EQ(Program->MorrelLink().Form().windowTitle(), QStringLiteral("CNC CONTROL PANEL"));
    EXPECT_TRUE(Program->MorrelLink().Port().IsOpen());
    ASSERT_TRUE(RunUntilSeen("xz?"));

    auto* field = Find<QLineEdit>(*Program, "McodeLabel");
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("3"));
    Click(*Program, "Mbutton");
    ASSERT_TRUE(RunUntilSeen("M03"));

    Program->MorrelLink().Form().Key("ResetButton")->click();
    EXPECT_EQ(Program->App().MachineMode, kModeAuto);
    ASSERT_TRUE(RunUntilSeen("contin"));
    const auto mill = std::find(commands.begin(), commands.end(), "mill");
    ASSERT_NE(mill, commands.end());
    EXPECT_EQ(*(mill + 1), "contin");

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Program->Host().Switches().MachineLink1);
    EXPECT_FALSE(Program->MorrelLink().Port().IsOpen());
    peer.ReadAvailable();
    EXPECT_TRUE(peer.SawEio());
}

TEST_F(PtyMorrelLinkProgram, APortThatCannotBeOpenedLeavesTheItemUntickedWithTheDeviceNamed) {
    Program->MorrelLink().Port().SetDevicePath(Dir.Path() + "/no-such-device");
    QAction* item = Program->Window().MenuItem(QStringLiteral("MachineLink1"));
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Program->Host().Switches().MachineLink1);
    ASSERT_EQ(Boxes.Texts().size(), 1u);
    EXPECT_NE(Boxes.Texts()[0].find("no-such-device"), std::string::npos) << Boxes.Texts()[0];
}

TEST_F(PtyMorrelLinkProgram, ThePortChoiceIsKeptInTheLinkFileAndReadBackAtTheNextStart) {
    // The shipped file: COM 2 at 10 ms.
    EXPECT_EQ(Program->MorrelLink().Link().Records().ComNumber, 2);
    link::TMachineLinkForm& form = Program->MorrelLink().Form();
    form.Wait()->setText(QStringLiteral("20"));
    form.Wait()->textEdited(QStringLiteral("20"));
    form.ComboBox1()->activated(0);
    EXPECT_EQ(Program->MorrelLink().Link().Records().ComNumber, 1);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    Program.reset();
    Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(Program->Start());
    EXPECT_EQ(Program->MorrelLink().Link().Records().ComNumber, 1);
    EXPECT_EQ(Program->MorrelLink().Link().Records().Wait, "20");
    EXPECT_EQ(Program->MorrelLink().Form().ComboBox1()->currentText(), QStringLiteral("COM 1"));
}

TEST_F(PtyMorrelLinkProgram, AFileThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(platform::DeleteFile(Dir.Path() + "/Machine Tools/Morrel.Lnk"));
    ASSERT_EQ(::rmdir((Dir.Path() + "/Machine Tools").c_str()), 0);
    Program->MorrelLink().Form().ComboBox1()->activated(0);
    ASSERT_EQ(Boxes.Texts().size(), 1u);
    EXPECT_NE(Boxes.Texts()[0].find("Morrel.Lnk"), std::string::npos) << Boxes.Texts()[0];
}

}  // namespace
}  // namespace trunovo::app
