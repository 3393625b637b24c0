// Cycle Start: the run state a new run starts from (and what MDI keeps),
// the block typed in MDI, the resume of a held cycle, the panels' own
// checks with the keys they switch, the link's reference check, the
// post-processor's start in any mode, the preparation of a Heidenhain
// billet, and the feed hold.
#include <gtest/gtest.h>

#include "app/run/run_control_fixture.h"
#include "panels/fanuc/machine/run_state_reset.h"
#include "services/run/run_control_state.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;
using app::testing::RunControlFixture;
using testing::PointText;

// Every value the reset sets, put to something else first.
void DisturbRunState(RunControlFixture& f) {
    interpreter::InterpreterState& s = f.state;
    services::SimulationState& sim = f.sim;
    // Position, datum and shift are chosen for the programmed position, which must come out as 100
    // - 10, 50 - 5 and 20 - 2, that is 90, 45 and 18. If the old shift of 7 were still counted, X
    // would be 83.
    s.ToolPosition = {100, 50, 20};
    s.WorkDatum = {10, 5, 2};
    s.DatumShift = {7, 7, 7};
    // The feed is an input here, not a value to be cleared: the start copies it into MdiFeed and
    // RunStartFeed, which are set to 1 further down so that the copy shows.
    s.FeedRate = 250;
    // The cursor stands on index 2, neither at the top nor at the 9 given to the line records
    // below, so the test can tell that the run takes its start line from here.
    s.CurrentLine = 2;
    s.RapidRate = 1;
    sim.JobSeconds = 99;
    sim.CommandWait = true;
    s.CornerRoundGiven = s.ChamferGiven = 1;
    f.sink.SetLastQueuedPosition({9, 9, 9});
    sim.TimedStep = {9, 9, 9};
    s.PunchPatternActive = s.ModalCallActive = s.CipMode = 1;
    s.HelixTurns = 7;
    s.HelixMode = 1;
    s.ModalRoundingActive = 1;
    s.ModalRoundingRadius = 2;
    s.CalledProgramRunning = 1;
    s.LastLineIndex = 40;
    sim.MdiFeed = 1;
    f.run.RunStartFeed = 1;
    s.PolarMode = 1;
    s.LocalShift = {3, 4};
    s.PolarAngle = 1;
    s.ZeroShiftZ = 5;
    sim.DwellWait = true;
    f.editor.SetModified(true);
    s.AxisWordSeen = {1, 1, 1};
    s.CompStartBlock = s.CompCancelBlock = 1;
    s.LastArcCode = "G02";
    s.CompStartNoX = s.CompStartNoY = s.CompKeepX = s.CompKeepY = s.LookaheadKnown = 1;
    s.AppliedAllowanceZ = 1;
    s.StockRemoval.FinishPending = 1;
    s.ThreadCycleActive = s.GrooveDwell = 1;
    s.PolarRadius = 3;
    s.BlockCommands = {"MCODE"};
    s.MoveIsArc = s.CycleModeActive = 1;
    s.ScaleX = 2;
    s.ScaleY = 3;
    s.TransformResult = {1, 1, 1};
    s.ArcCentre = {1, 1, 1};
    s.BlockStartPoint = {1, 1, 1};
    s.LookAheadRunning = 1;
    s.FeedPerRevolution = 1;
    s.CutterCompActive = s.CutterCompLeft = s.CutterCompRight = 1;
    // Flags whose reset value is 1, such as this one, PlaneXY, AbsoluteMode and
    // ReturnToInitialLevel, are disturbed with 0. Set to 1 they would pass even if the reset
    // skipped them.
    s.RapidMove = 0;
    s.PlaneXY = 0;
    s.PlaneYZ = 1;
    s.AbsoluteMode = 0;
    s.RepeatCount = 5;
    s.CallReturnPending = s.CycleCallPending = 1;
    s.RotationAngle = 30;
    s.RotationCentre = {1, 2, 3};
    s.ToolChangePending = s.ConstantSurfaceSpeedOn = 1;
    s.ModalMotionCode = s.BlockCycleCode = s.BlockMotionCode = "G03";
    s.SubprogramStack = {"a", "b", "c"};
    s.LabelCallStack = {"d", "e", "f"};
    s.ReturnToInitialLevel = 0;
    sim.StepLine = sim.LastShownLine = 9;
    s.StopAllQueued = s.ProgramEndQueued = 1;
    sim.ReturnLine = 4;
    s.RunAborted = 1;
    f.run.SingleBlockStopLine = 9;
    // The rapid rate comes from this text setting, so 4000 must replace the RapidRate of 1 set
    // above.
    f.machine.Settings.EditMaxFastTraverse = "4000";
}

// A field added to the reset needs a line in DisturbRunState as well as a check here. Without the
// disturbance the check could pass on the fixture's default value.
TEST(CycleStart, ANewRunStartsFromTheResetRunState) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    DisturbRunState(f);
    f.run.ProgramLines = {"G00 X0", "G01 X10", "G01 Y10", "G01 X0", "M30"};
    f.service.CycleStartClick(Sender::MainWindow);

    const interpreter::InterpreterState& s = f.state;
    // The start does not move the tool, so the records that follow the tool are expected at the
    // position DisturbRunState gave it.
    const shared::Point3 at{100, 50, 20};
    EXPECT_EQ(s.RapidRate, 4000.0f);
    EXPECT_EQ(f.sim.JobSeconds, 0.0f);
    EXPECT_FALSE(f.sim.CommandWait);
    // Several flags are summed in one check. They were disturbed with 1, so one left standing
    // makes the sum positive; the failure message gives the sum but not which flag it was.
    EXPECT_EQ(s.CornerRoundGiven + s.ChamferGiven, 0);
    // The last queued position, the timed step and the post-processor's last point must agree with
    // the tool. Left at 9, 9, 9 they would have the first movement begin at a place where the tool
    // is not.
    EXPECT_EQ(PointText(f.sink.LastQueuedPosition()), PointText(at));
    EXPECT_EQ(PointText(f.sim.TimedStep), PointText(at));
    EXPECT_TRUE(f.around.Has("SetPostProcessorLastPoint 100.000 50.000 20.000"));
    EXPECT_EQ(s.PunchPatternActive + s.ModalCallActive + s.CipMode, 0);
    // The neutral value is 1 here, as for RepeatCount and the two scales, and not 0.
    EXPECT_EQ(s.HelixTurns, 1);
    EXPECT_EQ(s.HelixMode, 0);
    EXPECT_EQ(s.ModalRoundingActive, 0);
    // The radius goes back to a default of 5, not to 0 and not to the 2 left by the last run.
    EXPECT_EQ(s.ModalRoundingRadius, 5.0f);
    EXPECT_EQ(s.CalledProgramRunning, 0);
    // This is the tolerance for a metric run without the link; the link and inch cases have a test
    // of their own below.
    EXPECT_EQ(f.around.ChordTolerance, 0.3f);
    EXPECT_EQ(s.LastLineIndex, f.out.LineCount - 1);
    // Both take over the feed of 250 in force at the click, in place of the 1 they held.
    EXPECT_EQ(f.sim.MdiFeed, 250.0f);
    EXPECT_EQ(f.run.RunStartFeed, 250.0f);
    EXPECT_EQ(s.PolarMode, 0);
    EXPECT_EQ(s.LocalShift.X + s.LocalShift.Y, 0.0f);
    EXPECT_EQ(s.PolarAngle, 0.0f);
    EXPECT_EQ(s.ZeroShiftZ, 0.0f);
    EXPECT_FALSE(f.sim.DwellWait);
    // The editor's modified flag is noted as it stood at the start; DisturbRunState had set it to
    // true.
    EXPECT_TRUE(f.run.RunStartModified);
    EXPECT_FALSE(f.mainControls.IsEnabled("Tbutton"));
    EXPECT_TRUE(f.around.Has("ResetPartOff"));
    EXPECT_EQ(s.AxisWordSeen.X + s.AxisWordSeen.Y + s.AxisWordSeen.Z, 0);
    EXPECT_EQ(s.CompStartBlock + s.CompCancelBlock, 0);
    EXPECT_TRUE(s.LastArcCode.empty());
    EXPECT_EQ(s.CompStartNoX + s.CompStartNoY + s.CompKeepX + s.CompKeepY + s.LookaheadKnown, 0);
    EXPECT_EQ(s.AppliedAllowanceZ, 0.0f);
    EXPECT_EQ(s.StockRemoval.FinishPending + s.ThreadCycleActive + s.GrooveDwell, 0);
    EXPECT_EQ(s.PolarRadius, 0.0f);
    EXPECT_TRUE(s.BlockCommands.empty());
    EXPECT_EQ(s.MoveIsArc + s.CycleModeActive, 0);
    EXPECT_EQ(s.ScaleX, 1.0f);
    EXPECT_EQ(s.ScaleY, 1.0f);
    // The last run's datum shift is not the base of incremental words.
    EXPECT_EQ(PointText(s.ProgrammedPosition), "90.000 45.000 18.000");
    EXPECT_EQ(PointText(s.TransformResult), PointText({}));
    EXPECT_EQ(PointText(s.ArcCentre), PointText({}));
    // The block start follows the tool, whereas the arc centre and the transform result go to
    // zero.
    EXPECT_EQ(PointText(s.BlockStartPoint), PointText(at));
    EXPECT_EQ(s.LookAheadRunning, 0);
    // A mill's feed is per minute until the program says otherwise.
    EXPECT_EQ(s.FeedPerRevolution, 0);
    EXPECT_EQ(s.CutterCompActive + s.CutterCompLeft + s.CutterCompRight, 0);
    EXPECT_EQ(s.RapidMove, 1);
    EXPECT_EQ(s.PlaneXY, 1);
    EXPECT_EQ(s.PlaneXZ + s.PlaneYZ, 0);
    EXPECT_EQ(s.AbsoluteMode, 1);
    EXPECT_TRUE(f.around.AbsoluteDisplay);
    EXPECT_EQ(PointText(s.DatumShift), PointText({}));
    EXPECT_EQ(s.RepeatCount, 1);
    EXPECT_EQ(s.CallReturnPending + s.CycleCallPending, 0);
    EXPECT_EQ(s.RotationAngle, 0.0f);
    EXPECT_EQ(PointText(s.RotationCentre), PointText({}));
    EXPECT_EQ(s.ToolChangePending + s.ConstantSurfaceSpeedOn, 0);
    EXPECT_EQ(s.ModalMotionCode, "G01");
    EXPECT_EQ(s.BlockCycleCode, "G01");
    EXPECT_EQ(s.BlockMotionCode, "G01");
    EXPECT_TRUE(s.SubprogramStack.empty());
    EXPECT_TRUE(s.LabelCallStack.empty());
    EXPECT_EQ(s.ReturnToInitialLevel, 1);
    // The run begins at the cursor, so the line records take index 2 and not 0. The single-block
    // stop line checked further down follows the same rule.
    EXPECT_EQ(f.sim.StepLine, 2);
    EXPECT_EQ(f.sim.LastShownLine, 2);
    EXPECT_EQ(s.StopAllQueued + s.ProgramEndQueued + s.RunAborted, 0);
    EXPECT_TRUE(f.runControl.Running);
    EXPECT_EQ(f.sim.ReturnLine, 0);
    EXPECT_EQ(f.around.LastEmittedZ, -1000.0f);
    EXPECT_TRUE(f.around.Has("ClearLinkArcPending"));
    EXPECT_EQ(f.run.SingleBlockStopLine, 2);
    EXPECT_TRUE(f.run.CycleActive);
    // Without the link only its records are reset; nothing is sent.
    EXPECT_EQ(f.link.Calls, (std::vector<std::string>{"ClearCommsArray", "SetLinkReady"}));
    // The list is compared in order: the dwell panel is hidden first and the timers start last,
    // after the program list and the current line are on show.
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"HideDwellPanel", "ShowList", "ShowEditorAsList",
                                                     "ShowCurrentLine 2", "StartRunTimers"}));
}

TEST(CycleStart, ARunFeedsPerMinuteOnAMillAndPerRevolutionOnALathe) {
    for (const bool lathe : {false, true}) {
        SCOPED_TRACE(lathe ? "lathe" : "mill");
        RunControlFixture f;
        f.config.TurningMode = lathe ? 1 : 0;
        f.app.MachineMode = services::kModeAuto;
        // Each machine starts from the opposite of what it should end with, so a reset that left
        // the flag alone would fail for both.
        f.state.FeedPerRevolution = lathe ? 0 : 1;
        f.service.CycleStartClick(Sender::MainWindow);
        EXPECT_EQ(f.state.FeedPerRevolution, lathe ? 1 : 0);
        EXPECT_EQ(f.state.PlaneXZ, lathe ? 1 : 0);
    }
}

TEST(CycleStart, InMdiTheModalStateOfTheLastBlockStays) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    f.service.CycleStartClick(Sender::MainWindow);
    // Clearing Running stands for the first run having ended, so the next click counts as a new
    // start.
    f.runControl.Running = false;

    // This has to come after the first start, whose full reset would wipe the disturbed values out
    // again.
    DisturbRunState(f);
    // The flag alone makes the difference: the machine mode is still AUTO, as in the first start.
    f.run.MdiMode = 1;
    f.service.CycleStartClick(Sender::MainWindow);
    const interpreter::InterpreterState& s = f.state;
    EXPECT_EQ(s.FeedPerRevolution, 1);
    // A sum of 3 means that the three compensation flags kept their 1. The checks below likewise
    // expect the disturbed values, which are the opposite of what a full reset sets.
    EXPECT_EQ(s.CutterCompActive + s.CutterCompLeft + s.CutterCompRight, 3);
    EXPECT_EQ(s.RapidMove, 0);
    EXPECT_EQ(s.PlaneXY, 0);
    EXPECT_EQ(s.PlaneYZ, 1);
    EXPECT_EQ(s.AbsoluteMode, 0);
    // The other rows are reset all the same.
    EXPECT_EQ(s.ModalMotionCode, "G01");
    EXPECT_EQ(PointText(s.DatumShift), PointText({}));
    EXPECT_TRUE(f.runControl.Running);
}

TEST(CycleStart, TheLinkTakesTheChordToleranceOfTheMachineFileAndIsToldCssOffAndFeedPerMinute) {
    struct Case {
        bool link, metric;
        float tolerance;
    };
    // Without the link the tolerance is 0.3 mm, turned into about 0.0118 for inch units. With the
    // link the machine file's 0.05 is taken as it stands in both units, with no conversion.
    const Case cases[] = {{false, true, 0.3f}, {false, false, 0.3f / 25.4f}, {true, true, 0.05f}, {true, false, 0.05f}};
    for (const Case& k : cases) {
        RunControlFixture f;
        f.app.MachineMode = services::kModeSingle;
        f.config.MetricUnits = k.metric ? 1 : 0;
        // Set in the rows without the link too, which shows that the machine file's value is
        // ignored there.
        f.machine.Values.ChordTolerance = 0.05f;
        f.host.Switches().MachineLink = k.link;
        f.service.CycleStartClick(Sender::Pendant);
        EXPECT_EQ(f.around.ChordTolerance, k.tolerance) << k.link << k.metric;
        // The question about the references comes first, before the records are reset; the two
        // commands follow after that. Without the link neither the question nor the commands
        // appear.
        const std::vector<std::string> sent =
            k.link ? std::vector<std::string>{"AllAxesHomed", "ClearCommsArray", "SetLinkReady", "SendCssOff",
                                              "SendFeedPerMinute"}
                   : std::vector<std::string>{"ClearCommsArray", "SetLinkReady"};
        EXPECT_EQ(f.link.Calls, sent) << k.link << k.metric;
    }
}

TEST(CycleStart, TheLinkStartsNothingWhileAnAxisIsNotReferenced) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    f.host.Switches().MachineLink = true;
    f.link.Homed = false;
    f.service.CycleStartClick(Sender::Fanuc0M);
    EXPECT_FALSE(f.runControl.Running);
    // Hiding the dwell panel comes before the reference check, so it happens even though the start
    // is refused. Nothing after it does: no list is shown and no timers start.
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"HideDwellPanel"});
    // The key must remain enabled, or the operator could not try again after referencing the axes.
    EXPECT_TRUE(f.keys[shared::RunPanel::Fanuc0M].CycleStart);
}

TEST(CycleStart, OutsideAutoAndSingleOnlyThePanelInUseOrThePostProcessorStart) {
    struct Case {
        int mode;
        bool panelShown, postProcess;
        bool starts;
    };
    // AUTO and SINGLE start with both switches off. In EDIT or MANUAL the click is refused unless
    // the post-processor is running, and the JOG row starts because a panel is in use.
    const Case cases[] = {
        {services::kModeAuto, false, false, true},   {services::kModeSingle, false, false, true},
        {services::kModeEdit, false, false, false},  {services::kModeManual, false, false, false},
        {services::kModeEdit, false, true, true},    {services::kModeJog, true, false, true},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        // The panel in use is not the 0M's, whose own checks follow below.
        f.control.Checked = shared::ControlType::HeidenHain355;
        f.app.MachineMode = k.mode;
        f.host.Switches().ShowMdiPanel1 = k.panelShown;
        f.host.Switches().PostProcess = k.postProcess;
        f.service.CycleStartClick(Sender::MainWindow);
        EXPECT_EQ(f.runControl.Running, k.starts) << k.mode << k.panelShown << k.postProcess;
        const std::vector<std::string> refusals =
            k.starts ? std::vector<std::string>{} : std::vector<std::string>{f.Message(kMsgCycleStartWrongMode)};
        // The refusal goes to the plain message box and not through the run control's own
        // messages, hence the separate check that Shown stays empty.
        EXPECT_EQ(f.around.PlainMessages, refusals) << k.mode;
        EXPECT_TRUE(f.runControl.Shown.empty());
        EXPECT_EQ(f.keys[shared::RunPanel::Fanuc0M].CycleStart, !k.starts);
    }
}

TEST(CycleStart, The0MMdiBlockBecomesTheEditorsOnlyLine) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    f.host.Switches().ShowMdiPanel1 = true;
    // Two lines with the cursor on the second: once the typed block has replaced them, index 1
    // would lie past the end, so the cursor has to go back to 0.
    f.editor.SetLines({"G00 X0", "M30"});
    f.state.CurrentLine = 1;
    PanelRecord& panel = f.service.Panels()[Panel::Fanuc0M];
    // The disabled MDI key is what marks the panel as being in MDI. The second fixture leaves it
    // as it is and gets the panel's program copied instead.
    panel.MdiKeyEnabled = false;
    // The first entry is a heading and is skipped, as are words that consist of their letter
    // alone. G01, X10 and F100 remain and are joined without blanks to "G01X10F100".
    panel.MdiData = {"   DATA", "G01", "X10", "Y", "Z", "F100", "S", "T", "M"};
    f.service.CycleStartClick(Sender::Fanuc0M);
    EXPECT_EQ(f.editor.Lines(), std::vector<std::string>{"G01X10F100"});
    EXPECT_EQ(f.state.CurrentLine, 0);
    // Once taken over, the typed values are cleared back to the bare letters, so the next block
    // starts empty.
    EXPECT_EQ(panel.MdiData, BareMdiData(Panel::Fanuc0M));
    EXPECT_EQ(panel.MdiData,
              (std::vector<std::string>{"   DATA", "G", "X", "Y", "Z", "F", "S", "T", "M"}));
    EXPECT_TRUE(f.runControl.Running);
    EXPECT_EQ(panel.HelpContext, kHelpCycleStart);

    // Outside MDI the panel's program is copied out instead.
    RunControlFixture g;
    g.app.MachineMode = services::kModeAuto;
    g.host.Switches().ShowMdiPanel1 = true;
    g.service.CycleStartClick(Sender::Fanuc0M);
    EXPECT_TRUE(g.around.Has("CopyPanelProgramToEditor TPOsForm"));
    // In use, the 0M panel wants AUTO or SINGLE too.
    RunControlFixture h;
    // EDIT with the panel in use: here the 0M's own check refuses, although in the test above a
    // panel in use was enough to start in JOG with another control selected.
    h.app.MachineMode = services::kModeEdit;
    h.host.Switches().ShowMdiPanel1 = true;
    h.service.CycleStartClick(Sender::Fanuc0M);
    EXPECT_EQ(h.around.PlainMessages, std::vector<std::string>{h.Message(kMsgCycleStartWrongMode)});
    EXPECT_FALSE(h.runControl.Running);
}

TEST(CycleStart, The0TTakesItsOwnMdiDataList) {
    RunControlFixture f;
    f.control.Checked = shared::ControlType::FanucTurn1;
    f.app.MachineMode = services::kModeSingle;
    f.host.Switches().ShowMdiPanel1 = true;
    PanelRecord& panel = f.service.Panels()[Panel::Fanuc0T];
    EXPECT_EQ(panel.MdiData,
              (std::vector<std::string>{"   DATA", "G", "X", "Z", "U", "W", "F", "S", "T", "M"}));
    panel.MdiKeyEnabled = false;
    // Index 1 is G and index 4 is U in the 0T's list, where U follows X and Z. On the 0M index 4
    // would be Z, so the two lists cannot stand in for each other.
    panel.MdiData[1] = "G00";
    panel.MdiData[4] = "U-2.5";
    f.service.CycleStartClick(Sender::Fanuc0T);
    EXPECT_EQ(f.editor.Lines(), std::vector<std::string>{"G00U-2.5"});
    EXPECT_EQ(panel.MdiData, BareMdiData(Panel::Fanuc0T));
    EXPECT_TRUE(f.runControl.Running);
}

TEST(CycleStart, AHeldCycleResumesOnThe0MKeyAndRestartsOnTheOthersWithoutTheReset) {
    for (const Sender sender : {Sender::Fanuc0M, Sender::Fanuc21iM, Sender::Fanuc0T}) {
        RunControlFixture f;
        f.app.MachineMode = services::kModeAuto;
        // The 21iM key checks this label and not the machine mode, so without AUTO here its turn
        // in the loop would be refused.
        f.service.Panels()[Panel::Fanuc21iM].ModeLabel = "AUTO";
        f.service.CycleStartClick(Sender::MainWindow);
        f.service.CancelCycleClick(Sender::Fanuc0M);
        EXPECT_FALSE(f.buttons.GoEnabled);
        EXPECT_TRUE(f.keys[shared::RunPanel::Fanuc0M].CycleStart);
        EXPECT_FALSE(f.keys[shared::RunPanel::Fanuc0M].CancelCycle);
        EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].HelpContext, kHelpCancelCycle);

        f.out.Calls.clear();
        // HelixTurns is the probe: a new run would set it to 1, so a 7 after the click proves that
        // the reset was skipped.
        f.state.HelixTurns = 7;
        // Cleared by hand so that the check below sees the restart set it again.
        f.run.CycleActive = false;
        f.service.CycleStartClick(sender);
        // Compared with a new run, ShowList, ShowEditorAsList and ShowCurrentLine are absent: the
        // display is left as the hold found it and just the timers start again.
        EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"HideDwellPanel", "StartRunTimers"}))
            << static_cast<int>(sender);
        EXPECT_EQ(f.state.HelixTurns, 7);
        EXPECT_TRUE(f.run.CycleActive);
        EXPECT_FALSE(f.keys[shared::RunPanel::Fanuc0M].CycleStart);
        EXPECT_TRUE(f.keys[shared::RunPanel::Fanuc0M].CancelCycle);
        // Only the 0M key resumes as the main window's Resume does.
        EXPECT_EQ(f.buttons.GoEnabled, sender == Sender::Fanuc0M) << static_cast<int>(sender);
    }
}

TEST(CycleStart, The21iPanelsWantAutoOrTheirMdiProgram) {
    struct Case {
        const char* label;
        bool mdiShown;
        bool starts;
    };
    // The label AUTO is enough by itself. MDI also needs its program on show, and that program
    // does not help under another label, as the EDIT row proves.
    const Case cases[] = {{"AUTO", false, true}, {"MDI", true, true}, {"MDI", false, false},
                          {"EDIT", true, false}, {"", false, false}};
    for (const Sender sender : {Sender::Fanuc21iM, Sender::Fanuc21iT}) {
        for (const Case& k : cases) {
            RunControlFixture f;
            // The main window's mode does not matter to a panel in use.
            f.app.MachineMode = services::kModeEdit;
            f.host.Switches().ShowMdiPanel1 = true;
            f.control.Checked = sender == Sender::Fanuc21iM ? shared::ControlType::Fanuc21iM
                                                            : shared::ControlType::Fanuc21iT;
            PanelRecord& panel = f.service.Panels()[PanelOf(sender)];
            panel.ModeLabel = k.label;
            panel.MdiProgramShown = k.mdiShown;
            f.service.CycleStartClick(sender);
            EXPECT_EQ(f.runControl.Running, k.starts) << k.label << k.mdiShown;
            EXPECT_EQ(f.around.PlainMessages.size(), k.starts ? 0u : 1u) << k.label << k.mdiShown;
            // The panel's program reaches the editor just when the run starts; a refused click
            // must not overwrite what is in the editor.
            EXPECT_EQ(f.around.Has(std::string("CopyPanelProgramToEditor ") +
                                   shared::RunPanelName(RunPanelOf(PanelOf(sender)))),
                      k.starts);
            EXPECT_TRUE(f.keys[shared::RunPanel::Pendant].CycleStart != k.starts);
        }
    }
}

TEST(CycleStart, EachPanelDisablesItsCycleStartKeysAndThePendantsOnlyOutsideParameterMode) {
    using shared::RunPanel;
    struct Case {
        Sender sender;
        bool parameterMode;
        std::vector<RunPanel> disabled;
    };
    // In these rows the 0M and link keys go off whichever panel starts. A 0T start takes the
    // 21iM's key along, and a 21iT start those of the 0T and the 21iM. Parameter mode takes
    // nothing but the pendant out of the set.
    const Case cases[] = {
        {Sender::Fanuc0M, false, {RunPanel::Fanuc0M, RunPanel::Fanuc21iM, RunPanel::Pendant, RunPanel::MachineLink}},
        {Sender::Fanuc0M, true, {RunPanel::Fanuc0M, RunPanel::MachineLink}},
        {Sender::Fanuc0T, false,
         {RunPanel::Fanuc0M, RunPanel::Fanuc0T, RunPanel::Fanuc21iM, RunPanel::Pendant, RunPanel::MachineLink}},
        {Sender::Fanuc0T, true, {RunPanel::Fanuc0M, RunPanel::Fanuc0T, RunPanel::Fanuc21iM, RunPanel::MachineLink}},
        {Sender::Fanuc21iM, true, {RunPanel::Fanuc0M, RunPanel::Fanuc21iM, RunPanel::MachineLink}},
        {Sender::Fanuc21iT, true,
         {RunPanel::Fanuc0M, RunPanel::Fanuc0T, RunPanel::Fanuc21iT, RunPanel::Fanuc21iM, RunPanel::MachineLink}},
        {Sender::Fanuc21iT, false,
         {RunPanel::Fanuc0M, RunPanel::Fanuc0T, RunPanel::Fanuc21iT, RunPanel::Fanuc21iM, RunPanel::Pendant,
          RunPanel::MachineLink}},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.app.MachineMode = services::kModeAuto;
        f.host.Switches().ParameterMode = k.parameterMode;
        f.service.Panels()[Panel::Fanuc21iM].ModeLabel = "AUTO";
        f.service.Panels()[Panel::Fanuc21iT].ModeLabel = "AUTO";
        f.service.CycleStartClick(k.sender);
        ASSERT_TRUE(f.runControl.Running);
        // The loop goes through the whole range of panels and not just the row's list, so a key
        // switched off by mistake fails as well as one forgotten.
        for (int i = 0; i < shared::kRunPanelCount; ++i) {
            const RunPanel panel = static_cast<RunPanel>(i);
            bool disabled = false;
            for (const RunPanel d : k.disabled) disabled = disabled || d == panel;
            EXPECT_EQ(f.keys[panel].CycleStart, !disabled)
                << static_cast<int>(k.sender) << k.parameterMode << " " << shared::RunPanelName(panel);
            // Cancel Cycle is the mirror of Cycle Start: it is enabled on exactly those panels
            // whose start key went off, so a run can be held from there.
            EXPECT_EQ(f.keys[panel].CancelCycle, disabled)
                << static_cast<int>(k.sender) << k.parameterMode << " " << shared::RunPanelName(panel);
        }
    }
}

TEST(CycleStart, TheRunIsPreparedByTheControlAndTheTrainingLevel) {
    struct Case {
        shared::ControlType control;
        bool autoOffsets, inspection, parameterMode, toolPath;
        bool readsBillet, newBillet;
    };
    using shared::ControlType;
    // The billet is read for the first three controls, and then only with automatic offsets and
    // neither inspection nor parameter mode. The last three rows change one of these conditions at
    // a time against the first row. The row with the tool path on still reads the billet but makes
    // no new one.
    const Case cases[] = {
        {ControlType::HeidenHainISO1, true, false, false, false, true, true},
        {ControlType::HeidenHain155, true, false, false, true, true, false},
        {ControlType::HeidenHain355, true, false, false, false, true, true},
        {ControlType::Heidenhain145, true, false, false, false, false, false},
        {ControlType::HeidenHainISO1, false, false, false, false, false, false},
        {ControlType::HeidenHainISO1, true, true, false, false, false, false},
        {ControlType::HeidenHainISO1, true, false, true, false, false, false},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.app.MachineMode = services::kModeAuto;
        f.control.Checked = k.control;
        f.machine.Settings.AutoToolOffsets = k.autoOffsets;
        f.around.Inspection = k.inspection;
        f.host.Switches().ParameterMode = k.parameterMode;
        f.host.Switches().ToolPath = k.toolPath;
        f.service.CycleStartClick(Sender::Pendant);
        // The row number comes from the element's address, so the loop variable has to stay a
        // reference; the address of a copy would not lie in the array.
        const int which = static_cast<int>(&k - cases);
        EXPECT_EQ(f.around.Has("ReadBilletFromProgram"), k.readsBillet) << which;
        EXPECT_EQ(f.around.Has("NewBillet1Click"), k.newBillet) << which;
        EXPECT_FALSE(f.around.Has("PrepareExampleRun"));
    }
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    f.host.Switches().LevelGroup = 1;
    f.service.CycleStartClick(Sender::Fanuc0M);
    // Being first matters: the example has to be prepared before the start makes its other calls
    // on this recorder.
    EXPECT_EQ(f.around.Calls.front(), "PrepareExampleRun");
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].HelpContext, kHelpCycleStart);
}

TEST(CycleStart, The0TRefusesOutsideAutoAndSingleWithAPlainBoxAndChangesNothing) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeManual;
    // A copy of the keys, taken before the click, to compare with afterwards.
    const shared::CycleStartKeys keys = f.keys;
    f.service.CycleStartClick(Sender::Fanuc0T);
    EXPECT_EQ(f.around.PlainMessages, std::vector<std::string>{f.Message(kMsgCycleStartWrongMode)});
    EXPECT_TRUE(f.runControl.Shown.empty());
    EXPECT_FALSE(f.runControl.Running);
    for (int i = 0; i < shared::kRunPanelCount; ++i) EXPECT_EQ(f.keys.Panels[i].CycleStart, keys.Panels[i].CycleStart);
    // Not even the dwell panel is hidden, so this refusal comes earlier than the link's reference
    // check, which leaves that one call behind.
    EXPECT_TRUE(f.out.Calls.empty());
}

TEST(CycleStart, TheTextCommandLinkStopsTheJogTimer) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeAuto;
    // This is a separate switch from MachineLink, which stays untouched here.
    f.host.Switches().MachineLink1 = true;
    // The timer is switched on by hand, as if a jog were still going, so that the check after the
    // start proves it was stopped.
    f.jogTimer.SetEnabled(true);
    f.service.CycleStartClick(Sender::MainWindow);
    EXPECT_FALSE(f.jogTimer.Enabled());
}

}  // namespace
}  // namespace trunovo::fanuc
