// Faults of the line and of the controller during a linked run, against a
// Mint controller played on a pseudo-terminal: each ends the run with the
// system's message, leaves the window usable and sends the machine nothing
// more of the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <cstdio>

#include "app/link/machine_link_fixture.h"
#include "link/link_messages.h"
#include "shared/text/text_clean.h"

namespace trunovo::app {
namespace {

struct PtyLinkFaults : PtyMachineLinkRun {
    platform::ManualClock& LinkClock() { return static_cast<platform::ManualClock&>(program.MachineLink().Clock()); }
    // Runs until the frame has gone to the controller.
    bool RunUntilSent(const std::string& frame, int rounds = 400) {
        for (int round = 0; round < rounds && !HasFatalFailure(); ++round) {
            peer.ReadAvailable();
            const std::vector<std::string> all = peer.FrameTexts();
            if (std::find(all.begin(), all.end(), frame) != all.end()) return true;
            Round();
        }
        return false;
    }
    // Polls without answers until the link gives the controller up.
    void RaiseTimeOut() {
        peer.HoldReplies(true);
        for (int lapse = 0; lapse < 40 && !boxes.AlarmShown(); ++lapse) {
            LinkClock().Advance(250);
            program.MachineLink().Link().Timer1().Tick();
        }
        ASSERT_TRUE(boxes.AlarmShown());
    }
    // The window after the run: menus and mode keys usable, no alarm over
    // them, nothing left of the run in the queue.
    void ExpectWindowUsable() {
        EXPECT_FALSE(program.App().ProgramRunning);
        EXPECT_FALSE(boxes.AlarmShown());
        for (const char* name : {"File1", "Edit1", "Options1", "Tooling1", "EditButton", "AutoButton", "JogButton"})
            EXPECT_TRUE(program.RunControls().IsEnabled(name)) << name;
        for (const char* name : {"File1", "Edit1", "Options1", "Tooling1"}) {
            QMenu* menu = program.Window().Menu(QString::fromLatin1(name));
            ASSERT_NE(menu, nullptr) << name;
            EXPECT_TRUE(menu->menuAction()->isEnabled()) << name;
        }
        EXPECT_EQ(program.Simulation().Queue().Count(), 0u);
    }
    static std::string Millimetres(long counts) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(counts) / 200.0);
        return text;
    }

    const std::vector<std::string> square{"G00 X20. Y20. Z5.", "G01 Z1. F100.", "X60.", "Y60.", "X20.", "Y20.", "M30"};
};

// The controller's end of the line goes away while the machine cuts:
// RESET with the message as the run's status, the time-out alarm closed,
// and the read-outs where the controller last said the tool was, not where
// the program has got to.
TEST_F(PtyLinkFaults, ALostLineEndsTheRunAsARefusedCommandDoes) {
    StartRun(square);
    if (HasFatalFailure()) return;
    // Y60 has gone into the controller's buffer behind X60.
    ASSERT_TRUE(RunUntilSent("W VA6 12000,12000,200"));
    // The controller stands where it is and says so once more.
    Round(0);
    const std::array<long, 3> confirmed = controller.Position();
    ASSERT_NE(confirmed[0], 12000);
    RaiseTimeOut();
    if (HasFatalFailure()) return;
    boxes.Clear();
    peer.CloseMaster();
    ASSERT_TRUE(testing::WaitUntil([&] { return !program.Host().Switches().MachineLink; }));

    const std::string lost = program.Messages().Text(link::kMsgLineLost);
    EXPECT_EQ(program.Interpreter().RunStatusText.rfind(lost, 0), 0u) << program.Interpreter().RunStatusText;
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().front().rfind(lost, 0), 0u) << boxes.Texts().front();
    ExpectWindowUsable();
    const auto& shown = program.Display().Shown.PositionText;
    EXPECT_EQ(shared::RemoveBlanks(shown.X), Millimetres(confirmed[0]));
    EXPECT_EQ(shared::RemoveBlanks(shown.Y), Millimetres(confirmed[1]));
    EXPECT_EQ(shared::RemoveBlanks(shown.Z), Millimetres(confirmed[2]));
}

// The pendant's Spindle Off pressed during a linked run while a write
// frame gives the controller its 50 ms: message 212 opens once that
// exchange has ended, and the link goes on polling while it is open, so no
// false time-out comes up behind it.
TEST_F(PtyLinkFaults, ABoxAskedForInsideAFrameExchangeOpensAfterItAndThePollGoesOn) {
    StartRun(square);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntilSent("W VA6 4000,4000,1000"));
    link::MintLink& mint = program.MachineLink().Link();
    bool pressed = false;
    LinkClock().OnWait = [&](int) {
        if (pressed || !mint.Sender().Waiting()) return;
        pressed = true;
        program.Pendant().SpindleOffClick();
    };
    const std::string refused = program.Messages().Text(212);
    bool openedInsideExchange = true;
    int polls = 0;
    boxes.OnShow([&](const platform::ScriptedResponder::Shown& shown) {
        if (shown.text != refused) return;
        openedInsideExchange = mint.Sender().InExchange();
        // Three seconds with the box open, the poll ticking.
        NewFrames();
        for (int tick = 0; tick < 30; ++tick) {
            LinkClock().Advance(100);
            mint.Timer1().Tick();
            testing::WaitUntil([&] { return mint.State().EndOfAction; }, 2000);
        }
        for (const std::string& frame : NewFrames())
            if (frame.rfind("R ", 0) == 0) ++polls;
    });
    for (int round = 0; round < 50 && !pressed; ++round) Round();
    LinkClock().OnWait = nullptr;
    boxes.OnShow(nullptr);
    ASSERT_TRUE(pressed);
    const std::vector<std::string> texts = boxes.Texts();
    ASSERT_NE(std::find(texts.begin(), texts.end(), refused), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_FALSE(openedInsideExchange);
    EXPECT_GE(polls, 10);
    EXPECT_FALSE(program.LinkAlarm().TimeOut);
    EXPECT_FALSE(boxes.AlarmShown());
}

// What the controller's end of the line sends in place of its answer to a
// poll, once the machine is cutting, and what the program says then.
struct BadAnswer {
    const char* Name;
    std::string Bytes;
    int Message;
};

// Garbage that ends like a reply, half a position reply and then silence,
// and a line far longer than any reply: each ends the run through RESET
// with the system's message as its status (and in a box, or as the
// time-out alarm for the silence), leaves the window usable, and sends the
// machine no move after it. Once the controller answers again, the next
// Cycle Start runs.
TEST_F(PtyLinkFaults, ABadAnswerFromTheMachineEndsTheRunWithItsMessage) {
    const BadAnswer cases[] = {
        {"garbage bytes", "\x01#q?!~ garbage\x03", link::kMsgReplyNotUnderstood},
        {"a half frame then silence", "zz1200,34", link::kMsgMachineSilent},
        {"a very long line", std::string(2000, 'A'), link::kMsgReplyTooLong},
    };
    for (const BadAnswer& bad : cases) {
        SCOPED_TRACE(bad.Name);
        StartRun(square);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntilSent("W VA6 4000,4000,1000"));
        // The next poll gets the bad answer, and every frame after it
        // silence; what is sent once the run has ended is kept.
        bool answered = false;
        std::vector<std::string> afterFault;
        peer.OnFrame = [&](const testing::MintFrame& frame) {
            if (answered) {
                if (!program.App().ProgramRunning) afterFault.push_back(frame.Describe());
                return;
            }
            if (frame.FrameKind != testing::MintFrame::Kind::Read) return;
            answered = true;
            peer.Send(bad.Bytes);
        };
        link::MintLink& mint = program.MachineLink().Link();
        for (int lapse = 0; lapse < 80 && program.App().ProgramRunning; ++lapse) {
            LinkClock().Advance(250);
            mint.Timer1().Tick();
            program.RunTimers().Vuzu328Timer.Tick();
            testing::WaitUntil([&] { return !program.App().ProgramRunning; }, 50);
        }
        ASSERT_TRUE(answered);
        const std::string message = program.Messages().Text(bad.Message);
        EXPECT_FALSE(program.App().ProgramRunning);
        EXPECT_EQ(program.Interpreter().RunStatusText.rfind(message, 0), 0u) << program.Interpreter().RunStatusText;
        if (bad.Message == link::kMsgMachineSilent) {
            EXPECT_TRUE(boxes.AlarmShown());
        } else {
            ASSERT_EQ(boxes.Texts().size(), 1u) << ::testing::PrintToString(boxes.Texts());
            EXPECT_EQ(boxes.Texts().front().rfind(message, 0), 0u) << boxes.Texts().front();
        }
        for (const char* name : {"File1", "Edit1", "Options1", "Tooling1", "EditButton", "AutoButton", "JogButton"})
            EXPECT_TRUE(program.RunControls().IsEnabled(name)) << name;
        EXPECT_EQ(program.Simulation().Queue().Count(), 0u);

        // The program's timers go on a while: polls, but no move.
        for (int lapse = 0; lapse < 20; ++lapse) {
            LinkClock().Advance(250);
            mint.Timer1().Tick();
            program.RunTimers().Vuzu328Timer.Tick();
            QCoreApplication::processEvents();
        }
        peer.ReadAvailable();
        for (const std::string& frame : afterFault) EXPECT_FALSE(IsMove(frame)) << frame;

        // The controller answers again: the alarm goes, and the next run
        // starts from the first block.
        peer.OnFrame = [this](const testing::MintFrame& frame) {
            const std::string reply = controller.Answer(frame);
            if (!reply.empty()) peer.Send(reply);
        };
        for (int lapse = 0; lapse < 40 && (boxes.AlarmShown() || !mint.State().EndOfAction); ++lapse) {
            LinkClock().Advance(250);
            mint.Timer1().Tick();
            testing::WaitUntil([&] { return mint.State().EndOfAction; }, 200);
        }
        EXPECT_FALSE(boxes.AlarmShown());
        boxes.Clear();
        NewFrames();
    }
    StartRun(square);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(RunUntilSent("W VA6 4000,4000,1000"));
}

}  // namespace
}  // namespace trunovo::app
