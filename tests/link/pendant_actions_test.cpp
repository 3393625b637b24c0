// The pendant's keys on records: the program-wide cycle start's checks and
// hand-overs, the design import's capture flag, the - and + keys, the
// spindle keys and the feed-override bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/run_control_fixture.h"
#include "link/link_messages.h"
#include "link/pendant_actions.h"
#include "services/run/cycle_buttons.h"

namespace trunovo::link {
namespace {

using services::Sender;
using app::testing::RunControlFixture;
using shared::ControlType;

// The pendant on the fixture's records with the real machine actions.
struct PendantFixture : RunControlFixture {
    // The base fixture is built first, so its records are already in place when the constructor
    // body fills in a program for them to stand on.
    PendantFixture() {
        run.ProgramLines = {"G00 X0 Y0 Z5.", "G01 X10. F200.", "G01 Y10."};
        state.CurrentLine = 2;
        // The 21i panels start in AUTO for their own check.
        service.Panels()[fanuc::Panel::Fanuc21iM].ModeLabel = "AUTO";
        service.Panels()[fanuc::Panel::Fanuc21iT].ModeLabel = "AUTO";
    }
    // Declared before the pendant because members are built in this order and the pendant is given
    // this record. The tests set a flag after construction and expect the pendant to see it.
    shared::LinkAlarmFlags alarms;
    PendantActions pendant{{live, service, around, alarms}};
};

// Each row sets the switches and the mode, presses cycle start once on a fresh fixture and
// compares the run flag, the mode, both message lists and the panels' keys with the row.
TEST(PendantCycleStart, ChecksTheModeAndThePanelsBeforeItStarts) {
    struct Case {
        const char* name;
        ControlType control;
        bool panelShown;
        int mode;
        bool parameterMode;
        bool linkedUnsafe;
        Sender sender;
        bool started;
        // The two messages arrive by different ways: the plain one is recorded in
        // around.PlainMessages, the paused one in runControl.Shown. A row that expects one of them
        // also proves that the other list stays empty.
        int plainMessage;   // 0 none
        int pausedMessage;  // 0 none
        int modeAfter;
    };
    const Case cases[] = {
        // Without a panel any mode is taken to AUTO from the first line.
        {"EDIT without panel", ControlType::FanucMill1, false, services::kModeEdit, false, false, Sender::Pendant, true, 0, 0,
         services::kModeAuto},
        {"HOME without panel", ControlType::FanucMill1, false, services::kModeHome, false, false, Sender::MainWindow, true, 0,
         0, services::kModeAuto},
        // A panel wants a mode that runs or jogs.
        {"EDIT with panel", ControlType::FanucMill1, true, services::kModeEdit, false, false, Sender::Pendant, false,
         fanuc::kMsgCycleStartWrongMode, 0, services::kModeEdit},
        {"DATUM with panel", ControlType::HeidenHain155, true, services::kModeDatum, false, false, Sender::MainWindow, false,
         fanuc::kMsgCycleStartWrongMode, 0, services::kModeDatum},
        {"AUTO with panel", ControlType::FanucMill1, true, services::kModeAuto, false, false, Sender::Pendant, true, 0, 0,
         services::kModeAuto},
        // Parameter mode refuses only the pendant's own key.
        {"parameter mode, pendant key", ControlType::HeidenHain155, true, services::kModeAuto, true, false, Sender::Pendant,
         false, 0, kMsgPendantStartInParameterMode, services::kModeAuto},
        {"parameter mode, main key", ControlType::HeidenHain155, true, services::kModeAuto, true, false, Sender::MainWindow,
         true, 0, 0, services::kModeAuto},
        // The unsafe link has shown its alarm already.
        {"linked and unsafe", ControlType::FanucMill1, false, services::kModeEdit, false, true, Sender::Pendant, false, 0, 0,
         services::kModeEdit},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The fixture is built anew for each row, because a start leaves the run flag, the mode
        // and the keys changed and the next row would begin from them.
        PendantFixture f;
        f.control.Checked = k.control;
        f.host.Switches().ShowMdiPanel1 = k.panelShown;
        f.host.Switches().ParameterMode = k.parameterMode;
        // One column drives both the link switch and the alarm flag, so a linked machine without
        // the alarm does not occur in this table.
        f.host.Switches().MachineLink = k.linkedUnsafe;
        f.alarms.UnSafe = k.linkedUnsafe;
        f.app.MachineMode = k.mode;
        f.pendant.CycleStartClick(k.sender);
        EXPECT_EQ(f.runControl.Running, k.started);
        EXPECT_EQ(f.app.MachineMode, k.modeAfter);
        // The whole list is compared, so a message shown twice fails as surely as a wrong one. For
        // a row with 0 the expected list is empty.
        EXPECT_EQ(f.around.PlainMessages,
                  k.plainMessage ? std::vector<std::string>{f.Message(k.plainMessage)} : std::vector<std::string>{});
        EXPECT_EQ(f.runControl.Shown,
                  k.pausedMessage ? std::vector<std::string>{f.Message(k.pausedMessage)} : std::vector<std::string>{});
        if (k.started) {
            EXPECT_TRUE(f.out.Has("StartRunTimers"));
            // The 0M panel's keys change on a start whichever control is selected: the Heidenhain
            // row started by the main key expects the same two states as the Fanuc rows.
            EXPECT_FALSE(f.keys[shared::RunPanel::Fanuc0M].CycleStart);
            EXPECT_TRUE(f.keys[shared::RunPanel::Fanuc0M].CancelCycle);
        } else {
            EXPECT_FALSE(f.out.Has("StartRunTimers"));
            // A refusal must leave the pendant's key enabled, or the operator could not try again
            // after choosing another mode.
            EXPECT_TRUE(f.keys[shared::RunPanel::Pendant].CycleStart);
        }
        // This refusal comes before any output at all, whereas the check above excludes just the
        // run timers.
        if (k.linkedUnsafe) {
            EXPECT_TRUE(f.out.Calls.empty()) << ::testing::PrintToString(f.out.Calls);
        }
    }
}

TEST(PendantCycleStart, WithoutAPanelARunStartsFromTheFirstLineWithAutoDown) {
    PendantFixture f;
    f.app.MachineMode = services::kModeEdit;
    f.pendant.CycleStartClick(Sender::Pendant);
    EXPECT_EQ(f.buttons.ModeDown, services::ModeButton::AutoButton);
    EXPECT_TRUE(f.out.Has("ShowCurrentLine 0"));
    EXPECT_FALSE(f.out.Has("ShowCurrentLine 2"));
    EXPECT_TRUE(f.runControl.Running);

    // Already in AUTO the run goes on from the line that stands.
    PendantFixture g;
    g.app.MachineMode = services::kModeAuto;
    g.pendant.CycleStartClick(Sender::Pendant);
    EXPECT_TRUE(g.out.Has("ShowCurrentLine 2"));
    // No mode change was needed, so no mode button is put down.
    EXPECT_EQ(g.buttons.ModeDown, services::ModeButton::None);
}

// The key states left after the start tell which start ran, since the panels' own starts disable
// different sets of keys.
TEST(PendantCycleStart, HandsOverToThePanelOfTheSelectedControl) {
    struct Case {
        ControlType control;
        bool panelShown;
        // What the panel's own start disables beside the 0M panel's key.
        bool turn0TStart, turn21iTStart;
    };
    // True means that the key is still enabled after the start. With its panel shown the 21i-T
    // start disables both keys and the FanucTurn1 start disables the 0T key alone, while the 21i-M
    // start and the shared one leave both enabled.
    const Case cases[] = {
        {ControlType::Fanuc21iM, true, true, true},
        {ControlType::Fanuc21iT, true, false, false},
        {ControlType::FanucTurn1, true, false, true},
        // Without the panel shown the shared start runs, whatever control.
        {ControlType::Fanuc21iT, false, true, true},
        {ControlType::FanucTurn1, false, true, true},
    };
    for (const Case& k : cases) {
        // The last digit of the trace is 1 with the panel shown and 0 without it, which separates
        // the two rows that the same control has in the table.
        SCOPED_TRACE(static_cast<int>(k.control) * 10 + k.panelShown);
        PendantFixture f;
        f.control.Checked = k.control;
        f.host.Switches().ShowMdiPanel1 = k.panelShown;
        // AUTO is accepted with and without a panel, so a row can differ from another through the
        // control and the panel alone.
        f.app.MachineMode = services::kModeAuto;
        f.pendant.CycleStartClick(Sender::Pendant);
        EXPECT_TRUE(f.runControl.Running);
        EXPECT_EQ(f.keys[shared::RunPanel::Fanuc0T].CycleStart, k.turn0TStart);
        EXPECT_EQ(f.keys[shared::RunPanel::Fanuc21iT].CycleStart, k.turn21iTStart);
    }

    // The 21i-M panel's own check: its screen must show AUTO, whatever the
    // main window's mode.
    PendantFixture f;
    f.control.Checked = ControlType::Fanuc21iM;
    f.host.Switches().ShowMdiPanel1 = true;
    f.app.MachineMode = services::kModeAuto;
    // This replaces the AUTO label from the fixture's constructor. The main window stays in AUTO,
    // so the refusal below can come from the label alone.
    f.service.Panels()[fanuc::Panel::Fanuc21iM].ModeLabel = "EDIT";
    f.pendant.CycleStartClick(Sender::Pendant);
    EXPECT_FALSE(f.runControl.Running);
    EXPECT_EQ(f.around.PlainMessages, std::vector<std::string>{f.Message(fanuc::kMsgCycleStartWrongMode)});
}

// With the panel shown, the block being entered is taken first and the program is copied to the
// editor second. In the other order the copy would be made without that block.
TEST(PendantCycleStart, TheHeidenhainPanelBringsItsProgramWithAPanelShown) {
    PendantFixture f;
    f.control.Checked = ControlType::HeidenHain155;
    f.host.Switches().ShowMdiPanel1 = true;
    // Manual is one of the modes a shown panel accepts, so the start passes the mode check and
    // reaches the hand-over.
    f.app.MachineMode = services::kModeManual;
    f.pendant.CycleStartClick(Sender::MainWindow);
    // Before the run starts on what they brought.
    ASSERT_GE(f.around.Calls.size(), 2u);
    EXPECT_EQ(f.around.Calls[0], "TakeHeidenhainEnteredBlock");
    EXPECT_EQ(f.around.Calls[1], "CopyHeidenhainProgramToEditor");
    EXPECT_TRUE(f.runControl.Running);

    PendantFixture g;
    g.app.MachineMode = services::kModeAuto;
    g.pendant.CycleStartClick(Sender::MainWindow);
    EXPECT_FALSE(g.around.Has("TakeHeidenhainEnteredBlock"));
    EXPECT_FALSE(g.around.Has("CopyHeidenhainProgramToEditor"));
}

// The same offset is set for both controls. The start clears it to 0 for CNCGravik and leaves it
// at 1 for FanucMill1, which shows that the clearing depends on the control.
TEST(PendantCycleStart, PunchingDropsTheManualOffsets) {
    for (const ControlType control : {ControlType::CNCGravik, ControlType::FanucMill1}) {
        PendantFixture f;
        f.control.Checked = control;
        f.state.ToolOffsetActive = 1;
        f.app.MachineMode = services::kModeAuto;
        f.pendant.CycleStartClick(Sender::Pendant);
        EXPECT_EQ(f.state.ToolOffsetActive, control == ControlType::CNCGravik ? 0 : 1);
    }
}

// Only a run that starts from the design window's import captures its
// moves into the drawing; a refused start leaves the flag clear.
TEST(PendantCycleStart, OnlyAStartedImportRunCapturesItsMoves) {
    // The flag before the press is chosen so that a wrong result shows: an import that starts must
    // raise it from 0 to 1, another sender's start must lower it from 1 to 0, and a refused import
    // must leave it at 0.
    struct Case {
        const char* name;
        Sender sender;
        bool panelShown;
        int mode;
        bool homed;
        std::uint8_t before, after;
        bool started;
    };
    const Case cases[] = {
        {"import", Sender::DesignImport, false, services::kModeEdit, true, 0, 1, true},
        {"pendant after an import", Sender::Pendant, false, services::kModeAuto, true, 1, 0, true},
        {"main window after an import", Sender::MainWindow, false, services::kModeAuto, true, 1, 0, true},
        {"import refused by the mode", Sender::DesignImport, true, services::kModeEdit, true, 0, 0, false},
        {"import refused by the link's homing", Sender::DesignImport, false, services::kModeAuto, false, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PendantFixture f;
        f.host.Switches().ShowMdiPanel1 = k.panelShown;
        // The link is switched on just for the row that is not homed. The other rows run unlinked,
        // so homing cannot refuse them.
        f.host.Switches().MachineLink = !k.homed;
        f.link.Homed = k.homed;
        f.app.MachineMode = k.mode;
        f.state.GeometryCaptureMode = k.before;
        f.pendant.CycleStartClick(k.sender);
        EXPECT_EQ(f.state.GeometryCaptureMode, k.after);
        EXPECT_EQ(f.runControl.Running, k.started);
    }
}

// No program is no reason to refuse: the mode still goes to AUTO and the run flag goes up, but
// nothing is queued and no message appears.
TEST(PendantCycleStart, AnEmptyEditorStartsTheSharedStartWithNothingQueued) {
    PendantFixture f;
    // The editor's line count and the run's own copy of the program are emptied together, so
    // neither can supply a line to the start.
    f.out.LineCount = 0;
    f.run.ProgramLines.clear();
    f.app.MachineMode = services::kModeEdit;
    f.pendant.CycleStartClick(Sender::Pendant);
    EXPECT_EQ(f.app.MachineMode, services::kModeAuto);
    EXPECT_TRUE(f.runControl.Running);
    EXPECT_TRUE(f.sink.Queue.empty());
    EXPECT_TRUE(f.around.PlainMessages.empty());
}

// The main window's button reaches the pendant through the service's callback, which passes the
// sender on. The test wires that callback as the program would and records who is named.
TEST(PendantCycleStart, TheMainWindowsCycleStartReachesItAsTheMainWindowsKey) {
    PendantFixture f;
    std::vector<Sender> senders;
    f.service.OnProgramCycleStart = [&](Sender sender) {
        senders.push_back(sender);
        f.pendant.CycleStartClick(sender);
    };
    // In parameter mode the main window's key goes on where the pendant's
    // would be refused.
    f.control.Checked = ControlType::HeidenHain155;
    f.host.Switches().ShowMdiPanel1 = true;
    f.host.Switches().ParameterMode = true;
    f.app.MachineMode = services::kModeAuto;
    services::GoClick(f.live);
    // Comparing the whole list proves that one click calls back once, and as the main window.
    EXPECT_EQ(senders, std::vector<Sender>{Sender::MainWindow});
    EXPECT_TRUE(f.runControl.Running);
    EXPECT_TRUE(f.runControl.Shown.empty());
}

// The mouse-down and mouse-up pairs pass in both modes. In HOME just the plus click is dropped, so
// its list has five entries where JOG has six.
TEST(PendantKeys, JogKeysActOnTheLastAxisAndPlusRestsInHome) {
    struct Case {
        int mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {services::kModeHome, {"Click 2 -", "Press 2 +", "Release 2 +", "Press 2 -", "Release 2 -"}},
        {services::kModeJog, {"Click 2 +", "Click 2 -", "Press 2 +", "Release 2 +", "Press 2 -", "Release 2 -"}},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        // Built here on the fixture's recording context instead of the live one, so the keys end
        // up in actions.Calls and move nothing.
        shared::LinkAlarmFlags alarms;
        // The jog keys go through the main window's handlers to the actions.
        PendantActions pendant{{f.context, f.service, f.around, alarms}};
        f.app.MachineMode = k.mode;
        // The 2 in the expected calls comes from here; an index other than 0 shows that the key
        // follows the record and not a default axis.
        f.jog.JogAxisIndex = 2;
        pendant.PlusButtonClick();
        pendant.MinusButtonClick();
        pendant.PlusButtonMouseDown();
        pendant.PlusButtonMouseUp();
        pendant.MinusButtonMouseDown();
        pendant.MinusButtonMouseUp();
        EXPECT_EQ(f.actions.Calls, k.expected) << k.mode;
    }
}

// Each row presses on and then off, and the lists hold the calls of both. In the linked row at
// rest the first two link calls belong to the on key and the last to the off key.
TEST(PendantKeys, SpindleKeysTellTheLinkOnlyWhenNoLinkedRunGoes) {
    struct Case {
        bool linked, running;
        std::vector<std::string> link, out;
        bool refused;
    };
    const Case cases[] = {
        {false, false, {}, {"ApplySpindleOn", "ApplySpindleStop"}, false},
        {false, true, {}, {"ApplySpindleOn", "ApplySpindleStop"}, false},
        {true, false, {"SendMCode 03", "SendSpindleSpeed", "SendMCode 05"}, {"ApplySpindleOn", "ApplySpindleStop"},
         false},
        {true, true, {}, {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.linked) + std::to_string(k.running));
        PendantFixture f;
        f.host.Switches().MachineLink = k.linked;
        // The flag is set directly, without a cycle start, so that the output list holds nothing
        // but the spindle's own calls.
        f.runControl.Running = k.running;
        f.pendant.SpindleOnClick();
        f.pendant.SpindleOffClick();
        EXPECT_EQ(f.link.Calls, k.link);
        EXPECT_EQ(f.out.Calls, k.out);
        const std::string refused = f.Message(fanuc::kMsgSpindleWhileLinkedRun);
        // Each of the two keys is refused with its own message, hence the same text twice.
        const std::vector<std::string> twice = {refused, refused};
        EXPECT_EQ(f.runControl.Shown, k.refused ? twice : std::vector<std::string>{});
    }
}

// One press makes exactly one output call, even with no cycle running.
TEST(PendantKeys, CancelCycleIsThePendantsReset) {
    PendantFixture f;
    f.pendant.CancelCycleClick();
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"Reset other"});
}

// The position is kept within 1 to 150, so 0 becomes 1 and 151 becomes 150. With the link on, 120
// is still kept but the feed rate is not shown.
TEST(PendantKeys, TheOverrideIsClampedAndShownWithoutTheLinkOnly) {
    struct Case {
        bool linked;
        int position, kept;
        bool shown;
    };
    const Case cases[] = {
        {false, 40, 40, true}, {false, 0, 1, true}, {false, 151, 150, true}, {true, 120, 120, false},
    };
    for (const Case& k : cases) {
        PendantFixture f;
        // The bar starts at 75, a value no row expects, so the check after the change cannot pass
        // on an untouched record.
        EXPECT_EQ(f.controls.PendantFeedOverride, 75);
        f.host.Switches().MachineLink = k.linked;
        // The rate is shown as it stands, not scaled by the override: position 40 still gives
        // 250.000.
        f.state.FeedRate = 250;
        f.pendant.FeedOverRideChange(k.position);
        EXPECT_EQ(f.controls.PendantFeedOverride, k.kept);
        const std::vector<std::string> shown = {"ShowFeedRate 250.000"};
        EXPECT_EQ(f.out.Calls, k.shown ? shown : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace trunovo::link
