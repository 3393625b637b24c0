#pragma once
// The whole program with its machine link's port on a pseudo-terminal, and
// a Mint controller played on the peer that moves its axes and answers from
// its move buffer.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/mint_controller.h"
#include "support/pty_peer.h"
#include "support/temp_folder.h"

namespace trunovo::app {

struct PtyMachineLinkProgram : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(copied);
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(peer.Ok());
        program.MachineLink().Port().SetDevicePath(peer.SlavePath());
        ASSERT_TRUE(program.MachineLink().Link().OpenPort()) << ::testing::PrintToString(boxes.Texts());
        peer.Listen();
    }
    // The frames on the line since the last call. Bytes are on the line
    // when the port's write returns, so the peer reads them at once.
    std::vector<std::string> NewFrames() {
        peer.ReadAvailable();
        std::vector<std::string> all = peer.FrameTexts();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    void TypeAndPress(const char* field, const char* text, const char* button) {
        auto* edit = Find<QLineEdit>(program, field);
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(QString::fromLatin1(text));
        Click(program, button);
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    testing::PtyPeer peer;
    std::size_t seen = 0;
};

// A controller on the peer that moves its axes and answers from its
// buffer, and the program linked to it.
struct PtyMachineLinkRun : PtyMachineLinkProgram {
    void SetUp() override {
        PtyMachineLinkProgram::SetUp();
        if (HasFatalFailure()) return;
        peer.OnFrame = [this](const testing::MintFrame& frame) {
            const std::string reply = controller.Answer(frame);
            if (!reply.empty()) peer.Send(reply);
        };
        MainWindow& window = program.Window();
        if (beforeControl) beforeControl();
        if (controlItem != nullptr) window.MenuItem(QString::fromLatin1(controlItem))->trigger();
        program.MachineType().Settings.HomeSwitches = false;
        if (!zShift.empty()) program.MachineType().Settings.EditZaxisShift = zShift;
        window.MenuItem(QStringLiteral("NextStep"))->trigger();
        window.MenuItem(QStringLiteral("Vuzu328Link"))->trigger();
        ASSERT_TRUE(program.Host().Switches().MachineLink);
    }
    // One poll of the controller, answered: while no program runs, the
    // position it reports becomes the tool's.
    void Poll() {
        link::MintLink& mint = program.MachineLink().Link();
        mint.Timer1().SetEnabled(true);
        mint.Timer1().Tick();
        ASSERT_TRUE(testing::WaitUntil([&] { return mint.State().EndOfAction; }));
    }
    // AUTO and the main window's Cycle Start.
    void StartRun(const std::vector<std::string>& lines) {
        program.Window().Editor()->SetLines(lines);
        Click(program, "AutoButton");
        Click(program, "go");
        ASSERT_TRUE(program.App().ProgramRunning);
        platform::RunTimers& timers = program.RunTimers();
        EXPECT_TRUE(timers.Vuzu328Timer.Enabled());
        EXPECT_FALSE(timers.MachineTimer.Enabled());
    }
    // One round of the program's timers: the driver's tick, the poll and
    // the command wait (each answered before the next), and the axes move
    // on by the counts given.
    void Round(int counts = 500) {
        program.RunTimers().Vuzu328Timer.Tick();
        link::MintLink& mint = program.MachineLink().Link();
        for (platform::Timer* timer : {&mint.Timer1(), &mint.Comms1Timer()}) {
            if (!timer->Tick()) continue;
            ASSERT_TRUE(testing::WaitUntil([&] { return mint.State().EndOfAction; }));
        }
        controller.Step(counts);
    }
    // The program's timers stepped until the run ends.
    void RunToTheEnd(const std::vector<std::string>& lines, int rounds) {
        StartRun(lines);
        if (HasFatalFailure()) return;
        for (int round = 0; round < rounds && program.App().ProgramRunning; ++round) {
            Round();
            if (HasFatalFailure()) return;
        }
        EXPECT_FALSE(program.App().ProgramRunning);
    }
    // The move frames among the frames on the line since the last look.
    std::vector<std::string> NewMoves() {
        std::vector<std::string> moves;
        for (const std::string& frame : NewFrames())
            if (IsMove(frame)) moves.push_back(frame);
        return moves;
    }
    static bool IsMove(const std::string& frame) {
        for (const char* move : {"W VA", "W MA", "W MR", "W CA"})
            if (frame.rfind(move, 0) == 0) return true;
        return false;
    }

    // The Control Type menu's item chosen before linking (none: the
    // control the program starts with), and a Z axis shift put in the
    // settings before linking (none: the shipped machine's own).
    const char* controlItem = nullptr;
    std::string zShift;
    // What the user did on the control the program starts with, before
    // the Control Type menu's item.
    std::function<void()> beforeControl;
    testing::MintController controller{false};
};

}  // namespace trunovo::app
