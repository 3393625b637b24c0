/*
 * Checks how a program run is wound up, by FinishRun at its end and by StopAllControlPanels at a
 * single-block stop. One recording object plays both the run's neighbours and its timers, and the
 * clock writes its waits into the same log, so a test can compare a single ordered list of calls.
 * The fixture sets up a mill run in progress; a test then changes switches, values or the control,
 * ends or stops the run, and checks the log together with the state left behind. Tests that end
 * the run more than once on the same fixture clear the log in between.
 */
#include "shared/run/finish_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace trunovo::shared {
namespace {

// Coordinates go through the stream's default format, so whole values are logged without decimals,
// as in 10,20,30.
std::string Text(const Point3& p) {
    std::ostringstream out;
    out << p.X << "," << p.Y << "," << p.Z;
    return out.str();
}

// Records every call of the run's neighbours, the run timers and the waits
// in one log, so the order can be checked.
class RecordingHooks final : public RunEndHooks, public RunTimerControl {
public:
    void DrawGeomButtonClick() override { Log("DrawGeom"); }
    void EmptyMoveQueue() override { Log("EmptyMoveQueue"); }
    // The two queries, this one and DisplayLastPoint, answer from fields a test sets and leave no
    // log entry, so they do not appear in an expected call list.
    std::optional<float> PunchZ() const override { return punchZ; }
    void ShowNewMove(const Point3& p) override { Log("ShowNewMove " + Text(p)); }
    void ShowNewMoveTurn(const Point3& p) override { Log("ShowNewMoveTurn " + Text(p)); }
    void ResetProgramCursor(RunPanel panel) override { Log(std::string("ResetProgramCursor ") + RunPanelName(panel)); }
    void ProgStopClick(RunPanel panel) override { Log(std::string("ProgStop ") + RunPanelName(panel)); }
    void PlanView() override { Log("PlanView"); }
    void PlanViewShaded() override { Log("PlanViewShaded"); }
    // The feed is cut to a whole number for the log: 250.0 reads as ShowFeedRate 250.
    void ShowFeedRate(float feed) override { Log("ShowFeedRate " + std::to_string(static_cast<int>(feed))); }
    void ShowCurrentLine(int line) override { Log("ShowCurrentLine " + std::to_string(line)); }
    void CheckGraphicsChanged() override { Log("GraphicsChanged"); }
    void RequestFullRedraw() override { Log("FullRedraw"); }
    std::optional<Point3> DisplayLastPoint() const override { return displayLastPoint; }
    void SetLastQueuedPosition(const Point3& p) override { Log("LastQueuedPosition " + Text(p)); }
    void ShowDwellPanel(const std::string& text) override { Log("Dwell " + text); }
    void HideDwellPanel() override { Log("HideDwell"); }
    // The duration is handed over here and not waited for, so it is logged as part of the call, as
    // in "Status Program end for 2000", with no Wait entry beside it.
    void ShowRunStatus(const std::string& text, int ms) override {
        Log("Status " + text + " for " + std::to_string(ms));
    }
    void SendFeedPerMinute() override { Log("SendFeedPerMinute"); }
    void ShowModalCodes() override { Log("ShowModalCodes"); }
    void HoldEditKeyDown() override { Log("EditKeyDown"); }
    void ShowDragHandles() override { Log("DragHandles"); }
    // Keeps the last value besides the log entry, so a test can check the end state without caring
    // about the order of calls.
    void SetProgramRunning(bool running) override {
        programRunning = running;
        Log(std::string("ProgramRunning ") + (running ? "1" : "0"));
    }
    void StopRunTimers() override {
        timersRunning = false;
        Log("StopRunTimers");
    }
    void StartRunTimers() override {
        timersRunning = true;
        Log("StartRunTimers");
    }

    void Log(const std::string& call) { calls.push_back(call); }
    // Compares whole entries, arguments included: asking for ShowNewMove would not find
    // "ShowNewMove 1,2,3". A check that something was not called has to spell out the full entry
    // too.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    std::vector<std::string> calls;
    std::optional<float> punchZ;
    std::optional<Point3> displayLastPoint;
    // Both flags start as true, as in a run in progress, so false after Finish shows that the
    // matching call was really made.
    bool programRunning = true;
    bool timersRunning = true;
};

// A clock whose waits pass at once and are logged with the hooks' calls.
class LoggingClock final : public platform::Clock {
public:
    // Keeps a reference to the log's owner, so the hooks must be built before the clock and
    // outlive it.
    explicit LoggingClock(RecordingHooks& log) : log_(log) {}
    std::int64_t MonotonicMs() const override { return ms_; }
    platform::TimeOfDay Now() const override { return {}; }
    void Wait(int ms) override {
        ms_ += ms;
        log_.Log("Wait " + std::to_string(ms));
    }
    // The condition is not looked at: a wait counts in full, which keeps the logged and summed
    // times predictable.
    void WaitFor(int ms, const std::function<bool()>& /*done*/) override { Wait(ms); }

private:
    RecordingHooks& log_;
    std::int64_t ms_ = 0;
};

// A mill run in progress: plane changed, datum shifted, a dwell pending,
// keys and menus disabled.
class FinishRunTest : public ::testing::Test {
protected:
    // The starting values differ from what the end of a run must leave, so a field that is not
    // reset fails its check. The feed is 80 against a start feed of 250, PlaneXY is 0 and must
    // become 1, and the datum shift 5,6,7 must go to zero.
    FinishRunTest() : clock(hooks) {
        control.Checked = ControlType::FanucMill1;
        machine.PlaneXY = 0;
        machine.PlaneXZ = 1;
        machine.FeedRate = 80;
        machine.ToolPosition = {10, 20, 30};
        run.RunStartFeed = 250;
        run.RunStartModified = true;
        editor.SetLines({"O0001", "G01 X10", "M30"});
        editor.SetModified(false);
        // Keys as they stand while a program runs: CycleStart off and CancelCycle on, the reverse
        // of what Finish must leave on each panel.
        for (RunPanelKeys& k : keys.Panels) {
            k.CycleStart = false;
            k.CancelCycle = true;
        }
        DisableTmsfControls(controls);
        machine.DatumShift = {5, 6, 7};
        values.DwellBlock = 1;
        values.FeedPerRevolution = 1;
        values.StockRemovalState = {1, 1, 1, 1};
        values.ContourCaptureMode = 1;
        values.CurrentLine = 2;
        values.RunStatusText = "Program end";
    }

    void Finish() { FinishRun(context, switches); }

    // The declaration order matters. Members are built from top to bottom, the clock needs the
    // hooks, and the context at the end takes in the members above it.
    RecordingHooks hooks;
    LoggingClock clock;
    CoordinateState machine;
    RunState run;
    PlainEditorLines editor;
    ControlSelection control;
    MainControls controls;
    CycleStartKeys keys;
    RunEndValues values;
    RunEndSwitches switches;
    // The hooks are passed twice, once as the run's neighbours and once as the run timers, which
    // brings both kinds of call into one log. The switches are not part of the context and go to
    // FinishRun separately.
    RunEndContext context{machine, run, editor, control, controls, keys, values, hooks, clock, hooks};
};

TEST_F(FinishRunTest, LeavesTheEndStateOfARun) {
    Finish();

    EXPECT_FALSE(hooks.programRunning);
    EXPECT_FALSE(hooks.timersRunning);
    for (const RunPanelKeys& k : keys.Panels) {
        EXPECT_TRUE(k.CycleStart);
        EXPECT_FALSE(k.CancelCycle);
    }
    EXPECT_EQ(machine.PlaneXY, 1);
    EXPECT_EQ(machine.PlaneXZ, 0);
    EXPECT_EQ(machine.PlaneYZ, 0);
    EXPECT_EQ(machine.DatumShift.X, 0.0f);
    EXPECT_EQ(machine.DatumShift.Y, 0.0f);
    EXPECT_EQ(machine.DatumShift.Z, 0.0f);
    EXPECT_EQ(values.DwellBlock, 0);
    EXPECT_EQ(values.FeedPerRevolution, 0);
    EXPECT_EQ(values.StockRemovalState, (std::array<std::uint8_t, 4>{}));
    EXPECT_EQ(values.ContourCaptureMode, 0);
    // The feed the run started with, 250, replaces the 80 in force at its end.
    EXPECT_EQ(machine.FeedRate, 250.0f);
    // The fixture marked the editor unmodified, but RunStartModified is true, so the mark from
    // before the run comes back.
    EXPECT_TRUE(editor.Modified());
    // With no panel shown the program text stays in the editor.
    EXPECT_EQ(editor.LineCount(), 3);
    for (const char* name : kTmsfEnabledControls) EXPECT_TRUE(controls.IsEnabled(name)) << name;
    EXPECT_EQ(values.CurrentLine, 2);
}

TEST_F(FinishRunTest, CallsTheNeighboursInOrderAtTheEndOfAMillRun) {
    hooks.displayLastPoint = Point3{1, 2, 3};
    Finish();

    // The display's last point 1,2,3 replaces the tool position 10,20,30 before the moves are
    // shown, so the later entries carry 1,2,3. Comparing the whole list also fails on an extra
    // call, and it pins the timers as the last thing to stop.
    const std::vector<std::string> expected = {
        "EmptyMoveQueue",
        "ShowFeedRate 250",
        "ShowCurrentLine 2",
        "FullRedraw",
        "GraphicsChanged",
        "LastQueuedPosition 1,2,3",
        "ShowNewMove 1,2,3",
        "ShowNewMove 1,2,3",
        "ProgramRunning 0",
        "ShowModalCodes",
        "StopRunTimers",
    };
    EXPECT_EQ(hooks.calls, expected);
    EXPECT_EQ(Text(machine.ToolPosition), "1,2,3");
}

TEST_F(FinishRunTest, WithAPanelShownEmptiesTheEditorAndResetsThatPanelsCursor) {
    control.Checked = ControlType::FanucTurn1;
    switches.PanelShown = true;
    switches.TurningMode = true;
    Finish();

    EXPECT_EQ(editor.LineCount(), 0);
    EXPECT_TRUE(hooks.Called("ResetProgramCursor TFanucTurnForm"));
    // The display gives no last point here, so the tool position stays at 10,20,30, and turning
    // mode sends it through the turning call.
    EXPECT_TRUE(hooks.Called("ShowNewMoveTurn 10,20,30"));
    EXPECT_FALSE(hooks.Called("FullRedraw"));
    EXPECT_FALSE(hooks.Called("DragHandles"));

    // A control without a Fanuc panel resets no cursor.
    hooks.calls.clear();
    editor.SetLines({"BEGIN PGM 1 MM"});
    control.Checked = ControlType::HeidenHain355;
    Finish();
    EXPECT_EQ(editor.LineCount(), 0);
    // Only the start of the entry is compared, because it goes on with a panel name and no panel
    // at all may have been reset.
    EXPECT_EQ(std::count_if(hooks.calls.begin(), hooks.calls.end(),
                            [](const std::string& c) { return c.rfind("ResetProgramCursor", 0) == 0; }),
              0);
}

TEST_F(FinishRunTest, AtTheTeachLessonsLevelGoesBackToLineZeroWithTheEditKeyDown) {
    switches.LevelGroup = 1;
    Finish();

    EXPECT_EQ(values.CurrentLine, 0);
    // The edit key goes down after every other call of the run's end, and the count below makes
    // sure it happens once.
    EXPECT_EQ(hooks.calls.back(), "EditKeyDown");
    EXPECT_EQ(hooks.Count("EditKeyDown"), 1);
    EXPECT_TRUE(hooks.Called("Dwell Program end"));
}

TEST_F(FinishRunTest, ShowsTheEndOfTheRunInTheDwellPanelForAsLongAsTheModeAsks) {
    struct Case {
        bool mdi, parameterMode;
        int level;
        std::vector<std::string> dwell;  // the dwell-panel calls, in order
        bool reset = false;              // RESET ended the run: no wait
    };
    // MDI mode takes precedence over level 2 and parameter mode: its own text is shown for 1000
    // ms. Outside it, level 2 shows the run's status text for 2000 ms, while level 0, and level 3
    // in parameter mode, show nothing. After a reset the same text and time go into one status
    // call without a wait, and where there was nothing to show the reset adds nothing.
    const Case cases[] = {
        {true, false, 0, {"Dwell End of operation", "Wait 1000", "HideDwell"}},
        {true, true, 2, {"Dwell End of operation", "Wait 1000", "HideDwell"}},
        {false, false, 2, {"Dwell Program end", "Wait 2000", "HideDwell"}},
        {false, false, 0, {}},
        {false, true, 3, {}},
        {true, false, 0, {"Status End of operation for 1000"}, true},
        {false, false, 2, {"Status Program end for 2000"}, true},
        {false, false, 0, {}, true},
    };
    // The cases share one fixture, so the log is emptied and the four inputs are set anew in each
    // pass. The clock runs on, and its total is checked after the loop.
    for (const Case& c : cases) {
        hooks.calls.clear();
        run.MdiMode = c.mdi;
        switches.ParameterMode = c.parameterMode;
        switches.LevelGroup = c.level;
        switches.EndedByReset = c.reset;
        Finish();

        std::vector<std::string> dwell;
        // Other calls are dropped and the kept ones stay in log order, so a wait that came before
        // its panel was shown would fail.
        for (const std::string& call : hooks.calls)
            if (call.rfind("Dwell", 0) == 0 || call.rfind("Wait", 0) == 0 || call == "HideDwell" ||
                call.rfind("Status", 0) == 0)
                dwell.push_back(call);
        EXPECT_EQ(dwell, c.dwell) << "mdi " << c.mdi << " level " << c.level;
    }
    // The three rows that show the panel wait 1000, 1000 and 2000 ms. The reset rows must not add
    // to the sum.
    EXPECT_EQ(clock.MonotonicMs(), 1000 + 1000 + 2000);
}

TEST_F(FinishRunTest, RedrawsTheMillingViewOnlyOnAMillOutsideToolPathParameterModeAndTheLink) {
    struct Case {
        bool turning, toolPath, parameterMode, link;
        bool redraw;
    };
    // Only the first row has no switch on, and only it redraws. Each further row turns on a single
    // switch, which shows that each of the four is enough to hold the redraw back.
    const Case cases[] = {
        {false, false, false, false, true}, {true, false, false, false, false}, {false, true, false, false, false},
        {false, false, true, false, false}, {false, false, false, true, false},
    };
    for (const Case& c : cases) {
        hooks.calls.clear();
        switches.TurningMode = c.turning;
        switches.ToolPath = c.toolPath;
        switches.ParameterMode = c.parameterMode;
        switches.MachineLink = c.link;
        values.CurrentLine = 4;
        Finish();
        EXPECT_EQ(hooks.Called("FullRedraw"), c.redraw);
        EXPECT_EQ(hooks.Called("GraphicsChanged"), c.redraw);
        EXPECT_EQ(hooks.Called("ShowCurrentLine 0"), c.toolPath);
    }
}

TEST_F(FinishRunTest, AsksTheOtherNeighboursOnlyWhenTheirSwitchIsOn) {
    Finish();
    // The fixture leaves PunchZ empty and the switches off. The last entry is the move at punch
    // height 99, which must not turn up without a punch.
    for (const char* call : {"DrawGeom", "PlanView", "PlanViewShaded", "SendFeedPerMinute", "EditKeyDown",
                             "DragHandles", "ShowNewMove 10,20,99"})
        EXPECT_FALSE(hooks.Called(call)) << call;

    hooks.calls.clear();
    values.GeometryCaptureMode = 1;
    switches.ParameterMode = true;
    // Mode 6 asks for the shaded plan view. As entries are compared whole, the same pass can check
    // that the plain PlanView was not called.
    switches.GraphicsMode = 6;
    switches.Vuzu328Link = true;
    switches.LessonWindowVisible = true;
    switches.LevelGroup = 2;
    switches.View3d = false;
    control.Checked = ControlType::CNCGravik;
    // A known punch height takes the place of Z: the tool at 10,20,30 is shown at 10,20,99, and
    // the 99 is also kept in PreviousPosition.
    hooks.punchZ = 99.0f;
    Finish();
    // An open geometry capture is closed before anything else, so DrawGeom heads the log and the
    // mode drops to 0.
    EXPECT_EQ(values.GeometryCaptureMode, 0);
    EXPECT_EQ(hooks.calls.front(), "DrawGeom");
    for (const char* call :
         {"PlanViewShaded", "SendFeedPerMinute", "EditKeyDown", "DragHandles", "ShowNewMove 10,20,99"})
        EXPECT_TRUE(hooks.Called(call)) << call;
    EXPECT_FALSE(hooks.Called("PlanView"));
    EXPECT_EQ(machine.PreviousPosition.Z, 99.0f);
}

TEST_F(FinishRunTest, SingleBlockStopPausesAtTheLineWithoutEndingTheRun) {
    // ProgStop is cleared for these two panels, and they are the two that get a ProgStop click;
    // the panels left at their defaults get none.
    keys[RunPanel::Fanuc0T].ProgStop = false;
    keys[RunPanel::Fanuc21iT].ProgStop = false;
    StopAllControlPanels(context, switches, 7);

    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"ProgStop TFanucTurnForm", "ProgStop TFanuc21iTForm",
                                                     "GraphicsChanged", "StopRunTimers", "ShowCurrentLine 7"}));
    EXPECT_EQ(run.SingleBlockStopLine, 7);
    EXPECT_TRUE(keys[RunPanel::Pendant].CycleStart);
    EXPECT_FALSE(keys[RunPanel::MachineLink].CancelCycle);
    // The run is only paused: the program still counts as running, while the keys are already set
    // for the next cycle start.
    EXPECT_TRUE(hooks.programRunning);

    // On the machine link the run timers keep running.
    hooks.calls.clear();
    switches.MachineLink = true;
    StopAllControlPanels(context, switches, 8);
    EXPECT_FALSE(hooks.Called("StopRunTimers"));
    EXPECT_EQ(run.SingleBlockStopLine, 8);
}

TEST(TmsfControls, TheEndOfARunAlsoEnablesTheControlTypeMenuAndNewBillet) {
    MainControls controls;
    controls.SetEnabled("NewBillet1", false);
    controls.SetEnabled("ControlType1", false);
    controls.SetEnabled("Quit1", false);
    DisableTmsfControls(controls);
    for (const char* name : kTmsfDisabledControls) EXPECT_FALSE(controls.IsEnabled(name)) << name;
    EXPECT_FALSE(controls.IsEnabled("NewBillet1"));

    // Enabling switches on a fixed list and does not restore an earlier state. Quit1, switched off
    // by hand above, is not on that list and so stays off.
    EnableTmsfControls(controls);
    for (const char* name : kTmsfEnabledControls) EXPECT_TRUE(controls.IsEnabled(name)) << name;
    EXPECT_FALSE(controls.IsEnabled("Quit1"));
    EXPECT_TRUE(controls.IsEnabled("CNCGravik"));
}

}  // namespace
}  // namespace trunovo::shared
