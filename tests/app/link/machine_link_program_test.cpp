// The machine link in the whole program, against a Mint controller played
// on a pseudo-terminal: the main window's mode keys, its feed and M-code
// keys and the settings' buffer size reach the controller's comms bank
// while the link is up, and nothing reaches it while it is down.
#include <gtest/gtest.h>

#include <QToolButton>
#include <algorithm>

#include "app/link/machine_link_fixture.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "app/ui/setup/control_menu_parts.h"
#include "platform/text_file.h"
#include "shared/text/text_clean.h"

namespace trunovo::app {

using services::Sender;
namespace {

TEST_F(PtyMachineLinkProgram, KeysAndSettingsReachTheCommsBankOnlyWhileLinked) {
    // Link down: the keys act on the simulator alone.
    Click(program, "AutoButton");
    TypeAndPress("McodeLabel", "08", "Mbutton");
    EXPECT_TRUE(NewFrames().empty());

    program.Host().Switches().MachineLink = true;
    // A milling machine addresses all its axes as axis 6. AUTO is control
    // mode 2, EDIT mode 1.
    Click(program, "AutoButton");
    EXPECT_EQ(NewFrames(), (std::vector<std::string>{"W MB6 02,2", "W MB6 01,2"}));
    Click(program, "EditButton");
    EXPECT_EQ(NewFrames(), (std::vector<std::string>{"W MB6 02,1", "W MB6 01,2"}));

    // Feed 300 mm/min at 200 counts per mm is 1000 counts per second; the
    // pendant's 75 per cent makes it 750, below the jog feed limit of
    // 500 mm/min (1667).
    program.Simulation().Controls().PendantFeedOverride = 75;
    TypeAndPress("FeedLabel", "300", "Fbutton");
    EXPECT_EQ(NewFrames(), (std::vector<std::string>{"W MB6 03,750", "W MB6 01,3"}));

    // An M code goes to location 18 and the link waits for the controller
    // to report it done.
    TypeAndPress("McodeLabel", "8", "Mbutton");
    EXPECT_EQ(NewFrames(), (std::vector<std::string>{"W MB6 18,08", "W MB6 01,18"}));
    EXPECT_TRUE(program.MachineLink().Link().Comms1Timer().Enabled());

    // The speed key sends the typed speed; the panels' spindle key sends
    // M03 and then the speed (the automatic spindle is chosen at start).
    TypeAndPress("Speedlabel", "1200", "Sbutton");
    EXPECT_EQ(NewFrames(), (std::vector<std::string>{"W MB6 04,1200", "W MB6 01,4"}));
    program.ControlStrips().Actions().SpindleOnClick(Sender::Fanuc0M);
    EXPECT_EQ(NewFrames(),
              (std::vector<std::string>{"W MB6 18,03", "W MB6 01,18", "W MB6 04,1200", "W MB6 01,4"}));

    // A new buffer size is told to the controller while no program runs.
    program.Settings().Settings().BufferSize = "6";
    program.Settings().BufferSizeChange();
    EXPECT_EQ(NewFrames(), (std::vector<std::string>{"W MB6 20,6", "W MB6 01,20"}));
    EXPECT_EQ(program.LinkBuffer().HalfText, "3");

    // Every write frame's check byte was right ("W!" marks a wrong one).
    for (const std::string& frame : peer.FrameTexts()) EXPECT_EQ(frame.rfind("W!", 0), std::string::npos) << frame;
}

// Choosing the machine type in the settings reads its ".dnf" into a closed
// port; while linked the choice is refused and the port stays open.
TEST_F(PtyMachineLinkProgram, ChoosingAMachineTypeClosesThePortBeforeReadingItsSettings) {
    program.Host().Switches().MachineLink = true;
    program.Settings().FileListBox1Click("Milling");
    EXPECT_TRUE(program.MachineLink().Port().IsOpen());
    // Message 209: the machine type cannot change while linked.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{program.Messages().Text(209)});
    boxes.Clear();

    program.Host().Switches().MachineLink = false;
    program.Settings().FileListBox1Click("Milling");
    EXPECT_FALSE(program.MachineLink().Port().IsOpen());
    EXPECT_TRUE(testing::WaitUntil([&] { return peer.SawEio(); }));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// The main menu brings a NextStep controller's link up and down, and the
// panels follow; while it is up the jog pad, RESET, the end of a run and an
// unsafe machine reach the controller and the run keys.
TEST_F(PtyMachineLinkProgram, TheMachineLinkItemLinksANextStepControllerAndUnticksToCloseThePort) {
    MainWindow& window = program.Window();
    QAction* item = window.MenuItem(QStringLiteral("Vuzu328Link"));
    ASSERT_NE(item, nullptr);
    // The controller items show the machine's choice, one at a time.
    const auto& chosen = program.MachineType().Settings.ControllerItems;
    const char* names[] = {"NextStep", "NextMoveSt1", "NextMoveESB", "NextMoveESBUSB"};
    for (std::size_t k = 0; k < chosen.size(); ++k)
        EXPECT_EQ(window.MenuItem(QString::fromLatin1(names[k]))->isChecked(), chosen[k]) << names[k];
    window.MenuItem(QStringLiteral("NextMoveESBUSB"))->trigger();
    window.MenuItem(QStringLiteral("NextStep"))->trigger();
    EXPECT_TRUE(window.MenuItem(QStringLiteral("NextStep"))->isChecked());
    EXPECT_FALSE(window.MenuItem(QStringLiteral("NextMoveESBUSB"))->isChecked());
    EXPECT_FALSE(program.Host().Switches().NextMove);

    program.MachineType().Settings.EditXaxisShift = "-120";
    program.Interpreter().ToolPosition = {10, 20, 30};
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    // The Fanuc panels carry the tick and say the machine is linked.
    const fanuc::PanelRecords& panels = program.ControlStrips().Actions().Panels();
    EXPECT_EQ(panels[fanuc::Panel::Fanuc0M].Caption, "GE FANUC 0M LINKED");
    EXPECT_EQ(panels[fanuc::Panel::Fanuc0T].Caption, "GE FANUC 0T LINKED");
    EXPECT_TRUE(panels[fanuc::Panel::Fanuc0M].MachineLinkChecked);
    EXPECT_TRUE(panels[fanuc::Panel::Fanuc21iT].MachineLinkChecked);
    EXPECT_FLOAT_EQ(program.Interpreter().WorkDatum.X, -120.0f);
    fanuc::FanucPanelWindow& panel0M = program.ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc0M);
    EXPECT_EQ(panel0M.windowTitle(), "GE FANUC 0M LINKED");
    EXPECT_TRUE(panel0M.MenuItem("Vuzu328Link")->isChecked());
    EXPECT_TRUE(program.Host().Switches().MachineLink);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("  LINKED"))) << window.windowTitle().toStdString();
    const auto linkUp = NewFrames();
    ASSERT_GE(linkUp.size(), 3u);
    EXPECT_EQ(linkUp[0], "T RUN");
    EXPECT_EQ(linkUp[1], "W CT6");
    EXPECT_EQ(linkUp.back(), "W MB6 01,0");  // CSS off ends the link-up
    EXPECT_FALSE(program.MachineType().Settings.AutoToolOffsets);

    // A supervisor needs no homing: a jog-pad click in JOG moves the axis.
    program.Config().SupervisorMode = true;
    Click(program, "JogButton");
    NewFrames();
    Click(program, "Xplus");
    const auto jog = NewFrames();
    ASSERT_FALSE(jog.empty());
    EXPECT_EQ(jog.back().rfind("W MR6 ", 0), 0u) << ::testing::PrintToString(jog);

    // RESET during a linked run stops the controller.
    program.App().ProgramRunning = true;
    Click(program, "ResetButton");
    const auto reset = NewFrames();
    EXPECT_NE(std::find(reset.begin(), reset.end(), "W ST6"), reset.end()) << ::testing::PrintToString(reset);
    // However a linked run ends, the controller is put back to feed per
    // minute.
    program.App().ProgramRunning = true;
    NewFrames();
    program.Simulation().FinishRun();
    const auto end = NewFrames();
    EXPECT_NE(std::find(end.begin(), end.end(), "W MB6 21,0"), end.end()) << ::testing::PrintToString(end);

    // An unsafe machine holds the run with the Pause key shown pressed;
    // Resume lets it up.
    auto* pause = Find<QToolButton>(program, "PauseButton");
    auto* resume = Find<QToolButton>(program, "StartButton");
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(resume, nullptr);
    program.App().ProgramRunning = true;
    NewFrames();
    program.LinkAlarm().UnSafe = true;
    program.MachineLink().Session().WatchAlarms();
    ASSERT_FALSE(boxes.History().empty());
    EXPECT_EQ(boxes.History().back().kind, platform::ScriptedResponder::Shown::Kind::Alarm);
    EXPECT_EQ(boxes.History().back().text, "Machine unsafe!!!");
    EXPECT_FALSE(pause->isHidden());
    EXPECT_TRUE(pause->isChecked());
    EXPECT_FALSE(resume->isHidden());
    // The controller's feed went to 0.
    const auto held = NewFrames();
    EXPECT_NE(std::find(held.begin(), held.end(), "W MB6 03,0"), held.end()) << ::testing::PrintToString(held);
    resume->click();
    EXPECT_FALSE(pause->isHidden());
    EXPECT_FALSE(pause->isChecked());
    EXPECT_TRUE(resume->isHidden());
    program.App().ProgramRunning = false;

    // The panel's own item unlinks as the main one does.
    panel0M.MenuItem("Vuzu328Link")->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(panel0M.MenuItem("Vuzu328Link")->isChecked());
    EXPECT_EQ(panel0M.windowTitle(), "FANUC 0M");
    EXPECT_FALSE(program.Host().Switches().MachineLink);
    EXPECT_FALSE(program.MachineLink().Port().IsOpen());
    EXPECT_TRUE(testing::WaitUntil([&] { return peer.SawEio(); }));
    EXPECT_FALSE(window.windowTitle().contains(QStringLiteral("LINK")));
    EXPECT_TRUE(program.MachineType().Settings.AutoToolOffsets);
    EXPECT_EQ(panels[fanuc::Panel::Fanuc0M].Caption, "FANUC 0M");
    EXPECT_FALSE(panels[fanuc::Panel::Fanuc0M].MachineLinkChecked);

    // Linked again, a line that goes unticks the items.
    item->trigger();
    ASSERT_TRUE(item->isChecked());
    peer.CloseMaster();
    EXPECT_TRUE(testing::WaitUntil([&] { return !program.Host().Switches().MachineLink; }));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(panels[fanuc::Panel::Fanuc0M].MachineLinkChecked);
}

// A linked run: the main window's Cycle Start hands the program to the
// link's driver, which sends it block by block to a controller that moves
// its axes and reports where they are. The settings' Z axis shift puts the
// work's zero 100 mm above the machine's.
struct PtyShiftedLinkRun : PtyMachineLinkRun {
    PtyShiftedLinkRun() { zShift = "100"; }
};

TEST_F(PtyShiftedLinkRun, CycleStartRunsAProgramOnTheLinkedMachineToItsEnd) {
    RunToTheEnd({"G90 G00 X10. Y20. Z5.", "G01 Z-1. F100.", "M30"}, 500);
    if (HasFatalFailure()) return;
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    const auto frames = NewFrames();
    std::vector<std::string> moves;
    for (const std::string& frame : frames)
        if (frame.rfind("W VA6 ", 0) == 0) moves.push_back(frame);
    // 200 counts per mm, Z from the datum 100 mm up.
    EXPECT_EQ(moves, (std::vector<std::string>{"W VA6 2000,4000,21000", "W VA6 2000,4000,19800"}));
    // The read-outs show where the controller says the tool is.
    for (int poll = 0; poll < 3; ++poll) {
        Poll();
        if (HasFatalFailure()) return;
    }
    const auto& shown = program.Display().Shown.PositionText;
    EXPECT_EQ(shared::RemoveBlanks(shown.X), "10.000");
    EXPECT_EQ(shared::RemoveBlanks(shown.Y), "20.000");
    EXPECT_EQ(program.Interpreter().ToolPosition.Z, 99.0f);
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// Every shipped example runs on the linked machine to its end as the machine
// is shipped: no axis shift set, no supervisor mode, so the work's zero is
// the machine's and the travel has to hold the example's negative X, Y and
// Z. Each case names one move worked out by hand at 200 counts per
// millimetre: X, Y, Z to axis 6 on the mill; on the lathe the radius (half
// the programmed diameter) and Z to axis 3.
struct ShippedLinkExample {
    const char* control;  // the Control Type menu's item
    const char* file;     // under CncFiles
    const char* move;     // a move frame the run sends
    bool lathe = false;
    // A second frame the run sends, where the example has one worked out
    // (an arc, or where a compensated contour ends).
    const char* arc = nullptr;
};

void PrintTo(const ShippedLinkExample& example, std::ostream* out) { *out << example.file; }

struct PtyShippedExampleOnTheLink : PtyMachineLinkRun, ::testing::WithParamInterface<ShippedLinkExample> {
    PtyShippedExampleOnTheLink() {
        controlItem = GetParam().control;
        controller = testing::MintController(GetParam().lathe);
    }
    // The running program polls the controller from the link-up on, so the
    // tool is where the machine says before Cycle Start is pressed, not
    // where the simulation parked it.
    void SetUp() override {
        // The examples' own folders, where a program finds the files it
        // calls.
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", dir.Path()));
        PtyMachineLinkRun::SetUp();
        if (HasFatalFailure()) return;
        // The first poll reads the comms bank; the next ones the position.
        for (int poll = 0; poll < 3 && !HasFatalFailure(); ++poll) Poll();
        ASSERT_TRUE(program.MachineLink().Link().State().PositionReported);
    }
};

TEST_P(PtyShippedExampleOnTheLink, RunsToItsEndOnTheShippedMachine) {
    const ShippedLinkExample& example = GetParam();
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/CncFiles/" + example.file);
    ASSERT_TRUE(lines.has_value());
    RunToTheEnd(*lines, 20000);
    if (HasFatalFailure()) return;
    // Message 58: the run ended with the program's end, not a refusal.
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(controller.Overruns(), 0);
    const auto frames = NewFrames();
    for (const char* frame : {example.move, example.arc})
        if (frame != nullptr)
            EXPECT_NE(std::find(frames.begin(), frames.end(), frame), frames.end())
                << frame << " not among " << ::testing::PrintToString(frames);
    if (std::string(example.control) == "FanucMill1") {
        // Both tools were changed by the controller, each at the change
        // position X240 Y140 Z140, and the spindle started and stopped.
        for (const char* frame :
             {"W VA6 48000,28000,28000", "W MB6 07,01", "W MB6 07,03", "W MB6 18,03", "W MB6 18,05"})
            EXPECT_NE(std::find(frames.begin(), frames.end(), frame), frames.end()) << frame;
    }
    if (std::string(example.file) == "Siemens 802D Mill/Example.cnc") {
        // Back from L10, whose last move ends at X40 Y40 Z5, the main
        // program's next block lifts the tool there to Z10.
        const auto called = std::find(frames.begin(), frames.end(), example.move);
        EXPECT_NE(std::find(called, frames.end(), "W VA6 8000,8000,2000"), frames.end())
            << ::testing::PrintToString(frames);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MillingExamples, PtyShippedExampleOnTheLink,
    ::testing::Values(
        // X10 Y10 Z-2
        ShippedLinkExample{"FanucMill1", "Fanuc0M/Profile and holes.fnm", "W VA6 2000,2000,-400"},
        // X10 Y10 Z-3
        ShippedLinkExample{"Fanuc21iM", "Fanuc21iM/Chamfered frame.fnm", "W VA6 2000,2000,-600"},
        // X-10 Y10 Z-3. The tool (radius 5, on the left of the contour)
        // comes down the contour's last side (along -Y, so its left is +X)
        // and ends on the normal at the side's end X10 Y10: X15 Y10 Z-3.
        // The R0 block then leaves from there; no corner is turned about
        // X10 Y10.
        ShippedLinkExample{"Heidenhain145", "Heid145/Example.hei", "W VA6 -2000,2000,-600", false,
                           "W VA6 3000,2000,-600"},
        ShippedLinkExample{"HeidenHain155", "Heid155/Example.hei", "W VA6 -2000,2000,-600", false,
                           "W VA6 3000,2000,-600"},
        ShippedLinkExample{"HeidenHain355", "Heid355/Example.hei", "W VA6 -2000,2000,-600", false,
                           "W VA6 3000,2000,-600"},
        // The pecking cycle's last peck: X110 Y10, 12 below the surface.
        ShippedLinkExample{"Heidenhain145", "Heid145/Pockets.hei", "W VA6 22000,2000,-2400"},
        ShippedLinkExample{"HeidenHain155", "Heid155/Pockets.hei", "W VA6 22000,2000,-2400"},
        ShippedLinkExample{"HeidenHain355", "Heid355/Pockets.hei", "W VA6 22000,2000,-2400"},
        // X-10 Y-10 and Z-2 (2 below Z0, incremental). G41 (radius 5) comes
        // down the contour's last side to X0 Y0 and leaves it toward X-10
        // Y-10: round the corner about X0 Y0 from east of it (0 degrees)
        // to the left of the way out, south-east (-45), clockwise.
        ShippedLinkExample{"HeidenHainISO1", "HeidIS0/Example.iso", "W VA6 -2000,-2000,-400", false,
                           "W CA3 0,0, -45.000"},
        // CYCLE81 at X15 Y15 down to Z-5.
        ShippedLinkExample{"Siemens802DMill", "Siemens 802D Mill/Drilling.cnc", "W VA6 3000,3000,-1000"},
        // The plunge of the called file L10 (G01 Z-1 at X20 Y40), which
        // only the call reaches; the run goes on in the main program after
        // it.
        ShippedLinkExample{"Siemens802DMill", "Siemens 802D Mill/Example.cnc", "W VA6 4000,8000,-200"},
        // The following cycles work about their own centres (the datum
        // brackets). POCKET4 about X78 Y60 comes down to its reference
        // plane -1 plus its safety distance 2: Z1.
        ShippedLinkExample{"Siemens802DMill", "Siemens 802D Mill/Pockets.cnc", "W VA6 15600,12000,200"},
        // The first CYCLE76 comes down where the tool stands (X0 Y0) to its
        // reference plane 0 plus its safety distance 2.
        ShippedLinkExample{"Siemens802DMill", "Siemens 802D Mill/Spigots.cnc", "W VA6 0,0,400"},
        // CYCLE72 comes down where the tool stands (X10 Y10) to its
        // reference plane 0 plus its safety distance 2.
        ShippedLinkExample{"Siemens802DMill", "Siemens 802D Mill/Contour.cnc", "W VA6 2000,2000,400"}));

INSTANTIATE_TEST_SUITE_P(
    TurningExamples, PtyShippedExampleOnTheLink,
    ::testing::Values(
        // Facing past the centre: X-1 (radius -0.5) at Z0
        ShippedLinkExample{"FanucTurn1", "Fanuc0T/Shaft.fnl", "W VA3 -100,0", true},
        // X100 (radius 50) Z50
        ShippedLinkExample{"FanucTurn1", "Fanuc0T/Rough and finish.fnl", "W VA3 10000,10000", true},
        // (Groove and thread cuts its thread only at a spindle speed the
        // machine reports, which the controller played here does not.)
        // The first facing cut of G94: X-1 (radius -0.5) at Z-1
        ShippedLinkExample{"Fanuc21iT", "Fanuc21iT/Flange.fnl", "W VA3 -100,-200", true},
        // The coded turning dialects, read by their own runner. (The Emco
        // pin cuts a thread, which needs the spindle speed read back: it
        // runs in PtyLatheAfterASwitch.) The knob's step out at the foot of the dome (N130): X26 (radius
        // 13) at Z-10.
        ShippedLinkExample{"Siemens802DTurn", "Siemens 802D Turn/Knob.cnc", "W VA3 2600,-2000", true}));

}  // namespace
}  // namespace trunovo::app
